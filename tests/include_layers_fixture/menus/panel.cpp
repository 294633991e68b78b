#include "menus/panel.h"
#include <SDL.h>
