/*
 * Keeps an int of a dialog in step with a 16-bit word of a keyframe and with the controls that
 * show it. Loading turns the word into the member's value, and Refresh then shows that value. A
 * click, a list choice or a slider move goes through SetByUser, which sets the member and updates
 * the controls, and then through Store. The loaded word is remembered beside the value, so that
 * saving an untouched value need not convert it back. The builder functions only register readers
 * and painters, which run later.
 */
#include "effects/framework/number_setting.h"

#include <algorithm>
#include <utility>

#include "effects/framework/effect_dialog_base.h"
#include "platform/base/numeric.h"

namespace lumox::fx {

// Reading divides and drops the remainder: with a factor of 10, word 57 becomes 5, which converts
// back to 50. The product is formed in 64 bits so that it can't overflow before it is saturated.
// The factor must not be 0.
Storage Storage::Times(int factor) {
    return {[=](int word) { return word / factor; }, [=](int value) { return Saturate<int>(int64_t{value} * factor); }};
}

// The same function serves both ways, since it undoes itself: with a total of 100, 30 becomes 70
// and 70 becomes 30.
Storage Storage::Complement(int total) {
    const auto complement = [=](int number) { return total - number; };
    return {complement, complement};
}

// The callbacks capture `this`, so the object has to stay at its address. The initial number goes
// into the keyframe as it is, without passing through the storage.
CNumberSetting::CNumberSetting(CEffectDialogBase& dialog, int& value, WordField field, SettingScope scope,
                               const NumberOptions& options)
    : CSetting(
          dialog, scope,
          {.setDefault = [this, field](KeyframeRecord& key) { field.In(key) = Saturate<int16_t>(m_options.initial); },
           .load = [this, field](const KeyframeRecord& key) { LoadWord(field.In(key)); },
           .save = [this, field](KeyframeRecord& key) { field.In(key) = WordToSave(); }}),
      m_value(value),
      m_options(options),
      m_inKeyframe(true) {}

// With no access functions, setting a default, loading and saving all do nothing.
CNumberSetting::CNumberSetting(CEffectDialogBase& dialog, int& value, const NumberOptions& options)
    : CSetting(dialog, WholeClip, {}), m_value(value), m_options(options), m_inKeyframe(false) {}

CNumberSetting& CNumberSetting::Stored(Storage storage) {
    m_storage = std::move(storage);
    return *this;
}

void CNumberSetting::LoadWord(int word) {
    m_loadedWord = std::clamp(word, m_storage.lowestWord, m_storage.highestWord);
    m_value = m_storage.toValue(*m_loadedWord);
    // A value changed here no longer matches its word, so the next save writes the limit. With a
    // maximum of 100 and a factor of 1, word 120 loads as 100 and is saved as 100; under Keep it
    // stays 120.
    if (m_options.onLoad == OnLoad::Clamp) m_value = std::clamp(m_value, m_options.min, m_options.max);
}

int16_t CNumberSetting::WordToSave() {
    // Catches a member that was assigned directly, without SetByUser or ForgetLoadedWord.
    if (m_loadedWord && m_storage.toValue(*m_loadedWord) != m_value) m_loadedWord.reset();
    const SaveTarget target = m_dialog.SavingTo();
    // With a factor of 10, an untouched 5 loaded from word 57 goes back to the origin as 57, but
    // to any other target as 50.
    const int word = m_loadedWord && target == SaveTarget::Origin ? *m_loadedWord : m_storage.toWord(m_value);
    if (target == SaveTarget::Keyframes) m_loadedWord.reset();
    // Limiting comes before the cast, which would otherwise wrap: 5000 times 10 is 50000, and with
    // the default limits 32767 is stored.
    return static_cast<int16_t>(std::clamp(word, m_storage.lowestWord, m_storage.highestWord));
}

CNumberSetting& CNumberSetting::Slider(int id, int readoutId) {
    return Slider(id, readoutId, SliderScale::Linear(m_options.min, m_options.max, m_options.step));
}

CNumberSetting& CNumberSetting::Slider(int id, int readoutId, SliderScale scale) {
    m_slider = {id, readoutId, std::move(scale)};
    return *this;
}

CNumberSetting& CNumberSetting::Radios(const std::vector<int>& ids, Unlisted unlisted) {
    std::vector<Choice> choices;
    choices.reserve(ids.size());
    for (const int id : ids) choices.push_back({id, static_cast<int>(choices.size())});
    return RadioValues(choices, unlisted);
}

CNumberSetting& CNumberSetting::RadioValues(const std::vector<Choice>& choices, Unlisted unlisted) {
    for (const Choice choice : choices) m_readFromControls[Clicked(choice.id)] = [choice] { return choice.value; };
    m_showInControls.emplace_back([this, choices, unlisted] {
        const bool listed = std::ranges::count(choices, m_value, &Choice::value) != 0;
        // An unlisted value marks the last button without changing the member, so for the values
        // 0, 1 and 2 a 7 marks the third. That case needs at least one choice.
        const int marked = listed || unlisted == Unlisted::MarksNone ? m_value : choices.back().value;
        for (const Choice& choice : choices) m_dialog.CheckDlgButton(choice.id, choice.value == marked);
    });
    return *this;
}

CNumberSetting& CNumberSetting::CheckBox(int id, bool inverse) {
    // The new value comes from the member, not from the state of the box: 5 turns into 0, and 0
    // into 1. Inversion affects only the tick.
    m_readFromControls[Clicked(id)] = [this] { return m_value == 0 ? 1 : 0; };
    m_showInControls.emplace_back([this, id, inverse] { m_dialog.CheckDlgButton(id, (m_value != 0) != inverse); });
    return *this;
}

CNumberSetting& CNumberSetting::Combo(int id, std::vector<int> values) {
    m_readFromControls[SelChanged(id)] = [this, id, values] {
        const int index = m_dialog.Control<CItemList>(id).GetCurSel();
        // Without a selection the member keeps its value.
        if (index == CItemList::kNoSelection) return m_value;
        return values.empty() ? index : values.at(static_cast<size_t>(index));
    };
    // The reader above has to take its copy of `values` first, because this capture moves the list
    // away.
    m_showInControls.emplace_back([this, id, values = std::move(values)] {
        // For an unlisted value this is the number of entries, one past the last index.
        const auto listed = static_cast<int>(std::ranges::find(values, m_value) - values.begin());
        m_dialog.Control<CItemList>(id).SetCurSel(values.empty() ? m_value : listed);
    });
    return *this;
}

CNumberSetting& CNumberSetting::When(std::function<bool()> condition) {
    m_condition = std::move(condition);
    return *this;
}

CNumberSetting& CNumberSetting::OnChange(std::function<void()> action) {
    m_onChange = std::move(action);
    return *this;
}

void CNumberSetting::Refresh() {
    // While the condition fails, the controls show another setting's value, which must not be
    // overwritten.
    if (!HasControls()) return;
    if (m_slider) m_slider->Show(m_dialog, m_value);
    for (const auto& show : m_showInControls) show();
}

bool CNumberSetting::OnCommand(Command command) {
    const auto control = m_readFromControls.find(command);
    // Returning false lets the command be offered to another piece that shares the control.
    if (control == m_readFromControls.end() || !HasControls()) return false;
    SetByUser(control->second());
    Store();
    return true;
}

bool CNumberSetting::OnSliderMoved(int id, int position) {
    if (!m_slider || m_slider->id != id || !HasControls()) return false;
    // A position that already stands for the value leaves both the member and its loaded word
    // alone, so a value finer than the slider isn't rounded.
    if (const auto value = m_slider->ValueAfterMove(position, m_value)) SetByUser(*value);
    Store();
    return true;
}

void CNumberSetting::SetByUser(int value) {
    m_loadedWord.reset();
    m_value = value;
    // Runs before the controls are updated, so that they show the value as the action leaves it.
    if (m_onChange) m_onChange();
    if (m_slider) m_slider->Follow(m_dialog, m_value);
    for (const auto& show : m_showInControls) show();
}

void CNumberSetting::Store() const {
    m_inKeyframe ? m_dialog.StoreChange() : m_dialog.UpdateControlStates();
}

}  // namespace lumox::fx
