#pragma once

// 1 while the day can still sell: a skewer is under way (a full stick on the board, one on a
// grill or in hand, or a sale being packed), or the usable stock together with the units already
// on the unfinished stick still makes a skewer. 0 when nothing more can be sold today.
int checkSaleStillPossible();
