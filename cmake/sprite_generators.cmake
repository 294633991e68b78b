# The sprite generators must still write exactly the committed sprites.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME sprites_match_generators
  COMMAND ${CMAKE_SOURCE_DIR}/tests/sprites_match_generators.sh ${Python3_EXECUTABLE})
set_tests_properties(sprites_match_generators PROPERTIES TIMEOUT 120)
