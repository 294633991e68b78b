#pragma once

// Apply the stored volume steps (0 to 5) as playback gains of step / 5.
void changeBackgroundMusicVolume();
void changeSoundEffectVolume();
