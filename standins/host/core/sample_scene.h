// Paints the frames of the sample clip. What stands still is worked out once.
#pragma once

#include <vector>

#include "platform/base/dib.h"
#include "standins/host/core/sample_paint.h"

namespace lumox::host {

class SampleScene {
public:
    explicit SampleScene(Size size);

    // `moment` runs from 0 to 1 over the clip. `picture` has 24 bits a pixel and the scene's size.
    void Draw(float moment, DibView picture);

private:
    void DrawBalloon(float moment);
    void DrawLake(float moment);
    void Store(DibView picture) const;

    // The middle of a column or row, in picture heights.
    float Place(int pixel) const { return (static_cast<float>(pixel) + 0.5F) / static_cast<float>(m_size.height); }
    int PixelAt(float place) const { return static_cast<int>(place * static_cast<float>(m_size.height)); }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_size.width + x; }

    Size m_size;
    int m_waterRow;
    std::vector<Paint> m_backdrop;  // these hold the top row first
    std::vector<Glaze> m_foreground;
    std::vector<float> m_swell;  // how the water tilts at each pixel, -1 to 1
    std::vector<Paint> m_canvas;
};

}  // namespace lumox::host
