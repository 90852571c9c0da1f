// The codes by which the host, the dialogs and the engines name an effect.
#pragma once

#include <cstdint>

namespace lumox {

// A record may carry a code that has no name here: transitions, and effects of other makers.
enum class EffectCode : int16_t {
    None = 0,
    StandAloneTransition = 999,  // the records that follow it in a chain are not applied
    ColorToGray = 1101,
    Flip = 1111,
    Mirror = 1112,
    ToneAdjustment = 1201,
    Invert = 1207,
    Posterize = 1209,
    Solarize = 1210,
    BinaryColor = 1214,
    ColorFilter = 1217,
    Sharpen = 1301,
    EdgeDetection = 1302,
    Smoothen = 1304,
    Mosaic = 1305,
    Emboss = 1307,
    Convolution = 1309,
    Transparency = 1500,
    ScreenAnimation = 1510,
    CelAnimation = 1520,
    BorderShadow = 1530,
    ChromaKeying = 1550,
    TitleGenerator = 1552,
    CutOut = 1600,
    RadialSpinBlur = 1900,
    RadialZoomBlur = 1901,
    MotionBlur = 1902,
    GaussianBlur = 1903,
    WaterDrop = 1930,
    TwirlLensRotate = 1940,
    Highlight = 1960,
    Wave = 1970,
    HueAndSaturation = 3100,
    Tint = 3102,
    ColorBalance = 3103,
    BlackWhiteBalance = 3104,
    BrightnessContrast = 3105,
    ColorOffset = 3107,
    ColorPass = 3108,
    ColorReplacement = 3109,
    ScopeDisplay = 3130,     // draws the vectorscope and the waveform of a picture
    ScopeAdjustment = 3131,  // adjusts a picture by the vector scope's settings
    RectangularToPolar = 3150,
    PolarToRectangular = 3151,
    Pointillist = 3160,
    Crystallize = 3161,
    ThreeDEffect = 3170,
    ChannelMap = 3171,
    Texturize = 3172,
    Displacement = 3173,
    Repetition = 3174,
    Shading = 3175,
    LensReflection = 3176,
    PanZoom = 3180,
    NoiseDiffusion = 3181,
    NoiseColor = 3182,
    OldMovie = 3183,
    StarHighlight = 3190,
    Kaleidoscope = 4000,
    PageEffect = 4001,
    GradientWizard = 4020,
    TrailingEffect = 9000,
    External = 9999,  // described by the record's `attachment`
};

}  // namespace lumox
