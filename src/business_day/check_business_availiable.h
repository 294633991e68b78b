#pragma once

// Food units the business day can put on a stick: only the licensed cities' foods, since the
// boxes of the others refuse a tap. Summed wide, so a hand-edited stock cannot overflow it.
long long getUsableFoodUnits();

// 1 when the truck holds at least four usable food units (one full skewer), else 0.
int checkBusinessAvailiable();
