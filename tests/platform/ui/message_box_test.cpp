// The look of the windows that Qt makes whole: message boxes and the colour dialog.

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/base/text.h"
#include "platform/ui/desktop.h"
#include "tests/support/command.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The test platform's theme asks for nothing that a desktop's may, such as icons on the buttons of these windows. So
// the test runs again on an X display of its own, with this set.
constexpr char kOnXDisplay[] = "LUMOX_TEST_ON_X_DISPLAY";

void ExpectPlainButtonsWithWholeCaptions() {
    const auto answer = [](MessageButtons buttons, std::string_view press, int expected) {
        return ButtonsOfModalWindow([&] { EXPECT_EQ(MessageBox("Go on?", {.buttons = buttons}), expected); }, press);
    };
    EXPECT_THAT(answer(MessageButtons::Ok, "OK", IDOK), ElementsAre("OK"));
    EXPECT_THAT(answer(MessageButtons::OkCancel, "Cancel", IDCANCEL), ElementsAre("OK", "Cancel"));
    EXPECT_THAT(answer(MessageButtons::YesNo, "&No", IDNO), ElementsAre("&Yes", "&No"));

    const auto colorButtons = ButtonsOfModalWindow([] { EXPECT_EQ(ChooseColor(kRed), std::nullopt); }, "Cancel");
    EXPECT_THAT(colorButtons, testing::IsSupersetOf({"OK", "Cancel"}));
    EXPECT_THAT(colorButtons, Each(Not(HasSubstr("["))));
}

TEST(MessageBoxTest, ButtonsArePlainAndShowTheirWholeCaptionsOnADesktopToo) {
    if (std::getenv(kOnXDisplay)) return ExpectPlainButtonsWithWholeCaptions();
    UseOffscreenDisplay();
    ExpectPlainButtonsWithWholeCaptions();

    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    // Numbers from its own on, so that test runs side by side seldom try the same display first.
    const CommandResult onX = RunCommand(Format(
        "xvfb-run -a -n %d env %s=1 QT_QPA_PLATFORM=xcb '%s' --gtest_filter=%s.%s", 100 + getpid() % 400, kOnXDisplay,
        std::filesystem::read_symlink("/proc/self/exe").c_str(), test.test_suite_name(), test.name()));
    EXPECT_EQ(onX.status, 0) << onX.out << onX.err;
}

}  // namespace
}  // namespace lumox::test
