#pragma once

#include <SDL_mixer.h>

namespace platform {

// SDL_mixer, loaded when sound is first opened rather than linked: its decoders bring some
// thirty libraries of their own, and loading them at launch cost more than the whole first
// frame. Only the calls the game makes.
struct MixerLibrary {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_GetChunk) GetChunk;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_HaltMusic) HaltMusic;
    decltype(&Mix_LoadMUS) LoadMUS;
    decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_VolumeChunk) VolumeChunk;
    decltype(&Mix_VolumeMusic) VolumeMusic;
};

// The library, loaded on the first call; null when it is missing or lacks a call.
const MixerLibrary* mixerLibrary();

}  // namespace platform
