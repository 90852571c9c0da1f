/*
 * Registers a dialog template with two number fields, each paired with a spin control, set in a
 * grid so that captions and fields line up, above a checkbox.
 */
#include "resources/fxpanel/repetition.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_REPETITION, [] {
    Item counts = Grid({
        {Label("Columns:"), SpinEdit(IDC_REPETITION_COLUMNS, IDC_REPETITION_COLUMNS_SPIN)},
        {Label("Rows:"), SpinEdit(IDC_REPETITION_ROWS, IDC_REPETITION_ROWS_SPIN)},
    });
    return EffectDialog("Repetition",
                        Column({std::move(counts), Space(4), CheckBox(IDC_REPETITION_MOVIE_QUALITY, "Movie Quality")}));
});

}  // namespace
}  // namespace lumox::fx
