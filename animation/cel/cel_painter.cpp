/*
 * Keeps one prepared cel in memory and pastes it with its key colour cut out; asking for another
 * index replaces it.
 */
#include "animation/cel/cel_painter.h"

#include "animation/mapper/cel_paste.h"
#include "platform/base/user_hooks.h"

namespace lumox::anim {
namespace {

constexpr int kKeyTolerance = 15;

}  // namespace

bool CelPainter::Paste(size_t index, DibView frame, Point center) {
    if (m_loadedIndex != index) Load(index);
    if (m_loaded) PasteCelWithKeyColor(m_loaded->Dib(), frame, center, m_cels.keyColor, kKeyTolerance);
    return m_loaded.has_value();
}

void CelPainter::Load(size_t index) {
    // Recorded before the attempt, so a failed cel is not tried again until another index is asked
    // for.
    m_loadedIndex = index;
    m_loaded = StillImage::Load(m_cels.files[index]);
    if (m_loaded && PrepareCel(*m_loaded, m_cels.size)) return;
    m_loaded.reset();
    ShowMessage("Failed to access image file!");
}

}  // namespace lumox::anim
