/*
 * Offers six colours as a grid of painted swatches and stores the choice as one number for the
 * whole clip, so there is nothing to interpolate.
 */
#include "effects/dialogs/color_filter_dialog.h"

#include <array>

#include "resources/fxpanel/color_filter.h"

namespace lumox::fx {
namespace {

void DrawSwatch(CDC& dc, const Rect& cell, size_t index, bool chosen) {
    // The order must match the control ids in the constructor, since the index picks from both
    // lists.
    constexpr std::array kColors = {kRed, kGreen, kBlue, kYellow, kMagenta, kCyan};
    dc.FillRect(cell, kColors.at(index));
    for (const int ring : {1, 2}) {
        const Rect bevel{cell.left - ring, cell.top - ring, cell.right + ring + 1, cell.bottom + ring + 1};
        // Dark above and light below makes the chosen swatch look sunken; the others look raised.
        dc.Draw3dRect(bevel, chosen ? kGrey : kWhite, chosen ? kWhite : kGrey);
    }
}

}  // namespace

CColorFilterDialog::CColorFilterDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_COLOR_FILTER, parent),
      m_swatches(
          *this, m_filterColor,
          {IDC_FILTER_RED, IDC_FILTER_GREEN, IDC_FILTER_BLUE, IDC_FILTER_YELLOW, IDC_FILTER_MAGENTA, IDC_FILTER_CYAN},
          DrawSwatch) {
    Bind(m_filterColor, &KeyframeRecord::param9, WholeClip);
    DisableInterpolationOption();
}

}  // namespace lumox::fx
