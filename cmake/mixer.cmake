# SDL_mixer's headers only: the game loads the library itself when it opens sound
# (src/platform/sdl/mixer_library.cpp), so launching does not wait for its decoders' libraries.
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
# (The tests ask the mixer directly what is playing, so they link it.)
