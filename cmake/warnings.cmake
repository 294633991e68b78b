# One warning set for every build type and both compilers. Warnings stop the build only where
# developers and CI ask for it (scripts/build.sh, the CI scripts, the "dev" preset), so a
# player's plain release build on a newer compiler is not refused over a new warning.
option(SKEWER_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)

add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)

# GCC 12 reports -Wrestrict inside libstdc++ for a plain `"-" + std::to_string(n)` once it is
# inlined at -O2 and above (GCC bug 105329); the warning names no fault of ours.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()

if(SKEWER_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()
