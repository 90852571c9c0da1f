#include "resources/fxpanel/effect_layout.h"

#include <algorithm>
#include <utility>

#include "controls/arrow/arrow_button.h"
#include "controls/qrvctl.h"

namespace lumox::fx {
namespace {

using namespace layout;

constexpr int kTrackThickness = CArrowButton::kSize.height;
constexpr int kTrackLength = 110;  // at least; a slider grows with its box
constexpr int kButtonWidth = 116;
constexpr int kColumnGap = 12;
// A long slider's scale is a whole number of pixels a percent. Only with 5 more at each end is it level with the strip.
constexpr int kTimelineWidth = 610;
constexpr int kStripRoom = 20;  // under the timeline, for the keyframe strip and any marks below that

void Append(std::vector<Item>& items, std::optional<Item> item) {
    if (item) items.push_back(std::move(*item));
}

bool IsHidden(int id, const FrameOptions& options) {
    return std::ranges::count(options.hidden, id) != 0;
}

Item TimeReadout(int id) {
    return Label(id).Centered().Sized({84, 18});
}

Item LitTimeReadout(int id) {
    return TimeReadout(id).Colored(kCyan, kBlack);
}

Item PreviewColumn(const FrameOptions& options) {
    std::vector<Item> views = {Placeholder(IDC_PREVIEW, kPreviewArea)};
    Append(views, options.besidePreview);
    std::vector<Item> column = {Row(std::move(views)).Gap(kColumnGap)};
    Append(column, options.underPreview);
    return Column(std::move(column));
}

Item ActionButtons(const FrameOptions& options) {
    Item keyframes = Button(IDC_KEYFRAMES, "Keyframes>>");
    if (options.keyframesButton) keyframes = Stack({std::move(keyframes).Hidden(), *options.keyframesButton});
    std::vector<Item> buttons = {Button(IDC_SHOW_EFFECT, "&Show Effect"), Button(IDC_QUICK_PLAY, "&Quick Play..."),
                                 std::move(keyframes), Button(IDC_EFFECT_HELP, "&Help")};
    buttons.insert(buttons.end(), options.moreButtons.begin(), options.moreButtons.end());
    // Hidden ones go last, where they leave no gap.
    std::ranges::stable_partition(buttons, [&](const Item& button) { return !IsHidden(button.control.id, options); });
    return Column(std::move(buttons)).Width(kButtonWidth);
}

// With keyframes off this band holds Cancel, OK and the position slider instead; the dialog puts them there.
Item PanelHeading() {
    const int trackLength = kPreviewArea.width - 2 * CArrowButton::kSize.width;
    Item position = Row({
        OwnerDrawButton(IDC_STEP_BACK, "left", CArrowButton::kSize),
        Track(IDC_POSITION).Width(trackLength),
        OwnerDrawButton(IDC_STEP_FORWARD, "right", CArrowButton::kSize),
    });
    Item heading = Column({Space(2), HorizontalLine(IDC_SEPARATOR), Label(IDC_PANEL_TITLE, "Key Frame (KF) Controls")});
    return Stack({std::move(position).Gap(0).Hidden().At({0, 0}), std::move(heading)}).Height(34);
}

Item Timeline() {
    Item cursor = Row({
        Label(IDC_CURSOR_LABEL, "Cursor at:").Height(18),
        LitTimeReadout(IDC_CURSOR_TIME),
        Label(IDC_CURSOR_PERCENT).RightAligned().Width(26),
        Label(IDC_CURSOR_UNIT, "%"),
        Icon(IDC_KEYFRAME_ICON, IDI_KEYFRAME, {24, 11}),
        Label(IDC_DISABLED_INTERVAL, "Effects Disabled Interval").Centered().Colored(kRed).Hidden().Grow(),
        Label(IDC_DURATION_LABEL, "Clip Duration:"),
        TimeReadout(IDC_DURATION).Sunken(),
    });
    Item ends = Row({
        Label(IDC_START_TIME_LABEL, "Starting Time: 0 %"),
        LitTimeReadout(IDC_START_TIME),
        Stretch(),
        Label(IDC_END_TIME_LABEL, "Ending Time: 100 %"),
        LitTimeReadout(IDC_END_TIME),
    });
    return Column({std::move(cursor), Column({Track(IDC_TIMELINE), Space(kStripRoom), std::move(ends)}).Gap(0)});
}

Item KeyframePanel() {
    Item editing = Row({
        Button(IDC_ADD_KEYFRAME, "&Add KF").Grow(),
        Button(IDC_DELETE_KEYFRAME, "&DEL KF").Grow(),
        Button(IDC_ENABLE_DISABLE, "&Enable/Disable").Grow(),
        Button(IDC_COPY_SETTINGS, "&Copy Settings").Grow(),
        Button(IDC_PASTE_SETTINGS, "&Paste Settings").Grow(),
        Button(IDC_INTERPOLATION, "Op&tion ...").Grow(),
    });
    Item closing = Column({Stretch(), Button(IDOK, "&OK").Default(), Button(IDCANCEL, "Ca&ncel")});
    return Row({Column({Column({Timeline(), std::move(editing)}).Width(kTimelineWidth)}).Grow(),
                std::move(closing).Width(kButtonWidth)})
        .Gap(kColumnGap);
}

void AdjustSharedControls(DialogTemplate& dialog, const FrameOptions& options) {
    for (ControlTemplate& control : dialog.controls) {
        if (options.captions.contains(control.id)) control.text = options.captions.at(control.id);
        if (IsHidden(control.id, options)) control.visible = false;
    }
}

Item Tinted(Item label, const SliderRow& row) {
    return row.color ? std::move(label).Colored(*row.color) : std::move(label);
}

std::optional<Item> EndCaptions(const SliderRow& row) {
    if (row.low.empty() && row.high.empty() && row.lowId == IDC_STATIC && row.highId == IDC_STATIC) return std::nullopt;
    return Row({Label(row.lowId, row.low).Grow(), Label(row.highId, row.high).RightAligned().Grow()});
}

Item ReadoutWithUnit(const SliderRow& row) {
    std::vector<Item> items = {Tinted(Readout(row.readout), row)};
    if (!row.unit.empty() || row.unitId != IDC_STATIC) items.push_back(Tinted(Label(row.unitId, row.unit), row));
    return Row(std::move(items)).Gap(3);
}

}  // namespace

DialogTemplate EffectDialog(std::string caption, Item settings, FrameOptions options) {
    Item left = Column({std::move(settings)}).Grow();
    Item top = Row({std::move(left), PreviewColumn(options), ActionButtons(options)}).Gap(kColumnGap);
    std::vector<Item> whole = {Column({std::move(top).Grow(), PanelHeading(), KeyframePanel()})};
    Append(whole, std::move(options.sidePanel));

    DialogTemplate dialog = Dialog(std::move(caption), Row(std::move(whole)).Gap(kColumnGap));
    AdjustSharedControls(dialog, options);
    return dialog;
}

Item Track(int id) {
    return Custom(id, kSliderClass, MSS_HORIZONTAL, {kTrackLength, kTrackThickness});
}

Item VerticalTrack(int id, int height) {
    return Custom(id, kSliderClass, MSS_VERTICAL, {kTrackThickness, height});
}

Item Readout(int id) {
    return Label(id).RightAligned().Width(32);
}

Item Sliders(const std::vector<SliderRow>& rows) {
    std::vector<Item> blocks;
    for (const SliderRow& row : rows) {
        Item heading = Row({Tinted(Label(row.labelId, row.label), row).Grow(), ReadoutWithUnit(row)});
        std::vector<Item> lines = {std::move(heading), Track(row.slider)};
        Append(lines, EndCaptions(row));
        blocks.push_back(Column(std::move(lines)).Gap(3));
    }
    return Column(std::move(blocks)).Gap(10);
}

Item CompactSliders(const std::vector<SliderRow>& rows) {
    std::vector<std::vector<Item>> lines;
    for (const SliderRow& row : rows) {
        lines.push_back({Tinted(Label(row.labelId, row.label), row), Track(row.slider).Grow(), ReadoutWithUnit(row)});
        if (auto ends = EndCaptions(row)) lines.push_back({Space(), std::move(*ends)});
    }
    return Grid(std::move(lines));
}

Item Swatch(int id) {
    return Frame(id, {40, 20});
}

Item PickedColor(int buttonId, std::string caption, int swatchId) {
    return Row({Button(buttonId, std::move(caption)), Swatch(swatchId)});
}

Item SpinEdit(int editId, int spinId) {
    return Row({Edit(editId).Width(48), Spin(spinId)}).Gap(0);
}

Item FileLabel(int id) {
    return Label(id).Sunken().Sized({110, 20}).Grow();
}

Item FileChoice(int buttonId, std::string caption, int labelId) {
    return Row({Button(buttonId, std::move(caption)), FileLabel(labelId)});
}

Item OutsideEdgeChoices(Item otherRadio, int solidColorId, int swatchId) {
    return Column({std::move(otherRadio), Row({Radio(solidColorId, "Use Solid Color"), Swatch(swatchId)})});
}

Item OkCancelRow() {
    return Row({Stretch(), Button(IDOK, "&OK").Default(), Button(IDCANCEL, "Ca&ncel")});
}

}  // namespace lumox::fx
