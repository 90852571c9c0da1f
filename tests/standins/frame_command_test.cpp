/*
 * Runs the host program's `frame` command and compares the picture it writes with what ffmpeg or
 * gm makes of the same file. `RunFrame` gives back the raw outcome for the tests of failure;
 * `Frame` builds on it, insists on silent success and reads the picture. Both use the one output
 * path of the fixture.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "tests/support/flic_file.h"
#include "tests/support/host_program.h"
#include "tests/support/media_files.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

class FrameCommandTest : public testing::Test {
protected:
    CommandResult RunFrame(const std::string& clip, const std::string& arguments) const {
        // The clip is quoted because some tests use names with blanks. The output path is not, so
        // the temporary folder's path must have none.
        return RunHost("frame '" + clip + "' " + arguments + " -o " + m_output);
    }

    // The file that the command writes, as gm reads it.
    RgbPicture Frame(const std::string& clip, const std::string& arguments) const {
        // Without this, a picture left by an earlier call could pass for the one this run failed
        // to write.
        std::filesystem::remove(m_output);
        const CommandResult result = RunFrame(clip, arguments);
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.out + result.err, "");
        return ImageByGm(m_output);
    }

    TempFolder m_folder;
    // Built from `m_folder`, which therefore has to be declared above it.
    std::string m_output = m_folder.Path("out.bmp");
};

TEST_F(FrameCommandTest, WritesTheFrameThatFfmpegDecodes) {
    for (const std::string& clip : {MakeMovie(m_folder, "cinepak.avi", {.size = {36, 20}, .video = kCinepakVideo}),
                                    MakeMovie(m_folder, "jpeg.avi", {.video = kMotionJpegVideo}),
                                    MakeMovie(m_folder, "palette.avi", {.size = {33, 21}, .video = kRaw8Video}),
                                    m_folder.Write("animation.flc", SampleFlic({36, 10}, 9).Bytes())}) {
        // Frames count from 0 on both sides. Where a format stores only changes, as Cinepak and
        // FLIC can, frame 7 is right only if those before it were decoded too.
        EXPECT_TRUE(SamePicture(Frame(clip, "7"), FramesByFfmpeg(clip).at(7))) << clip;
    }
}

TEST_F(FrameCommandTest, WritesTheStillThatGmReads) {
    for (const std::string& clip :
         {MakeStill(m_folder, "a photo.jpeg", {33, 21}), MakeStill(m_folder, "few.gif", {33, 21}, "-colors 16")}) {
        EXPECT_TRUE(SamePicture(Frame(clip, "0"), ImageByGm(clip))) << clip;
    }
}

TEST_F(FrameCommandTest, FindsTheFilesOfASequenceAtAnyPath) {
    // A long folder name, so that the path of each image is far longer than its file name.
    const std::string deep(150, 'd');
    std::filesystem::create_directory(m_folder.Path(deep));
    for (const std::string& prefix : {std::string("clip"), deep + "/clip"}) {
        const std::string first = MakeFlatSequence(m_folder, prefix, {kRed, kGreen, kBlue});
        EXPECT_EQ(Frame(first, "2 --sequence 3").At(0, 0), kBlue);
        // Frame 2 is past the end of a sequence of two, and the last image is given in its place.
        EXPECT_EQ(Frame(first, "2 --sequence 2").At(0, 0), kGreen);
    }
}

TEST_F(FrameCommandTest, ABadFileGivesOneLineAndNoOutput) {
    const auto cutShort = [&](const std::string& path) {
        // Keeps the first two thirds, so the file still begins like a good one and the damage lies
        // further in.
        std::filesystem::resize_file(path, std::filesystem::file_size(path) * 2 / 3);
        return path;
    };
    // Besides absent, empty and shortened files, these include a playlist and a PostScript file,
    // which must be refused and not followed or run.
    for (const std::string& clip :
         {m_folder.Path("missing.avi"), m_folder.Write("empty.bmp", ""),
          m_folder.Write("text.wmf", std::string(99, 'x')),
          m_folder.Write("list.avi", "ffconcat version 1.0\nfile /dev/zero\n"), MakeStill(m_folder, "script.eps"),
          cutShort(MakeMovie(m_folder, "a.avi", {.video = kMotionJpegVideo})), cutShort(MakeStill(m_folder, "a.jpg")),
          cutShort(MakeStill(m_folder, "a.tif")),
          cutShort(m_folder.Write("a.flc", SampleFlic({36, 10}, 12).Bytes()))}) {
        EXPECT_TRUE(FailedSaying(RunFrame(clip, "11"), "cannot read frame 11 of " + clip));
    }
    EXPECT_TRUE(FailedSaying(RunFrame(MakeStill(m_folder, "a.bmp"), "first"), "frame number"));
    // Nothing in this test removes the output, so one look at the end covers all the runs above.
    EXPECT_FALSE(std::filesystem::exists(m_output));
}

}  // namespace
}  // namespace lumox::test
