#pragma once

class sysInGame;

// Gives every object that stands still while the phone or the quest offer is up its handles
// to the two.
void wireBusinessScene(sysInGame& controller);
