/*
 * Keeps a timeline together with the effect records and output settings that the dialogs edit for
 * it. Open picks the dialog by code and stores a new record only once it is accepted; Render draws
 * the middle of the edited clip with the stored record, or with none.
 */
#include "standins/host/workbench.h"

#include <algorithm>
#include <numeric>

#include "platform/base/numeric.h"
#include "standins/host/animation_edit.h"
#include "standins/host/command_files.h"
#include "standins/host/effect_edit.h"
#include "standins/host/tool_dialogs.h"

namespace lumox::host {
namespace {

// Tries the full height first and falls back to the full width: 320x240 in 100x100 would be 133
// wide, so it becomes 100x75. The floor of 1 keeps a very thin picture from vanishing. The size
// must not have a zero extent.
Size Fitted(Size size, Size bounds) {
    const int widthAtFullHeight = MulDiv(size.width, bounds.height, size.height);
    if (widthAtFullHeight <= bounds.width) return {std::max(widthAtFullHeight, 1), bounds.height};
    return {bounds.width, std::max(MulDiv(size.height, bounds.width, size.width), 1)};
}

}  // namespace

Workbench::Workbench(const Options& options, size_t clipOperand) {
    // The clips come first, because the default settings are read from the timeline.
    AddClips(m_timeline, options, clipOperand);
    m_outputSettings = DefaultOutputSettings(m_timeline);
}

bool Workbench::Open(EffectCode code) {
    const auto edit = code == EffectCode::ScreenAnimation ? EditScreenAnimation
                      : code == EffectCode::CelAnimation  ? EditCelAnimation
                                                          : EditEffect;
    // Asks contains first, since indexing the map would insert a null record for the code.
    if (m_effects.contains(code)) return edit(m_timeline, *m_effects[code]);

    // On cancel the new record is freed here and the map gains no entry, so Render goes on without
    // the effect.
    FilterChainPtr effect(new QRV_FILTERS{.code = code});
    if (!edit(m_timeline, *effect)) return false;
    m_effects[code] = std::move(effect);
    return true;
}

bool Workbench::Open(ToolCode tool) {
    return tool == ToolCode::OutputSettings ? EditOutputSettings(m_outputSettings) : ShowFrameTool(tool, m_timeline);
}

GlobalBlock Workbench::Render(Size bounds, EffectCode effect) {
    const TimelineNode& clip = m_timeline.EditedNode();
    // The next node's time is the end of the clip, so the edited node must have a successor.
    return RenderTimeline(m_timeline, std::midpoint(clip.time, clip.next->time),
                          Fitted(m_timeline.SourceSize(), bounds),
                          m_effects.contains(effect) ? m_effects[effect].get() : nullptr);
}

}  // namespace lumox::host
