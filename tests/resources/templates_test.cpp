/*
 * Opens each registered dialog template and expects the layout checker to find nothing, then gives
 * the same checker a dialog with known faults, so that its silence in the first test means
 * something. The scripts run while the dialog is open and close it as their last step.
 */
#include <cstdlib>

#include "platform/base/text.h"
#include "platform/ui/resources.h"
#include "tests/support/ui/dialog_driver.h"
#include "tests/support/ui/layout_check.h"
#include "tests/support/ui/test_dialog.h"

namespace lumox::test {
namespace {

using testing::HasSubstr;

// With LUMOX_SCREENSHOTS naming a folder, this also leaves a picture of each template there.
TEST(TemplatesTest, EveryRegisteredTemplateIsTidy) {
    std::string previous;
    for (const auto& [module, id] : RegisteredDialogs()) {
        const std::string name = std::string(module.name) + "-" + std::to_string(id);
        SCOPED_TRACE(name);
        // Swaps in the new name and compares it with the one just before, so equal ids are noticed
        // when they are neighbours in the list.
        EXPECT_NE(std::exchange(previous, name), name) << "Two templates share an id.";
        // Declared before the dialog, so it is still in force when the dialog is destroyed.
        const ModuleScope resources(module);
        CDialog bare(id);
        Drive(bare, [&](DialogDriver& dialog) {
            EXPECT_THAT(FindLayoutFaults(bare, CutOff::IsAFault), testing::IsEmpty());
            if (const char* folder = std::getenv("LUMOX_SCREENSHOTS"))
                dialog.Screenshot(folder + ("/" + name + ".png"));
            dialog.Close();
        });
    }
}

TEST(TemplatesTest, TheCheckFindsEachKindOfFault) {
    TestDialog untidy([] {
        using namespace layout;
        // The button is 30 wide, too narrow for its text, and reaches past the first edit's start
        // at 20. The second edit starts at 150 in a dialog 100 wide. That makes one fault of each
        // kind.
        return Stack({Button(10, "Far too long").Width(30).At({0, 0}), Edit(11).At({20, 0}), Edit(12).At({150, 40})})
            .Width(100);
    });
    Drive(untidy, [&](DialogDriver& dialog) {
        EXPECT_THAT(FindLayoutFaults(untidy, CutOff::IsAFault),
                    testing::ElementsAre(HasSubstr("clipped"), HasSubstr("overlaps"), HasSubstr("outside")));
        dialog.Close();
    });
}

}  // namespace
}  // namespace lumox::test
