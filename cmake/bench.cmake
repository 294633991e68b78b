# Benchmarks beyond the Google Benchmark binary: the game timed in a real window, and the raw
# SDL2 programs its figures are compared with. scripts/bench.sh runs them all.
add_executable(skewer-window-bench bench/window/window_bench.cpp)
target_link_libraries(skewer-window-bench PRIVATE skewer_core)

foreach(raw raw_idle_loop raw_first_frame)
  string(REPLACE "_" "-" raw_name ${raw})
  add_executable(${raw_name} bench/raw/${raw}.cpp)
  target_link_libraries(${raw_name} PRIVATE PkgConfig::SDL2)
endforeach()

add_executable(process-pair bench/tools/process_pair.cpp)
