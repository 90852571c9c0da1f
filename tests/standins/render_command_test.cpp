// The `lumox` program's command line, and its `render`.

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/base/file.h"
#include "tests/support/flic_file.h"
#include "tests/support/host_program.h"
#include "tests/support/media_files.h"
#include "tests/support/printers.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

using testing::HasSubstr;

class RenderCommandTest : public testing::Test {
protected:
    RgbPicture Render(const std::string& arguments) {
        // A picture from an earlier call must not pass for this one's.
        std::filesystem::remove(m_output);
        const CommandResult result = RunHost("render " + arguments + " -o " + m_output);
        EXPECT_EQ(result.status, 0) << arguments;
        // A successful render prints nothing, not even a warning.
        EXPECT_EQ(result.out + result.err, "");
        return ImageByGm(m_output);
    }

    TempFolder m_folder;
    std::string m_output = m_folder.Path("out.bmp");
};

TEST_F(RenderCommandTest, ClipAtItsOwnSizeIsWhatOtherDecodersGive) {
    const std::string movie = MakeMovie(m_folder, "movie.avi", {.video = kCinepakVideo});
    // The movie's frames last 100 ms, so 700 ms is the start of frame 7, counted from 0.
    EXPECT_TRUE(SamePicture(Render(movie + " --at 700"), FramesByFfmpeg(movie).at(7)));

    const std::string flic = m_folder.Write("MOVIE.FLC", SampleFlic({20, 10}, 4).Bytes());
    // 250 ms falls within frame 2. The capital letters also check that the extension is recognised
    // in either case.
    EXPECT_TRUE(SamePicture(Render(flic + " --at 250"), FramesByFfmpeg(flic).at(2)));

    const std::string gif = MakeStill(m_folder, "photo.gif", {33, 21});
    EXPECT_TRUE(SamePicture(Render(gif), ImageByGm(gif)));
}

TEST_F(RenderCommandTest, LaterClipsLieOnTopWhileTheyLast) {
    const std::string clips = MakeFlatStill(m_folder, "back.bmp", kBlue) + " " +
                              MakeFlatMovie(m_folder, "front.avi", {kRed, kGreen}, {16, 12});
    const RgbPicture early = Render(clips + " --at 100");
    // Without `--size` the picture takes the front movie's size.
    EXPECT_EQ(early.size, (Size{16, 12}));
    EXPECT_EQ(early.At(0, 0), kGreen);

    // The movie's two frames end at 200 ms, so one millisecond later the still beneath shows. The
    // odd width needs row padding, and the pixel read is the last one.
    const RgbPicture late = Render(clips + " --at 201 --size 7x90");
    EXPECT_EQ(late.size, (Size{7, 90}));
    EXPECT_EQ(late.At(6, 89), kBlue);
}

TEST_F(RenderCommandTest, TakesClipsAtAnyOrdinaryPath) {
    // Joins a blank, a letter outside ASCII, a dot in a folder's name and sheer length, each of
    // which could upset code that splits or copies paths.
    const std::string deep = "Films été.2/" + std::string(150, 'd') + "/";
    std::filesystem::create_directories(m_folder.Path(deep));
    for (const std::string& name : {std::string("a longer.name.bmp"), deep + "a.bmp", std::string(200, 'n') + ".bmp"}) {
        const std::string path = m_folder.Path(name);
        // The still is made under a short name and then moved, so that making it does not depend
        // on the awkward path.
        std::filesystem::rename(MakeFlatStill(m_folder, "new.bmp", kRed), path);
        EXPECT_EQ(Render("'" + path + "'").At(0, 0), kRed) << name;
        EXPECT_TRUE(FileExists(path)) << "removing a link must not remove what it leads to";
    }

    const std::string tiff = MakeStill(m_folder, "photo.tiff");
    EXPECT_TRUE(SamePicture(Render(tiff), ImageByGm(tiff)));

    const std::string first = MakeFlatSequence(m_folder, deep + "holiday-shot", {kRed, kGreen, kBlue});
    // 70 ms falls within the second image, as it does in the next test.
    EXPECT_EQ(Render("'" + first + "' --sequence 3 --at 70").At(0, 0), kGreen);
}

TEST_F(RenderCommandTest, SequenceWhoseNamesDoNotFitKeepsAllItsImages) {
    const std::pair<std::string, std::string> cases[] = {
        {"shot", ".jpeg"}, {"scan", ".TIFF"}, {std::string(100, 'n'), ".bmp"}};
    for (const auto& [prefix, extension] : cases) {
        // Going from 09 to 10 changes both digits, so the number has to be counted up as a whole
        // with its leading zero kept.
        const std::string first = MakeStill(m_folder, prefix + "09" + extension);
        // Negated, so that showing the first image again would not pass.
        const RgbPicture second = ImageByGm(MakeStill(m_folder, prefix + "10" + extension, {64, 48}, "-negate"));
        EXPECT_TRUE(SamePicture(Render(first + " --sequence 2 --at 70"), second)) << first;
    }
}

