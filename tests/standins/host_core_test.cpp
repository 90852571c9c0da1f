/*
 * Checks two parts of the host's core: the sample clip, which is played by ffmpeg so that it does
 * not rest on the program's own decoders, and the one-line text form of named fields.
 */
#include <gmock/gmock.h>

#include "standins/host/core/field_line.h"
#include "standins/host/core/timeline.h"
#include "tests/support/command.h"
#include "tests/support/printers.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

TEST(SampleClipTest, IsAMovieWithSoundThatOthersCanPlay) {
    host::Timeline timeline;
    const TimelineNode& clip = timeline.AddSampleClip();
    EXPECT_EQ(timeline.SourceSize(), (Size{320, 240}));
    EXPECT_EQ(timeline.FrameRate(), 15);
    // The node after the clip starts where the clip ends.
    EXPECT_EQ(clip.next->time, 3000);

    const CommandResult sound =
        RunCommand("ffmpeg -v warning -guess_layout_max 0 -i " + ClipPath(clip) + " -f s16le -");
    EXPECT_EQ(sound.err, "");
    // Three seconds at 22050 samples of two bytes, 132300 bytes in all, so the sound has one
    // channel.
    EXPECT_EQ(sound.out.size(), 3 * 22050 * sizeof(int16_t));
    EXPECT_THAT(sound.out, testing::Contains(testing::Ne(0)));

    const std::vector<RgbPicture> frames = FramesByFfmpeg(ClipPath(clip));
    // 3000 ms at 15 frames a second.
    ASSERT_EQ(frames.size(), 45);
    const COLORREF topLeft = frames[0].At(0, 0);
    const COLORREF bottomLeft = frames[0].At(1, 238);
    EXPECT_GT(GetBValue(topLeft), GetGValue(topLeft)) << "sky";
    EXPECT_GT(GetGValue(bottomLeft), GetBValue(bottomLeft)) << "grass";
}

TEST(FieldLineTest, KeepsEachFieldOneWordAndTheLineOneLine) {
    host::FieldLine line;
    line.Add("n", -3).Add("scale", 0.5F).Add("at", Point{1, 2}).AddColor("color", RGB(255, 16, 1));
    line.Add("file", "a.bmp").Add("none", "").Add("title", "Say \"hi\"\r\n\t\\");
    // Quotes appear just where a value is empty or has characters that would split it. Line ends
    // and backslashes are escaped, the tab as octal \011, and the colour is written red first.
    EXPECT_EQ(line.Text(), R"(n=-3 scale=0.5 at=1,2 color=#ff1001 file=a.bmp none="" title="Say \"hi\"\r\n\011\\")");
}

}  // namespace
}  // namespace lumox::test
