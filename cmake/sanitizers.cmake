# AddressSanitizer and UBSan over the whole build, for CI's second build (build-asan). With
# SKEWER_FUZZ the code is also instrumented for libFuzzer's coverage, so the same build holds
# the fuzz targets; that needs clang.
option(SKEWER_SANITIZE "Build everything with AddressSanitizer and UBSan" OFF)
option(SKEWER_FUZZ "Also build the libFuzzer targets (clang; turns on SKEWER_SANITIZE)" OFF)
if(SKEWER_FUZZ)
  set(SKEWER_SANITIZE ON)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "SKEWER_FUZZ needs clang (libFuzzer): configure with CXX=clang++")
  endif()
endif()
if(SKEWER_SANITIZE)
  # Any finding stops the program with a failure, so a test or a fuzz run cannot pass over it.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
  if(SKEWER_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
  endif()
endif()
