// Today's sales: the day's orders and money. At the day's end it is the report.
#include <array>
#include <string>

#include "business_day/phone/phone_apps.h"
#include "business_day/phone/sys_in_game_phone_manager.h"
#include "business_day/sys_in_game_statistics_manager.h"
#include "platform/graphics.h"
#include "state/data_manager.h"

namespace {

constexpr platform::Color kProfitYellow{255, 214, 0};

// The header holds the town's badge, then its name over the reputation gauge; below it five rows
// 16 apart, each figure right-aligned at their right end: orders received, served, served well,
// the money and, on the dark last row, the day's profit.
constexpr PhoneOffset kMarker{-39, -38};
constexpr PhoneOffset kName{-26, -48};
constexpr double kFigureRight = 44;
constexpr double kFirstRowMiddle = -13;
constexpr double kRowStep = 16;

}  // namespace

void drawPhoneReportApp(const PhoneScreenView& v) {
    const double sx = v.sx, sy = v.sy;
    v.g.drawSprite(v.sprites.appPanel, kPhoneReport, sx, sy);
    v.g.drawSprite(v.sprites.mapMarker, phoneCity(v.data), sx + kMarker.x, sy + kMarker.y);
    drawPhoneCityNameAndGauge(v, sx + kName.x, sy + kName.y);
    const sysInGameStatisticsManager* s = v.stats;
    const std::array<std::string, 5> rows{
        std::to_string(s ? s->receivedOrderCount : 0),
        std::to_string(s ? s->completedOrderCount : 0),
        std::to_string(s ? s->successfulOrderCount : 0),
        std::to_string(v.data.currency),
        "+" + std::to_string(s ? s->dailyProfits : 0),
    };
    for (std::size_t i = 0; i < rows.size(); ++i)
        drawPhoneFigure(v, sx + kFigureRight,
                        sy + kFirstRowMiddle + kRowStep * static_cast<double>(i), rows[i],
                        i + 1 == rows.size() ? kProfitYellow : platform::kBlack);
}
