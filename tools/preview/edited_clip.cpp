/*
 * Turns a percentage of a clip into a time, has the engine draw that moment into a frame, and lays
 * out a centred picture area of the source's proportions. Render takes its time from TimeAt;
 * FitInto works from sourceSize alone and needs neither the project nor the node.
 */
#include "tools/preview/edited_clip.h"

#include <algorithm>

#include "platform/base/numeric.h"
#include "rendershell/rendershell.h"

namespace lumox::tools {
namespace {

// The cross products compare the proportions without dividing: 720 x 480 in a room of 200 x 200
// gives 96000 against 144000, so the width is filled and the height becomes 133.
Size ScaleToFit(Size source, Size room) {
    if (source.width <= 0 || source.height <= 0) return room;
    if (source.height * room.width >= source.width * room.height)
        return {source.width * room.height / source.height, room.height};
    return {room.width, source.height * room.width / source.width};
}

int RoundDownToFours(int extent) {
    return std::max(extent / 4 * 4, 4);
}

}  // namespace

int32_t EditedClip::TimeAt(int position) const {
    // The next node's start is this clip's end, so a last node counts as having no length and
    // answers with its own start.
    const int64_t length = node->next ? int64_t{node->next->time} - node->time : 0;
    if (length <= 0) return node->time;
    // The end itself belongs to whatever follows the clip.
    if (position >= 100) return node->next->time - 1;
    return Saturate<int32_t>(node->time + Saturate<int64_t>(static_cast<long double>(length * position) * 0.01F));
}

void EditedClip::Render(DibView frame, int position) const {
    if (!project || !node) return;
    GLOBALRENDERSHELL(TimeAt(position), frame.Data(), project, static_cast<int16_t>(frame.Width()),
                      static_cast<int16_t>(frame.Height()), node->track, node, effectChain, nullptr);
}

Rect EditedClip::FitInto(const Rect& area) const {
    const Size fitted = ScaleToFit(sourceSize, area.GetSize());
    const Point topLeft{(area.left + area.right - fitted.width) / 2, (area.top + area.bottom - fitted.height) / 2};
    return Rect::At(topLeft, {RoundDownToFours(fitted.width), RoundDownToFours(fitted.height)});
}

}  // namespace lumox::tools
