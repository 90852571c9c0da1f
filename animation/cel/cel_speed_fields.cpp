/*
 * Keeps frames per cel and repeat count tied: a value accepted in one edit sets the other to the
 * number that fits into the effect. `Reset` has to supply the cel count first; change and focus
 * events of the dialog then drive the updates.
 */
#include "animation/cel/cel_speed_fields.h"

#include <algorithm>

#include "platform/base/numeric.h"
#include "platform/base/text.h"
#include "platform/base/user_hooks.h"
#include "resources/pathanim/cel_ids.h"

namespace lumox::anim {

CelSpeedFields::CelSpeedFields(CDialog& dialog, int64_t frames)
    : m_dialog(dialog), m_frames(frames), m_framesPerCel{IDC_FRAMES_PER_CEL}, m_repeatCount{IDC_CEL_REPEAT} {
    Link(m_framesPerCel, m_repeatCount);
    Link(m_repeatCount, m_framesPerCel);
}

void CelSpeedFields::Reset(int celCount, int framesPerCel) {
    m_celCount = celCount;
    m_framesPerCel.value = Saturate<int16_t>(celCount > 0 ? std::max(framesPerCel, 1) : 0);
    m_repeatCount.value = Counterpart(m_framesPerCel.value);
    Show(m_framesPerCel);
    Show(m_repeatCount);
    m_dialog.EnableDlgItems({m_framesPerCel.id, m_repeatCount.id}, celCount > 0);
}

size_t CelSpeedFields::CelIndex(int64_t frame) const {
    // With 10 frames per cel and 4 cels, frame 45 gives 4, which wraps to cel 0.
    return static_cast<size_t>(std::max<int64_t>(frame, 0) / m_framesPerCel.value % m_celCount);
}

void CelSpeedFields::Link(Field& field, Field& other) {
    // The handlers refer to the members themselves, so this object must stay in place while the
    // dialog can still call them.
    m_dialog.MapCommand(Changed(field.id), [&, this] { OnChange(field, other); });
    m_dialog.MapCommand(KillFocus(field.id), [&, this] { OnKillFocus(field, other); });
}

void CelSpeedFields::OnChange(Field& field, Field& other) {
    const std::string text = m_dialog.GetDlgItemText(field.id);
    if (TrimBlanks(text).empty()) return;
    const int typed = ParseInt(text).value_or(0);
    // Tested before the narrowing below; text that is no number counts as 0 and is refused.
    if (typed > INT16_MAX || Counterpart(typed) == 0) {
        ShowMessage(typed < 1 ? "Invalid data!" : "Number too large!");
        Show(field);
        return;
    }
    field.value = static_cast<int16_t>(typed);
    other.value = Counterpart(typed);
    Show(other);
}

void CelSpeedFields::OnKillFocus(const Field& field, Field& other) {
    if (const int16_t counterpart = Counterpart(field.value))
        other.value = counterpart;
    else if (field.value > 0)
        ShowMessage("Invalid data!");
    // Also refills an edit that was left blank.
    Show(field);
    Show(other);
}

int16_t CelSpeedFields::Counterpart(int value) const {
    // Rounds down: 300 frames with 4 cels and 7 frames per cel make cycles of 28, so 10 repeats.
    const int64_t cycle = int64_t{value} * m_celCount;
    return Saturate<int16_t>(cycle > 0 ? std::max<int64_t>(m_frames, 0) / cycle : 0);
}

}  // namespace lumox::anim
