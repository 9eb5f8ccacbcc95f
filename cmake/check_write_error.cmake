# Runs PROGRAM (behind EMULATOR, if given) with its standard output on /dev/full, where every
# write fails, and expects exit code 1 and one line on standard error:
# "NAME: write error: No space left on device". Wine's C run time reports the failed write without
# its reason, so there the line may end after "write error".
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake")
demos_launched_command(command)

execute_process(
  COMMAND ${command}
  OUTPUT_FILE /dev/full
  ERROR_VARIABLE error_text
  RESULT_VARIABLE code)
string(REPLACE "\r\n" "\n" error_text "${error_text}")
set(expected "${NAME}: write error: No space left on device\n")
set(accepted "${expected}")
if(NOT "${EMULATOR}" STREQUAL "")
  list(APPEND accepted "${NAME}: write error\n")
endif()
if(NOT code STREQUAL "1" OR NOT error_text IN_LIST accepted)
  message(FATAL_ERROR "exit code '${code}', standard error '${error_text}'; "
                      "expected exit code 1 and '${expected}'")
endif()
