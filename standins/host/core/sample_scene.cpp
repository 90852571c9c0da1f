/*
 * Paints a frame in layers on a canvas that is kept between frames. The constructor works out the
 * backdrop, the foreground and the swell of the water; a frame then adds the balloon, mirrors the
 * upper part into the lake and lays the foreground on top while storing. The balloon must come
 * before the lake to be mirrored, and the foreground last so that it is not.
 */
#include "standins/host/core/sample_scene.h"

#include <algorithm>
#include <cmath>

#include "standins/host/core/sample_landscape.h"

namespace lumox::host {

// The members are set in the order of their declaration, and this relies on it: PixelAt and Index
// read m_size, and the backdrop's length needs m_waterRow. For a height of 240 the water starts at
// row 158.
SampleScene::SampleScene(Size size)
    : m_size(size),
      m_waterRow(PixelAt(kWaterLine)),
      m_backdrop(Index(0, m_waterRow)),
      m_foreground(Index(0, size.height)),
      m_swell(m_foreground.size()),
      m_canvas(m_foreground.size()) {
    for (int y = 0; y < size.height; ++y) {
        for (int x = 0; x < size.width; ++x) {
            m_foreground[Index(x, y)] = ForegroundAt(Place(x), Place(y));
            if (y < m_waterRow) {
                m_backdrop[Index(x, y)] = BackdropAt(Place(x), Place(y));
            } else {
                const float distance = 1 / (Place(y) - kWaterLine + 0.2F);  // waves shrink toward the far shore
                m_swell[Index(x, y)] = 2 * Fractal((Place(x) - 0.66F) * distance * 4, distance * 16, 2) - 1;
            }
        }
    }
}

void SampleScene::Draw(float moment, DibView picture) {
    // Fills only the rows above the water. DrawLake overwrites all the others, so nothing of the
    // previous frame remains.
    std::ranges::copy(m_backdrop, m_canvas.begin());
    DrawBalloon(moment);
    DrawLake(moment);
    Store(picture);
}

void SampleScene::DrawBalloon(float moment) {
    const float middleX = Mix(0.36F, 0.94F, moment);
    const float middleY = Mix(0.33F, 0.15F, Ramp(-0.2F, 1.1F, moment));
    // Nothing is clipped here. For moments from 0 to 1 the balloon stays within about 0.25 to 1.05
    // across and 0.04 to 0.53 down, so the picture must be wider than it is high.
    for (int y = PixelAt(middleY - kBalloonRadius) - 1; y <= PixelAt(middleY + 2 * kBalloonRadius); ++y) {
        for (int x = PixelAt(middleX - kBalloonRadius) - 1; x <= PixelAt(middleX + kBalloonRadius) + 1; ++x) {
            const Glaze glaze = BalloonAt((Place(x) - middleX) / kBalloonRadius, (Place(y) - middleY) / kBalloonRadius);
            Paint& pixel = m_canvas[Index(x, y)];
            pixel = Mix(pixel, glaze.paint, glaze.cover);
        }
    }
}

// The lake mirrors what is above it, foreshortened so that the balloon shows in it.
void SampleScene::DrawLake(float moment) {
    constexpr Paint kDeepWater = {14, 62, 96};
    const auto height = static_cast<float>(m_size.height);
    for (int y = m_waterRow; y < m_size.height; ++y) {
        const float nearness = Place(y) - kWaterLine;
        const float wave = std::sin(7 / (nearness + 0.12F) + moment * 25);
        const float reach = height * (0.003F + 0.06F * nearness);
        // The lake is 0.34 high but shows 1.5 times as much: at a height of 240 its lowest row
        // mirrors about row 36.
        const float mirroredRow = height * (kWaterLine - 1.5F * nearness);
        for (int x = 0; x < m_size.width; ++x) {
            const float tilt = m_swell[Index(x, y)] * (0.7F + 0.5F * wave);
            const int column = std::clamp(x + static_cast<int>(reach * (tilt + 0.3F * wave)), 0, m_size.width - 1);
            // Keeps the source above the water, so no pixel is read that this loop has written.
            const int row = std::clamp(static_cast<int>(mirroredRow + 2 * reach * tilt), 0, m_waterRow - 1);
            m_canvas[Index(x, y)] =
                Mix(m_canvas[Index(column, row)], kDeepWater, 0.22F + 0.7F * nearness + 0.1F * tilt);
        }
    }
}

void SampleScene::Store(DibView picture) const {
    const auto toByte = [](float channel) { return static_cast<uint8_t>(std::min(static_cast<int>(channel), 255)); };
    for (int y = 0; y < m_size.height; ++y) {
        // The picture's rows run from the bottom up, and the canvas's from the top down.
        uint8_t* out = picture.Row(m_size.height - 1 - y);
        for (size_t i = Index(0, y), end = Index(0, y + 1); i < end; ++i) {
            const Glaze& front = m_foreground[i];
            const Paint pixel = front.cover > 0 ? Mix(m_canvas[i], front.paint, front.cover) : m_canvas[i];
            *out++ = toByte(pixel.blue);
            *out++ = toByte(pixel.green);
            *out++ = toByte(pixel.red);
        }
    }
}

}  // namespace lumox::host
