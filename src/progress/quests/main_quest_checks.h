#pragma once

class dataManager;

// Re-evaluates the progress of main quest `questNumber` when it is the current one. The
// state-based quests 4 to 11 are checked every frame; quest 3 counts sales.
void checkMainQuestAccomplished(int questNumber);

// The record's every-frame duty: quests 4 to 11, in this order.
void checkStateMainQuests(dataManager& data);
// Gives the record that duty.
void registerMainQuestDuty();
