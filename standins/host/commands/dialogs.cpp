// The commands that open one dialog.

#include <algorithm>

#include "standins/host/clip_trim.h"
#include "standins/host/commands.h"
#include "standins/host/core/effect_names.h"
#include "standins/host/core/host_error.h"
#include "standins/host/dialog_run.h"
#include "standins/host/workbench.h"

namespace lumox::host {
namespace {

// Code is a template parameter because effects and tools have separate enumerations, and both go
// to Workbench::Open. RunEffect passes 1 as clipOperand since its operand 0 is the effect's code.
template <class Code>
ExitStatus RunOnWorkbench(Code code, const Options& options, size_t clipOperand = 0) {
    // Built outside the lambda, which holds it by reference, so it lives until RunDialog has
    // returned.
    Workbench workbench(options, clipOperand);
    return RunDialog(options, [&] { return workbench.Open(code); });
}

}  // namespace

ExitStatus RunEffect(const Options& options) {
    const auto code = static_cast<EffectCode>(ParseNumber("CODE", options.operands.front(), 0, INT16_MAX));
    // Being in range is not enough: a number that is missing from Effects() ends here, before a
    // workbench is built. The message repeats the operand as it was typed.
    if (std::ranges::count(Effects(), code, &NamedEffect::code) == 0) {
        throw HostError("no effect has the code " + options.operands.front());
    }
    return RunOnWorkbench(code, options, 1);
}

ExitStatus RunScreen(const Options& options) {
    return RunOnWorkbench(EffectCode::ScreenAnimation, options);
}

ExitStatus RunCel(const Options& options) {
    return RunOnWorkbench(EffectCode::CelAnimation, options);
}

ExitStatus RunOutput(const Options& options) {
    return RunOnWorkbench(ToolCode::OutputSettings, options);
}

ExitStatus RunMask(const Options& options) {
    return RunOnWorkbench(ToolCode::CutoutMask, options);
}

ExitStatus RunScope(const Options& options) {
    return RunOnWorkbench(ToolCode::VectorScope, options);
}

ExitStatus RunPlay(const Options& options) {
    ClipTrim trim(options);
    return RunDialog(options, [&] { return trim.Play(); });
}

}  // namespace lumox::host
