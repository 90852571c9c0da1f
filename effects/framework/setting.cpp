/*
 * Passes keyframes to a setting's access functions, skipping empty ones, and decides whether a
 * save spreads to the whole list.
 */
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
    // An animated setting spreads only while keyframes are off, whatever `wholeList` says; a
    // whole-clip one spreads only when `wholeList` is set.
    if (m_scope == Animated ? m_dialog.Keys().KeyframesOn() : !wholeList) return;
    m_dialog.SaveIntoList(m_access.save);
}

}  // namespace lumox::fx
