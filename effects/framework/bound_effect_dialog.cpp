/*
 * Keeps a dialog's settings as a list of rows and runs every keyframe operation over that list.
 * The `Bind` functions append rows through `Add`; defaults, loading and saving then walk them in
 * the order they were bound. Settings placed on the picture also get a pair of conversions between
 * the stored word and pixels.
 */
#include "effects/framework/bound_effect_dialog.h"

#include <utility>

namespace lumox::fx {

// The returned reference stays good while more rows are added: the vector may move its pointers,
// but the settings themselves stay where they are on the heap. A caller can therefore chain
// further set-up onto it.
template <class Setting, class... Arguments>
Setting& CBoundEffectDialog::Add(Arguments&&... arguments) {
    auto setting = std::make_unique<Setting>(*this, std::forward<Arguments>(arguments)...);
    return static_cast<Setting&>(*m_settings.emplace_back(std::move(setting)));
}

CNumberSetting& CBoundEffectDialog::Bind(int& member, WordField field, SettingScope scope,
                                         const NumberOptions& options) {
    return Add<CNumberSetting>(member, field, scope, options);
}

void CBoundEffectDialog::Bind(COLORREF& member, COLORREF KeyframeRecord::*field, SettingScope scope, COLORREF initial) {
    // `field` and `initial` are copied into the functions, but `member` is held by reference, so
    // it must live as long as the row does.
    BindCustom(scope, {.setDefault = [field, initial](KeyframeRecord& key) { key.*field = initial; },
                       .load = [field, &member](const KeyframeRecord& key) { member = key.*field; },
                       .save = [field, &member](KeyframeRecord& key) { key.*field = member; }});
}

CTextSetting& CBoundEffectDialog::Bind(std::string& member, TextField field, SettingScope scope,
                                       const std::string& initial) {
    return Add<CTextSetting>(member, field, scope, initial);
}

CNumberSetting& CBoundEffectDialog::BindUnstored(int& member, const NumberOptions& options) {
    return Add<CNumberSetting>(member, options);
}

void CBoundEffectDialog::BindCustom(SettingScope scope, KeyframeAccess access) {
    Add<CSetting>(scope, std::move(access));
}

void CBoundEffectDialog::BindPoint(Point& member, WordField x, WordField y, Point initial, const Fraction& fraction) {
    Bind(member.x, x, Animated, {.initial = initial.x})
        .Stored(OnPicture(&CPictureRect::FractionToX, &CPictureRect::XToFraction, fraction));
    Bind(member.y, y, Animated, {.initial = initial.y})
        .Stored(OnPicture(&CPictureRect::FractionToY, &CPictureRect::YToFraction, fraction));
}

void CBoundEffectDialog::BindRadius(int& member, WordField field, int initial, const Fraction& fraction) {
    Bind(member, field, Animated, {.initial = initial})
        .Stored(OnPicture(&CPictureRect::FractionToRadius, &CPictureRect::RadiusToFraction, fraction));
}

Storage CBoundEffectDialog::OnPicture(PictureMapping toPixels, PictureMapping toFraction,
                                      const Fraction& fraction) const {
    // The picture is asked for at each conversion and not when the row is bound. Rows are bound in
    // the constructor, while the picture's place is first worked out in
    // `CEffectDialogBase::OnInitDialog`.
    return {.toValue = [=, this](int word) { return (Picture().*toPixels)(word, fraction); },
            .toWord = [=, this](int pixels) { return (Picture().*toFraction)(pixels, fraction); },
            .lowestWord = fraction.lowest,
            .highestWord = fraction.highest};
}

void CBoundEffectDialog::ForgetLoadedWord(const int& member) {
    // The list mixes kinds of settings, hence the cast. The loop goes on after a match, so a
    // member bound by several rows is dealt with in each.
    for (const auto& setting : m_settings) {
        if (auto* number = dynamic_cast<CNumberSetting*>(setting.get()); number && number->Holds(member)) {
            number->ForgetLoadedWord();
        }
    }
}

void CBoundEffectDialog::SaveToKeyframe(KeyframeRecord& key, bool wholeList) {
    for (const auto& setting : m_settings) setting->Save(key, wholeList);
}

void CBoundEffectDialog::SetDefaults(KeyframeRecord& key) {
    for (const auto& setting : m_settings) setting->SetDefault(key);
}

void CBoundEffectDialog::LoadFromKeyframe(const KeyframeRecord& key) {
    for (const auto& setting : m_settings) setting->Load(key);
}

void CBoundEffectDialog::InitControls() {
    // The pieces show the members as they are now, so these have to be loaded before this call.
    RefreshPieces();
    UpdateControlStates();
}

}  // namespace lumox::fx
