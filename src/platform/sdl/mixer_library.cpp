#include "platform/sdl/mixer_library.h"

#include "platform/sdl/loaded_library.h"

namespace platform {

namespace {

const MixerLibrary* load() {
    const LoadedLibrary library{"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "SDL2_mixer.dll"};
    static MixerLibrary m;
    const bool all =
        library.bind("Mix_OpenAudio", &m.OpenAudio) &&
        library.bind("Mix_AllocateChannels", &m.AllocateChannels) &&
        library.bind("Mix_CloseAudio", &m.CloseAudio) &&
        library.bind("Mix_FreeChunk", &m.FreeChunk) &&
        library.bind("Mix_FreeMusic", &m.FreeMusic) && library.bind("Mix_GetChunk", &m.GetChunk) &&
        library.bind("Mix_HaltChannel", &m.HaltChannel) &&
        library.bind("Mix_HaltMusic", &m.HaltMusic) && library.bind("Mix_LoadMUS", &m.LoadMUS) &&
        library.bind("Mix_LoadMUS_RW", &m.LoadMUS_RW) &&
        library.bind("Mix_LoadWAV_RW", &m.LoadWAV_RW) &&
        library.bind("Mix_PlayChannelTimed", &m.PlayChannelTimed) &&
        library.bind("Mix_PlayMusic", &m.PlayMusic) && library.bind("Mix_Playing", &m.Playing) &&
        library.bind("Mix_VolumeChunk", &m.VolumeChunk) &&
        library.bind("Mix_VolumeMusic", &m.VolumeMusic);
    return all ? &m : nullptr;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* loaded = load();
    return loaded;
}

}  // namespace platform
