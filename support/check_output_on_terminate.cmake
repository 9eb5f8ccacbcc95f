# Runs PROGRAM (program_output_check, behind EMULATOR if given) with ARGUMENT and expects the mark
# it wrote before its uncaught exception on standard output and an abnormal end: with the run
# time's report of the exception on standard error where UNCAUGHT_NAMED is on, and otherwise
# (MSVC's run time) nothing there and exit code 3.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/launched_command.cmake")
demos_launched_command(command)

execute_process(
  COMMAND ${command} ${ARGUMENT}
  OUTPUT_VARIABLE output
  ERROR_VARIABLE error_text
  RESULT_VARIABLE code)
if(NOT output STREQUAL "written before the throw")
  message(FATAL_ERROR "standard output is '${output}', expected the mark written before the throw")
endif()
if(code STREQUAL "0")
  message(FATAL_ERROR "the run ended normally")
endif()
if(UNCAUGHT_NAMED AND NOT error_text MATCHES "runtime_error")
  message(FATAL_ERROR "no report of the uncaught exception on standard error: '${error_text}'")
endif()
if(NOT UNCAUGHT_NAMED AND (NOT code STREQUAL "3" OR NOT error_text STREQUAL ""))
  message(FATAL_ERROR "the run did not end through abort, quietly: exit code '${code}', "
                      "standard error '${error_text}'")
endif()
