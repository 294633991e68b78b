# The kill test's child: a loop that saves until it is killed.
add_executable(skewer-save-loop tests/kill/save_loop_main.cpp)
target_include_directories(skewer-save-loop PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(skewer-save-loop PRIVATE skewer_core)
target_compile_definitions(skewer-tests PRIVATE SKEWER_SAVE_LOOP="$<TARGET_FILE:skewer-save-loop>")
add_dependencies(skewer-tests skewer-save-loop)
target_include_directories(skewer-tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
