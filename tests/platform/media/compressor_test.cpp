/*
 * Opens video encoders by their four-character codes and holds the answers of each against one
 * table row. A row gives the quality and temporal flags, then the depth offered for a 24-bit
 * picture, an 8-bit picture and a 24-bit picture of awkward size.
 */
#include "platform/media/compressor.h"

#include <gmock/gmock.h>

#include "platform/media/avi_info.h"

namespace lumox::test {
namespace {

// 0 when the input is refused.
int OutputDepth(const VideoCompressor& compressor, Size size, int inputDepth) {
    // An 8-bit format carries 256 palette entries; at other depths the table stays empty.
    const VideoFormat input{MakeDibHeader(size, inputDepth), std::vector<RGBQUAD>(inputDepth == 8 ? 256 : 0)};
    const auto output = compressor.OutputFormat(input);
    return output ? output->header.biBitCount : 0;
}

TEST(CompressorTest, EachEncoderAnswersForItself) {
    const struct {
        uint32_t handler;
        bool hasQuality, temporal;
        int from24Bits, from8Bits, fromOddSize;
    } cases[] = {
        {FourCC("cvid"), true, true, 24, 0, 0},    {FourCC("MSVC"), true, true, 16, 0, 0},
        {FourCC("MJPG"), true, false, 24, 0, 24},  {FourCC("FMP4"), true, true, 24, 0, 24},
        {FourCC("HFYU"), false, false, 24, 0, 24}, {FourCC("MPNG"), false, false, 24, 8, 24},
        {FourCC("ZMBV"), false, true, 16, 8, 16},
    };
    for (const auto& expected : cases) {
        const auto compressor = OpenCompressor(expected.handler);
        ASSERT_TRUE(compressor) << expected.handler;
        SCOPED_TRACE(compressor->Info().description);
        EXPECT_EQ(compressor->Info().hasQuality, expected.hasQuality);
        EXPECT_EQ(compressor->Info().temporal, expected.temporal);
        EXPECT_EQ(OutputDepth(*compressor, {160, 120}, 24), expected.from24Bits);
        EXPECT_EQ(OutputDepth(*compressor, {160, 120}, 8), expected.from8Bits);
        // Both sides are even but not multiples of four, which the encoders with a 0 in this
        // column turn down.
        EXPECT_EQ(OutputDepth(*compressor, {162, 122}, 24), expected.fromOddSize);
    }
    EXPECT_FALSE(OpenCompressor(FourCC("none")));
}

}  // namespace
}  // namespace lumox::test
