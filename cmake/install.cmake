# Installing the game for players: the program, its pictures and sounds, the menu entry, the
# icons and the software-centre description; and the Debian package built from the same rules.
include(GNUInstallDirs)

set(SKEWER_APP_ID "com.skewerroad.SkewerRoad")
# Where the README's screenshots are published, for software centres; a release passes the
# real address.
set(SKEWER_SCREENSHOT_BASE_URL "https://skewerroad.example/screenshots" CACHE STRING
    "Web folder that holds title.png, map.png, business-day.png and phone-report.png")

# An installed game finds its pictures and sounds beside it (../share/skewer-road/assets); the
# fonts stay where fonts-nanum puts them (checked at configure time, and by the game at start).
# A package is built with the fallback off, so it can only ever read its installed copy.
option(SKEWER_SOURCE_ASSET_FALLBACK "Let the program read the source tree's assets when none are installed beside it" ON)
set_property(SOURCE src/platform/asset_location.cpp APPEND PROPERTY COMPILE_DEFINITIONS
             SKEWER_SOURCE_ASSET_FALLBACK=$<BOOL:${SKEWER_SOURCE_ASSET_FALLBACK}>)
install(TARGETS skewer-road RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY assets/sprites assets/sounds DESTINATION ${CMAKE_INSTALL_DATADIR}/skewer-road/assets
        PATTERN "*.md" EXCLUDE)

install(FILES data/skewer-road.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${SKEWER_APP_ID}.desktop)
configure_file(data/skewer-road.metainfo.xml.in ${CMAKE_BINARY_DIR}/${SKEWER_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${SKEWER_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# Menu icons: the scalable SVG and the usual fixed sizes, rasterised by the game's SVG loader.
add_executable(render-icon tools/render_icon.cpp)
target_link_libraries(render-icon PRIVATE PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
install(FILES data/skewer-road.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${SKEWER_APP_ID}.svg)
set(SKEWER_ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}/${SKEWER_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND render-icon ${CMAKE_SOURCE_DIR}/data/skewer-road.svg ${size} ${png}
    DEPENDS render-icon ${CMAKE_SOURCE_DIR}/data/skewer-road.svg VERBATIM)
  list(APPEND SKEWER_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(skewer-icons ALL DEPENDS ${SKEWER_ICON_PNGS})

# The Debian package: `cpack -G DEB` in a release build folder.
set(CPACK_PACKAGE_NAME skewer-road)
set(CPACK_PACKAGE_VENDOR "Skewer Road")
set(CPACK_PACKAGE_CONTACT "Skewer Road <hello@skewerroad.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "food-truck game: grill skewers across nine cities")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Skewer Road is a single-player food-truck game in English and Korean. Drive an old truck\n"
  "between nine cities, buy the local food, upgrade the truck and sell skewers through a\n"
  "business day on the clock: thread the foods, grill them to the golden point, sauce and\n"
  "pack them before the customers lose patience.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${SKEWER_DEVELOPER_PAGE_URL}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY skewer-road)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The SDL2 libraries and the C++ runtime come from the program's own links; the fonts are read
# at run time, so they are named by hand.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL_image, SDL_ttf and SDL_mixer are loaded at run time, so the package names them itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-nanum, libsdl2-image-2.0-0, libsdl2-ttf-2.0-0, libsdl2-mixer-2.0-0")
set(CPACK_GENERATOR DEB)
include(CPack)
