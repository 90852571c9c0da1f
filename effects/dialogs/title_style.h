// The ways in which a title moves.
#pragma once

namespace lumox::fx {

// As keyframes hold them. The last two have no button; a stored value may also be none of these.
enum TitleStyle : int { kRollStyle, kCrawlStyle, kStillStyle, kVanishStyle, kCircleStyle, kPanelStyle };

}  // namespace lumox::fx
