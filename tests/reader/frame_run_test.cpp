/*
 * Reads several frames of a movie into one block and checks the block slot by slot. Run fetches
 * consecutive frames, while Steps takes a step and can resize; ExpectFrames compares each slot
 * with the same frame read alone. The two calls treat the ends of the stream differently: a plain
 * run past the end fails, whereas a stepped one repeats the last frame. The movies made without a
 * frame count have 12 frames, so 11 is the last index.
 */
#include "tests/reader/reader_test.h"

namespace lumox::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FrameRunTest : public ReaderTest {
protected:
    static GlobalBlock Run(const std::string& path, int first, int count) {
        return GlobalBlock::Adopt(QRV_AVIVIDEOREADNFRAME(path.c_str(), first, count));
    }

    // The entry takes 16-bit sizes, so INT16_MAX is the largest width or height that survives the
    // casts.
    static GlobalBlock Steps(const std::string& path, int first, int count, int step, Size size = {}, int resize = 0) {
        return GlobalBlock::Adopt(
            QRV_AVIVIDEOSTEPREADNFRAME(path.c_str(), first, count, step, static_cast<int16_t>(size.width),
                                       static_cast<int16_t>(size.height), static_cast<int16_t>(resize)));
    }

    // Each slot holds the picture that the reader gives for that frame alone.
    static void ExpectFrames(const GlobalBlock& run, size_t slotSize, const std::string& path,
                             const std::vector<int>& frames) {
        // Without the right total size the views below would reach outside the block, so the
        // helper stops here. The calling test still goes on.
        ASSERT_EQ(run.Bytes().size(), slotSize * frames.size());
        for (size_t i = 0; i < frames.size(); ++i) {
            const DibView slot(run.Data() + i * slotSize);
            EXPECT_EQ(slot.ByteCount(), slotSize);
            EXPECT_TRUE(SamePicture(PictureOf(slot), Picture(path, frames[i]))) << "slot " << i;
        }
    }
};

TEST_F(FrameRunTest, FramesLieBackToBack) {
    // A slot is a 40-byte header, 256 four-byte colours if the picture is indexed, and rows padded
    // to four bytes. At 8 bits, 33 pixels pad to 36, times 10 rows is 360. The 16-bit movie is
    // widened to 24 bits: 99 bytes pad to 100.
    const struct {
        std::string_view video;
        Size size;
        size_t slotSize;
    } cases[] = {{kRaw8Video, {33, 10}, 40 + 1024 + 360},
                 {kRaw16Video, {33, 10}, 40 + 1000},
                 {kVideo1Video, {36, 12}, 40 + 1296},
                 {kCinepakVideo, {36, 12}, 40 + 1296}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.video);
        const std::string path = MakeMovie(m_folder, "a.avi", {.size = c.size, .video = c.video});
        ExpectFrames(Run(path, 3, 4), c.slotSize, path, {3, 4, 5, 6});
        // Stepping by 4 from 1 gives 1, 5, 9, 13 and 17, and the last two are held at 11. The 8 x
        // 8 size has no effect with a resize value of 2.
        ExpectFrames(Steps(path, 1, 5, 4, {8, 8}, 2), c.slotSize, path, {1, 5, 9, 11, 11});
        ExpectFrames(Steps(path, 9, 3, -4), c.slotSize, path, {9, 5, 1});
        // Adding this step to 2 overflows 32 bits, yet it must end at the last frame and not at a
        // negative one.
        ExpectFrames(Steps(path, 2, 3, INT32_MAX), c.slotSize, path, {2, 11, 11});
    }
    EXPECT_THAT(TakeMessages(), IsEmpty());
}

TEST_F(FrameRunTest, OnlyThePlainRunTakesAnUnusualDepth) {
    const std::string path = MakeMovie(m_folder, "a.avi", {.size = {33, 10}, .video = "-c:v rawvideo -pix_fmt bgra"});
    // The rows are delivered at 24 bits, 100 bytes each, but the slot also has 1024 bytes for
    // colours.
    ExpectFrames(Run(path, 1, 2), 40 + 1024 + 1000, path, {1, 2});
    EXPECT_FALSE(Steps(path, 1, 2, 1));
}

