/*
 * Works the host's window as a user would, choosing entries, opening their dialogs and reading the
 * picture's pixels. `OnHostWindow` runs the window, hands it to a script and then closes it. The
 * last test runs the host program itself, without a display.
 */
#include "standins/host/host_window.h"

#include "resources/fxpanel/flip.h"
#include "standins/host/commands.h"
#include "tests/support/host_program.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using namespace host;
using testing::HasSubstr;

void OnHostWindow(const Script& script) {
    // The first function runs the window and the second acts on it while it is open. The click on
    // IDCANCEL ends the window, so that `RunWindow` can return its status.
    Drive([] { EXPECT_EQ(RunWindow({}), ExitStatus::Done); },
          [&](DialogDriver& window) {
              script(window);
              window.Click(IDCANCEL);
          });
}

TEST(HostWindowTest, EveryEntryOpensADialog) {
    OnHostWindow([](DialogDriver& window) {
        EXPECT_THAT(window.LayoutFaults(), testing::IsEmpty());
        const std::vector<std::string> entries = window.Items(IDC_HOST_DIALOGS);
        // The sum has to be raised along with the list whenever an entry is added.
        EXPECT_EQ(entries.size(), 6U + 56U);
        for (const std::string& entry : entries) {
            SCOPED_TRACE(entry);
            // Set up before the double click, because the dialog opens during it and needs its
            // closing script by then.
            ExpectDialog([](DialogDriver& dialog) { dialog.Close(); });
            window.DoubleClickItem(IDC_HOST_DIALOGS, entry);
        }
    });
}

TEST(HostWindowTest, AcceptedEffectShowsOnTheClipAndIsThereOnReopening) {
    OnHostWindow([](DialogDriver& window) {
        const Rect picture = window.RectOf(IDC_HOST_PICTURE);
        // Taken before the flip, as the reference for the check after it.
        const COLORREF topLeft = window.Pixel(picture.TopLeft());
        window.SelectText(IDC_HOST_DIALOGS, "Flip (1111) *");
        window.Open(IDC_HOST_OPEN, [](DialogDriver& flip) {
            EXPECT_FALSE(flip.IsChecked(fx::IDC_FLIP_VERTICAL));
            flip.Click(fx::IDC_FLIP_VERTICAL);
            flip.Click(IDOK);
        });
        // Turned upside down, the picture has its old top left pixel at the bottom left. The
        // bottom edge is exclusive, hence the -1.
        EXPECT_EQ(window.Pixel({picture.left, picture.bottom - 1}), topLeft);
        window.Open(IDC_HOST_OPEN, [](DialogDriver& flip) {
            EXPECT_TRUE(flip.IsChecked(fx::IDC_FLIP_VERTICAL));
            flip.Close();
        });
    });
}

TEST(HostWindowTest, WithoutADisplayAFrameIsRenderedAndDialogsSaySo) {
    const TempFolder cache;
    // The host program inherits this, so the frame lands in the temporary folder and not in the
    // user's cache. It stays set for the rest of the process.
    setenv("XDG_CACHE_HOME", cache.Path().c_str(), 1);
    const CommandResult result = RunHost("");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.out, HasSubstr(cache.Path("lumox/frame.bmp")));
    EXPECT_EQ(OutputOf("gm identify -format %wx%h " + cache.Path("lumox/frame.bmp")), "640x480\n");
    // `screen` cannot show anything here, so its message has to point to the option that works
    // without a display.
    EXPECT_TRUE(FailedSaying(RunHost("screen"), "--screenshot"));
}

}  // namespace
}  // namespace lumox::test
