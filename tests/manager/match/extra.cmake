# The command tests run the real tolvarine-match.
add_dependencies(${TEST_TARGET} tolvarine-match)
target_compile_definitions(${TEST_TARGET} PRIVATE
  TOLVARINE_MATCH_PATH="$<TARGET_FILE:tolvarine-match>")
