#pragma once

#include "platform/geometry.h"

// The cooking tint laid over each food of a skewer: pink when raw, none at gauge 5, brown
// towards the best point and black when burnt. The gauge runs from 0 to 16.
platform::Color getColorFoodMultiply(double gauge);
// Its opacity, 0 to 128/255.
double getAlphaFoodMultiply(double gauge);
