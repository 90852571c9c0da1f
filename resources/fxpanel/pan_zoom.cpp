/*
 * Registers a dialog template that shows a result view beside the preview, with a caption under
 * each, next to the settings for the zoom area.
 */
#include "resources/fxpanel/pan_zoom.h"

#include "resources/fxpanel/effect_layout.h"

namespace lumox::fx {
namespace {

using namespace layout;

// The view loses the margin on both sides, 2 * 5 = 10 each way, but the stack around it keeps the
// full preview size, so that the two views line up.
Item ResultView() {
    constexpr int kMargin = kPanZoomResultMargin;
    const Size size{kPreviewArea.width - 2 * kMargin, kPreviewArea.height - 2 * kMargin};
    return Stack({Placeholder(IDC_PAN_ZOOM_RESULT, size).At({kMargin, kMargin})}).Sized(kPreviewArea);
}

const DialogResource kDialog(kModule, IDD_PAN_ZOOM, [] {
    Item area = Column({
        Button(IDC_PAN_ZOOM_FULL_IMAGE, "Full Image"),
        Button(IDC_PAN_ZOOM_QUARTER_IMAGE, "Quarter Image"),
        CheckBox(IDC_PAN_ZOOM_KEEP_ASPECT, "Keep Aspect Ratio"),
    });
    // Each caption is as wide as a view, so centring its text centres it under that view.
    Item captions = Row({Label("Source").Centered().Width(kPreviewArea.width), Stretch(),
                         Label("Result").Centered().Width(kPreviewArea.width)})
                        .Gap(0);
    return EffectDialog("Pan-Zoom",
                        Column({Group("Zoom Area", area), CheckBox(IDC_PAN_ZOOM_MOVIE_QUALITY, "Movie Quality")}),
                        {.besidePreview = ResultView(), .underPreview = captions});
});

}  // namespace
}  // namespace lumox::fx
