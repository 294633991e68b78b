/*
 * Works out where the main screen's touch controls lie for a given room size and banner height. A
 * fixed table holds each rectangle as offsets from a named edge or the centre, and the lookup adds
 * the layout's current value for that edge. No finished position is stored, so the controls follow
 * a resized room or banner strip as soon as a new layout is passed in.
 */
#include "world_map/main_controls.h"

#include "platform/runtime.h"
#include "world_map/map_geometry.h"

namespace {

// What a rectangle's coordinates are measured from.
enum class From { Left, Centre, Right, Banner, Bottom };

struct ControlSpan {
    MainControl control;
    From xFrom;
    double left, right;
    From yFrom;
    double top, bottom;
};

// Neighbours in the bottom bar share an edge. In a room 160 wide and 240 high, Save spans x 64 to
// 96 and Journal starts at 96; touches count only strictly inside, so x = 96 hits neither.
constexpr std::array<ControlSpan, 9> kSpans{{
    {MainControl::IDCard, From::Centre, -80, -48, From::Bottom, -28, 0},
    {MainControl::Inventory, From::Centre, -48, -16, From::Bottom, -28, 0},
    // The save button stands taller than the other four.
    {MainControl::Save, From::Centre, -16, 16, From::Bottom, -32, 0},
    {MainControl::Journal, From::Centre, 16, 48, From::Bottom, -28, 0},
    {MainControl::Setting, From::Centre, 48, 80, From::Bottom, -28, 0},
    {MainControl::QuestMain, From::Left, 2, 20, From::Banner, 9, 27},
    {MainControl::QuestSub0, From::Left, 2, 20, From::Banner, 33, 51},
    {MainControl::QuestSub1, From::Left, 2, 20, From::Banner, 53, 71},
    {MainControl::RewardedVideo, From::Right, -20, -2, From::Banner, 9, 27},
}};

double base(From from, const MainLayout& l) {
    switch (from) {
        case From::Left:
            return 0;
        case From::Centre:
            return l.c;
        case From::Right:
            return l.w;
        case From::Banner:
            return l.b;
        case From::Bottom:
            return l.h;
    }
    return 0;
}

}  // namespace

MainLayout getMainLayout(int bannerHeight) {
    auto& rt = platform::Runtime::current();
    const MapPoint centre = getMapCentre();
    return {rt.roomWidth(), rt.roomHeight(), centre.x, centre.y, static_cast<double>(bannerHeight)};
}

platform::Rect getMainControlRect(MainControl control, const MainLayout& layout) {
    for (const ControlSpan& s : kSpans) {
        if (s.control != control) continue;
        const double x0 = base(s.xFrom, layout), y0 = base(s.yFrom, layout);
        return {x0 + s.left, y0 + s.top, x0 + s.right, y0 + s.bottom};
    }
    return {};
}
