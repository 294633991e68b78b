/*
 * Turns one hardware key press into a direct change of the game-state record. The tests run in
 * order and each handled group returns, so a digit never reaches the arrow handling once a room
 * has claimed it. The handler is installed as a function pointer among the record's duties.
 */
#include "front_end/development_keys.h"

#include <algorithm>

#include "front_end/room_names.h"
#include "front_end/screen_setup.h"
#include "platform/runtime.h"
#include "state/data_manager.h"
#include "state/record_duties.h"

void serveDevelopmentKey(dataManager& data, platform::Key key) {
    const std::string& room = data.runtime().roomName();
    const bool inGame = room == kRoomInGame;
    if (key == platform::Key::Enter) {
        // Wraps from 3 back to 0, so the preset lookup stays in range.
        data.windowStatus = (data.windowStatus + 1) % 4;
        applyScreenPreset(enterKeyPresetFor(data.windowStatus));
        return;
    }
    const int digit = platform::digitOf(key);
    if (digit >= 0 && digit <= 8 && (inGame || room == kRoomMain)) {
        data.cityEnabled[digit] = data.cityEnabled[digit] ? 0 : 1;
        return;
    }
    if (digit >= 1 && digit <= 9 && room == kRoomIntro) {
        data.position = digit - 1;
        return;
    }
    if (!inGame) return;
    // Holds a level within 0 to 4; pressing on at either end changes nothing.
    auto bump = [](int& level, int by) { level = std::clamp(level + by, 0, 4); };
    if (key == platform::Key::Right) bump(data.upgradeState[kUpgradeGrill], 1);
    if (key == platform::Key::Left) bump(data.upgradeState[kUpgradeGrill], -1);
    if (key == platform::Key::Up) bump(data.upgradeState[kUpgradeCounter], 1);
    if (key == platform::Key::Down) bump(data.upgradeState[kUpgradeCounter], -1);
}

void registerDevelopmentKeysDuty() {
    recordDuties().developmentKey = serveDevelopmentKey;
}
