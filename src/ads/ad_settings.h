#pragma once

#include <string_view>

// The advertising services' identifiers; build settings, never written into the code.
inline constexpr std::string_view kAdBannerApplicationId = SKEWER_AD_BANNER_APP_ID;
inline constexpr std::string_view kAdBannerUnitId = SKEWER_AD_BANNER_UNIT_ID;
inline constexpr std::string_view kAdTestDeviceId = SKEWER_AD_TEST_DEVICE_ID;
inline constexpr std::string_view kAdVideoGameId = SKEWER_AD_VIDEO_GAME_ID;
