/*
 * Binds the lens, its strength and distance, the rotation and the treatment of the edges to fields
 * of the keyframe and its colour tables. The lens type steers the rest: it decides whether the
 * marker on the preview has a rim, and which groups of controls are enabled.
 */
#include "effects/dialogs/twirl_lens_rotate_dialog.h"

#include "resources/fxpanel/twirl_lens_rotate.h"

namespace lumox::fx {
namespace {

// In the order of the radio buttons listed for m_lensType in the constructor; change the two
// together.
enum LensType : int { CustomLens, FittedLens, CustomPinch, Pinch, RectangularPinch };

}  // namespace

// The conditions given to the marker and the swatch capture `this` and read the members when they
// are called, so they follow the current choice without being set again.
CTwirlLensRotateDialog::CTwirlLensRotateDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_TWIRL, parent),
      m_lens(*this, m_centre,
             {.shape = kSmallCrosshair,
              .radius = &m_radius,
              .minRadius = 10,
              .hasRim = [this] { return m_lensType == CustomLens || m_lensType == CustomPinch; },
              .rimBeforeCentre = true}),
      m_rotation(*this, kTwirlRotation, m_angle),
      m_swatch(*this, IDC_TWIRL_SWATCH, m_edgeColor, {.canChoose = [this] { return m_mirroredTiles == 0; }}) {
    BindPoint(m_centre, &KeyframeRecord::param0, &KeyframeRecord::param1, {16383, 16383}, {.lowest = 0});
    BindRadius(m_radius, &KeyframeRecord::param3, 8191, {});
    // The marker's rim depends on the type, so a change of type has to redraw the preview as well.
    Bind(m_lensType, &KeyframeRecord::param4, WholeClip)
        .Radios({IDC_TWIRL_CUSTOM_LENS, IDC_TWIRL_FITTED_LENS, IDC_TWIRL_CUSTOM_PINCH, IDC_TWIRL_PINCH,
                 IDC_TWIRL_RECTANGULAR_PINCH},
                Unlisted::MarksNone)
        .OnChange([this] { InvalidatePreview(); });
    Bind(m_strength, &KeyframeRecord::param2, Animated, {.initial = 50, .min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Slider(IDC_TWIRL_STRENGTH, IDC_TWIRL_STRENGTH_READOUT);
    Bind(m_distance, &ColorTables::word0, Animated, {.min = 0, .max = 100, .onLoad = OnLoad::Keep})
        .Slider(IDC_TWIRL_DISTANCE, IDC_TWIRL_DISTANCE_READOUT);
    Bind(m_angle, &KeyframeRecord::param5, Animated);
    Bind(m_twirl, &ColorTables::word1, WholeClip).Check(IDC_TWIRL_TWIRL);
    // Solid colour is listed first and so is 0, the value for which the swatch lets a colour be
    // chosen.
    Bind(m_mirroredTiles, &ColorTables::word9, WholeClip, {.initial = 1})
        .Radios({IDC_TWIRL_SOLID_COLOR, IDC_TWIRL_MIRRORED_TILES}, Unlisted::MarksNone);
    Bind(m_edgeColor, &KeyframeRecord::color0, Animated, kYellow);
}

// CustomPinch, for example, loses the distance but keeps rotation and edges, while
// RectangularPinch loses all three.
void CTwirlLensRotateDialog::UpdateControlStates() {
    EnableDlgItems({IDC_TWIRL_DISTANCE_LABEL, IDC_TWIRL_DISTANCE, IDC_TWIRL_DISTANCE_READOUT},
                   m_lensType == CustomLens || m_lensType == FittedLens);

    const bool rotates = m_lensType != RectangularPinch;
    m_rotation.Enable(rotates);
    EnableDlgItems({IDC_TWIRL_ROTATION_GROUP, IDC_TWIRL_TWIRL, IDC_TWIRL_EDGE_GROUP, IDC_TWIRL_MIRRORED_TILES,
                    IDC_TWIRL_SOLID_COLOR, IDC_TWIRL_SWATCH},
                   rotates);
}

}  // namespace lumox::fx
