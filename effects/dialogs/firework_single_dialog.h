// Firework-Single: one shell, with its place and size on the picture.
#pragma once

#include "effects/dialogs/firework_dialog.h"
#include "effects/dialogs/percent_marker.h"
#include "effects/pieces/color_swatch.h"

namespace lumox::fx {

// Keeps the values ahead of the marker and the swatches, which are built on them and need them to
// exist.
class CFireworkSingleDialog : public CFireworkDialog {
public:
    explicit CFireworkSingleDialog(CWnd* parent);

    void UpdateControlStates() override;

private:
    int m_startingTime = 0;
    int m_opacity = 0;
    int m_rotationX = 0;
    int m_rotationY = 0;
    int m_rotationZ = 0;
    int m_size = 0;
    Point m_centre;
    COLORREF m_startColor = 0;
    COLORREF m_endColor = 0;
    // The marker holds a pointer to m_size, so a resize on the picture changes the bound value
    // itself.
    CPercentMarker m_burst{*this, m_centre, {.shape = {7, 7}, .size = &m_size, .hasTightCursor = true}};
    CColorSwatch m_startSwatch;
    CColorSwatch m_endSwatch;
};

}  // namespace lumox::fx
