/*
 * Works out row sizes, prepares the headers of 24-bit frames and writes times as text.
 */
#include "rendershell/render_utilities.h"

#include "platform/base/text.h"
#include "rendershell/item_list.h"

namespace lumox {

int RowBytes(int width, int bitCount) {
    return bitCount == 16 ? -1 : RowBytesWithHighColor(width, bitCount);
}

int RowBytesWithHighColor(int width, int bitCount) {
    if (bitCount == 8) return width;
    return bitCount == 16 || bitCount == 24 ? static_cast<int>(DibStride(width, bitCount)) : -1;
}

void InitWorkFrame(DibView frame, const BITMAPINFOHEADER& model, Size size) {
    // Built aside and written last, so `model` may be the header of `frame` itself.
    BITMAPINFOHEADER header = MakeDibHeader(size, 24);
    header.biXPelsPerMeter = model.biXPelsPerMeter;
    header.biYPelsPerMeter = model.biYPelsPerMeter;
    frame.Header() = header;
}

std::string FormatRenderTime(int32_t milliseconds, float rate) {
    const int seconds = milliseconds / 1000;
    // For 3661500 milliseconds `seconds` is 3661, which gives 01:01:01, and the remaining 500
    // become the frame number.
    return Format("%02d:%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60,
                  ScaleTimeToFrame(milliseconds % 1000, rate));
}

}  // namespace lumox
