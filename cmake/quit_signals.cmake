# The game ends cleanly on SIGTERM and SIGINT, headless and in a window.
add_test(NAME quit_signals_end_to_end
         COMMAND ${CMAKE_SOURCE_DIR}/tests/quit_signals_e2e.sh $<TARGET_FILE:skewer-road>)
set_tests_properties(quit_signals_end_to_end PROPERTIES TIMEOUT 120)
