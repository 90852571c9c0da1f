/*
 * Lays out the Texturize dialog, with a file choice above a strength slider, and keeps the text
 * for picking the mask in a string table.
 */
#include "resources/fxpanel/texturize.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

const DialogResource kDialog(kModule, IDD_TEXTURIZE, [] {
    // In a positional slider row the fourth place is the unit, so "min" and "max" must stay fifth
    // and sixth.
    Item settings = Column({
        Label("File Selected:"),
        FileChoice(IDC_TEXTURIZE_FILE, "&File...", IDC_TEXTURIZE_FILE_NAME),
        Space(4),
        Sliders({{"Effect Strength:", IDC_TEXTURIZE_STRENGTH, IDC_TEXTURIZE_STRENGTH_READOUT, "", "min", "max"}}),
    });
    return EffectDialog("Texturize", settings);
});

const StringResource kStrings(kModule, "texturize", [] {
    return StringTable{{IDS_PICK_TEXTURIZE_MASK, "Pick Texturize Effect Mask"}};
});

}  // namespace
}  // namespace lumox::fx
