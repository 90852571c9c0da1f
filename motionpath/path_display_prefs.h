// How much of a path's scaffolding the editors draw.
#pragma once

namespace lumox::anim {

// The straight lines that are drawn beside the curves.
enum class LineMode { None, AroundSelection, All };

enum class MarkerMode { AllVectors = 1, SelectedVectors, NoVectors, EndNodes, None };

struct PathDisplayPrefs {
    LineMode lineMode = LineMode::None;
    MarkerMode markerMode = MarkerMode::AllVectors;
};

}  // namespace lumox::anim
