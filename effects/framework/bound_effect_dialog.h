// An effect dialog whose settings are a table. Each row ties a member to a keyframe's field and to its controls:
//
//     Bind(m_blockSize, &KeyframeRecord::param0, Animated, {.initial = 12, .min = 1, .max = 100})
//         .Slider(IDC_MOSAIC_SIZE, IDC_MOSAIC_SIZE_READOUT);
//
// Defaults, loading, saving, showing and storing a change all follow from the rows, which the constructor gives.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/framework/effect_dialog_base.h"
#include "effects/framework/number_setting.h"
#include "effects/framework/text_setting.h"

namespace lumox::fx {

class CBoundEffectDialog : public CEffectDialogBase {
protected:
    using CEffectDialogBase::CEffectDialogBase;

    CNumberSetting& Bind(int& member, WordField field, SettingScope scope, const NumberOptions& options = {});
    void Bind(COLORREF& member, COLORREF KeyframeRecord::*field, SettingScope scope, COLORREF initial);
    CTextSetting& Bind(std::string& member, TextField field, SettingScope scope, const std::string& initial = {});
    // A choice that belongs to the dialog and to no keyframe, such as which page is shown.
    CNumberSetting& BindUnstored(int& member, const NumberOptions& options = {});
    // Anything else, by hand. `access` deals with one keyframe; which keyframes it gets follows from the scope.
    void BindCustom(SettingScope scope, KeyframeAccess access);

    // A point and a length on the picture, in pixels; both are animated. `initial` is as the keyframe holds it.
    void BindPoint(Point& member, WordField x, WordField y, Point initial, const Fraction& fraction);
    void BindRadius(int& member, WordField field, int initial, const Fraction& fraction);

    // For a handler that sets `member` itself, before it does: see `CNumberSetting::ForgetLoadedWord`.
    void ForgetLoadedWord(const int& member);

    void SaveToKeyframe(KeyframeRecord& key, bool wholeList) override;
    void SetDefaults(KeyframeRecord& key) override;
    void LoadFromKeyframe(const KeyframeRecord& key) override;
    void InitControls() override;

private:
    using PictureMapping = int (CPictureRect::*)(int, const Fraction&) const;

    template <class Setting, class... Arguments>
    Setting& Add(Arguments&&... arguments);
    Storage OnPicture(PictureMapping toPixels, PictureMapping toFraction, const Fraction& fraction) const;

    std::vector<std::unique_ptr<CSetting>> m_settings;
};

}  // namespace lumox::fx