TEST_F(FrameRunTest, SteppedFramesCanBeResized) {
    // Frames 0 and 2 are taken, so red and blue but not green. Five pixels of three bytes pad to
    // 16, and three rows make 48.
    const GlobalBlock run = Steps(MakeFlatMovie(m_folder, "a.avi", {kRed, kGreen, kBlue}), 0, 2, 2, {5, 3}, 1);
    ASSERT_EQ(run.Bytes().size(), 2U * (40 + 48));
    EXPECT_TRUE(SamePicture(PictureOf(run), {{5, 3}, std::vector(15, kRed)}));
    EXPECT_TRUE(SamePicture(PictureOf(DibView(run.Data() + 88)), {{5, 3}, std::vector(15, kBlue)}));

    const std::string indexed = MakeMovie(m_folder, "b.avi", {.size = {33, 21}, .video = kRaw8Video});
    const GlobalBlock small = Steps(indexed, 4, 1, 1, {11, 7}, 1);
    ASSERT_EQ(small.Bytes().size(), 40U + 1024 + 12 * 7);
    const RgbPicture whole = Picture(indexed, 4);
    // Shrinking to a third keeps the middle pixel of each 3 x 3 block: row 5 comes from 3 x 5 + 1
    // = 16. Palette indices cannot be averaged.
    for (int x = 0; x < 11; ++x) EXPECT_EQ(PictureOf(small).At(x, 5), whole.At(3 * x + 1, 16));
}

TEST_F(FrameRunTest, FailuresGiveNullAndTheirMessage) {
    const std::string path = MakeMovie(m_folder, "a.avi", {.video = kMotionJpegVideo});
    // Bad arguments and files that cannot be opened as their extension says fail without a
    // message.
    EXPECT_FALSE(Run(path, 0, 0));
    EXPECT_FALSE(Run(path, 0, -1));
    EXPECT_FALSE(Steps(path, 0, -1, 1));
    EXPECT_FALSE(Steps(path, 0, 1, 1, {0, -4}, 1));
    EXPECT_FALSE(Run(m_folder.Write("a.flc", m_folder.Read("a.avi")), 0, 1));
    EXPECT_FALSE(Run(m_folder.Path("missing.avi"), 0, 1));
    EXPECT_THAT(TakeMessages(), IsEmpty());

    // Frames 10 to 12 run past the end. The stepped call below goes to 1 and then -1, and a frame
    // before the start is not held at the first.
    EXPECT_FALSE(Run(path, 10, 3));
    EXPECT_FALSE(Steps(path, 1, 2, -2));
    EXPECT_THAT(TakeMessages(),
                ElementsAre("Fail to access the requested frame!", "Fail to access the requested frame!"));

    // In 32 bits, the size of the first would wrap round to less than one frame.
    EXPECT_FALSE(Run(path, 0, 464020));
    // The run above needs 464020 slots of 9256 bytes, which is 1824 bytes more than 2^32. Both
    // calls have to fail on memory before the missing frames are noticed, as the messages show.
    EXPECT_FALSE(Steps(path, 0, INT32_MAX, 1, {INT16_MAX, INT16_MAX}, 1));
    EXPECT_THAT(TakeMessages(), ElementsAre("Not enough memory!", "Not enough memory!"));

    InjectGlobalAllocFailure(2);  // after the block and the frame
    EXPECT_FALSE(Steps(path, 0, 1, 1, {8, 8}, 1));
    EXPECT_THAT(TakeMessages(), ElementsAre("Fail to create IMG handle!"));

    std::string unknownCodec = m_folder.ReadText("a.avi");
    // The search starts at "strf" so that the code in the stream format is replaced and not an
    // earlier one in the stream header. Four letters for four keep the chunk sizes valid.
    unknownCodec.replace(unknownCodec.find("MJPG", unknownCodec.find("strf")), 4, "what");
    EXPECT_FALSE(Run(m_folder.Write("b.avi", unknownCodec), 0, 1));
    EXPECT_THAT(TakeMessages(), ElementsAre("AVIStreamGetFrameOpen failed !"));
}

}  // namespace
}  // namespace lumox::test
