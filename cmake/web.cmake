# The browser build, configured with emcmake (scripts/web_build.sh). It uses none of SDL: the
# page draws, plays sound and stores files through the web back end in src/platform/web.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/web)

file(GLOB_RECURSE WEB_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER WEB_SOURCES EXCLUDE REGEX "/src/main\\.cpp$|/platform/sdl/")
# Whatever includes SDL belongs to the desktop; the web back end has its own storage, asset
# folder and host in their place.
foreach(source ${WEB_SOURCES})
  file(STRINGS ${source} uses_sdl REGEX "^#include <SDL")
  if(uses_sdl)
    list(REMOVE_ITEM WEB_SOURCES ${source})
  endif()
endforeach()

# Debian's INI header, compiled in for the browser (the desktop links Debian's library).
find_file(SKEWER_SIMPLEINI_HEADER SimpleIni.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
configure_file(${SKEWER_SIMPLEINI_HEADER} ${CMAKE_BINARY_DIR}/simpleini/SimpleIni.h COPYONLY)

add_executable(skewer-road ${WEB_SOURCES})
set_target_properties(skewer-road PROPERTIES SUFFIX ".js")
target_include_directories(skewer-road PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_include_directories(skewer-road SYSTEM PRIVATE ${CMAKE_BINARY_DIR}/simpleini)
target_compile_definitions(skewer-road PRIVATE
  SI_NO_CONVERSION
  SKEWER_ASSET_DIR="/assets"
  SKEWER_FONT_DIR="/assets/fonts"
  SKEWER_DEV_KEYS_DEFAULT=$<BOOL:${SKEWER_DEV_KEYS_DEFAULT}>
  SKEWER_DEVELOPER_PAGE=$<BOOL:${SKEWER_DEVELOPER_PAGE}>
  SKEWER_DEVELOPER_PAGE_URL="${SKEWER_DEVELOPER_PAGE_URL}"
  SKEWER_AD_BANNER_APP_ID="${SKEWER_AD_BANNER_APP_ID}"
  SKEWER_AD_BANNER_UNIT_ID="${SKEWER_AD_BANNER_UNIT_ID}"
  SKEWER_AD_TEST_DEVICE_ID="${SKEWER_AD_TEST_DEVICE_ID}"
  SKEWER_AD_VIDEO_GAME_ID="${SKEWER_AD_VIDEO_GAME_ID}")
target_compile_options(skewer-road PRIVATE -Wall -Wextra -Wpedantic -Werror
  -Wno-missing-field-initializers -fexceptions)

set(WEB_EXPORTS _main,_malloc,_free,_skw_frame,_skw_touch,_skw_key,_skw_text,_skw_state)
target_link_options(skewer-road PRIVATE
  -fexceptions
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=${WEB_EXPORTS}
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,addRunDependency,removeRunDependency
  "SHELL:--js-library ${WEB_DIR}/library_skewer.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sprites@/assets/sprites"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/sounds@/assets/sounds"
  "SHELL:--exclude-file *.md")
set_property(TARGET skewer-road APPEND PROPERTY LINK_DEPENDS ${WEB_DIR}/library_skewer.js)
