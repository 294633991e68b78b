#include "menus/volume_control.h"

#include "platform/runtime.h"
#include "state/data_manager.h"

void changeBackgroundMusicVolume() {
    if (const dataManager* data = findDataManager())
        platform::Runtime::current().audio().setGroupVolume(platform::SoundGroup::Music,
                                                            data->volumeMusic / 5.0);
}

void changeSoundEffectVolume() {
    if (const dataManager* data = findDataManager())
        platform::Runtime::current().audio().setGroupVolume(platform::SoundGroup::Effect,
                                                            data->volumeSound / 5.0);
}
