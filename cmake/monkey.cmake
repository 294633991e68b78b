# The monkey: a seeded random player through the real input path, checking the record's rules
# every frame. skewer-monkey runs it long; a short run is part of skewer-tests.
add_executable(skewer-monkey tests/monkey/monkey_main.cpp tests/monkey/monkey.cpp
               tests/invariants/record_invariants.cpp)
target_include_directories(skewer-monkey PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(skewer-monkey PRIVATE skewer_core)
target_sources(skewer-tests PRIVATE tests/monkey/monkey.cpp tests/invariants/record_invariants.cpp)
