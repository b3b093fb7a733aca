# The study's tests run the engine tests' scripted engine as an analysis engine (and
# the real pbrain-mirdo).
add_dependencies(${TEST_TARGET} scripted_engine)
target_compile_definitions(${TEST_TARGET} PRIVATE SCRIPTED_ENGINE_PATH="$<TARGET_FILE:scripted_engine>")
