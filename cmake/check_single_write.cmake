# Runs PROGRAM (behind LAUNCHER, if given) under strace with its standard output in a file, and
# expects exactly one write to standard output: nothing flushes in the middle of a normal run.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake")
demos_launched_command(command)

execute_process(
  COMMAND "${STRACE}" -f -qq -e trace=write -o "${WORK}.strace" ${command}
  OUTPUT_FILE "${WORK}.output")
file(STRINGS "${WORK}.strace" writes REGEX "write\\(1,")
list(LENGTH writes count)
if(NOT count EQUAL 1)
  list(JOIN writes "\n" shown)
  message(FATAL_ERROR "${count} writes to standard output, expected 1:\n${shown}")
endif()
