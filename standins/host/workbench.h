// One clip on a timeline, with the records that the dialogs edit for it.
#pragma once

#include <cstddef>
#include <map>

#include "platform/base/global_memory.h"
#include "rendershell/records/filter_records.h"
#include "standins/host/core/timeline.h"
#include "standins/host/options.h"
#include "tools/optpanel.h"

namespace lumox::host {

class Workbench {
public:
    // On the clip that this operand names, or else on the sample clip. Throws HostError.
    explicit Workbench(const Options& options, size_t clipOperand = 0);

    // Both open a dialog, print what it hands back, and tell whether it was accepted. The animations are effects too.
    bool Open(EffectCode code);
    bool Open(ToolCode tool);

    // The middle of the clip, as large as fits `bounds`, with what has been stored for `effect`. Throws HostError.
    GlobalBlock Render(Size bounds, EffectCode effect = EffectCode::None);

private:
    Timeline m_timeline;
    std::map<EffectCode, FilterChainPtr> m_effects;  // those that have been accepted
    OutputSettings m_outputSettings;
};

}  // namespace lumox::host
