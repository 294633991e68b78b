#pragma once

#include "platform/input.h"

class dataManager;

// The record's jobs whose rules live in other subsystems. Each subsystem fills in its own entries
// when the program starts; the record calls them at fixed points, so the per-frame order never
// depends on who registered first, and the record needs to know nothing above it.
struct RecordDuties {
    // Every frame, in this order.
    void (*compactAlarmStack)(dataManager&) = nullptr;     // the notification banners
    void (*checkStateMainQuests)(dataManager&) = nullptr;  // main quests 4 to 11
    void (*refreshWeightLimit)(dataManager&) = nullptr;    // maxWeight from the storage level
    // Each key press from a hardware keyboard, while the development keys are on.
    void (*developmentKey)(dataManager&, platform::Key) = nullptr;
    // One city's weather for a day of a new game's forecast.
    int (*drawWeather)(int city) = nullptr;
    // Fills a record just made: the save and settings files, as the title screen reads them.
    void (*openRecord)(dataManager&) = nullptr;
    // Tells the player that the settings file could not be written (once, until a write works).
    void (*tellSettingsNotSaved)(dataManager&) = nullptr;
};

RecordDuties& recordDuties();
