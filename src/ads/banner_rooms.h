#pragma once

#include <string_view>

// 1 for the rooms that show the advertising banner (and draw the house banner and keep their
// content below the strip), 0 for every other room.
int checkRoomAdBanner(std::string_view room);
