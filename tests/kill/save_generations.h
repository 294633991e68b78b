#pragma once

#include <string>

#include "state/data_manager.h"

// The record a saving loop writes in its k-th round. Every round changes the file's length and
// most of its values, so that a file mixed from two rounds, or cut short, can be told from any
// whole one.
inline void fillRecordFor(dataManager& d, int k) {
    d.stringName = "Kim " + std::to_string(k % 1000);
    d.gender = k % 2 ? "FEMALE" : "MALE";
    d.year = k / 84;
    d.month = 1 + k % 12;
    d.day = 1 + k % 7;
    d.position = k % 9;
    d.currency = k;
    for (int i = 0; i < 9; ++i) {
        d.foodSupply[i] = (k * (i + 7919)) % (1 + k % 100000);
        d.reputation[i] = (k % 1000) / 10.0 + i / 100.0;
        d.cityEnabled[i] = (k >> i) & 1;
        for (int day = 0; day < 5; ++day) d.weather[i][day] = (k + i + day) % 4;
    }
    d.skewerSelled = k * 3;
    d.mainQuestCurrentValue = k % 50;
    // The settings take their round from the same counter.
    d.volumeMusic = k % 6;
    d.volumeSound = (k / 6) % 6;
    d.language = (k / 36) % 2;
}
