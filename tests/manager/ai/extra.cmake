# The stand-in AI program the AI seat's tests run (see helpers/scripted_ai.cpp).
add_executable(scripted_ai ${CMAKE_CURRENT_LIST_DIR}/helpers/scripted_ai.cpp)
add_dependencies(${TEST_TARGET} scripted_ai)
target_compile_definitions(${TEST_TARGET} PRIVATE SCRIPTED_AI_PATH="$<TARGET_FILE:scripted_ai>")
