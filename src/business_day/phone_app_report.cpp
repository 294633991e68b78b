// Today's sales: the day's orders and money. At the day's end it is the report.
#include <string>

#include "business_day/phone_apps.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

constexpr platform::Color kProfitYellow{255, 214, 0};

}  // namespace

void drawPhoneReportApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    v.g.drawSprite(v.sprites.appPanel, 2, sx, sy);
    v.g.drawSprite(v.sprites.mapMarker, phoneCity(v.data), sx - 36, sy - 50);
    drawPhoneCityNameAndGauge(v, sx - 28, sy - 58);
    const sysInGameStatisticsManager* s = v.stats;
    // With no statistics, as outside a business day, the three counts read 0 and the panel is
    // still drawn whole.
    const int rows[3] = {s ? s->receivedOrderCount : 0, s ? s->completedOrderCount : 0,
                         s ? s->successfulOrderCount : 0};
    // Rows lie 16 apart, at sy - 26, sy - 10 and sy + 6.
    for (int i = 0; i < 3; ++i)
        drawPhoneFigure(v, sx + 40, sy - 26 + 16 * i, std::to_string(rows[i]), platform::kBlack);
    // The balance comes from the game data, not the day's statistics, so it keeps its real value
    // even when the rows above fall back to 0.
    drawPhoneFigure(v, sx + 40, sy + 28, std::to_string(v.data.currency), platform::kBlack);
    drawPhoneFigure(v, sx + 40, sy + 42, "+" + std::to_string(s ? s->dailyProfits : 0),
                    kProfitYellow);
}
