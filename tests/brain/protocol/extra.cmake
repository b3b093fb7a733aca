# The session tests write book files with the book tests' writer and use the engine
# tests' temporary folders.
target_sources(${TEST_TARGET} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../book/support/book_writer.cpp)
