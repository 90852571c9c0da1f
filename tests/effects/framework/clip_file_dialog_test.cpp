/*
 * Plays clips in the preview pane of a file dialog and reads one pixel near the pane's corner, so
 * that a frame is told by its colour. Browse opens the dialog on a path, runs the script and
 * cancels. Within a script, Watch moves the time on by 50 ms per tick, which is one frame of the
 * movie, and collects the colours seen. A pane that shows nothing is light grey.
 */
#include "effects/framework/clip_file_dialog.h"

#include "resources/fxpanel/clip_file.h"
#include "resources/fxpanel/shared.h"
#include "tests/support/flic_file.h"
#include "tests/support/media_files.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using namespace fx;
using testing::ElementsAre;

// Just inside the pane's upper left corner.
COLORREF PaneColor(const DialogDriver& dialog) {
    return dialog.Pixel(dialog.RectOf(IDC_CLIP_FILE_PANE).TopLeft() + Point{1, 1});
}

std::vector<COLORREF> Watch(DialogDriver& dialog, int ticks) {
    std::vector<COLORREF> seen;
    for (int tick = 0; tick < ticks; ++tick) {
        // Time moves before the reading, so the first colour is the one after the first tick.
        dialog.Advance(50ms);
        seen.push_back(PaneColor(dialog));
    }
    return seen;
}

class ClipFileDialogTest : public testing::Test {
protected:
    // The script has to leave the dialog open, since Cancel is clicked after it to end the run.
    static void Browse(const std::string& initialPath, const Script& script) {
        const ModuleScope resources(kModule);
        CClipFileDialog picker(initialPath);
        Drive(picker, [&](DialogDriver& dialog) {
            script(dialog);
            dialog.Click(IDCANCEL);
        });
    }

    // Must be declared before m_movie, whose initialiser writes into this folder.
    TempFolder m_folder;
    const std::string m_movie = MakeFlatMovie(m_folder, "Lights.AVI", {kRed, kYellow, kGreen});
};

TEST_F(ClipFileDialogTest, OpensOnTheInitialFileOnlyIfThatExists) {
    m_folder.Write("notes.txt", "no clip");
    MakeFlatStill(m_folder, "blue.bmp", kBlue);
    Browse(m_movie, [](DialogDriver& dialog) {
        // The text file is left out, and the order ignores case: by character codes the capital L
        // would come first.
        EXPECT_THAT(dialog.Items(IDC_FILE_LIST), ElementsAre("blue.bmp", "Lights.AVI"));
        EXPECT_EQ(dialog.Text(IDC_FILE_LIST), "Lights.AVI");
        EXPECT_EQ(dialog.Items(IDC_FILE_TYPES).size(), 14);
    });
    // If the file is missing, its folder is not shown either.
    Browse(m_folder.Path("gone.avi"), [](DialogDriver& dialog) {
        EXPECT_EQ(dialog.Text(IDC_FILE_NAME), "");
        EXPECT_THAT(dialog.Items(IDC_FILE_LIST), testing::Not(testing::Contains("Lights.AVI")));
    });
}

TEST_F(ClipFileDialogTest, MoviePlaysInALoopWhilePlayIsTicked) {
    Browse(m_movie, [](DialogDriver& dialog) {
        EXPECT_THAT(Watch(dialog, 1), ElementsAre(kLightGrey));
        dialog.Click(IDC_CLIP_FILE_PLAY);
        // The movie has three frames, so the fourth tick is red again.
        EXPECT_THAT(Watch(dialog, 4), ElementsAre(kRed, kYellow, kGreen, kRed));
        dialog.Click(IDC_CLIP_FILE_PLAY);
        EXPECT_THAT(Watch(dialog, 1), ElementsAre(kLightGrey));
        dialog.Click(IDC_CLIP_FILE_PLAY);
        // Ticking the box again starts from the first frame; going on from the last one shown
        // would give yellow.
        EXPECT_THAT(Watch(dialog, 1), ElementsAre(kRed));
    });
}

TEST_F(ClipFileDialogTest, FrameThatCannotBeReadIsPassedOver) {
    Browse(m_movie, [](DialogDriver& dialog) {
        dialog.Click(IDC_CLIP_FILE_PLAY);
        Watch(dialog, 1);
        // Makes the yellow frame fail. Red stays up for that tick, and play goes on with green
        // instead of stopping or trying yellow again.
        InjectGlobalAllocFailure(0);
        EXPECT_THAT(Watch(dialog, 2), ElementsAre(kRed, kGreen));
    });
}

TEST_F(ClipFileDialogTest, AnotherFileStartsFromItsFirstFrameAndTheRightWayUp) {
    // The numbers are palette entries, upper row first: cyan over black, then magenta over black.
    // Upside down, the corner pixel would be black.
    const FlicPicture first = {{0, 0}, {2, 2}};
    const FlicPicture second = {{1, 1}, {2, 2}};
    const FlicFile flic{
        .size = {2, 2},
        .frames = {{FlicColor256({kCyan, kMagenta, kBlack}), FlicByteRun(first)}, {FlicByteRun(second)}}};
    m_folder.Write("sign.flc", flic.Bytes());

    Browse(m_movie, [](DialogDriver& dialog) {
        dialog.Click(IDC_CLIP_FILE_PLAY);
        // Leaves the movie at its second frame, so that a position carried over to the next file
        // would show.
        Watch(dialog, 2);
        dialog.SelectText(IDC_FILE_LIST, "sign.flc");
        EXPECT_THAT(Watch(dialog, 3), ElementsAre(kCyan, kMagenta, kCyan));
        dialog.SelectText(IDC_FILE_LIST, "Lights.AVI");
        EXPECT_THAT(Watch(dialog, 1), ElementsAre(kRed));
    });
}

TEST_F(ClipFileDialogTest, StillIsReadOnce) {
    Browse(MakeFlatStill(m_folder, "still.bmp", kBlue), [&](DialogDriver& dialog) {
        dialog.Click(IDC_CLIP_FILE_PLAY);
        EXPECT_THAT(Watch(dialog, 1), ElementsAre(kBlue));
        // The file changes on disk while it is shown, but the pane has to keep the picture already
        // read.
        MakeFlatStill(m_folder, "still.bmp", kRed);
        EXPECT_THAT(Watch(dialog, 1), ElementsAre(kBlue));
        EXPECT_TRUE(dialog.IsChecked(IDC_CLIP_FILE_PLAY));
    });
}

TEST_F(ClipFileDialogTest, UnreadableFilesShowNothingAndSayNothing) {
    const auto names = {"bad.avi", "bad.fli", "bad.gif"};
    for (const char* name : names) m_folder.Write(name, "neither a clip nor a picture");
    Browse(m_movie, [&](DialogDriver& dialog) {
        dialog.Click(IDC_CLIP_FILE_PLAY);
        // Puts a red frame in the pane first, so that the grey below means it was cleared.
        Watch(dialog, 1);
        for (const char* name : names) {
            dialog.SelectText(IDC_FILE_LIST, name);
            EXPECT_THAT(Watch(dialog, 2), testing::Each(kLightGrey)) << name;
        }
    });
}

}  // namespace
}  // namespace lumox::test
