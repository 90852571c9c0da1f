#include "effects/dialogs/shading_dialog.h"

#include "platform/base/numeric.h"
#include "platform/ui/resources.h"
#include "resources/fxpanel/shading.h"

namespace lumox::fx {
namespace {

// The light's word at the picture's right and top edges.
constexpr int kEdgeWord = 16383;

constexpr NumberOptions Level(int initial) {
    return {.initial = initial, .min = 0, .max = 100};
}

}  // namespace

CShadingDialog::CShadingDialog(CWnd* parent)
    : CBoundEffectDialog(IDD_SHADING, parent),
      m_marker(*this, m_light, {.hiding = Hiding::HidesOnly}),
      m_lightSwatch(*this, IDC_SHADING_LIGHT_SWATCH, m_lightColor),
      m_ambientSwatch(*this, IDC_SHADING_AMBIENT_SWATCH, m_ambientColor),
      m_surfaceSwatch(*this, IDC_SHADING_SURFACE_SWATCH, m_surfaceColor,
                      {.canChoose = [this] { return m_colorFromClip == 0; }}),
      m_mask(*this, IDC_SHADING_MASK_NAME, m_maskPath,
             {.buttonId = IDC_SHADING_MASK, .title = LoadString(IDS_PICK_SHADING_MASK)}),
      m_advanced(*this, IDC_SHADING_ADVANCED) {
    BindLight();
    BindSurface();
}

void CShadingDialog::BindLight() {
    BindLightCoordinate(&Point::x, &ColorTables::word0, &Size::width, 1);
    BindLightCoordinate(&Point::y, &ColorTables::word1, &Size::height, -1);
    Bind(m_parallelLight, &KeyframeRecord::param5, WholeClip).Radios({IDC_SHADING_POINT, IDC_SHADING_PARALLEL});
    Bind(m_distance, &ColorTables::word2, Animated, Level(100))
        .Slider(IDC_SHADING_DISTANCE, IDC_SHADING_DISTANCE_READOUT);
    Bind(m_brightness, &KeyframeRecord::param0, Animated, Level(50))
        .Slider(IDC_SHADING_BRIGHTNESS, IDC_SHADING_BRIGHTNESS_READOUT);
    Bind(m_lightColor, &KeyframeRecord::color1, Animated, kWhite);
    Bind(m_ambientIntensity, &KeyframeRecord::param2, Animated, Level(50))
        .Slider(IDC_SHADING_AMBIENT, IDC_SHADING_AMBIENT_READOUT);
    Bind(m_ambientColor, &KeyframeRecord::color2, Animated, kWhite);
}

void CShadingDialog::BindSurface() {
    Bind(m_useMaskFile, &ColorTables::word3, WholeClip).InverseCheck(IDC_SHADING_SHAPE_FROM_CLIP);
    Bind(m_maskPath, &KeyframeRecord::text1, Animated, kNoFile).FillsBlanks(kNoFile);
    Bind(m_depth, &KeyframeRecord::param3, Animated, Level(25)).Slider(IDC_SHADING_DEPTH, IDC_SHADING_DEPTH_READOUT);
    Bind(m_reflection, &KeyframeRecord::param1, Animated, Level(100))
        .Slider(IDC_SHADING_REFLECTION, IDC_SHADING_REFLECTION_READOUT);
    Bind(m_glossiness, &KeyframeRecord::param4, Animated, Level(50))
        .Stored(Storage::Complement(100))
        .Slider(IDC_SHADING_GLOSSINESS, IDC_SHADING_GLOSSINESS_READOUT);
    Bind(m_colorFromClip, &ColorTables::word4, WholeClip, {.initial = 1})
        .Radios({IDC_SHADING_SOLID_COLOR, IDC_SHADING_COLOR_FROM_CLIP});
    Bind(m_surfaceColor, &KeyframeRecord::color3, Animated, RGB(200, 200, 100));
}

// Unlike other points, the light counts from the picture's centre, and its words are even.
void CShadingDialog::BindLightCoordinate(int Point::*axis, WordField field, int Size::*extent, int direction) {
    const auto centre = [this, axis] { return Picture().Bounds().Center().*axis; };
    const auto span = [this, extent, direction] { return Picture().Bounds().GetSize().*extent * direction; };
    Bind(m_light.*axis, field, Animated)
        .Stored({.toValue = [=](int word) { return centre() + MulDiv(word, span(), 2 * kEdgeWord); },
                 .toWord = [=](int pixel) { return 2 * ((pixel - centre()) * kEdgeWord / span()); },
                 .lowestWord = -kEdgeWord,
                 .highestWord = kEdgeWord});
}

void CShadingDialog::UpdateControlStates() {
    EnableDlgItems({IDC_SHADING_MASK}, m_useMaskFile != 0);
}

}  // namespace lumox::fx
