/*
 * Writes small FLIC files into a temporary folder, opens them with CFlicReader and compares the
 * decoded palette indexes or colours. Expected pictures come from the sample generator, from
 * hand-made packets or from ffmpeg, which must be on the path. Frames build on one another, so a
 * test's reads and seeks depend on the position the earlier ones left. Tests of damaged input also
 * plant an allocation failure and check that it is still pending, which shows that the reader gave
 * up before it allocated anything.
 */
#include "imaging/flic_reader.h"

#include <gmock/gmock.h>

#include "platform/base/user_hooks.h"
#include "tests/support/command.h"
#include "tests/support/flic_file.h"
#include "tests/support/temp_folder.h"

namespace lumox::test {
namespace {

using enum FlicResult;
using Bytes = std::vector<uint8_t>;

// Each Open rewrites the same clip.flc and points the one reader at it, so nothing from an earlier
// file may be expected afterwards.
class FlicReaderTest : public testing::Test {
protected:
    FlicResult OpenBytes(const Bytes& bytes) { return m_reader.Open(m_folder.Write("clip.flc", bytes)); }
    FlicResult Open(const FlicFile& file) { return OpenBytes(file.Bytes()); }

    // Rows are in the reader's own order, top line first. Copying Width() bytes leaves out the
    // padding at the end of a DIB row.
    FlicPicture Picture() const {
        const DibView image = m_reader.Image();
        FlicPicture lines;
        for (int y = 0; y < image.Height(); ++y) lines.emplace_back(image.Row(y), image.Row(y) + image.Width());
        return lines;
    }
    FlicPicture Decode(Size size, const FlicFileFrame& frame) {
        EXPECT_EQ(Open({.size = size, .frames = {frame}}), Ok);
        EXPECT_EQ(m_reader.ReadFrame(), Ok);
        return Picture();
    }
    // Every frame as red, green and blue bytes, top line first.
    std::string PlayAsRgb() {
        std::string rgb;
        while (m_reader.ReadNextFrame() == Ok) {
            // The view points into the block, so the block has to stay alive while the pixels are
            // read.
            const GlobalBlock block = m_reader.CopyUprightImage();
            const DibView image = block;
            // The upright copy is stored bottom line first, hence the walk down from the last row.
            // The shifts 0, 8 and 16 take red, green and blue out of a COLORREF.
            for (int y = image.Height() - 1; y >= 0; --y)
                for (int x = 0; x < image.Width(); ++x)
                    for (const int shift : {0, 8, 16}) rgb += static_cast<char>(image.Pixel(x, y) >> shift);
        }
        return rgb;
    }

