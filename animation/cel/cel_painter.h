// Pastes the cels of an animation into frames. It keeps the last one, which a drag asks for again and again.
#pragma once

#include <optional>
#include <utility>

#include "motionpath/cels/cel_set.h"

namespace lumox::anim {

class CelPainter {
public:
    explicit CelPainter(CelSet cels = {}) : m_cels(std::move(cels)) {}

    const CelSet& Cels() const { return m_cels; }

    // With its middle on `center`, whose y counts the 24-bit frame's rows upward. False when the cel cannot be had,
    // which is reported once rather than on every repaint.
    bool Paste(size_t index, DibView frame, Point center);

private:
    void Load(size_t index);

    CelSet m_cels;
    std::optional<size_t> m_loadedIndex;
    std::optional<StillImage> m_loaded;
};

}  // namespace lumox::anim
