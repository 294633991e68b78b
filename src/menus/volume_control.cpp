/*
 * Turns the stored volume steps into playback gains and moves a step on request. The record is the
 * source: stepVolumeSetting writes the new step first, and the change function then reads it back
 * to set the gain.
 */
#include "menus/volume_control.h"

#include <algorithm>

#include "platform/runtime.h"
#include "state/data_manager.h"

namespace {

// Which sounds form a group is the sound manifest's business; here only the gain is set.
void applyGain(platform::SoundGroup group, int step) {
    // The cast avoids whole-number division: step 3 gives 0.6, not 0.
    platform::Runtime::current().audio().setGroupVolume(group,
                                                        static_cast<double>(step) / kVolumeSteps);
}

}  // namespace

void changeBackgroundMusicVolume() {
    if (const dataManager* data = findDataManager())
        applyGain(platform::SoundGroup::Music, data->volumeMusic);
}

void changeSoundEffectVolume() {
    if (const dataManager* data = findDataManager())
        applyGain(platform::SoundGroup::Effect, data->volumeSound);
}

int stepVolumeSetting(VolumeSetting setting, int change) {
    dataManager* data = findDataManager();
    if (!data) return 0;
    const bool music = setting == VolumeSetting::Music;
    // A reference, so the clamped step lands in the record itself.
    int& step = music ? data->volumeMusic : data->volumeSound;
    step = std::clamp(step + change, 0, kVolumeSteps);
    if (music)
        changeBackgroundMusicVolume();
    else
        changeSoundEffectVolume();
    return step;
}
