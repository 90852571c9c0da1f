/*
 * Brings pictures from different sources into one form, lines from the top and a `COLORREF` per
 * pixel, and compares them. Files are decoded by gm or ffmpeg, which write PPM to standard output
 * for `ParsePpm` to read; our own DIBs are read pixel by pixel. `SamePicture` then reports the
 * first pixel that differs too much.
 */
#include "tests/support/rgb_picture.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "platform/base/text.h"
#include "tests/support/command.h"
#include "tests/support/printers.h"

namespace lumox::test {
namespace {

// Binary PPM pictures of 8 bits a channel, one after another.
std::vector<RgbPicture> ParsePpm(const std::string& bytes) {
    std::istringstream in(bytes);
    std::vector<RgbPicture> pictures;
    std::string magic;
    int maxValue = 0;
    // `ignore` drops the single whitespace character that ends a header, so that the pixel bytes
    // start right after it. The loop ends when no further header can be read.
    for (Size size; in >> magic >> size.width >> size.height >> maxValue && in.ignore();) {
        RgbPicture picture{size, std::vector<COLORREF>(static_cast<size_t>(size.width) * size.height)};
        for (COLORREF& pixel : picture.pixels) {
            char rgb[3] = {};
            in.read(rgb, sizeof rgb);
            pixel = RGB(rgb[0], rgb[1], rgb[2]);
        }
        pictures.push_back(std::move(picture));
    }
    return pictures;
}

// The largest difference in one channel, not the sum: (10, 20, 30) and (12, 20, 25) are 5 apart.
int Distance(COLORREF a, COLORREF b) {
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

std::string Describe(COLORREF color) {
    return Format("(%d, %d, %d)", GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

RgbPicture PictureOf(DibView dib) {
    RgbPicture picture{dib.GetSize()};
    // Row 0 of a DIB is its bottom line, so counting down puts the top line first.
    for (int y = dib.Height() - 1; y >= 0; --y)
        for (int x = 0; x < dib.Width(); ++x) picture.pixels.push_back(dib.Pixel(x, y));
    return picture;
}

RgbPicture ImageByGm(const std::string& path) {
    // `+comment` matters because `ParsePpm` does not understand comment lines in a header. `at`
    // throws if gm wrote no picture.
    return ParsePpm(OutputOf("gm convert '" + path + "' -colorspace RGB -strip +comment -depth 8 ppm:-")).at(0);
}

std::vector<RgbPicture> FramesByFfmpeg(const std::string& path) {
    // `passthrough` keeps ffmpeg from repeating or dropping frames to even out the rate.
    return ParsePpm(
        OutputOf("ffmpeg -v error -i '" + path + "' -fps_mode passthrough -pix_fmt rgb24 -c:v ppm -f image2pipe -"));
}

RgbPicture CutTo555(RgbPicture picture) {
    for (COLORREF& pixel : picture.pixels) pixel &= RGB(0xF8, 0xF8, 0xF8);
    return picture;
}

testing::AssertionResult SamePicture(const RgbPicture& actual, const RgbPicture& expected, int tolerance) {
    // Must come first, as the loops use one set of coordinates for both pictures.
    if (actual.size != expected.size)
        return testing::AssertionFailure() << "the size is " << testing::PrintToString(actual.size) << ", not "
                                           << testing::PrintToString(expected.size);
    for (int y = 0; y < actual.size.height; ++y)
        for (int x = 0; x < actual.size.width; ++x)
            if (Distance(actual.At(x, y), expected.At(x, y)) > tolerance)
                return testing::AssertionFailure()
                       << "pixel " << x << " of line " << y << " is " << Describe(actual.At(x, y)) << ", not "
                       << Describe(expected.At(x, y));
    return testing::AssertionSuccess();
}

}  // namespace lumox::test
