// Contact sheets of the counter at 2 pixels per unit, drawn by the real order cards and skewers,
// with the measurements that say whether a player can read them at a glance.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "business_day/counter/obj_in_game_skewer.h"
#include "business_day/gui_in_game_list.h"
#include "picture_probe.h"

namespace {

constexpr int kPpu = 2;
constexpr int kFoodKinds = 9;
constexpr int kSauces = 4;
const char* const kFoodNames[kFoodKinds] = {"Meat",   "Paprika", "Sausage", "Mushroom", "Onion",
                                            "Potato", "Cheese",  "Salmon",  "Shrimp"};
const char* const kSauceNames[kSauces] = {"chilli", "teriyaki", "mustard", "herb"};
constexpr platform::Color kInk{0x2b, 0x22, 0x30};

// A room with nothing in it, so only what a sheet creates is there.
class SheetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        game.rt->registerRoom("roomContactSheet", [](platform::Runtime&) {});
        game.rt->startRoom("roomContactSheet");
    }
    HeadlessGame game;
};

// Pixels of a rectangle of view units, in a picture drawn at 2 pixels per unit.
template <class Visit>
void eachPixel(double left, double top, double right, double bottom, Visit visit) {
    for (int py = static_cast<int>(top * kPpu); py < static_cast<int>(bottom * kPpu); ++py)
        for (int px = static_cast<int>(left * kPpu); px < static_cast<int>(right * kPpu); ++px)
            visit(px, py);
}

// Order cards: a row without sauce, then one row per sauce, one column per food (the same food
// four times on the stick); the last column of the first row is a card with a bare stick.
TEST_F(SheetTest, OrderCardsShowEveryFoodUnderEverySauce) {
    constexpr double kCellW = 22, kCellH = 50;
    auto cardX = [](int column) { return column * kCellW + 2; };
    auto cardY = [](int row) { return row * kCellH + 3; };
    guiInGameList& card = game.rt->create<guiInGameList>();
    guiInGameListOutline& outline = *card.childOutline;
    const auto file =
        drawSheet(game, "order-cards", 10 * kCellW, 5 * kCellH, {0x3d, 0x31, 0x47}, [&] {
            for (int row = 0; row < 1 + kSauces; ++row)
                for (int column = 0; column < kFoodKinds + (row == 0 ? 1 : 0); ++column) {
                    const int kind = column < kFoodKinds ? column : -1;
                    card.food = {kind, kind, kind, kind};
                    card.sauce = row - 1;
                    card.x = outline.x = cardX(column);
                    card.y = outline.y = cardY(row);
                    outline.draw();
                    card.draw();
                }
        });
    const Picture sheet(file);
    ASSERT_TRUE(sheet.ok()) << file;

    // Cell-relative comparison of two cards: every card lies at whole units, so equal pictures
    // give equal pixels.
    auto pixel = [&](int column, int row, int px, int py) {
        return sheet.at(static_cast<int>(cardX(column) * kPpu) + px,
                        static_cast<int>(cardY(row) * kPpu) + py);
    };
    constexpr double kFootY = 38;
    constexpr int kChanged = 40;
    for (int kind = 0; kind < kFoodKinds; ++kind) {
        // The sauce's own pixels on this card, for telling the sauces apart.
        std::array<std::vector<bool>, kSauces> mark;
        for (int sauce = 0; sauce < kSauces; ++sauce) {
            // Each of the four foods keeps most of its own pixels under the sauce.
            for (int position = 0; position < 4; ++position) {
                const double centre = kFootY - (9 + 6 * position);
                int food = 0, covered = 0;
                // The part of the food that the one above leaves visible.
                eachPixel(0, centre - (position == 3 ? 6 : 1.5), 18, centre + 4.5,
                          [&](int px, int py) {
                              const platform::Color bare = pixel(kFoodKinds, 0, px, py);
                              const platform::Color plain = pixel(kind, 0, px, py);
                              if (colourDistance(bare, plain) <= kChanged) return;
                              ++food;
                              if (colourDistance(plain, pixel(kind, 1 + sauce, px, py)) > kChanged)
                                  ++covered;
                          });
                ASSERT_GT(food, 0);
                const double share = double(covered) / food;
                EXPECT_LE(share, 0.25) << kFoodNames[kind] << " under " << kSauceNames[sauce]
                                       << ", position " << position;
            }
            eachPixel(0, 0, 18, kFootY + 2, [&](int px, int py) {
                mark[sauce].push_back(colourDistance(pixel(kind, 0, px, py),
                                                     pixel(kind, 1 + sauce, px, py)) > kChanged);
            });
        }
        // The marks overlap little, so the sauces differ in shape and not only in colour.
        for (int a = 0; a < kSauces; ++a)
            for (int b = a + 1; b < kSauces; ++b) {
                int both = 0, either = 0;
                for (std::size_t i = 0; i < mark[a].size(); ++i) {
                    both += mark[a][i] && mark[b][i];
                    either += mark[a][i] || mark[b][i];
                }
                EXPECT_LE(double(both) / std::max(1, either), 0.5)
                    << kSauceNames[a] << " and " << kSauceNames[b] << " on " << kFoodNames[kind];
            }
    }
}

