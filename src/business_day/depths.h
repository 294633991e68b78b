#pragma once

// Drawing depths of the business-day scene; a greater depth lies further back.
namespace depth {
inline constexpr int kStreet = 1000;
inline constexpr int kLanternLeft = 910;  // its post stands behind the truck
inline constexpr int kTruck = 900;
// People use kPersonBase minus their y, so lower people stand in front; the queue stands in
// front of the truck's window and the fence hides the feet of the near lane.
inline constexpr int kPersonBase = 800;
inline constexpr int kFence = 440;
inline constexpr int kLanternRight = 430;
inline constexpr int kBalloon = 420;
inline constexpr int kNight = 350;
inline constexpr int kWeather = 340;
inline constexpr int kUnderOutline = 320;
inline constexpr int kCounter = 300;
// The new packing box rises from under the counter behind the sauce bottles.
inline constexpr int kBehindBottles = kCounter + 2;
inline constexpr int kCounterFront = 280;  // boxes, bottles raised, the packing lid
inline constexpr int kSkewer = 200;
inline constexpr int kDraggedSkewer = 150;
inline constexpr int kTopBar = 100;
inline constexpr int kCards = 90;
// The status strip lies in front of the order cards, which slide out from under it.
inline constexpr int kStatusBar = 85;
inline constexpr int kPhoneIcon = 80;
inline constexpr int kPhoneScreen = -500;
inline constexpr int kPopUp = -900;
inline constexpr int kBanner = -950;
inline constexpr int kBlackCover = -1000;
}  // namespace depth
