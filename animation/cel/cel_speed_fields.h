// The "Animation Speed" edits. Setting one works out the other, so that the repeats of the cels just fill the effect.
#pragma once

#include <cstdint>

#include "platform/ui/dialog.h"

namespace lumox::anim {

class CelSpeedFields {
public:
    // `frames` is the length of the effect, at the project's rate.
    CelSpeedFields(CDialog& dialog, int64_t frames);
    CelSpeedFields(const CelSpeedFields&) = delete;
    CelSpeedFields& operator=(const CelSpeedFields&) = delete;

    // Without cels the edits are disabled, and both values are 0.
    void Reset(int celCount, int framesPerCel);

    int16_t FramesPerCel() const { return m_framesPerCel.value; }
    // Which cel shows in a frame. There must be cels.
    size_t CelIndex(int64_t frame) const;

private:
    struct Field {
        int id;
        int16_t value = 0;
    };

    void Link(Field& field, Field& other);
    void OnChange(Field& field, Field& other);
    void OnKillFocus(const Field& field, Field& other);
    // 0 when not even one goes with `value`.
    int16_t Counterpart(int value) const;
    void Show(const Field& field) const { m_dialog.SetDlgItemInt(field.id, field.value); }

    CDialog& m_dialog;
    int64_t m_frames;
    int m_celCount = 0;
    Field m_framesPerCel;
    Field m_repeatCount;
};

}  // namespace lumox::anim
