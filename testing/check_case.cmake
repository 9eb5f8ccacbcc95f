# One case of the tests of the check scripts: runs the command given after "--" (a check script
# run on a stand-in) and expects OUTCOME: "passes" (exit code 0), "skips" (exit code 0 and
# "SKIPPED: " printed) or "fails" (any other exit code). MESSAGE, where given, must be in what the
# command printed, white space aside. With LOG, the stand-in's log is removed before the run and
# must read EXPECTED_LOG after it.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/command_after_separator.cmake")
demos_command_after_separator(command)

if(DEFINED LOG)
  file(REMOVE "${LOG}")
endif()
execute_process(COMMAND ${command} OUTPUT_VARIABLE printed ERROR_VARIABLE printed
                RESULT_VARIABLE code)
message("${printed}")

set(problems "")
string(FIND "${printed}" "SKIPPED: " skip_at)
if(OUTCOME STREQUAL "passes" AND (NOT code EQUAL 0 OR NOT skip_at EQUAL -1))
  string(APPEND problems "expected it to pass; exit code '${code}'\n")
elseif(OUTCOME STREQUAL "skips" AND (NOT code EQUAL 0 OR skip_at EQUAL -1))
  string(APPEND problems "expected it to skip; exit code '${code}'\n")
elseif(OUTCOME STREQUAL "fails" AND code EQUAL 0)
  string(APPEND problems "expected it to fail; it passed\n")
elseif(NOT OUTCOME MATCHES "^(passes|skips|fails)$")
  message(FATAL_ERROR "OUTCOME is '${OUTCOME}'")
endif()
if(NOT "${MESSAGE}" STREQUAL "")
  # CMake reflows the text of an error to its own width, breaking lines where a path's length
  # happens to put them: compared with every run of white space as one space.
  string(REGEX REPLACE "[ \t\r\n]+" " " printed_flat "${printed}")
  string(REGEX REPLACE "[ \t\r\n]+" " " message_flat "${MESSAGE}")
  string(FIND "${printed_flat}" "${message_flat}" message_at)
  if(message_at EQUAL -1)
    string(APPEND problems "expected it to print '${MESSAGE}'\n")
  endif()
endif()
if(DEFINED LOG)
  file(READ "${LOG}" log)
  string(REPLACE "\n" " " log "${log}")
  string(STRIP "${log}" log)
  if(NOT log STREQUAL EXPECTED_LOG)
    string(APPEND problems "the stand-in ran with '${log}', expected '${EXPECTED_LOG}'\n")
  endif()
endif()
if(problems)
  message(FATAL_ERROR "${problems}")
endif()
