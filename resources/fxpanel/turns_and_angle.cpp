/*
 * Lays out a rotation as an angle slider, a turns slider and a total, with ids from the caller, so
 * that several dialogs can use the same rows. It computes no total: that label starts without
 * text.
 */
#include "resources/fxpanel/turns_and_angle.h"

#include <utility>

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {

using namespace layout;

Item TurnsAndAngleRows(const TurnsAndAngleIds& ids, Item besideTotal) {
    // The two empty braces fill the places of the end captions, so that the last two values reach
    // the ids of the label and the unit.
    return Column({
        CompactSliders({
            {"Angle:", ids.angle, ids.angleReadout, "°", {}, {}, ids.angleLabel, ids.angleUnit},
            {.label = "Turns:", .slider = ids.turns, .readout = ids.turnsReadout, .labelId = ids.turnsLabel},
        }),
        Row({std::move(besideTotal), Stretch(), Label(ids.total).RightAligned().Width(44),
             Label(ids.totalUnit, "turns")}),
    });
}

}  // namespace lumox::fx
