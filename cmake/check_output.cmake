# Runs PROGRAM (behind LAUNCHER, a "|"-separated command, if given) with its standard output in
# the file ACTUAL, then checks that output against EXPECTED byte for byte, the exit code against
# EXIT_CODE, and that standard error stayed empty. With FOLD_CRLF (a Windows program, whose
# output is in text mode) every line break must be CR LF, and is compared as LF.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake")
demos_launched_command(command)

execute_process(
  COMMAND ${command}
  OUTPUT_FILE "${ACTUAL}"
  ERROR_VARIABLE error_text
  RESULT_VARIABLE code)

set(problems "")
if(NOT code STREQUAL EXIT_CODE)
  string(APPEND problems "exit code is '${code}', expected ${EXIT_CODE}\n")
endif()
if(NOT error_text STREQUAL "")
  string(APPEND problems "standard error is not empty:\n${error_text}\n")
endif()

if(FOLD_CRLF)
  # Compared as text, in which file(READ) drops the CR of every CR LF on every host: a copy of
  # EXPECTED checked out with Windows line breaks compares the same as one with LF.
  include("${CMAKE_CURRENT_LIST_DIR}/fold_crlf.cmake")
  demos_fold_crlf("${ACTUAL}" actual_text problem)
  if(problem)
    string(APPEND problems "${problem}\n")
  endif()
  file(READ "${EXPECTED}" expected_text)
  if(actual_text STREQUAL expected_text)
    set(differs FALSE)
  else()
    set(differs TRUE)
  endif()
else()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ACTUAL}" "${EXPECTED}"
                  RESULT_VARIABLE differs)
  file(READ "${ACTUAL}" actual_text)
  file(READ "${EXPECTED}" expected_text)
endif()
if(differs)
  # Line ends made visible, so a missing or extra space or newline shows.
  foreach(var actual_text expected_text)
    string(REPLACE "\r" "\\r" ${var} "${${var}}")
    string(REPLACE "\n" "\\n\n" ${var} "${${var}}")
  endforeach()
  string(APPEND problems "standard output differs from ${EXPECTED}\n"
         "--- expected ---\n${expected_text}\n--- actual ---\n${actual_text}\n")
endif()

if(problems)
  message(NOTICE "${PROGRAM}:\n${problems}")
  message(FATAL_ERROR "output check failed")
endif()
