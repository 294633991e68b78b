#pragma once

// 1 when the truck holds at least four food units of any kinds (one full skewer), else 0.
int checkBusinessAvailiable();