    // Declared before the reader, so the reader is destroyed first and the folder outlives it.
    TempFolder m_folder;
    CFlicReader m_reader;
};

TEST_F(FlicReaderTest, EveryChunkTypeDecodesAsInFfmpeg) {
    constexpr Size kSize{324, 20};
    FlicFile mixed = SampleFlic(kSize, 3);
    // The type 18 chunk must not disturb the copy chunk beside it. The next two frames change
    // colours, one without touching the pixels and one after blackening them.
    mixed.frames.push_back({FlicCopy(SampleFlicPicture(kSize, 9)), {.type = 18, .data = Bytes(12)}});
    mixed.frames.push_back({FlicColor256({kRed, kCyan, kGrey}, 10)});
    mixed.frames.push_back({FlicBlack(), FlicColor64({kWhite})});

    for (const FlicFile& file : {mixed, SampleFlic({322, 11}, 4), SampleFlic({321, 11}, 4, FlicFormat::Fli)}) {
        ASSERT_EQ(Open(file), Ok);
        // Passthrough stops ffmpeg from repeating or dropping frames to keep a steady rate, which
        // would shift the comparison.
        const std::string expected = OutputOf("ffmpeg -v error -i " + m_folder.Path("clip.flc") +
                                              " -fps_mode passthrough -f rawvideo -pix_fmt rgb24 -");
        // Catches a missing or failed ffmpeg before the contents are compared. One 324 x 20 frame
        // is 19440 bytes.
        EXPECT_EQ(expected.size(), file.frames.size() * file.size.width * file.size.height * 3);
        // EXPECT_EQ would print both binary strings on a mismatch.
        EXPECT_TRUE(PlayAsRgb() == expected) << file.size.width;
    }
}

TEST_F(FlicReaderTest, WordDeltasReachTheLastColumnOfAnOddWidth) {
    // The ffmpeg loop has an odd width only as FLI, so the FLC case is checked against the
    // generator's own picture.
    ASSERT_EQ(Open(SampleFlic({321, 11}, 4)), Ok);
    ASSERT_EQ(m_reader.SeekFrame(3), Ok);
    EXPECT_EQ(Picture(), SampleFlicPicture({321, 11}, 3));
}

TEST_F(FlicReaderTest, HeaderIsInMillisecondsAndBits) {
    ASSERT_EQ(Open({.format = FlicFormat::Fli, .size = {322, 2}, .depth = 0, .speed = 5}), Ok);
    // FLI speed counts seventieths of a second: 5 * 1000 / 70 gives 71. FLC speed is in
    // milliseconds already and stays 5. A depth of 0 is read as 8.
    EXPECT_EQ(m_reader.Header().speed, 71);
    EXPECT_EQ(m_reader.Header().depth, 8);
    // Rows of 322 bytes are padded to a multiple of four. The pixels start after a 40-byte header
    // and 256 palette entries of 4 bytes, at 1064.
    EXPECT_EQ(m_reader.Image().Header().biSizeImage, 324U * 2);
    EXPECT_EQ(m_reader.Image().Bits() - m_reader.Image().Data(), 1064);

    ASSERT_EQ(Open({.size = {1, 1}, .speed = 5}), Ok);
    EXPECT_EQ(m_reader.Header().speed, 5);
}

TEST_F(FlicReaderTest, AnFlcBeginsAtItsFirstFrameOffset) {
    Bytes bytes = FlicFile{.size = {2, 1}, .frames = {{}, {FlicCopy({{4, 5}})}}}.Bytes();
    // Moves the first-frame offset past the empty frame, which is just its 16-byte header, so the
    // copy frame becomes frame 0.
    bytes[80] += 16;
    ASSERT_EQ(OpenBytes(bytes), Ok);
    ASSERT_EQ(m_reader.SeekFrame(0), Ok);
    EXPECT_EQ(Picture(), (FlicPicture{{4, 5}}));
}

TEST_F(FlicReaderTest, SixBitColoursAreScaledOnlyWhereTheChunkWrites) {
    // Entry 255 is the last one, so the second and third colours have nowhere to go, and the frame
    // must still decode.
    const FlicFileChunk pastTheEnd = FlicColor256({kBlue, kRed, kRed}, 255);
    EXPECT_EQ(Decode({2, 1}, {FlicCopy({{10, 11}}), FlicColor256(std::vector(256, RGB(1, 2, 3))),
                              FlicColor64({RGB(252, 128, 0)}, 10), pastTheEnd}),
              (FlicPicture{{10, 11}}));
    // Six-bit levels grow by 255 / 63: 252 is stored as 63 and becomes 255, 128 is stored as 32
    // and becomes 129. Entry 11 lies outside that chunk and keeps its full 8-bit colour.
    EXPECT_EQ(m_reader.Image().Pixel(0, 0), RGB(255, 129, 0));
    EXPECT_EQ(m_reader.Image().Pixel(1, 0), RGB(1, 2, 3));
}

TEST_F(FlicReaderTest, PacketsMayBeLongestAndMayLeaveThePicture) {
    // As a signed byte 0x80 is -128, the longest count: 128 literal bytes here, and a run of 128
    // in the type 12 chunk.
    Bytes literal{0, 0x80};
    literal.resize(2 + 128, 6);
    EXPECT_EQ(Decode({128, 1}, {{15, literal}}), FlicPicture{Bytes(128, 6)});
    EXPECT_EQ(Decode({128, 1}, {{12, {0, 0, 1, 0, 1, 0, 0x80, 6}}}), FlicPicture{Bytes(128, 6)});

    // The run of 100 stops at the fourth column without spilling into the next line. 0xFA means
    // six literals, of which only 2 to 5 fit.
    EXPECT_EQ(Decode({4, 2}, {{15, {0, 100, 1, 0, 0xFA, 2, 3, 4, 5, 6, 7}}}),
              (FlicPicture{{1, 1, 1, 1}, {2, 3, 4, 5}}));
    // The pair 8, 9 is repeated 128 times from column 1 and cut at the edge. The word 0xC000 then
    // skips 16384 lines, so the 7s land below the picture and are dropped.
    EXPECT_EQ(Decode({4, 2}, {{7, {2, 0, 1, 0, 1, 0x80, 8, 9, 0x00, 0xC0, 1, 0, 0, 1, 7, 7}}}),
              (FlicPicture{{0, 8, 9, 8}, {0, 0, 0, 0}}));
}

TEST_F(FlicReaderTest, SeeksCountFromTheCurrentPositionAndStopAtTheLastFrame) {
    constexpr Size kSize{40, 6};
    FlicFile file = SampleFlic(kSize, 4);
    // An empty frame leaves the picture as it was, so the last frame shows sample 3 again.
    file.frames.emplace_back();
    ASSERT_EQ(Open(file), Ok);
    EXPECT_EQ(m_reader.SeekFrame(-1), Failed);
    EXPECT_EQ(m_reader.SeekFrame(0), Ok);
    // SeekFrame(n) reads n + 1 frames from where the reader stands: the first call reads sample 0,
    // this one samples 1 and 2.
    EXPECT_EQ(m_reader.SeekFrame(1), Ok);
    EXPECT_EQ(Picture(), SampleFlicPicture(kSize, 2));

    m_reader.Rewind();
    EXPECT_EQ(m_reader.SeekFrame(1000), Ok);
    EXPECT_EQ(m_reader.CurrentFrame(), 5);
    EXPECT_EQ(Picture(), SampleFlicPicture(kSize, 3));
    EXPECT_EQ(m_reader.ReadNextFrame(), Failed);
    // The failed read still moves the count on, from 5 to 6.
    EXPECT_EQ(m_reader.CurrentFrame(), 6);
}

TEST_F(FlicReaderTest, OnlyEscapeStopsASeek) {
    int polls = 0;
    // Two polls return Space and each later one Escape. The hooks are global and this one refers
    // to the local counter, so they must be put back before the test returns; EXPECT is used
    // because a failed ASSERT would skip that.
    const UserHooks before = SetUserHooks({.pollKeyDown = [&] { return ++polls < 3 ? VK_SPACE : VK_ESCAPE; }});
    EXPECT_EQ(Open(SampleFlic({8, 8}, 9)), Ok);
    EXPECT_EQ(m_reader.SeekFrame(5), Ok);
    // An interrupted seek still reports Ok, so CurrentFrame() is the way to tell how far it got.
    // The uninterrupted one then adds six frames, 2 + 6 = 8.
    EXPECT_EQ(m_reader.CurrentFrame(), 2);
    EXPECT_EQ(m_reader.SeekFrame(5, FlicSeek::Uninterrupted), Ok);
    EXPECT_EQ(m_reader.CurrentFrame(), 8);
    SetUserHooks(before);
}

TEST_F(FlicReaderTest, ABadHeaderIsRefusedBeforeAnythingIsAllocated) {
    // Makes the next global allocation fail. It must still be pending after all the refusals, and
    // only the valid file further down may use it up.
    InjectGlobalAllocFailure(0);
    EXPECT_EQ(m_reader.Open(m_folder.Path("missing.flc")), Failed);
    Bytes cut = FlicFile{.size = {4, 4}}.Bytes();
    cut.pop_back();
    EXPECT_EQ(OpenBytes(cut), NotFlic);
    for (const FlicFile& file : {FlicFile{.format = FlicFormat{0xAF13}, .size = {4, 4}},
                                 {.size = {0, 4}},
                                 {.size = {40000, 1}},
                                 {.size = {20000, 20000}},
                                 {.size = {4, 4}, .depth = 9999}})
        EXPECT_EQ(Open(file), NotFlic);
    EXPECT_TRUE(IsGlobalAllocFailurePending());

    // A good header gets as far as allocating and reports Failed, not NotFlic. The reader must
    // then refuse reads, give an empty copy and still accept Close.
    EXPECT_EQ(Open({.size = {4, 4}}), Failed);
    EXPECT_EQ(m_reader.ReadFrame(), Failed);
    EXPECT_FALSE(m_reader.CopyUprightImage());
    m_reader.Close();
}

TEST_F(FlicReaderTest, AFrameCutShortFailsUnlessOnlyItsPadByteIsMissing) {
    // Open succeeds on the cut files; the loss shows up only when the frame is read.
    const auto readCut = [&](int width, size_t missing) {
        Bytes bytes = FlicFile{.size = {width, 1}, .frames = {{FlicCopy({Bytes(width, 9)})}}}.Bytes();
        bytes.resize(bytes.size() - missing);
        EXPECT_EQ(OpenBytes(bytes), Ok);
        return m_reader.ReadFrame();
    };
    // Three pixel bytes carry a pad byte to make the chunk even, and that alone may be lost. Four
    // pixels have no pad, so the same cut takes a pixel.
    EXPECT_EQ(readCut(3, 1), Ok);
    EXPECT_EQ(Picture(), (FlicPicture{{9, 9, 9}}));
    EXPECT_EQ(readCut(4, 1), Failed);
    EXPECT_EQ(readCut(3, 2), Failed);
    // The frame is 16 + 6 + 4 = 26 bytes, so losing 15 leaves 11 and cuts into the frame header
    // itself.
    EXPECT_EQ(readCut(3, 15), Failed);
}

TEST_F(FlicReaderTest, ADamagedFrameHeaderFailsWithoutAllocating) {
    // The frame size is little-endian, so 0x10 in its top byte claims at least 268,435,456 bytes.
    constexpr size_t kTopOfSize = 128 + 3;
    constexpr size_t kMagic = 128 + 4;
    for (const size_t offset : {kTopOfSize, kMagic}) {
        Bytes bytes = SampleFlic({8, 8}, 1).Bytes();
        bytes[offset] = 0x10;
        ASSERT_EQ(OpenBytes(bytes), Ok);
        // Planted after Open, which allocates too, and withdrawn with -1 so that the next round
        // can open its file.
        InjectGlobalAllocFailure(0);
        EXPECT_EQ(m_reader.SeekFrame(0), Failed);
        EXPECT_TRUE(IsGlobalAllocFailurePending());
        InjectGlobalAllocFailure(-1);
    }
}

}  // namespace
}  // namespace lumox::test
