#pragma once
#include "menus/panel.h"
