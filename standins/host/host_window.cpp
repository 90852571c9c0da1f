/*
 * Shows a list of dialogs and effects beside a picture of the clip. The constructor fills
 * m_entries with a name, an action and an effect for each; the selected row is used as an index
 * into it, both to open an entry and to choose the effect for the picture. The picture is rendered
 * on a change of selection and after a dialog closes, and painting only copies it.
 */
#include "standins/host/host_window.h"

#include <algorithm>

#include "platform/base/text.h"
#include "platform/ui/layout.h"
#include "standins/filter/filter.h"
#include "standins/host/core/effect_names.h"

namespace lumox::host {
namespace {

constexpr Size kPictureSize{480, 360};

}  // namespace

CHostWindow::CHostWindow(Workbench& workbench, ClipTrim& trim) : CDialog(0), m_workbench(workbench) {
    // Serves effect codes and tool codes alike. The code is copied into the action, but the
    // workbench is held by reference, as the trim is below, so both must outlive the window.
    const auto opener = [&workbench](auto code) { return [&workbench, code] { workbench.Open(code); }; };
    m_entries = {
        {"Clip Player and Trimmer", [&trim] { trim.Play(); }},
        {"Video Screen Animation", opener(EffectCode::ScreenAnimation)},
        {"Cel Animation Filter", opener(EffectCode::CelAnimation)},
        {"Output Settings", opener(ToolCode::OutputSettings)},
        {"Make Cut-out Mask", opener(ToolCode::CutoutMask)},
        {"Video Vector Scope", opener(ToolCode::VectorScope)},
    };
    for (const auto& [code, name] : Effects()) {
        // Only a drawn effect gets a star and keeps its code for the picture; the others carry
        // None.
        const bool isDrawn = std::ranges::count(kDrawnEffects, code) != 0;
        m_entries.push_back({std::string(name) + Format(" (%d)%s", static_cast<int>(code), isDrawn ? " *" : ""),
                             opener(code), isDrawn ? code : EffectCode::None});
    }
    MapMessages(this, {
                          {SelChanged(IDC_HOST_DIALOGS), &CHostWindow::ShowClip},
                          {DoubleClicked(IDC_HOST_DIALOGS), &CHostWindow::OnOpen},
                          {Clicked(IDC_HOST_OPEN), &CHostWindow::OnOpen},
                      });
}

DialogTemplate CHostWindow::LoadTemplate() const {
    using namespace layout;
    return Dialog(
        "Lumox",
        Column(
            {
                Row({Column({Label("&Dialogs and effects:"), ListBox(IDC_HOST_DIALOGS, {230, 0}).Grow()}),
                     Column({Label("Clip:"), Placeholder(IDC_HOST_PICTURE, kPictureSize)})})
                    .Gap(10),
                Row({Label(
                         "* Drawn by the stand-in engine. Other effects can be tuned, but leave the picture as it is."),
                     Stretch(), Button(IDC_HOST_OPEN, "&Open...").Default(), Button(IDCANCEL, "&Close")}),
            })
            .Gap(10));
}

void CHostWindow::OnInitDialog() {
    auto& list = Control<CListBox>(IDC_HOST_DIALOGS);
    // The rows must be added in the order of m_entries, because Chosen looks entries up by row
    // number.
    for (const Entry& entry : m_entries) list.AddString(entry.name);
    list.SetCurSel(0);
    ShowClip();
}

const CHostWindow::Entry& CHostWindow::Chosen() const {
    // Without a selection the list gives -1, which is taken as the first entry.
    return m_entries.at(std::max(Control<CListBox>(IDC_HOST_DIALOGS).GetCurSel(), 0));
}

void CHostWindow::OnOpen() {
    Chosen().open();
    // The dialog may have changed settings that the picture depends on.
    ShowClip();
}

void CHostWindow::ShowClip() {
    m_picture = m_workbench.Render(kPictureSize, Chosen().effect);
    // No erasing is needed, since OnPaint fills the whole area.
    InvalidateRect(GetDlgItemRect(IDC_HOST_PICTURE), false);
}

void CHostWindow::OnPaint(CDC& dc) {
    const Rect area = GetDlgItemRect(IDC_HOST_PICTURE);
    const Size size = DibView(m_picture).GetSize();
    // The black shows wherever the picture is smaller than its area: one of 480 by 270 leaves 45
    // rows above and below.
    dc.FillRect(area, kBlack);
    dc.DrawDib(Rect::At(area.Center() - Point{size.width / 2, size.height / 2}, size), m_picture);
}

}  // namespace lumox::host
