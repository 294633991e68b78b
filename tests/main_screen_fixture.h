#pragma once

#include <algorithm>
#include <string>

#include "headless_fixture.h"
#include "state/data_manager.h"
#include "world_map/map_geometry.h"
#include "world_map/player_main.h"
#include "world_map/sys_main.h"

// The world map running headless on a fresh record.
class MainScreenGame {
  public:
    MainScreenGame() : data(ensureDataManager()) {}

    // Opens the map and, unless asked not to, waits until it has faded in and takes touches.
    void open(bool fadedIn = true) {
        game.rt->startRoom("roomMain");
        game.run(1);
        if (fadedIn) game.runUntilInputTaken();
        audio().clearHistory();
    }
    sysMain& system() { return *game.rt->find<sysMain>(); }
    playerMain& truck() { return *system().childPlayer; }
    platform::Audio& audio() { return game.host->audio(); }
    bool heard(const std::string& sound) {
        const auto& h = audio().history();
        return std::find(h.begin(), h.end(), sound) != h.end();
    }
    MapPoint cityPoint(int city) { return cityPointAround(city, getMapCentre()); }
    void tapCity(int city) {
        const MapPoint p = cityPoint(city);
        game.tap(p.x, p.y);
    }
    void backKey() { game.frame(HeadlessGame::key(platform::Key::Back)); }

    HeadlessGame game;
    dataManager& data;
};
