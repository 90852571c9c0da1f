/*
 * Copies a string member to and from a text field of a keyframe, cutting it to fit when stored. A
 * save can also fill in keyframes whose text is still the agreed blank.
 */
#include "effects/framework/text_setting.h"

#include <utility>

#include "effects/framework/effect_dialog_base.h"
#include "platform/base/text.h"

namespace lumox::fx {

// The callbacks refer to the caller's string, which must outlive the setting, but hold their own
// copy of `initial`.
CTextSetting::CTextSetting(CEffectDialogBase& dialog, std::string& value, TextField field, SettingScope scope,
                           const std::string& initial)
    : CSetting(dialog, scope,
               {.setDefault = [field, initial](KeyframeRecord& key) { StoreFieldTextCut(key.*field, initial); },
                .load = [field, &value](const KeyframeRecord& key) { value = FieldText(key.*field); },
                .save = [field, &value](KeyframeRecord& key) { StoreFieldTextCut(key.*field, value); }}),
      m_value(value),
      m_field(field) {}

void CTextSetting::FillsBlanks(std::string blank, Fill when) {
    m_blank = std::move(blank);
    m_fill = when;
}

void CTextSetting::Save(KeyframeRecord& key, bool wholeList) const {
    CSetting::Save(key, wholeList);
    if (!m_blank || (m_fill == Fill::WithWholeList && !wholeList)) return;
    for (KeyframeRecord& other : m_dialog.Keys().Keyframes()) {
        // Keyframes with any other text keep it, even when the setting is animated.
        if (FieldText(other.*m_field) == *m_blank) StoreFieldTextCut(other.*m_field, m_value);
    }
}

}  // namespace lumox::fx
