#pragma once

#include <array>

class guiInGameListManager;
class objInGameSkewer;

// The place of the order a skewer fulfils, four foods and the sauce alike; the newest such
// order when several are the same, -1 when none is.
int getMatchingOrder(const guiInGameListManager& list, const std::array<int, 4>& food, int sauce);

// A grilled skewer let go over the packing box: refused, held back while the box is busy, or
// sold to the customer whose order it matches.
void serveSkewer(objInGameSkewer& skewer);
