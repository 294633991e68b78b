#pragma once

#include <array>

#include "platform/geometry.h"

// The cooking tint laid over each food of a skewer on the grill.
struct SkewerTint {
    platform::Color color;
    double alpha = 0;
};

// Draws a skewer with its stick's foot at (x, y): backs first (stick, foods, sauce), then the
// stick, the foods, the tint when given, and the sauce. Food i sits 9 + foodGap * i above the
// foot and the sauce 18 above it; -1 foods and sauce are left out. The order cards, the
// skewers at the counter and the packing box all draw through here, so a card shows exactly
// the skewer it asks for. `alpha` fades the whole figure (the packing box flying away).
void drawSkewerFigure(double x, double y, const std::array<int, 4>& food, int sauce, double foodGap,
                      const SkewerTint* tint = nullptr, double alpha = 1);
