#pragma once

class dataManager;

// Closes the gap that the oldest banner leaves at the top of the record's stack: once per frame,
// as the record's first duty, and when a banner is raised before the frame's update has run.
void compactAlarmStack(dataManager& data);

// Gives the record its banner duty.
void registerAlarmStackDuty();
