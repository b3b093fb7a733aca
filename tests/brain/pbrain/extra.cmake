# The engine tests run both programs: they share the seeded command streams of the
# session tests, the mirdo runner of the run tests, the book writer of the book tests,
# and read the search benchmark's suite of positions.
target_sources(${TEST_TARGET} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/../protocol/support/command_streams.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../run/support/run_mirdo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../book/support/book_writer.cpp)
target_compile_definitions(${TEST_TARGET} PRIVATE
  SEARCH_POSITIONS="${PROJECT_SOURCE_DIR}/bench/brain_search/positions.txt")
