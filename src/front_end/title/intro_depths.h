#pragma once

// Drawing depths of the title and new-game screens; a greater depth lies further back.
namespace introDepth {
// Sky, street and truck.
inline constexpr int kScenery = 300;
// The passers-by walk in front of the truck and behind the fence.
inline constexpr int kPerson = 200;
// The fence, the logo, the message and the fade-in.
inline constexpr int kTitle = 100;
// The load panel rises over the whole title.
inline constexpr int kLoad = 0;
// The two confirmations open over the panel.
inline constexpr int kPopUp = -100;
}  // namespace introDepth
