# The shell's tests run the stand-in AI program of tests/manager/ai (a program that
# sleeps and leaves a detached child) and the tolvarine executable itself.
add_dependencies(${TEST_TARGET} scripted_ai tolvarine)
target_compile_definitions(${TEST_TARGET} PRIVATE SCRIPTED_AI_PATH="$<TARGET_FILE:scripted_ai>"
                           TOLVARINE_PATH="$<TARGET_FILE:tolvarine>")
# ... and the stand-in engine of tests/manager/engine in the window.
add_dependencies(${TEST_TARGET} scripted_engine)
target_compile_definitions(${TEST_TARGET} PRIVATE SCRIPTED_ENGINE_PATH="$<TARGET_FILE:scripted_engine>")
