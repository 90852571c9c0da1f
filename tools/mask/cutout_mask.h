// The finished cuts, in the order in which they were closed, and the picture that they make.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/global_memory.h"
#include "tools/mask/cut.h"

namespace lumox::tools {

class CutoutMask {
public:
    std::span<const Cut> Cuts() const { return m_cuts; }
    bool IsEmpty() const { return m_cuts.empty(); }
    // The index of the first cut that contains the point.
    std::optional<size_t> CutAt(Point point) const;

    void Add(Cut cut) { m_cuts.push_back(std::move(cut)); }
    void Move(size_t index, Point by) { m_cuts[index].Offset(by); }
    void Delete(size_t index);
    void Clear() { *this = {}; }

    // A reversed mask selects what lies outside the cuts. One without cuts is never reversed.
    bool IsReversed() const { return m_reverse; }
    void ToggleReverse() { m_reverse = !m_reverse && !IsEmpty(); }

    // A 24-bit DIB of `area`: white where it is selected, and black elsewhere. Empty when memory is short.
    GlobalBlock Render(const Rect& area) const;

private:
    std::vector<Cut> m_cuts;
    bool m_reverse = false;
};

}  // namespace lumox::tools
