/*
 * Runs an animation dialog on the clip being edited and prints the path that it leaves in the
 * effect. Each Edit function passes the project, the clip and the clip's chain to its dialog, and
 * prints after a success. The printers walk the linked path nodes and write a line for each, below
 * a line for the path as a whole.
 */
#include "standins/host/animation_edit.h"

#include "animation/pathanim.h"
#include "platform/base/text.h"
#include "standins/host/core/field_line.h"

namespace lumox::host {
namespace {

FieldLine TimesLine(const PathHeader& header) {
    return FieldLine().Add("start", header.startTime).Add("end", header.endTime);
}

FieldLine NodeLine(int index, const CPathNode& node) {
    FieldLine line;
    line.Add("node", index).Add("time", node.transform->keyTime).Add("position", node.position);
    return line.Add("in", node.in).Add("out", node.out);
}

void PrintScreenAnimation(const QRV_FILTERS& effect) {
    // The path and its header are read without a test, so this may run only once the dialog has
    // succeeded.
    const PathHeader& header = *effect.motionPath->header;
    TimesLine(header).Add("mode", header.mode).Print();
    int index = 0;
    for (const CPathNode& node : Linked(effect.motionPath)) {
        FieldLine line = NodeLine(index++, node).Add("rotation", node.transform->rotation.z);
        // The corners go on the line of their node, numbered from corner0.
        for (size_t k = 0; k < node.corners.size(); ++k) {
            line.Add("corner" + std::to_string(k), node.corners[k].position);
        }
        line.Print();
    }
}

void PrintCelAnimation(const QRV_FILTERS& effect) {
    const PathHeader& header = *effect.motionPath->header;
    // The header field that is printed as the mode of a screen animation holds the frames per cel
    // here.
    FieldLine settings = TimesLine(header).Add("framesPerCel", header.mode);
    settings.Add("width", header.celWidth)
        .Add("height", header.celHeight)
        .AddColor("keyColor", header.keyColor)
        .Print();
    int nodeIndex = 0;
    for (const CPathNode& node : Linked(effect.motionPath)) NodeLine(nodeIndex++, node).Print();
    int celIndex = 0;
    // The cels are a list of their own, kept as text items whose text is the file name, and are
    // counted apart from the nodes.
    for (const CTextItem& cel : Linked(effect.textItems))
        FieldLine().Add("cel", celIndex++).Add("file", FieldText(cel.text)).Print();
}

}  // namespace

bool EditScreenAnimation(Timeline& timeline, QRV_FILTERS& effect) {
    TimelineNode& clip = timeline.EditedNode();
    // On failure nothing is printed, and the caller gets false.
    if (!INITANIM2D(&timeline.GetProject(), &clip, &effect, clip.chain)) return false;
    PrintScreenAnimation(effect);
    return true;
}

bool EditCelAnimation(Timeline& timeline, QRV_FILTERS& effect) {
    TimelineNode& clip = timeline.EditedNode();
    if (!INITANIMCELL(&timeline.GetProject(), &clip, &effect, clip.chain)) return false;
    PrintCelAnimation(effect);
    return true;
}

}  // namespace lumox::host