// Foods at every step of the cooking tint: one row per food, one column per gauge value, each a
// skewer of that food four times. The top piece, which nothing covers, is measured.
TEST_F(SheetTest, FoodsKeepTheirOutlineAndHighlightAtEveryCookingTint) {
    const double steps[] = {0, 2.5, 5, 8, 10, 11, 12, 14, 16};
    constexpr int kUntinted = 2;  // the tint is clear at 5
    constexpr double kCellW = 20, kCellH = 40;
    constexpr platform::Color kBackground{0x3b, 0x7d, 0xd8};
    auto footX = [](int column) { return column * kCellW + 10; };
    auto footY = [](int row) { return row * kCellH + 38; };
    objInGameSkewer& skewer = game.rt->create<objInGameSkewer>(0);
    const int columns = static_cast<int>(std::size(steps));
    const auto file =
        drawSheet(game, "cooking-tint", columns * kCellW, kFoodKinds * kCellH, kBackground, [&] {
            for (int kind = 0; kind < kFoodKinds; ++kind)
                for (int column = 0; column < columns; ++column) {
                    skewer.food = {kind, kind, kind, kind};
                    skewer.gaugeCount = steps[column];
                    skewer.x = footX(column);
                    skewer.y = footY(kind);
                    skewer.draw();
                }
        });
    const Picture sheet(file);
    ASSERT_TRUE(sheet.ok()) << file;

    for (int kind = 0; kind < kFoodKinds; ++kind) {
        // The top piece's face, from the untinted picture: its ink outline, and its body with the
        // brightest part of it as the highlight.
        auto at = [&](int column, int px, int py) {
            return sheet.at(static_cast<int>((footX(column) - 8) * kPpu) + px,
                            static_cast<int>((footY(kind) - 32) * kPpu) + py);
        };
        std::vector<std::pair<int, int>> outline, body;
        eachPixel(0, 0, 16, 9.5, [&](int px, int py) {
            const platform::Color c = at(kUntinted, px, py);
            if (colourDistance(c, kBackground) <= 30) return;
            (colourDistance(c, kInk) <= 24 ? outline : body).push_back({px, py});
        });
        ASSERT_FALSE(outline.empty());
        ASSERT_GT(body.size(), 20u);
        auto lum = [&](int column, std::pair<int, int> p) {
            return luminance(at(column, p.first, p.second));
        };
        std::sort(body.begin(), body.end(),
                  [&](auto a, auto b) { return lum(kUntinted, a) < lum(kUntinted, b); });
        const std::vector<std::pair<int, int>> highlight(
            body.end() - std::max<std::size_t>(3, body.size() / 20), body.end());
        auto lift = [&](int column) {
            // How far the highlight stands above the middle of the body.
            std::vector<double> all;
            for (auto p : body) all.push_back(lum(column, p));
            std::nth_element(all.begin(), all.begin() + all.size() / 2, all.end());
            double shine = 0;
            for (auto p : highlight) shine += lum(column, p);
            return shine / highlight.size() - all[all.size() / 2];
        };
        const double untintedLift = lift(kUntinted);
        for (int column = 0; column < columns; ++column) {
            double lightest = 0;
            for (auto p : outline)
                lightest = std::max(lightest, lum(column, p) - lum(kUntinted, p));
            EXPECT_LE(lightest, 20)
                << kFoodNames[kind] << " loses its outline at " << steps[column];
            EXPECT_GE(lift(column), 0.6 * untintedLift)
                << kFoodNames[kind] << " loses its highlight at " << steps[column];
        }
    }
}

