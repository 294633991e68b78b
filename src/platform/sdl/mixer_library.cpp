/*
 * Fills the table of SDL_mixer calls that SdlAudio plays through, using loadOnce, whose statics
 * exist separately for each table type. Callers test one pointer for null and may then use every
 * member.
 */
#include "platform/sdl/mixer_library.h"

#include "platform/sdl/loaded_library.h"

namespace platform {

const MixerLibrary* mixerLibrary() {
    return loadOnce<MixerLibrary>(
        {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so", "SDL2_mixer.dll"},
        [](const LoadedLibrary& l, MixerLibrary& m) {
            // Each string must name the same function as its slot: bind casts whatever address it
            // finds to the slot's type, so a mismatched pair would still compile. A new member of
            // MixerLibrary needs its line here too.
            return l.bind("Mix_OpenAudio", &m.OpenAudio) &&
                   l.bind("Mix_AllocateChannels", &m.AllocateChannels) &&
                   l.bind("Mix_CloseAudio", &m.CloseAudio) &&
                   l.bind("Mix_FreeChunk", &m.FreeChunk) && l.bind("Mix_FreeMusic", &m.FreeMusic) &&
                   l.bind("Mix_GetChunk", &m.GetChunk) &&
                   l.bind("Mix_HaltChannel", &m.HaltChannel) &&
                   l.bind("Mix_HaltMusic", &m.HaltMusic) && l.bind("Mix_LoadMUS", &m.LoadMUS) &&
                   l.bind("Mix_LoadMUS_RW", &m.LoadMUS_RW) &&
                   l.bind("Mix_LoadWAV_RW", &m.LoadWAV_RW) &&
                   l.bind("Mix_PlayChannelTimed", &m.PlayChannelTimed) &&
                   l.bind("Mix_PlayMusic", &m.PlayMusic) && l.bind("Mix_Playing", &m.Playing) &&
                   l.bind("Mix_VolumeChunk", &m.VolumeChunk) &&
                   l.bind("Mix_VolumeMusic", &m.VolumeMusic);
        });
}

}  // namespace platform
