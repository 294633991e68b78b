# libFuzzer targets (SKEWER_FUZZ, clang): the save reader, the settings reader, the input-script
# reader and the name's round trip, each with its seed corpus under tests/corpus/.
if(SKEWER_FUZZ)
  foreach(target save_reader settings_reader input_script name_round_trip)
    add_executable(fuzz-${target} tests/fuzz/fuzz_${target}.cpp
                   tests/invariants/record_invariants.cpp)
    target_include_directories(fuzz-${target} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(fuzz-${target} PRIVATE skewer_core)
    target_link_options(fuzz-${target} PRIVATE -fsanitize=fuzzer)
  endforeach()
endif()
