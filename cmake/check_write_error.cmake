# Runs PROGRAM with its standard output on /dev/full, where every write fails, and expects exit
# code 1 and one line on standard error: "NAME: write error: No space left on device".
cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND "${PROGRAM}"
  OUTPUT_FILE /dev/full
  ERROR_VARIABLE error_text
  RESULT_VARIABLE code)
set(expected "${NAME}: write error: No space left on device\n")
if(NOT code STREQUAL "1" OR NOT error_text STREQUAL expected)
  message(FATAL_ERROR "exit code '${code}', standard error '${error_text}'; "
                      "expected exit code 1 and '${expected}'")
endif()
