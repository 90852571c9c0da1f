/*
 * Colours are computed here from coordinates alone, with nothing stored between calls. The
 * backdrop is built from the sky forward: each layer takes the paint behind it and returns it
 * partly covered, so the nesting of the calls is the depth order. The foreground and the balloon
 * start instead from an empty glaze and gather paint and cover, so that the caller can lay them
 * over a picture that is painted separately.
 */
#include "standins/host/core/sample_landscape.h"

#include <array>

namespace lumox::host {
namespace {

constexpr float kSoftEdge = 0.003F;  // a little under a pixel
constexpr Paint kHaze = {214, 196, 200};

// How much of a pixel is inside a shape whose edge is `depth` away from its middle.
float Inside(float depth) {
    return Ramp(-kSoftEdge, kSoftEdge, depth);
}

// Puts `paint` in front of what the glaze holds. Laying cover 0.5 over cover 0.5 hides 0.75 in
// all, of which the new paint makes up 0.5 / 0.75, or two thirds. With no cover at all the glaze
// is left alone, which avoids a division by zero.
void Lay(Glaze& below, Paint paint, float cover) {
    const float total = Mix(below.cover, 1.0F, cover);
    if (total > 0) below = {Mix(below.paint, paint, cover / total), total};
}

Paint SkyAt(float x, float y) {
    const float fromSun = std::hypot(x - 1.10F, y - 0.27F);
    Paint sky = Mix(Paint{24, 78, 168}, Paint{112, 172, 228}, Ramp(-0.1F, 0.33F, y));
    sky = Mix(sky, Paint{255, 200, 146}, Ramp(0.2F, 0.6F, y + 0.08F * x));

    // Needs y below 0.75. The backdrop ends at the water line, 0.66, where this reaches about 11;
    // at the top of the picture it is 1.33.
    const float distance = 1 / (0.75F - y);  // clouds shrink toward the horizon
    const float cloudX = (x - 0.6F) * distance * 2.2F + 40;
    const float cloud = Fractal(cloudX, distance * 3.4F, 5);
    // A cloud is lit where it is denser here than a little further right and down, which is toward
    // the sun.
    const float lit = Ramp(-0.09F, 0.07F, cloud - Fractal(cloudX + 0.10F, distance * 3.4F + 0.16F, 3));
    sky = Mix(sky, Mix(Paint{168, 166, 198}, Paint{255, 244, 230}, lit), 0.92F * Ramp(0.50F, 0.70F, cloud));

    sky = Mix(sky, Paint{255, 226, 160}, 0.95F * std::exp(-fromSun * 6));
    return Mix(sky, Paint{255, 255, 244}, Ramp(0.050F, 0.030F, fromSun));
}

Paint WithPeaks(Paint behind, float x, float y) {
    const float massif = 0.25F * std::exp(-std::abs(x - 0.56F) * 3.4F) + 0.09F * std::exp(-std::abs(x - 0.86F) * 9);
    // Positive below the ridge. At x = 0.56 the massif is about 0.256 high, so the ridge lies
    // between 0.164 and 0.274, depending on the noise.
    const float depth = y - (0.53F - massif - 0.11F * Fractal(x * 7, 3, 5));
    if (depth < -kSoftEdge) return behind;

    const float gully = (x - 0.56F) / (0.55F + 1.5F * y) * 26;  // gullies fan out from the summit
    const float rock = Fractal(gully, y * 11, 4);
    const float lit = Ramp(-0.09F, 0.09F, rock - Fractal(gully + 0.3F, y * 11, 4) + 0.12F * (x - 0.56F));
    const Paint stone = Mix(Paint{52, 60, 98}, Paint{168, 132, 120}, lit);
    const Paint snow = Mix(Paint{146, 166, 214}, Paint{255, 240, 226}, lit);
    // Snow lies above 0.39 and bare stone below 0.42, but the rock noise shifts that border by up
    // to 0.17 either way.
    const Paint slope = Mix(stone, snow, Ramp(0.42F, 0.39F, y + 0.34F * (rock - 0.5F)));
    return Mix(behind, Mix(slope, kHaze, 0.08F + 0.5F * Ramp(0.42F, 0.66F, y)), Inside(depth));
}

Paint WithHills(Paint behind, float x, float y) {
    // The factor |x - 0.62| flattens the hills near the middle, so that they do not hide the
    // peaks.
    const float depth = y - (0.63F - 0.20F * std::abs(x - 0.62F) * Fractal(x * 3, 9, 4) - 0.05F * Noise(x * 4, 2));
    if (depth < -kSoftEdge) return behind;
    const Paint hill = Mix(Paint{40, 76, 78}, Paint{116, 142, 78}, Ramp(0.3F, 0.7F, Fractal(x * 22, y * 50, 3)));
    return Mix(behind, Mix(hill, kHaze, 0.16F), Inside(depth));
}

Paint WithWoods(Paint behind, float x, float y) {
    // The treetops lie between 0.602 and 0.652, so the woods reach above the water line everywhere
    // and leave no gap at the shore.
    const float depth = y - (kWaterLine - 0.008F - 0.028F * Noise(x * 9, 4) - 0.022F * Noise(x * 130, 1));
    if (depth < -kSoftEdge) return behind;
    const Paint leaves = Mix(Paint{30, 72, 42}, Paint{206, 128, 38}, Ramp(0.55F, 0.8F, Noise(x * 26, y * 20)));
    return Mix(behind, leaves * (0.45F + 0.9F * Noise(x * 150, y * 130)), Inside(depth));
}

struct Pine {
    float x;
    float top;
    float foot;
};

void LayPine(Glaze& glaze, const Pine& pine, float x, float y) {
    const float down = y - pine.top;
    const float across = x - pine.x;
    if (down < 0 || y > pine.foot || std::abs(across) > 0.3F * down + kSoftEdge) return;
    Lay(glaze, {52, 34, 24}, Inside(0.012F * down - std::abs(across)));

    const float bough = Fractal(x * 34, (y - 0.5F * std::abs(across)) * 52, 3);  // boughs droop away from the trunk
    // The ramp runs backward: with a foot at 0.87 the boughs have their full reach down to 0.78
    // and are gone by 0.84, which leaves the trunk bare.
    const float reach = down * (0.38F * bough - 0.02F) * Ramp(pine.foot - 0.03F, pine.foot - 0.09F, y);
    const float lit = Ramp(0.35F, 0.85F, bough + 2.4F * across) * Noise(x * 190, y * 190);
    Lay(glaze, Mix(Paint{8, 24, 20}, Paint{104, 140, 52}, lit), Inside(reach - std::abs(across) - kSoftEdge / 2));
}

void LayFlowers(Glaze& glaze, float x, float y) {
    constexpr std::array<Paint, 4> kPetals = {{{232, 40, 36}, {255, 214, 48}, {250, 246, 240}, {196, 84, 208}}};
    constexpr float kSpacing = 0.024F;
    const int column = static_cast<int>(x / kSpacing);
    const int row = static_cast<int>(y / kSpacing);
    // A cell has a flower only if its random number does not exceed the noise, so flowers gather
    // where the noise is high.
    if (Scatter(column, row) > Noise(x * 7, y * 9)) return;
    const float dx = x - (static_cast<float>(column) + 0.25F + 0.5F * Scatter(column, row + 100)) * kSpacing;
    const float dy = y - (static_cast<float>(row) + 0.25F + 0.5F * Scatter(column, row + 200)) * kSpacing;
    // Scatter stays below 1, so the index is at most 3.
    const auto kind = static_cast<size_t>(Scatter(column, row + 300) * kPetals.size());
    Lay(glaze, kPetals[kind], Inside(0.03F * (y - 0.78F) - std::hypot(dx, dy * 1.2F)));
}

void LayBank(Glaze& glaze, float x, float y) {
    if (y < 0.75F) return;
    const float blades = Noise(x * 170 + y * 40, y * 26);
    // At the left the bank starts between 0.775 and 0.83. From x = 1.15 on its edge is below the
    // picture, so the water stays open there.
    const float depth = y - (0.80F + 0.26F * Ramp(0, 1.15F, x) + 0.03F * Noise(x * 8, 6) - 0.025F * blades);
    const Paint grass = Mix(Paint{24, 62, 22}, Paint{146, 176, 52}, blades * Fractal(x * 9, y * 22, 3) * 1.7F);
    Lay(glaze, grass, Inside(depth));
    if (depth > 0.012F) LayFlowers(glaze, x, y);
}

}  // namespace

Paint BackdropAt(float x, float y) {
    return WithWoods(WithHills(WithPeaks(SkyAt(x, y), x, y), x, y), x, y);
}

Glaze ForegroundAt(float x, float y) {
    Glaze glaze;
    LayBank(glaze, x, y);
    LayPine(glaze, {.x = 0.215F, .top = 0.42F, .foot = 0.87F}, x, y);
    LayPine(glaze, {.x = 0.085F, .top = 0.17F, .foot = 0.90F}, x, y);
    return glaze;
}

Glaze BalloonAt(float x, float y) {
    constexpr std::array<Paint, 6> kGores = {
        {{150, 60, 190}, {30, 110, 230}, {40, 180, 80}, {255, 220, 40}, {255, 132, 24}, {228, 36, 40}}};
    constexpr float kMouth = 1.32F;
    // Turns balloon radii back into picture heights, so that the soft edge is as wide here as
    // elsewhere.
    const auto inside = [](float depth) { return Inside(depth * kBalloonRadius); };

    Glaze glaze;
    if (y > kMouth && y < 1.62F) Lay(glaze, {40, 30, 26}, inside(0.005F - std::abs(std::abs(x) - 0.14F)));
    Lay(glaze, Paint{128, 84, 42} * (1 + 2 * x), inside(0.15F - std::abs(x)) * inside(0.12F - std::abs(y - 1.68F)));

    // A ball that tapers into a cone.
    const float halfWidth = y < 0.55F ? std::sqrt(std::max(0.0F, 1 - y * y)) : 0.835F - 0.82F * (y - 0.55F);
    // The ball and the cone meet at y = 0.55, where both are about 0.835 wide to each side.
    const float depth = y < 0.55F ? 1 - std::hypot(x, y) : std::min(halfWidth - std::abs(x), kMouth - y);
    // Points outside the envelope come here too. Without the clamp, asin would have no result for
    // them; with it, `gore` stays between about 0.09 and 5.91, so `index` is within 0 to 5. The
    // least divisor is for the top and for points below the cone, where the width is zero or
    // negative.
    const float side = std::clamp(x / std::max(halfWidth, 0.01F), -0.999F, 0.999F);
    const float gore = (std::asin(side) / 3.1416F + 0.5F) * kGores.size();
    const auto index = static_cast<size_t>(gore);
    const float acrossGore = gore - static_cast<float>(index);
    const Paint cloth = Mix(kGores[index], kGores[std::min(index + 1, kGores.size() - 1)], Ramp(0.88F, 1, acrossGore));
    const float light =
        0.52F + 0.3F * std::sqrt(1 - side * side) + 0.22F * side - 0.12F * y + 0.5F * acrossGore * (1 - acrossGore);
    const float gleam = 0.45F * Ramp(0.6F, 0, std::hypot(x - 0.4F, y + 0.4F));
    Lay(glaze, Mix(cloth * light, Paint{255, 250, 235}, gleam), inside(depth));
    return glaze;
}

}  // namespace lumox::host
