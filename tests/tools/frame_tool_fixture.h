// Opens the mask or the scope dialog on a clip.
#pragma once

#include "resources/optpanel/ids.h"
#include "standins/host/core/timeline.h"
#include "tests/support/media_files.h"
#include "tests/support/ui/dialog_driver.h"
#include "tools/optpanel.h"

namespace lumox::test {

// Runs INITOPTPANEL on the timeline's project and edited node while a script plays the user's
// part. OpenAndClose ends the script with OK and expects the result word 1; Open leaves the
// closing to the script. The frame size is read from the timeline first, so derived tests set up
// their clips before calling either.
class FrameToolTest : public testing::Test {
protected:
    // Returns the result word.
    int16_t Open(ToolCode tool, const Script& script) {
        const Size size = m_timeline.SourceSize();
        // Starts at -1 to tell an unwritten result from 0 and 1.
        int16_t result = -1;
        Drive(
            [&] {
                INITOPTPANEL(&m_timeline.GetProject(), &m_timeline.EditedNode(), tool, nullptr, &result, m_chain.get(),
                             static_cast<int16_t>(size.width), static_cast<int16_t>(size.height), nullptr);
            },
            script);
        return result;
    }
    void OpenAndClose(ToolCode tool, const Script& script) {
        EXPECT_EQ(Open(tool,
                       [&](DialogDriver& dialog) {
                           script(dialog);
                           dialog.Click(IDOK);
                       }),
                  1);
    }

    TempFolder m_folder;
    host::Timeline m_timeline;
    FilterChainPtr m_chain;
};

}  // namespace lumox::test
