#pragma once

#include <string_view>

#include "platform/instance.h"

// What every notification banner holds, and what the game-state record's stack compaction moves.
// Banners outlive a room change: each one runs its fixed life to the end and takes itself off
// the stack, so the count stays right whatever room the player moves to; on the way it moves
// to the same row of the new room.
class globalAlarmParents : public platform::Instance {
  public:
    globalAlarmParents();

    double baseAlpha = 0;
    double baseAlphaLimit = 20;
    // The row the banner belongs to; it moves up by one row when the banner above leaves.
    double targetY = 0;

  protected:
    // Keeps the banner at its row when the room has changed under it.
    void followRoom();
    // One step up towards the row, or onto it.
    void moveTowardsRow();
    // Takes the banner off the stack and ends it.
    void leaveAlarmStack();

  private:
    double roomLift_ = 0;
};

// How far the rows of a room stand above those of the main screen: 28 in the business day.
double getAlarmRowLift(std::string_view room);
// The row of a banner raised with `alarmCount` banners already on the stack, in that room.
double getAlarmRow(int alarmCount, std::string_view room);
