# The search tests share the position pictures of the threat tests, count
# allocations like the engine tests and run the real mirdo like the run tests.
target_sources(${TEST_TARGET} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../threats/support/position.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../engine/support/alloc_counter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../run/support/run_mirdo.cpp)
