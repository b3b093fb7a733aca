# The stand-in engine the engine seat's tests run (see helpers/scripted_engine.cpp).
add_executable(scripted_engine ${CMAKE_CURRENT_LIST_DIR}/helpers/scripted_engine.cpp)
add_dependencies(${TEST_TARGET} scripted_engine)
target_compile_definitions(${TEST_TARGET} PRIVATE
  SCRIPTED_ENGINE_PATH="$<TARGET_FILE:scripted_engine>")
