// lumox screen and lumox cel: the two animation dialogs.
#include "animation/pathanim.h"
#include "platform/base/text.h"
#include "standins/host/command_files.h"
#include "standins/host/core/field_line.h"
#include "standins/host/dialog_run.h"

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

// Needs an effect whose motionPath and its header are set, so RunAnimation calls this only after
// the entry has returned true.
void PrintScreenAnimation(const QRV_FILTERS& effect) {
    const PathHeader& header = *effect.motionPath->header;
    TimesLine(header).Add("mode", header.mode).Print();
    int index = 0;
    for (const CPathNode& node : Linked(effect.motionPath)) {
        FieldLine line = NodeLine(index++, node).Add("rotation", node.transform->rotation.z);
        // The number of corner fields follows the node: one with four corners prints corner0 to
        // corner3, and one with none prints no such field.
        for (size_t k = 0; k < node.corners.size(); ++k) {
            line.Add("corner" + std::to_string(k), node.corners[k].position);
        }
        line.Print();
    }
}

void PrintCelAnimation(const QRV_FILTERS& effect) {
    const PathHeader& header = *effect.motionPath->header;
    // The cel dialog's header.mode goes out as framesPerCel, while the screen animation prints the
    // same field as mode.
    FieldLine settings = TimesLine(header).Add("framesPerCel", header.mode);
    settings.Add("width", header.celWidth)
        .Add("height", header.celHeight)
        .AddColor("keyColor", header.keyColor)
        .Print();
    int nodeIndex = 0;
    for (const CPathNode& node : Linked(effect.motionPath)) NodeLine(nodeIndex++, node).Print();
    // Cels are counted apart from the nodes, because they come from the effect's textItems list
    // and the two lists may differ in length.
    int celIndex = 0;
    for (const CTextItem& cel : Linked(effect.textItems))
        FieldLine().Add("cel", celIndex++).Add("file", FieldText(cel.text)).Print();
}

// The entry parameter has the function type of INITANIM2D, so INITANIMCELL can be passed only as
// long as both have the same signature.
ExitStatus RunAnimation(const Options& options, EffectCode code, decltype(INITANIM2D)& entry,
                        void (&print)(const QRV_FILTERS&)) {
    Timeline timeline;
    AddClips(timeline, options);
    const FilterChainPtr effect(new QRV_FILTERS{.code = code});
    return RunDialog(options, [&] {
        // On false the lambda leaves before print, which would follow motionPath. The entry fills
        // in the same effect record that print then reads.
        if (!entry(&timeline.GetProject(), &timeline.EditedNode(), effect.get(), nullptr)) return false;
        print(*effect);
        return true;
    });
}

}  // namespace

ExitStatus RunScreen(const Options& options) {
    return RunAnimation(options, EffectCode::ScreenAnimation, INITANIM2D, PrintScreenAnimation);
}

ExitStatus RunCel(const Options& options) {
    return RunAnimation(options, EffectCode::CelAnimation, INITANIMCELL, PrintCelAnimation);
}

}  // namespace lumox::host
