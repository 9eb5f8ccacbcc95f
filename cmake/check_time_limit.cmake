# Checks that CTest gives a test of BUILD that has no limit of its own the limit LIMIT (seconds):
# runs one such test (TEST) there as `ctest --test-dir` does (CTEST, CONFIG_ARGS) and reads the
# limit that CTest says it computed, instead of waiting for a test to outlast it.
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${CTEST}" --test-dir "${BUILD}" ${CONFIG_ARGS} -R "^${TEST}$" --verbose
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE code)
# Newer CTests say "infinite" for a test without any limit.
if(NOT output MATCHES "Test timeout computed to be: ([0-9]+|infinite)")
  message(FATAL_ERROR "ctest did not say the time limit of ${TEST} (exit code ${code}):\n${output}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL LIMIT)
  message(FATAL_ERROR "a test without a time limit of its own gets ${CMAKE_MATCH_1} s, not ${LIMIT} s")
endif()
message(STATUS "a test without a time limit of its own gets ${LIMIT} s")
