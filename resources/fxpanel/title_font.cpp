/*
 * Builds the template of a font picker: three lists on top, effects and a sample under them, and a
 * column of buttons at the right. Some controls are created hidden, so their ids exist in the
 * dialog though the user does not see them.
 */
#include "resources/fxpanel/title_font.h"

#include <string>
#include <utility>

#include "platform/ui/font_dialog.h"
#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The face list and the Effects group share this width, and both rows share the gap, so the style
// list and the Sample group start at the same place: 200 + 10 = 210.
constexpr int kFaceWidth = 200;
constexpr int kGap = 10;

// A label's mnemonic passes the focus to the control after it, so the label stands before its
// list.
Item ListUnderLabel(int labelId, std::string label, int listId, int width) {
    return Column({Label(labelId, std::move(label)), ListBox(listId, {width, 150})}).Gap(3);
}

Item Lists() {
    return Row({ListUnderLabel(IDC_TITLE_FONT_FACE_LABEL, "&Font:", IDC_FONT_FACE, kFaceWidth),
                ListUnderLabel(IDC_TITLE_FONT_STYLE_LABEL, "Font St&yle:", IDC_FONT_STYLE, 140),
                ListUnderLabel(IDC_TITLE_FONT_SIZE_LABEL, "&Size:", IDC_FONT_SIZE, 80)})
        .Gap(kGap);
}

Item EffectsAndSample() {
    Item effects = Column({
        CheckBox(IDC_FONT_STRIKEOUT, "Stri&keout"),
        CheckBox(IDC_FONT_UNDERLINE, "&Underline"),
        Row({Label(IDC_TITLE_FONT_COLOR_LABEL, "&Color:"), ComboBox(IDC_TITLE_FONT_COLOR).Width(90)}).Hidden(),
    });
    // Hidden is applied to this stack and not to the group around it.
    Item sample = Stack({Label(IDC_TITLE_FONT_DESCRIPTION), Label(IDC_FONT_SAMPLE, "AaBbYyZz").Centered().Height(72)});
    return Row({Group(IDC_TITLE_FONT_EFFECTS_GROUP, "Effects", std::move(effects)).Width(kFaceWidth),
                Group(IDC_TITLE_FONT_SAMPLE_GROUP, "Sample", std::move(sample).Hidden()).Grow()})
        .Gap(kGap);
}

const DialogResource kDialog(kModule, IDD_TITLE_FONT, [] {
    Item buttons =
        Column({Button(IDOK, "OK").Default(), Button(IDCANCEL, "Cancel"),
                Button(IDC_TITLE_FONT_APPLY, "&Apply").Hidden(), Button(IDC_TITLE_FONT_HELP, "&Help").Hidden()});
    return Dialog("Font", Row({Column({Lists(), EffectsAndSample()}).Gap(kGap), std::move(buttons)}).Gap(kGap));
});

}  // namespace
}  // namespace lumox::fx
