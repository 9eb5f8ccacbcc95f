# Runs the command given after "--" (a GoogleTest binary, behind the build's emulator if it has
# one) and passes its output and exit code on, but fails a run in which a test skipped itself:
# once GoogleTest's "[  SKIPPED ]" is in the output CTest reports the test skipped whatever else
# it is told, and a CI build expects no skip there. The listing of the tests passes through as is.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/command_after_separator.cmake")
demos_command_after_separator(command)
if("--gtest_list_tests" IN_LIST command)
  execute_process(COMMAND ${command} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "listing the tests failed: ${code}")
  endif()
  return()
endif()

execute_process(COMMAND ${command} OUTPUT_VARIABLE output ERROR_VARIABLE output
                RESULT_VARIABLE code)
string(REPLACE "[  SKIPPED ]" "[  SKIPPED! ]" shown "${output}")
string(RANDOM LENGTH 12 name)
set(file "${CMAKE_CURRENT_BINARY_DIR}/fail_on_skip_${name}.txt")
file(WRITE "${file}" "${shown}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E cat "${file}")
file(REMOVE "${file}")
if(NOT shown STREQUAL output)
  message(FATAL_ERROR "a test skipped itself (marked SKIPPED! above), and this build expects no "
                      "skip of it: install what it needs, or register it with EXPECTED_SKIP")
endif()
if(NOT code EQUAL 0)
  message(FATAL_ERROR "exit code ${code}")
endif()
