// The entries that run the two animation dialogs.
#include <utility>

#include "animation/cel/anim_cell_dlg.h"
#include "animation/pathanim.h"
#include "animation/screen/anim_2d_dlg.h"
#include "resources/pathanim/module.h"

namespace lumox {
namespace {

// Points one of the host's links elsewhere for as long as it lives.
class TemporaryLink {
public:
    TemporaryLink(QRV_FILTERS*& link, QRV_FILTERS* target) : m_link(link), m_before(std::exchange(link, target)) {}
    TemporaryLink(const TemporaryLink&) = delete;
    TemporaryLink& operator=(const TemporaryLink&) = delete;
    ~TemporaryLink() { m_link = m_before; }

private:
    QRV_FILTERS*& m_link;
    QRV_FILTERS* m_before;
};

QRV_FILTERS*& EndOfChain(QRV_FILTERS*& chain) {
    QRV_FILTERS** link = &chain;
    while (*link) link = &(*link)->next;
    return *link;
}

template <class Dialog>
int16_t RunDialog(const anim::AnimationContext& context) {
    return GuardExport<int16_t>(0, [&]() -> int16_t {
        const ModuleScope scope(anim::kModule);
        Dialog dialog(context);
        if (dialog.DoModal() != IDOK) return 0;
        dialog.Commit();
        return 1;
    });
}

}  // namespace

int16_t INITANIM2D(Project* project, TimelineNode* clipNode, QRV_FILTERS* effect, QRV_FILTERS* chain) {
    if (!project || !clipNode || !effect) return 0;
    const TemporaryLink clipChain(clipNode->chain, chain);
    // So that every render ends with the effect that is being edited.
    const TemporaryLink appended(EndOfChain(chain), effect);
    return RunDialog<anim::CAnim2DDlg>({*project, *clipNode, *effect, chain});
}

int16_t INITANIMCELL(Project* project, TimelineNode* clipNode, QRV_FILTERS* effect, QRV_FILTERS* chain) {
    if (!project || !clipNode || !effect) return 0;
    const TemporaryLink clipChain(clipNode->chain, chain);
    return RunDialog<anim::CAnimCellDlg>({*project, *clipNode, *effect, chain});
}

}  // namespace lumox
