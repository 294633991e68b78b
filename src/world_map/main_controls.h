#pragma once

#include <array>

#include "platform/geometry.h"

// The main screen's own controls: the bottom bar, the quest icons and the video icon.
enum class MainControl {
    IDCard,
    Inventory,
    Save,
    Journal,
    Setting,
    QuestMain,
    QuestSub0,
    QuestSub1,
    RewardedVideo
};

inline constexpr std::array<MainControl, 9> kMainControls{
    MainControl::IDCard,    MainControl::Inventory, MainControl::Save,
    MainControl::Journal,   MainControl::Setting,   MainControl::QuestMain,
    MainControl::QuestSub0, MainControl::QuestSub1, MainControl::RewardedVideo};

// What the main screen lays itself out against: the room's size, its rounded centre and the
// height of the banner strip.
struct MainLayout {
    double w = 160, h = 240;
    double c = 80, m = 120;
    double b = 0;
};
MainLayout getMainLayout(int bannerHeight);

// The control's touch rectangle; a touch counts only strictly inside it.
platform::Rect getMainControlRect(MainControl control, const MainLayout& layout);
