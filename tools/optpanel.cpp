/*
 * Opens the tool dialog that a code asks for and reports whether it ended with OK. The exported
 * function packs its arguments into a clip description and runs the choice of dialog inside a
 * guard. The output settings are edited in a dialog of their own and copied back only on success.
 */
#include "tools/optpanel.h"

#include "resources/optpanel/ids.h"
#include "tools/mask/cutout_mask_dialog.h"
#include "tools/output/output_settings_dialog.h"
#include "tools/scope/vector_scope_dialog.h"

namespace lumox {
namespace {

bool EditOutputSettings(OutputSettings& record) {
    tools::COutputSettingsDialog dialog(record);
    if (dialog.DoModal() != IDOK) return false;
    record = dialog.Result();
    return true;
}

bool RunTool(ToolCode tool, const tools::EditedClip& clip, OutputSettings* settings) {
    const ModuleScope scope(tools::kModule);
    switch (tool) {
        // Without a settings record there is nothing to edit, so no dialog opens and the result is
        // false.
        case ToolCode::OutputSettings: return settings && EditOutputSettings(*settings);
        case ToolCode::VectorScope: return tools::CVectorScopeDialog(clip).DoModal() == IDOK;
        case ToolCode::CutoutMask: return tools::CCutoutMaskDialog(clip).DoModal() == IDOK;
    }
    // Reached for a code that is none of the enumerators, which a caller can pass as a plain
    // number.
    return false;
}

}  // namespace

void INITOPTPANEL(Project* project, const TimelineNode* node, ToolCode tool, const QRV_FILTERS*, int16_t* result,
                  const QRV_FILTERS* effectChain, int16_t sourceWidth, int16_t sourceHeight, OutputSettings* settings) {
    if (!result) return;
    *result = 0;
    const tools::EditedClip clip{project, node, effectChain, {sourceWidth, sourceHeight}};
    if (GuardExport(false, [&] { return RunTool(tool, clip, settings); })) *result = 1;
}

}  // namespace lumox
