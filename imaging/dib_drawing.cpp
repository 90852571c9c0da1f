// CDibBuffer's pixels, lines and rectangles.
#include <algorithm>

#include "imaging/dib_buffer.h"
#include "imaging/line_clip.h"
#include "imaging/line_stepper.h"

namespace lumox {

COLORREF CDibBuffer::GetPixel(int x, int y) const {
    // ReadHeader must come first, because GetRect needs an image.
    return ReadHeader() == DibResult::Ok && PointInRect(x, y, GetRect()) ? GetLockedPixel({x, y}, *this) : kBlack;
}

void CDibBuffer::PutPixel(Rgb3 color, int x, int y) {
    if (ReadHeader() == DibResult::Ok && PointInRect(x, y, GetRect())) PutLockedPixel({x, y}, color, *this);
}

DibResult CDibBuffer::DrawLine(Point from, Point to, COLORREF color) {
    const DibResult state = ReadHeader();
    // A line that misses the image altogether returns Ok, since `state` is Ok by then.
    if (state != DibResult::Ok || !ClipLine(from, to, GetRect())) return state;
    for (CLineStepper line(from, to); !line.Done(); line.StepDiagonal())
        PutPixelColor(color, line.Position().x, line.Position().y);
    return DibResult::Ok;
}

DibResult CDibBuffer::FillRect(const DibRect& normalised, COLORREF color) {
    // In a normalised rectangle y2 is the lower row number and both ends are included, so y2 = 2
    // and y1 = 4 fill three rows. If y2 exceeds y1, nothing is drawn and the result is Ok.
    for (int y = normalised.y2; y <= normalised.y1; ++y) {
        const DibResult result = DrawLine({normalised.x2, y}, {normalised.x1, y}, color);
        if (result != DibResult::Ok) return result;
    }
    return DibResult::Ok;
}

}  // namespace lumox
