#include "effects/framework/setting.h"

#include "effects/framework/effect_dialog_base.h"

namespace lumox::fx {

void CSetting::SetDefault(KeyframeRecord& key) const {
    if (m_access.setDefault) m_access.setDefault(key);
}

void CSetting::Load(const KeyframeRecord& key) const {
    if (m_access.load) m_access.load(key);
}

void CSetting::Save(KeyframeRecord& key, bool wholeList) const {
    if (!m_access.save) return;
    m_access.save(key);
    const CKeyframeList& keys = m_dialog.Keys();
    if (m_scope == Animated ? keys.KeyframesOn() : !wholeList) return;
    for (KeyframeRecord& other : keys.Keyframes()) m_access.save(other);
}

}  // namespace lumox::fx
