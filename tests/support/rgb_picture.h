// Pictures in a form that is easy to compare, from our own DIBs or as ffmpeg and gm read them from a file.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/dib.h"

namespace lumox::test {

struct RgbPicture {
    Size size;
    std::vector<COLORREF> pixels;  // the top line first

    COLORREF At(int x, int y) const { return pixels.at(static_cast<size_t>(y) * size.width + x); }
};

// Of any depth.
RgbPicture PictureOf(DibView dib);
RgbPicture ImageByGm(const std::string& path);
// Every picture that the file holds; a frame that was dropped in recording is not among them.
std::vector<RgbPicture> FramesByFfmpeg(const std::string& path);
// Without the low three bits of each channel: what RGB555 gives when it is widened with zeros.
RgbPicture CutTo555(RgbPicture picture);

// Equal in size, with no channel of any pixel more than `tolerance` apart.
testing::AssertionResult SamePicture(const RgbPicture& actual, const RgbPicture& expected, int tolerance = 0);

}  // namespace lumox::test
