# What can be checked on this machine of the Android build (docs/ANDROID.md): the whole game as
# one shared library, libmain.so, whose SDL_main SDL's Java activity calls; compiled by clang, the
# NDK's compiler, with the NDK's default hardening flags, and linked with no symbol left
# undefined. Built only when asked: cmake -DSKEWER_ANDROID_CHECK=ON, target main.
# SKEWER_ANDROID_LIBCXX compiles and links it against libc++, the NDK's C++ library, instead.
option(SKEWER_ANDROID_CHECK "Build libmain.so the way SDL2's Android project builds the game" OFF)
option(SKEWER_ANDROID_LIBCXX "Compile that libmain.so against libc++ as the NDK does" OFF)
if(SKEWER_ANDROID_CHECK)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "SKEWER_ANDROID_CHECK needs clang, the NDK's compiler")
  endif()
  # SDL_main.h renames main to SDL_main with C linkage, as on Android; on this machine it must
  # be told that the platform needs it.
  file(WRITE ${CMAKE_BINARY_DIR}/android_main.cpp
       "#define SDL_MAIN_NEEDED\n#include <SDL_main.h>\n#include \"${CMAKE_SOURCE_DIR}/src/main.cpp\"\n")
  add_library(main SHARED EXCLUDE_FROM_ALL ${SKEWER_SOURCES} ${CMAKE_BINARY_DIR}/android_main.cpp)
  target_include_directories(main PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_include_directories(main SYSTEM PRIVATE ${SIMPLEINI_INCLUDE} ${SDL2_LOADED_INCLUDE_DIRS})
  target_compile_definitions(main PRIVATE
    $<TARGET_PROPERTY:skewer_core,INTERFACE_COMPILE_DEFINITIONS>)
  set(android_flags -fPIC -ffunction-sections -fdata-sections
      -fstack-protector-strong -D_FORTIFY_SOURCE=2 -Wformat -Werror=format-security)
  target_compile_options(main PRIVATE ${android_flags})
  if(SKEWER_ANDROID_LIBCXX)
    target_compile_options(main PRIVATE -stdlib=libc++)
    target_link_options(main PRIVATE -stdlib=libc++)
  endif()
  target_link_options(main PRIVATE -Wl,--no-undefined -Wl,-z,defs
                      -Wl,-z,noexecstack -Wl,-z,relro -Wl,-z,now -Wl,--gc-sections)
  target_link_libraries(main PRIVATE PkgConfig::SDL2 ${CMAKE_DL_LIBS})
endif()
