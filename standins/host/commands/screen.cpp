// lumox screen: the screen animation dialog.
#include "animation/pathanim.h"
#include "standins/host/command_files.h"
#include "standins/host/core/field_line.h"
#include "standins/host/dialog_run.h"

namespace lumox::host {
namespace {

// Takes the first node of the path. The start, end and mode fields come from the header that this
// node points to, and the walk over the list begins at the node itself.
void PrintScreenPath(const CPathNode& first) {
    FieldLine()
        .Add("start", first.header->startTime)
        .Add("end", first.header->endTime)
        .Add("mode", first.header->mode)
        .Print();
    int index = 0;
    for (const CPathNode& node : Linked(&first)) {
        FieldLine line;
        line.Add("node", index++).Add("time", node.transform->keyTime).Add("position", node.position);
        line.Add("in", node.in).Add("out", node.out).Add("rotation", node.transform->rotation.z);
        // Fields are numbered from corner0, as many as the node has corners.
        for (size_t k = 0; k < node.corners.size(); ++k) {
            line.Add("corner" + std::to_string(k), node.corners[k].position);
        }
        line.Print();
    }
}

}  // namespace

ExitStatus RunScreen(const Options& options) {
    Timeline timeline;
    AddClips(timeline, options);
    const FilterChainPtr effect(new QRV_FILTERS{.code = EffectCode::ScreenAnimation});
    return RunDialog(options, [&] {
        // A false result returns before motionPath is followed, so nothing is printed unless the
        // dialog was accepted. The entry writes the path into the effect record, which outlives
        // the lambda.
        if (!INITANIM2D(&timeline.GetProject(), &timeline.EditedNode(), effect.get(), nullptr)) return false;
        PrintScreenPath(*effect->motionPath);
        return true;
    });
}

}  // namespace lumox::host
