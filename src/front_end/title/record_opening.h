#pragma once

class dataManager;

// Fills a record just made, as the title screen does: the save file, then the settings (on the
// very first run the system's language, written down), and tells the player when the save had
// damaged values that were set to safe ones.
void openRecord(dataManager& data);

// Lets the record be opened this way wherever it is first asked for.
void registerRecordOpening();
