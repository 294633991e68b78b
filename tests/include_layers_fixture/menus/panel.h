#pragma once
#include "platform/graphics.h"
