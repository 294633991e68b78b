/*
 * Searches a fixed list of four room names by their text, so a room that is not listed counts as
 * having no banner.
 */
#include "ads/banner_rooms.h"

#include <algorithm>
#include <array>

#include "front_end/room_names.h"

namespace {

constexpr std::array<std::string_view, 4> kBannerRooms{kRoomIntro, kRoomNewGame, kRoomMain,
                                                       kRoomTutorialMain};

}  // namespace

int checkRoomAdBanner(std::string_view room) {
    return std::find(kBannerRooms.begin(), kBannerRooms.end(), room) != kBannerRooms.end() ? 1 : 0;
}
