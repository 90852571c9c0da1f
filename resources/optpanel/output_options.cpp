/*
 * Builds four small option dialogs, each held in a namespace-scope resource object that ties a
 * dialog id to a lambda returning the finished template. Each lambda lays out its own fields and
 * passes them to OptionDialog, which adds the caption and the button row.
 */
#include "platform/ui/resources.h"
#include "resources/optpanel/ids.h"

namespace lumox::tools {
namespace {

using namespace layout;

constexpr int kEditWidth = 48;

// The stretch keeps extraButton at the left and pushes OK and Cancel to the right. When a dialog
// has no extra button, the default Space() takes that slot.
DialogTemplate OptionDialog(std::string caption, Item content, Item extraButton = Space()) {
    Item buttons = Row({std::move(extraButton), Stretch(), Button(IDOK, "OK").Default(), Button(IDCANCEL, "Cancel")});
    return Dialog(std::move(caption), Column({std::move(content), Space(), std::move(buttons)}));
}

Item SpunEdit(int id, int spinId) {
    return Row({Edit(id).Width(kEditWidth), Spin(spinId)}).Gap(1);
}

const DialogResource kAdditionalOptions(kModule, IDD_ADDITIONAL_OPTIONS, [] {
    Item fields = Grid({
        {Label("Interleave Audio and Video every"), SpunEdit(IDC_INTERLEAVE, IDC_INTERLEAVE_SPIN),
         Label("Video Frames")},
        {Label(IDC_DATA_RATE_LABEL, "Data Transfer Rate:"), SpunEdit(IDC_DATA_RATE, IDC_DATA_RATE_SPIN)},
    });
    Item switches = Column({CheckBox(IDC_USE_INTERLEAVE, "   Interleave Audio and Video"),
                            CheckBox(IDC_USE_DATA_RATE, "   Data Transfer Rate")});
    // Fields and check boxes are stacked in one place, and the check boxes start hidden, so the
    // user sees the labelled edits.
    return OptionDialog("Additional Options", Stack({std::move(fields), std::move(switches).Hidden()}));
});

const DialogResource kCompressionOption(kModule, IDD_COMPRESSION_OPTION, [] {
    Item fields = Grid({
        {Label("Quality:"), Row({ScrollBar(IDC_QUALITY_BAR).Width(160), Edit(IDC_QUALITY).Width(kEditWidth)})},
        {Label("Key Frame for Every:"), Row({SpunEdit(IDC_KEY_FRAME, IDC_KEY_FRAME_SPIN), Label("Frames")})},
    });
    return OptionDialog("Compression Option", std::move(fields), Button(IDC_CONFIGURE, "Configure..."));
});

const DialogResource kFileFormatOption(kModule, IDD_FILE_FORMAT_OPTION, [] {
    return OptionDialog("Dialog", Row({Label("File Format:"), ComboBox(IDC_FILE_FORMAT).Width(180)}));
});

const DialogResource kJpegQuality(kModule, IDD_JPEG_QUALITY, [] {
    // The empty cell under "Quality:" puts Low and High beneath the two ends of the scroll bar.
    // IDC_QUALITY also serves the compression dialog, since a control id has to be unique only
    // within its own dialog.
    Item fields = Grid({
        {Label("Quality:"), ScrollBar(IDC_JPEG_QUALITY_BAR).Width(200), Edit(IDC_QUALITY).Width(kEditWidth)},
        {Space(), Row({Label("Low"), Stretch(), Label("High")})},
    });
    return OptionDialog("JPG File Output Quality", std::move(fields));
});

}  // namespace
}  // namespace lumox::tools
