// One setting of an effect: a member of its dialog, tied to its place in a keyframe.
#pragma once

#include <functional>
#include <utility>

#include "effects/framework/dialog_piece.h"
#include "rendershell/records/filter_records.h"

namespace lumox::fx {

enum SettingScope {
    Animated,   // each keyframe has its own value, unless keyframes are off
    WholeClip,  // all keyframes hold the same value
};

// How a setting gets into and out of one keyframe. Any of the three may be left empty.
struct KeyframeAccess {
    std::function<void(KeyframeRecord&)> setDefault;
    std::function<void(const KeyframeRecord&)> load;
    std::function<void(KeyframeRecord&)> save;
};

class CSetting : public CDialogPiece {
public:
    CSetting(CEffectDialogBase& dialog, SettingScope scope, KeyframeAccess access)
        : CDialogPiece(dialog), m_scope(scope), m_access(std::move(access)) {}

    void SetDefault(KeyframeRecord& key) const;
    void Load(const KeyframeRecord& key) const;
    // Into `key`, and into every keyframe of the dialog where the scope asks for it.
    virtual void Save(KeyframeRecord& key, bool wholeList) const;

private:
    SettingScope m_scope;
    KeyframeAccess m_access;
};

}  // namespace lumox::fx
