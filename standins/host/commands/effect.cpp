// lumox effect: the dialog of one effect.

#include <algorithm>

#include "standins/host/command_files.h"
#include "standins/host/commands.h"
#include "standins/host/core/effect_names.h"
#include "standins/host/core/host_error.h"
#include "standins/host/dialog_run.h"
#include "standins/host/effect_edit.h"

namespace lumox::host {

ExitStatus RunEffect(const Options& options) {
    const auto code = static_cast<EffectCode>(ParseNumber("CODE", options.operands.front(), 0, INT16_MAX));
    // The cast above accepts any number from 0 to 32767, so the code is looked up in Effects()
    // before any clip is loaded.
    if (std::ranges::count(Effects(), code, &NamedEffect::code) == 0) {
        throw HostError("no effect has the code " + options.operands.front());
    }
    Timeline timeline;
    // Operand 0 is the code, hence the 1.
    AddClips(timeline, options, 1);

    // The record starts with nothing but its code set.
    const FilterChainPtr effect(new QRV_FILTERS{.code = code});
    return RunDialog(options, [&] { return EditEffect(timeline, *effect); });
}

}  // namespace lumox::host
