/*
 * Looks up and deletes cuts by index, and paints them all into a bitmap. Each row is first filled
 * with the outside colour, then the runs of every cut are painted over it, so overlapping cuts
 * simply merge.
 */
#include "tools/mask/cutout_mask.h"

#include <algorithm>

#include "imaging/dib_buffer.h"

namespace lumox::tools {

std::optional<size_t> CutoutMask::CutAt(Point point) const {
    const auto cut = std::ranges::find_if(m_cuts, [point](const Cut& each) { return each.Contains(point); });
    if (cut == m_cuts.end()) return std::nullopt;
    return cut - m_cuts.begin();
}

void CutoutMask::Delete(size_t index) {
    m_cuts.erase(m_cuts.begin() + static_cast<ptrdiff_t>(index));
    // Keeps the rule that a mask without cuts is not reversed, so the next cut starts out normal.
    if (IsEmpty()) m_reverse = false;
}

GlobalBlock CutoutMask::Render(const Rect& area) const {
    GlobalBlock picture = AllocDib(area.GetSize());
    if (!picture) return picture;

    const Rgb3 inside = Rgb3FromColorref(m_reverse ? kBlack : kWhite);
    const Rgb3 outside = Rgb3FromColorref(m_reverse ? kWhite : kBlack);
    // A cut can be dragged partly out of the area; its runs are cut off at the sides.
    const auto column = [&](int x) { return std::clamp(x, area.left, area.right) - area.left; };
    for (int y = area.top; y < area.bottom; ++y) {
        // Rows are counted from the bottom: in an area from 10 up to 14, y = 10 goes to row 3.
        const auto row = PixelRow(picture, area.bottom - 1 - y);
        std::ranges::fill(row, outside);
        for (const Cut& cut : m_cuts) {
            for (const Cut::Run run : cut.RunsInRow(y))
                std::fill(row.begin() + column(run.left), row.begin() + column(run.right), inside);
        }
    }
    return picture;
}

}  // namespace lumox::tools
