// Opens effect dialogs through the module's entry, on a test card, and reads what they hand back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "effects/framework/effect_dialog_base.h"
#include "effects/framework/text_setting.h"
#include "effects/framework/word_field.h"
#include "resources/fxpanel/shared.h"
#include "standins/host/core/timeline.h"
#include "tests/support/effect_records.h"
#include "tests/support/temp_folder.h"
#include "tests/support/ui/dialog_driver.h"

namespace lumox::test {

using namespace fx;

// The clip is a still of this size, five seconds long, so the preview shows it pixel for pixel.
inline constexpr Size kTestCardSize{320, 240};
// No two of its pixels are alike. Points count from its top left corner.
COLORREF TestCardPixel(Point point);

// Makes a dialog that no code leads to.
using DialogFactory = std::unique_ptr<CEffectDialogBase> (*)();
template <class Dialog>
std::unique_ptr<CEffectDialogBase> Construct() {
    return std::make_unique<Dialog>(nullptr);
}

class EffectDialogTest : public testing::Test {
protected:
    EffectDialogTest();

    // Each returns the effect as the dialog leaves it. The script starts once the first preview shows.
    FilterChainPtr Edit(EffectCode code, const Script& script);
    FilterChainPtr Edit(FilterChainPtr effect, const Script& script);
    // For a dialog that no code leads to. Construct it while a `ModuleScope` of `kModule` is open.
    FilterChainPtr Edit(CEffectDialogBase& dialog, FilterChainPtr effect, const Script& script);
    // The entry itself, for use under `Drive`.
    void CallEntry(EffectCode code, QRV_FILTERS& effect);

    // What OK hands back for a new effect; `change`, if given, is then applied to both keyframes.
    FilterChainPtr NewEffect(EffectCode code, const std::function<void(KeyframeRecord&)>& change = {});
    // The same with keyframes on, and linear.
    FilterChainPtr KeyframedEffect(EffectCode code, const std::function<void(KeyframeRecord&)>& change = {});

    DialogFactory m_construct = nullptr;  // when set, its dialog is opened whatever the code
    TempFolder m_folder;
    host::Timeline m_timeline;  // the topmost clip is the one that is edited
    FilterChainPtr m_chain;     // its other effects
    int16_t m_result = -1;      // of the last call
};

// The shortest scripts.
void PressOk(DialogDriver& dialog);
void PressCancel(DialogDriver& dialog);

// The script, and then OK.
Script ThenOk(Script script);

// Where the preview's picture lies in the dialog, and a point that counts from its top left corner.
Rect PictureOf(const DialogDriver& dialog);
Point OnPicture(const DialogDriver& dialog, Point point);
void DragOnPicture(DialogDriver& dialog, Point from, Point to);
// Whether an overlay's red line passes through that point of the picture.
bool IsMarked(const DialogDriver& dialog, Point point);

// The keyframes in order. The copies share their attachments with the effect.
std::vector<KeyframeRecord> Keyframes(const FilterChainPtr& effect);
// One word of each keyframe.
std::vector<int> Words(const FilterChainPtr& effect, WordField field);
// One text of each keyframe.
std::vector<std::string> Texts(const FilterChainPtr& effect, TextField field = &KeyframeRecord::text1);
// All that is not zero in a keyframe's settings, and in a whole effect, for comparing.
std::string DescribeSettings(const KeyframeRecord& key);
std::string Describe(const FilterChainPtr& effect);

}  // namespace lumox::test
