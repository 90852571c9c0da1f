// A setting that is one of the two texts of a keyframe, as a rule the path of a file.
#pragma once

#include <optional>
#include <string>

#include "effects/framework/setting.h"

namespace lumox::fx {

using TextField = decltype(&KeyframeRecord::text1);

// Whoever sets the member sees to it that it fits the field.
class CTextSetting : public CSetting {
public:
    enum class Fill { OnEverySave, WithWholeList };

    CTextSetting(CEffectDialogBase& dialog, std::string& value, TextField field, SettingScope scope,
                 const std::string& initial);

    // A save also gives the text to every keyframe that holds `blank`, which stands for no file.
    void FillsBlanks(std::string blank, Fill when = Fill::OnEverySave);

    void Save(KeyframeRecord& key, bool wholeList) const override;

private:
    const std::string& m_value;
    TextField m_field;
    std::optional<std::string> m_blank;
    Fill m_fill = Fill::OnEverySave;
};

}  // namespace lumox::fx
