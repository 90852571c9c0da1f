/*
 * Builds the template of the output settings dialog from small layout functions. General settings
 * and the command buttons stand at the top, a row of radio buttons follows, and below it the pages
 * lie stacked in one place. The list entries come from the shared tables of rates, sizes and image
 * types, so a change to a table changes the dialog too. Helpers such as ListRow and ExtentRow give
 * the pages equal column widths.
 */
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/text.h"
#include "platform/ui/resources.h"
#include "resources/optpanel/ids.h"
#include "tools/settings/image_types.h"

namespace lumox::tools {
namespace {

using namespace layout;
using Names = std::vector<std::string>;

constexpr int kLabelWidth = 116;
constexpr int kListWidth = 250;
constexpr int kButtonWidth = 156;

// Keeps the order of the table, so entry i of the list is the text of numbers[i]. An empty table
// gives an empty list.
Names Numerals(std::span<const int> numbers) {
    Names names;
    for (const int number : numbers) names.push_back(std::to_string(number));
    return names;
}

Names PlaybackPlatforms() {
    // The two fixed entries shift the positions: kDataRates[i] stands at i + 1, and "Custom
    // Option" comes last. With three rates, "Default" is 0, the rates are 1 to 3 and the custom
    // entry is 4.
    Names names{"Default"};
    for (const int rate : kDataRates) names.push_back(Format("%d KB/Sec", rate));
    names.emplace_back("Custom Option");
    return names;
}

Names ImageTypeNames() {
    Names names;
    for (const ImageType& type : kImageTypes) names.emplace_back(type.name);
    return names;
}

// Without items the box starts with no entries, as the compressor and colour lists do.
Item ListRow(int labelId, std::string label, int id, Names items = {}) {
    return Row({Label(labelId, std::move(label)).Width(kLabelWidth), ComboBox(id, std::move(items)).Width(kListWidth)});
}

// Takes three consecutive ids: id - 1 for the caption, id for the edit and id + 1 for "pixels". An
// edit with id 200 thus also claims 199 and 201, so the ids of two extents in this dialog must lie
// at least three apart.
Item ExtentRow(std::string label, int id, Item last = Space()) {
    return Row({Label(id - 1, std::move(label)).Width(kLabelWidth), Edit(id).Width(56), Label(id + 1, "pixels"),
                Space(16), std::move(last)});
}

// Used for video, images and animation, each with its own set of ids, because all three copies
// exist in the dialog at once.
Item FrameSize(const FrameSizeIds& ids) {
    return Column({ExtentRow("Width:", ids.width),
                   ExtentRow("Height:", ids.height, CheckBox(ids.lock, "Lock at 4 : 3  Aspect Ratio"))});
}

Item VideoPage() {
    return Column({
        FrameSize(kVideoSizeIds),
        Row({ListRow(IDC_COMPRESSOR_LABEL, "Compression:", IDC_COMPRESSOR),
             Button(IDC_COMPRESSION_OPTIONS, "Compression Options...").Width(kButtonWidth)}),
        ListRow(IDC_VIDEO_COLOR_LABEL, "Color:", IDC_VIDEO_COLOR),
        Row({ListRow(IDC_PLAYBACK_LABEL, "Playback Platform:", IDC_PLAYBACK, PlaybackPlatforms()),
             Button(IDC_ADDITIONAL_OPTIONS, "Additional Options...").Width(kButtonWidth)}),
    });
}

Item AudioPage() {
    return Column({
        CheckBox(IDC_ENABLE_AUDIO, "Enable Audio").Aligned(Align::Start),
        ListRow(IDC_SAMPLE_SIZE_LABEL, "Sample Size (bits):", IDC_SAMPLE_SIZE, Numerals(kSampleSizes)),
        ListRow(IDC_SAMPLE_RATE_LABEL, "Sampling Rate (Hz):", IDC_SAMPLE_RATE, Numerals(kSampleRates)),
        ListRow(IDC_CHANNELS_LABEL, "Channels:", IDC_CHANNELS, {"Mono, 1 Channel", "Stereo, 2 Channels"}),
    });
}

Item ImagesPage() {
    return Column({
        FrameSize(kImageSizeIds),
        Row({ListRow(IDC_IMAGE_TYPE_LABEL, "Sequence Type:", IDC_IMAGE_TYPE, ImageTypeNames()),
             Button(IDC_IMAGE_OPTION, "Option...").Width(kButtonWidth)}),
        ListRow(IDC_IMAGE_COLOR_LABEL, "Color:", IDC_IMAGE_COLOR),
    });
}

// The dialog keeps these up to date, but does not offer them to the user.
Item WithheldControls() {
    // The column is not hidden here; kOutputSettings hides it when it stacks it with the pages.
    // These controls still need ids of their own within the dialog.
    return Column({
        CheckBox(IDC_DISK_RENDER, "Disk Render..."),
        CheckBox(IDC_SUB_PIXEL, "Sub-Pixel... "),
        CheckBox(IDC_RECOMPRESS, "Recompress Output..."),
        ComboBox(IDC_VIDEO_FIELDS, {"No Field", "Interlaced, Fld Order A", "Interlaced, Fld Order B",
                                    "1 Field per Frame, Fld Order A", "1 Field per Frame, Fld Order B"}),
        ComboBox(IDC_IMAGE_FIELDS, {"No Fields", "Interlaced, Fld Order A", "Interlaced, Fld Order B",
                                    "1 Field per File, Order A", "1 Field per File, Order B"}),
    });
}

Item GeneralSettings() {
    return Column({
        Group("Description", MultiLineEdit(IDC_DESCRIPTION, {400, 56})),
        Row({Label("Frame Rate:").Width(80), ComboBox(IDC_FRAME_RATE, Numerals(kFrameRates)).Width(64),
             Label("frames per second")}),
        Row({Label("Settings File:").Width(80), Label(IDC_SETTINGS_FILE).Sunken().Width(300).Grow()}),
    });
}

const DialogResource kOutputSettings(kModule, IDD_OUTPUT_SETTINGS, [] {
    Item buttons =
        Column({Button(IDOK, "OK").Default(), Button(IDCANCEL, "Cancel"), Button(IDC_LOAD_SETTINGS, "&Load..."),
                Button(IDC_SAVE_SETTINGS, "&Save..."), Button(IDC_OUTPUT_HELP, "&Help")});
    Item selector =
        Row({Label("Settings for:").Width(kLabelWidth), Radio(IDC_VIDEO_PAGE, "Video"), Radio(IDC_AUDIO_PAGE, "Audio"),
             Radio(IDC_IMAGES_PAGE, "Images"), Radio(IDC_ANIMATION_PAGE, "Animation")});
    // Only the video page starts visible. The others occupy the same place, so switching pages
    // means hiding one and showing another. The animation page consists of a frame size alone.
    Item pages = Stack({VideoPage(), AudioPage().Hidden(), ImagesPage().Hidden(), FrameSize(kAnimationSizeIds).Hidden(),
                        WithheldControls().Hidden()});
    return Dialog("Output Settings", Column({Row({GeneralSettings().Grow(), std::move(buttons)}).Gap(12),
                                             HorizontalLine(), std::move(selector), Space(), std::move(pages)}));
});

}  // namespace
}  // namespace lumox::tools
