#include "business_day/check_sale_still_possible.h"

#include "business_day/check_business_availiable.h"
#include "business_day/counter/gui_in_game_packing.h"
#include "business_day/counter/obj_in_game_skewer.h"
#include "platform/runtime.h"

namespace {

constexpr long long kUnitsPerSkewer = 4;

}  // namespace

int checkSaleStillPossible() {
    if (!platform::Runtime::hasCurrent()) return 0;
    const auto& rt = platform::Runtime::current();
    for (const guiInGamePacking* packing : rt.all<guiInGamePacking>())
        if (packing->animStatus != 0) return 1;
    // A tap takes the unit from the stock at once, so the units already threaded still count.
    long long units = getUsableFoodUnits();
    for (const objInGameSkewer* skewer : rt.all<objInGameSkewer>()) {
        if (skewer->foodCount() >= kUnitsPerSkewer) return 1;
        units += skewer->foodCount();
    }
    return units >= kUnitsPerSkewer ? 1 : 0;
}
