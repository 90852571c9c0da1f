// Explosion: the picture bursts into fragments from a point.
#pragma once

#include <string>

#include "effects/dialogs/particle_dialog.h"
#include "effects/dialogs/percent_marker.h"
#include "effects/pieces/file_slot.h"

namespace lumox::fx {

// Declares the bound values ahead of the pieces that work on them; m_blast needs m_centre to exist
// when it is built.
class CExplosionDialog : public CParticleDialog {
public:
    explicit CExplosionDialog(CWnd* parent);

    void UpdateControlStates() override;

private:
    void MapAxisButtons();
    // Toggles the flag and replaces both axis sets, dropping what the single buttons had chosen.
    void ApplyPreset(int& flag, int motionAxes, int rotationAxes);

    int m_seed = 0;
    int m_averageRotation = 0;
    int m_speedVariation = 0;
    int m_phase = 0;
    // Bound without a keyframe field, unlike the other numbers here.
    int m_random = 0;
    int m_blastDirection = 0;
    int m_antialiasing = 0;
    int m_rotationAxes = 0;  // a bit for each axis
    int m_motionAxes = 0;
    int m_only2D = 0;
    int m_only3D = 0;
    // Held in percent, and set through the marker, as it has no slider.
    Point m_centre;
    std::string m_mapPath;
    CNumberEdit m_seedEdit;
    CFileSlot m_mapFile;
    CPercentMarker m_blast{*this, m_centre, {.shape = {5, 5}}};
};

}  // namespace lumox::fx