// The grill gauge with the bar at and around the best zone, which is above 10 and up to 12 of 16.
TEST_F(SheetTest, TheGaugeShowsItsBestZoneAndTheBarOverIt) {
    const double steps[] = {0, 8, 9, 10, 10.5, 11, 11.5, 12, 13, 14, 16};
    constexpr double kCellW = 20, kCellH = 50;
    constexpr double kBestFrom = 10, kBestTo = 12;
    auto footX = [](int column) { return column * kCellW + 10; };
    constexpr double kFootY = 47;
    objInGameSkewer& skewer = game.rt->create<objInGameSkewer>(0);
    skewer.food = {0, 1, 2, 3};
    skewer.skewerState = "GRILL0";
    const int columns = static_cast<int>(std::size(steps));
    const auto file =
        drawSheet(game, "grill-gauge", columns * kCellW, kCellH, {0x6b, 0x3e, 0x26}, [&] {
            for (int column = 0; column < columns; ++column) {
                skewer.gaugeCount = steps[column];
                skewer.x = footX(column);
                skewer.y = kFootY;
                skewer.draw();
            }
        });
    const Picture sheet(file);
    ASSERT_TRUE(sheet.ok()) << file;

    // The track runs from g = 0 at x - 8 to g = 16, 4 units high from y - 44.
    const double trackTop = kFootY - 44;
    auto px = [&](int column, double g) {
        return static_cast<int>((footX(column) - 8 + g) * kPpu);
    };
    const int middleRow = static_cast<int>((trackTop + 2) * kPpu);
    auto colourAt = [&](int column, double g, int row) { return sheet.at(px(column, g), row); };

    // With the bar empty: bright exactly over the best range, and only there on the track.
    constexpr double kBright = 170;
    double zone = 0, rest = 0;
    int zoneN = 0, restN = 0;
    platform::Color zoneColour{}, goodColour = colourAt(0, 9.5, middleRow);
    for (int x = px(0, 0); x < px(0, 16); ++x) {
        const double g = (x + 0.5) / kPpu - (footX(0) - 8);
        const double l = luminance(sheet.at(x, middleRow));
        const bool best = g > kBestFrom && g < kBestTo;
        EXPECT_EQ(l >= kBright, best) << "brightness " << l << " at g = " << g;
        (best ? zone : rest) += l;
        ++(best ? zoneN : restN);
        if (best) zoneColour = sheet.at(x, middleRow);
    }
    zone /= zoneN;
    rest /= restN;
    EXPECT_GE(zone - rest, 100) << "the best zone does not stand out";
    EXPECT_GE(colourDistance(zoneColour, goodColour), 60) << "best and good look alike";

    // The bar's end stays visible inside the zone, and the zone's edges stay visible once the bar
    // has passed it, just outside the track.
    const int withBar = 5;  // g = 11
    EXPECT_GE(
        colourDistance(colourAt(withBar, 10.5, middleRow), colourAt(withBar, 11.5, middleRow)), 80);
    const int full = columns - 1;
    for (int row :
         {static_cast<int>((trackTop - 1) * kPpu), static_cast<int>((trackTop + 5) * kPpu)})
        for (double g : {10.5, 11.5})
            EXPECT_GE(luminance(colourAt(full, g, row)), 170)
                << "the zone is lost under a full bar";
}

}  // namespace
