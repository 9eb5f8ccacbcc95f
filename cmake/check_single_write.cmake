# Runs PROGRAM (behind LAUNCHER, if given) under strace with its standard output in a file, then in
# a pipe, and expects exactly one write to standard output each time (nothing flushes in the middle
# of a normal run) and the exit code EXIT_CODE. Where tracing is forbidden (some containers), says
# "SKIPPED: ".
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake")
demos_launched_command(command)

set(trace "${WORK}.strace")
# Once with standard output in a file and once in a pipe: the C library buffers both fully.
foreach(destination IN ITEMS file pipe)
  # A trace left by an earlier run must never stand in for this one.
  file(REMOVE "${trace}")
  if(destination STREQUAL "file")
    set(output_option OUTPUT_FILE "${WORK}.output")
  else()
    set(output_option OUTPUT_VARIABLE output)
  endif()
  execute_process(
    COMMAND "${STRACE}" -f -qq -e trace=write -o "${trace}" ${command}
    ${output_option}
    ERROR_VARIABLE error_text
    RESULT_VARIABLE code)
  if(error_text MATCHES "[Pp][Tt][Rr][Aa][Cc][Ee][^\n]*Operation not permitted")
    message(NOTICE "SKIPPED: tracing is not permitted here:\n${error_text}")
    return()
  endif()
  # strace ends with the exit code of the program it traced.
  if(NOT code STREQUAL EXIT_CODE OR NOT EXISTS "${trace}")
    message(FATAL_ERROR "the traced run failed: exit code '${code}', expected ${EXIT_CODE}; "
                        "standard error '${error_text}'")
  endif()
  file(STRINGS "${trace}" writes REGEX "write\\(1,")
  list(LENGTH writes count)
  if(NOT count EQUAL 1)
    list(JOIN writes "\n" shown)
    message(FATAL_ERROR "standard output in a ${destination}: ${count} writes, expected 1:\n${shown}")
  endif()
endforeach()
