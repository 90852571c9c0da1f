/*
 * Binds the settings of the explosion and runs its axis buttons. Rotation and motion each keep a
 * set of axes as bits in one number, and a button flips one bit or a preset replaces both sets.
 * Each handler changes the members first and then calls StoreChange; UpdateControlStates writes
 * the sets back into the button captions.
 */
#include "effects/dialogs/explosion_dialog.h"

#include "resources/fxpanel/explosion.h"

namespace lumox::fx {

namespace {

// Each axis has its own bit, so a set is a sum: X and Z together make 5.
enum : int { kAxisX = 1, kAxisY = 2, kAxisZ = 4, kAllAxes = kAxisX | kAxisY | kAxisZ };

// One row ties an axis to its bit, its letter and its two buttons, so the loops below need no case
// for each axis.
struct Axis {
    int bit;
    char letter;
    int rotationId;
    int motionId;
};
constexpr Axis kAxes[] = {
    {kAxisX, 'X', IDC_EXPLOSION_ROTATION_X, IDC_EXPLOSION_MOTION_X},
    {kAxisY, 'Y', IDC_EXPLOSION_ROTATION_Y, IDC_EXPLOSION_MOTION_Y},
    {kAxisZ, 'Z', IDC_EXPLOSION_ROTATION_Z, IDC_EXPLOSION_MOTION_Z},
};

std::string Caption(const Axis& axis, int axes) {
    // The braces build a string of two characters. For the set 5, the captions are +X, -Y and +Z.
    return {(axes & axis.bit) != 0 ? '+' : '-', axis.letter};
}

}  // namespace

CExplosionDialog::CExplosionDialog(CWnd* parent)
    : CParticleDialog(IDD_EXPLOSION, parent),
      m_seedEdit(*this, IDC_EXPLOSION_SEED, m_seed, SeedEdit()),
      m_mapFile(*this, IDC_EXPLOSION_FILE_NAME, m_mapPath,
                {.buttonId = IDC_EXPLOSION_FILE, .title = "Pick Fragmentation File", .showsWholePath = true}) {
    Bind(m_seed, &KeyframeRecord::param0, Animated, {.initial = kDefaultSeed});
    BindPercent(m_averageRotation, &KeyframeRecord::param1, kTenPercent)
        .Slider(IDC_EXPLOSION_ROTATION, IDC_EXPLOSION_ROTATION_READOUT);
    BindPercent(m_speedVariation, &KeyframeRecord::param2, kTenPercent)
        .Slider(IDC_EXPLOSION_SPEED, IDC_EXPLOSION_SPEED_READOUT);
    BindPercent(m_phase, &KeyframeRecord::param3, kTenPercent).Slider(IDC_EXPLOSION_PHASE, IDC_EXPLOSION_PHASE_READOUT);
    Bind(m_blastDirection, &KeyframeRecord::param4, Animated)
        .Radios({IDC_EXPLOSION_TOWARD, IDC_EXPLOSION_AWAY, IDC_EXPLOSION_EITHER_WAY}, Unlisted::MarksNone);
    Bind(m_antialiasing, &KeyframeRecord::param5, Animated).Check(IDC_EXPLOSION_ANTIALIASING);
    // These four have no control bound to them, as their buttons do more than set one value;
    // MapAxisButtons handles the clicks.
    Bind(m_rotationAxes, &ColorTables::word0, Animated, {.initial = kAxisX});
    Bind(m_motionAxes, &ColorTables::word1, Animated, {.initial = kAxisX});
    Bind(m_only2D, &ColorTables::word2, Animated, {.initial = 1});
    Bind(m_only3D, &ColorTables::word3, Animated);
    BindPercent(m_centre.x, &ColorTables::word4, kHalf + 1);
    BindPercent(m_centre.y, &ColorTables::word5, kHalf + 1);
    Bind(m_mapPath, &KeyframeRecord::text1, Animated);
    // This box is not kept in the keyframe.
    BindUnstored(m_random).Check(IDC_EXPLOSION_RANDOM);
    MapAxisButtons();
}

void CExplosionDialog::MapAxisButtons() {
    const auto flips = [this](int& axes, int bit) {
        // The capture refers to the member that was passed in, not to the parameter, so it holds
        // after flips returns.
        return [this, &axes, bit] {
            // From 1, a click on Z gives 5, and a second click gives 1 again.
            axes ^= bit;
            StoreChange();
        };
    };
    for (const Axis& axis : kAxes) {
        MapCommand(Clicked(axis.rotationId), flips(m_rotationAxes, axis.bit));
        MapCommand(Clicked(axis.motionId), flips(m_motionAxes, axis.bit));
    }
    // In the plane, fragments move along X and Y, and turn about Z alone.
    MapCommand(Clicked(IDC_EXPLOSION_2D_ONLY), [this] { ApplyPreset(m_only2D, kAxisX | kAxisY, kAxisZ); });
    MapCommand(Clicked(IDC_EXPLOSION_3D_ONLY), [this] { ApplyPreset(m_only3D, kAllAxes, kAllAxes); });
}

void CExplosionDialog::ApplyPreset(int& flag, int motionAxes, int rotationAxes) {
    // The flag toggles, but the axes are set by either click, whether it turns on or off.
    flag = flag == 0 ? 1 : 0;
    m_motionAxes = motionAxes;
    m_rotationAxes = rotationAxes;
    StoreChange();
}

void CExplosionDialog::UpdateControlStates() {
    for (const Axis& axis : kAxes) {
        SetDlgItemText(axis.rotationId, Caption(axis, m_rotationAxes));
        SetDlgItemText(axis.motionId, Caption(axis, m_motionAxes));
    }
}

}  // namespace lumox::fx
