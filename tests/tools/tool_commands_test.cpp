#include <algorithm>

#include "platform/base/text.h"
#include "tests/support/host_program.h"
#include "tests/support/media_files.h"
#include "tests/support/rgb_picture.h"

namespace lumox::test {
namespace {

TEST(ToolCommandsTest, EachOpensItsDialogThroughTheLoadedModule) {
    const TempFolder folder;
    constexpr COLORREF kOrange = RGB(250, 120, 10);
    const std::string clip = MakeFlatStill(folder, "clip.bmp", kOrange);
    for (const std::string command : {"output", "mask", "scope"}) {
        const std::string picture = folder.Path(command + ".png");
        const CommandResult result =
            RunHost(Format("%s %s --screenshot %s", command.c_str(), clip.c_str(), picture.c_str()));
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(std::ranges::count(ImageByGm(picture).pixels, kOrange) > 10000, command != "output") << command;
    }
}

}  // namespace
}  // namespace lumox::test
