// A setting that is a number: its word in the keyframe, and the slider, radio buttons, check box or list that show it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "effects/framework/setting.h"
#include "effects/framework/value_slider.h"
#include "effects/framework/word_field.h"

namespace lumox::fx {

enum class OnLoad { Clamp, Keep };

struct NumberOptions {
    int initial = 0;  // as the keyframe holds it
    // As the member holds it: the ends of the slider, and the limits of a loaded value.
    int min = INT16_MIN;
    int max = INT16_MAX;
    int step = 1;  // of the slider
    OnLoad onLoad = OnLoad::Clamp;
};

// Between the member's value and the word that the keyframe holds for it.
struct Storage {
    // word = value × factor; so a factor of -1 negates.
    static Storage Times(int factor);
    // word = total − value
    static Storage Complement(int total);

    std::function<int(int word)> toValue;
    std::function<int(int value)> toWord;
    // A word beyond these is read as the limit.
    int lowestWord = INT16_MIN;
    int highestWord = INT16_MAX;
};

// What radio buttons show for a value that none of them stands for.
enum class Unlisted { MarksLast, MarksNone };

// A value that nobody has set since it was loaded is saved back as the very word that it came from, so no scale,
// however coarse, makes a keyframe drift (see `SaveTarget`). Other values are saturated to fit.
class CNumberSetting : public CSetting {
public:
    struct Choice {
        int id = 0;
        int value = 0;
    };

    CNumberSetting(CEffectDialogBase& dialog, int& value, WordField field, SettingScope scope,
                   const NumberOptions& options);
    // One that no keyframe holds; changing it saves nothing.
    CNumberSetting(CEffectDialogBase& dialog, int& value, const NumberOptions& options);

    CNumberSetting& Stored(Storage storage);

    CNumberSetting& Slider(int id, int readoutId);
    CNumberSetting& Slider(int id, int readoutId, SliderScale scale);
    // For the values 0, 1, 2 and so on.
    CNumberSetting& Radios(const std::vector<int>& ids, Unlisted unlisted = Unlisted::MarksLast);
    CNumberSetting& RadioValues(const std::vector<Choice>& choices, Unlisted unlisted = Unlisted::MarksLast);
    // Ticked unless the value is 0; the inverse one, when it is.
    CNumberSetting& Check(int id) { return CheckBox(id, false); }
    CNumberSetting& InverseCheck(int id) { return CheckBox(id, true); }
    // The value is the index of the item, or else the item's entry in `values`. Any other value selects nothing.
    CNumberSetting& Combo(int id, std::vector<int> values = {});

    // For controls that several settings take turns in: they are this one's only while `condition` holds.
    CNumberSetting& When(std::function<bool()> condition);
    // Runs after the user has set the member, and before it is saved. It may change this member and others.
    CNumberSetting& OnChange(std::function<void()> action);

    bool Holds(const int& member) const { return &member == &m_value; }
    // A handler is about to set the member: from then on its value decides its word, even if it is the one loaded.
    void ForgetLoadedWord() { m_loadedWord.reset(); }

    void Refresh() override;
    bool OnCommand(Command command) override;
    bool OnSliderMoved(int id, int position) override;

private:
    CNumberSetting& CheckBox(int id, bool inverse);
    bool HasControls() const { return !m_condition || m_condition(); }
    void LoadWord(int word);
    int16_t WordToSave();
    void SetByUser(int value);
    void Store() const;

    int& m_value;
    NumberOptions m_options;
    bool m_inKeyframe;
    Storage m_storage = Storage::Times(1);
    std::optional<int> m_loadedWord;

    std::optional<ValueSlider> m_slider;
    std::vector<std::function<void()>> m_showInControls;
    std::map<Command, std::function<int()>> m_readFromControls;
    std::function<bool()> m_condition;
    std::function<void()> m_onChange;
};

}  // namespace lumox::fx
