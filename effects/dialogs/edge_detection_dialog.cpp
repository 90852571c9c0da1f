/*
 * Offers nine picture buttons for the edge direction and stores the choice as one number for the
 * whole clip.
 */
#include "effects/dialogs/edge_detection_dialog.h"

#include "resources/fxpanel/edge_detection.h"

namespace lumox::fx {

// Ids and bitmaps run in the same order: position 0 is all directions, 2 is north and 8 is west.
CEdgeDetectionDialog::CEdgeDetectionDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_EDGE_DETECTION, parent),
      m_buttons(*this, m_direction,
                {IDC_EDGE_ALL, IDC_EDGE_NORTH_WEST, IDC_EDGE_NORTH, IDC_EDGE_NORTH_EAST, IDC_EDGE_EAST,
                 IDC_EDGE_SOUTH_EAST, IDC_EDGE_SOUTH, IDC_EDGE_SOUTH_WEST, IDC_EDGE_WEST},
                CChoiceGrid::Bitmaps({"ALL", "NW", "N", "NE", "E", "SE", "S", "SW", "W"})) {
    Bind(m_direction, &KeyframeRecord::param9, WholeClip);
    DisableInterpolationOption();
}

}  // namespace lumox::fx
