#pragma once

// Drawing depths of the main screen; a greater depth lies further back.
namespace mainDepth {
// The map, its markers and truck, the bars, the icons, the dimming and the top-bar texts.
inline constexpr int kHUD = 100;
inline constexpr int kPanel = -100;
// The store, licence and upgrade panels, which open over another panel.
inline constexpr int kPanelOver = -200;
inline constexpr int kFade = -1000;
}  // namespace mainDepth
