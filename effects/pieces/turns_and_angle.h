// A rotation of up to eleven turns either way, set by two sliders: one for whole turns and one for the rest.
#pragma once

#include "effects/framework/dialog_piece.h"
#include "effects/framework/value_slider.h"
#include "resources/fxpanel/turns_and_angle.h"

namespace lumox::fx {

class CTurnsAndAngle : public CDialogPiece {
public:
    // `degrees` is the dialog's member.
    CTurnsAndAngle(CEffectDialogBase& dialog, const TurnsAndAngleIds& ids, int& degrees);

    // With its texts, which must all have ids.
    void Enable(bool enable) const;

    void Refresh() override;
    bool OnSliderMoved(int id, int position) override;

private:
    void Track(const ValueSlider& slider, int position, int& part);
    void ShowTotal() const;

    ValueSlider m_angleSlider;
    ValueSlider m_turnsSlider;
    TurnsAndAngleIds m_ids;
    int& m_degrees;
    int m_angle = 0;
    int m_turns = 0;
};

}  // namespace lumox::fx
