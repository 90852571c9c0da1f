// Opens the output settings dialog on sample settings, with a few made-up compressors installed.
#pragma once

#include "resources/optpanel/ids.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/dialog_driver.h"
#include "tests/tools/settings_fixtures.h"
#include "tools/optpanel.h"

namespace lumox::test {

// Passes m_settings by address to INITOPTPANEL, so a test presets the record, runs a script and
// then reads what OK wrote into it. Accept adds the OK and expects 1; Edit leaves the closing to
// the script. A further call in the same test starts from the record the last one left.
class OutputDialogTest : public testing::Test {
protected:
    // Returns the result word.
    int16_t Edit(const Script& script) {
        int16_t result = -1;
        Drive(
            [&] {
                INITOPTPANEL(nullptr, nullptr, ToolCode::OutputSettings, nullptr, &result, nullptr, 0, 0, &m_settings);
            },
            script);
        return result;
    }
    void Accept(const Script& script = [](DialogDriver&) {}) {
        EXPECT_EQ(Edit([&](DialogDriver& dialog) {
                      script(dialog);
                      dialog.Click(IDOK);
                  }),
                  1);
    }

    OutputSettings m_settings = SampleSettings();
    TempFolder m_folder;
    // Declared before m_installed, so that it outlives the compressor that counts in it.
    int m_timesConfigured = 0;
    CompressorOverride m_installed{Fakes({
        {.handler = FourCC("MSVC"), .depth = 16, .takesPalette = true, .timesConfigured = &m_timesConfigured},
        {.handler = FourCC("each"), .temporal = false},
        {.handler = FourCC("pure"), .hasQuality = false},
        {.handler = FourCC("wide"), .smallestWidth = 640},
    })};
};

}  // namespace lumox::test
