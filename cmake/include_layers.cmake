# No source file may include a layer above its own (the table is in tests/include_layers.py).
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME include_layers
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/include_layers.py ${CMAKE_SOURCE_DIR}/src)
# The check itself must catch an upward include and SDL outside the platform.
add_test(NAME include_layers_catch_faults
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/include_layers.py
          ${CMAKE_SOURCE_DIR}/tests/include_layers_fixture)
set_tests_properties(include_layers_catch_faults PROPERTIES PASS_REGULAR_EXPRESSION
  "menus/panel.cpp:2 includes <SDL.h>[^\n]*\nplatform/graphics.h:2 \\(layer platform\\) includes menus/panel.h")