TEST_F(RenderCommandTest, WithoutAClipRendersTheSampleAndLeavesNothingBehind) {
    const TempFolder temporary;
    // Spelled out here to give the program its own TMPDIR, empty beforehand, so that whatever
    // remains in it afterwards was left by this run.
    OutputOf("TMPDIR=" + temporary.Path() + " '" LUMOX_PROGRAM "' render --at 0 -o " + m_output);
    EXPECT_TRUE(std::filesystem::is_empty(temporary.Path()));
    const RgbPicture start = ImageByGm(m_output);
    EXPECT_EQ(start.size, (Size{320, 240}));
    // The allowance of 50 keeps small differences from counting: the sample has to change plainly
    // within its first two seconds.
    EXPECT_FALSE(SamePicture(Render("--at 2000"), start, 50));
}

TEST_F(RenderCommandTest, BadFileGivesOneLineAndNoPicture) {
    MakeMovie(m_folder, "whole.avi");
    MakeStill(m_folder, "whole.jpg");
    const auto cut = [&](std::string_view whole, std::string_view name, size_t size) {
        // `first` needs a file of at least `size` bytes. The bytes read are used up within this
        // one statement.
        return m_folder.Write(name, std::span<const uint8_t>(m_folder.Read(whole)).first(size));
    };
    std::filesystem::create_directory(m_folder.Path("folder.avi"));
    FlicFile huge = SampleFlic({20, 10}, 2);
    // The header now claims a picture of about 12.9 GB at three bytes a pixel, while the frames
    // still hold data for 20 by 10.
    huge.size = {65535, 65535};

    // The list goes from files that are absent, empty or of no known kind to ones cut short. The
    // last has the start of a JPEG under the name of a movie.
    for (const std::string& path :
         {m_folder.Path("missing.avi"), m_folder.Path("folder.avi"), m_folder.Write("empty.avi", ""),
          m_folder.Write("empty.flc", ""), m_folder.Write("empty.bmp", ""), m_folder.Write("notes.txt", "text"),
          m_folder.Write("bare", "text"), m_folder.Write("huge.flc", huge.Bytes()), cut("whole.avi", "cut.avi", 300),
          cut("whole.jpg", "cut.jpg", 100), cut("whole.jpg", "photo.avi", 500)}) {
        EXPECT_TRUE(FailedSaying(RunHost("render " + path + " --at 0 -o " + m_output), path));
        // Checked after each file, so that a failure points to the one that left a picture.
        EXPECT_FALSE(FileExists(m_output));
    }
}

TEST_F(RenderCommandTest, MistakesAreNamed) {
    const std::string still = MakeFlatStill(m_folder, "still.bmp", kRed);
    const std::string shots = MakeFlatSequence(m_folder, "shot", {kRed, kGreen});
    const std::string out = " -o " + m_output;
    // Each command line has one mistake, and the text beside it is the part of the message that
    // must name it. Where `out` is added, it keeps the missing output from being reported first.
    // The size 32767x32767 is well formed but needs about 3.2 GB, so memory is the complaint and
    // not the number.
    const std::pair<std::string, std::string> cases[] = {
        {"rendr", "unknown command rendr"},
        {"render --colour", "unknown option --colour"},
        {"render --at 0", "-o is missing"},
        {"render -o", "-o must be followed"},
        {"render --at soon" + out, "soon"},
        {"render --size 320" + out, "320x240"},
        {"render --size 0x10" + out, "width"},
        {"render --screenshot a.png" + out, "--screenshot does not apply"},
        {"render " + still + " --size 32767x32767" + out, "memory"},
        {"render " + still + " --sequence 2" + out, "numbered images"},
        {"render " + shots + " --sequence 9 --at 500" + out, "at 500 ms"},
        {"render " + still + " -o " + m_folder.Path("no/out.bmp"), "cannot write"},
    };
    for (const auto& [arguments, words] : cases) EXPECT_TRUE(FailedSaying(RunHost(arguments), words)) << arguments;
}

TEST_F(RenderCommandTest, HelpListsCommandsAndOptions) {
    const CommandResult help = RunHost("--help");
    EXPECT_EQ(help.status, 0);
    // Looks for one command and one option, so the rest of the help can be reworded freely.
    EXPECT_THAT(help.out, testing::AllOf(HasSubstr("lumox render [CLIP...]"), HasSubstr("--sequence COUNT")));
}

}  // namespace
}  // namespace lumox::test
