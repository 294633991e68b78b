# SDL_image, SDL_ttf and SDL_mixer: headers only for the game, which loads each library itself
# when first needed (src/platform/sdl/*_library.cpp), so launching does not wait for them and
# the libraries of every format and decoder they bring.
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_MIXER REQUIRED SDL2_mixer)
set(SDL2_LOADED_INCLUDE_DIRS ${SDL2_IMAGE_INCLUDE_DIRS} ${SDL2_TTF_INCLUDE_DIRS}
    ${SDL2_MIXER_INCLUDE_DIRS})
# (The tests and tools call the libraries directly, so they link them.)
