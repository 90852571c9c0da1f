/*
 * Edits the border's profile as a single curve, and adds or removes its points on a double-click
 * with a key held.
 */
#include "effects/dialogs/page_border_profile.h"

#include "platform/base/keys.h"
#include "platform/ui/desktop.h"
#include "resources/fxpanel/page_effect.h"

namespace lumox::fx {
namespace {

constexpr CurveDefinition kProfile[] = {
    {.table = &ColorTables::table0, .initial = {5, 0, 0, 25, 75, 50, 75, 75, 75, 100, 0}}};

}  // namespace

CPageBorderProfile::CPageBorderProfile(CEffectDialogBase& dialog, const int& smooth, KeyframeRecord& clipboard)
    : CCurveBox(dialog, IDC_PAGE_PROFILE, smooth, kProfile), m_clipboard(clipboard) {}

void CPageBorderProfile::OnLButtonDblClk(Point point) {
    // Ctrl wins when both keys are down. With neither, the double-click does nothing.
    const bool insert = IsKeyDown(VK_CONTROL);
    if (insert || IsKeyDown(VK_SHIFT)) InsertOrRemovePoint(0, point, insert, m_clipboard);
}

}  // namespace lumox::fx
