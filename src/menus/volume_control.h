#pragma once

// The two volume settings the player chooses, each a whole step from 0 (silent) to kVolumeSteps
// (full), played at a gain of step / kVolumeSteps.
inline constexpr int kVolumeSteps = 5;

enum class VolumeSetting { Music, Sound };

// Apply the stored steps as the playback gains of the music and the sound effects.
void changeBackgroundMusicVolume();
void changeSoundEffectVolume();

// Moves one setting by `change` steps, kept within 0 and kVolumeSteps, and applies its gains at
// once. Returns the new step; at a limit the step stays where it is.
int stepVolumeSetting(VolumeSetting setting, int change);
