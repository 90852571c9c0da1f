/*
 * Splits a rotation in degrees between a slider for whole turns and one for the rest, and joins
 * the parts again when either moves. The dialog's m_degrees is the value that counts; Refresh
 * derives m_turns and m_angle from it, and must do so before a move, because Track computes the
 * total from both.
 */
#include "effects/pieces/turns_and_angle.h"

#include <cstdlib>

#include "effects/framework/effect_dialog_base.h"
#include "platform/base/text.h"

namespace lumox::fx {
namespace {

constexpr int kTurn = 360;
constexpr int kAngleStep = 5;
constexpr int kMaxTurns = 10;

}  // namespace

CTurnsAndAngle::CTurnsAndAngle(CEffectDialogBase& dialog, const TurnsAndAngleIds& ids, int& degrees)
    : CDialogPiece(dialog),
      m_angleSlider{ids.angle, ids.angleReadout, SliderScale::Linear(-kTurn, kTurn, kAngleStep)},
      m_turnsSlider{ids.turns, ids.turnsReadout, SliderScale::Linear(-kMaxTurns, kMaxTurns)},
      m_ids(ids),
      m_degrees(degrees) {}

void CTurnsAndAngle::Enable(bool enable) const {
    m_dialog.EnableDlgItems({m_ids.angleLabel, m_ids.angle, m_ids.angleReadout, m_ids.angleUnit, m_ids.turnsLabel,
                             m_ids.turns, m_ids.turnsReadout, m_ids.total, m_ids.totalUnit},
                            enable);
}

void CTurnsAndAngle::Refresh() {
    // Division truncates towards zero, so both parts share a sign: -450 becomes -1 turn and -90
    // degrees.
    m_turns = m_degrees / kTurn;
    m_angle = m_degrees % kTurn;
    // Only both sliders at their ends make an eleventh turn.
    if (std::abs(m_turns) == kMaxTurns + 1) {
        // 3960 degrees divides into 11 turns and 0, which the turns slider cannot show, so it
        // becomes 10 turns and 360 degrees.
        const int sign = m_turns < 0 ? -1 : 1;
        m_turns = sign * kMaxTurns;
        m_angle = sign * kTurn;
    }
    m_angleSlider.Show(m_dialog, m_angle);
    m_turnsSlider.Show(m_dialog, m_turns);
    ShowTotal();
}

bool CTurnsAndAngle::OnSliderMoved(int id, int position) {
    if (id == m_angleSlider.id) {
        Track(m_angleSlider, position, m_angle);
    } else if (id == m_turnsSlider.id) {
        Track(m_turnsSlider, position, m_turns);
    } else {
        return false;
    }
    return true;
}

void CTurnsAndAngle::Track(const ValueSlider& slider, int position, int& part) {
    if (const auto value = slider.ValueAfterMove(position, part)) {
        // `part` refers to m_angle or m_turns, so it must be set before the total is computed.
        part = *value;
        m_degrees = m_turns * kTurn + m_angle;
        slider.Follow(m_dialog, part);
        ShowTotal();
    }
    m_dialog.StoreChange();
}

void CTurnsAndAngle::ShowTotal() const {
    m_dialog.SetDlgItemText(m_ids.total, Format("%5.2f", m_degrees / double{kTurn}));
}

}  // namespace lumox::fx
