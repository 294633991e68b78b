#include "platform/sdl/mixer_library.h"

#include <SDL.h>

#include <initializer_list>

namespace platform {

namespace {

template <typename F>
bool find(void* library, const char* name, F* slot) {
    *slot = reinterpret_cast<F>(SDL_LoadFunction(library, name));
    return *slot != nullptr;
}

const MixerLibrary* load() {
    void* library = nullptr;
    for (const char* name : {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "SDL2_mixer.dll"})
        if ((library = SDL_LoadObject(name))) break;
    if (!library) return nullptr;
    static MixerLibrary m;
    const bool all =
        find(library, "Mix_OpenAudio", &m.OpenAudio) &&
        find(library, "Mix_AllocateChannels", &m.AllocateChannels) &&
        find(library, "Mix_CloseAudio", &m.CloseAudio) &&
        find(library, "Mix_FreeChunk", &m.FreeChunk) &&
        find(library, "Mix_FreeMusic", &m.FreeMusic) &&
        find(library, "Mix_GetChunk", &m.GetChunk) &&
        find(library, "Mix_HaltChannel", &m.HaltChannel) &&
        find(library, "Mix_HaltMusic", &m.HaltMusic) && find(library, "Mix_LoadMUS", &m.LoadMUS) &&
        find(library, "Mix_LoadMUS_RW", &m.LoadMUS_RW) &&
        find(library, "Mix_LoadWAV_RW", &m.LoadWAV_RW) &&
        find(library, "Mix_PlayChannelTimed", &m.PlayChannelTimed) &&
        find(library, "Mix_PlayMusic", &m.PlayMusic) && find(library, "Mix_Playing", &m.Playing) &&
        find(library, "Mix_VolumeChunk", &m.VolumeChunk) &&
        find(library, "Mix_VolumeMusic", &m.VolumeMusic);
    return all ? &m : nullptr;
}

}  // namespace

const MixerLibrary* mixerLibrary() {
    static const MixerLibrary* loaded = load();
    return loaded;
}

}  // namespace platform
