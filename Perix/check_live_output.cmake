# Runs PROGRAM (Perix) on the real clock, its standard output in the file ACTUAL, and checks the
# shape of its whole output, its exit code against EXIT_CODE, an empty standard error, and that
# its time stamp lies between the times read before and after the run. The program runs in UTC, so
# that the times compare as text without a daylight saving hour that repeats; that the stamp is
# local time and not UTC is held by the tests under a stopped clock.
# EMULATOR runs it (the Windows build under Wine, say); with FOLD_CRLF every line break must be
# CR LF, and is checked as LF.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/launched_command.cmake")

# string(TIMESTAMP) gives SOURCE_DATE_EPOCH instead of the time when that is set (package builds).
unset(ENV{SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC0)
string(TIMESTAMP before "%Y-%m-%d %H:%M:%S" UTC)
demos_run_launched(OUTPUT_FILE "${ACTUAL}")
string(TIMESTAMP after "%Y-%m-%d %H:%M:%S" UTC)

if(NOT code STREQUAL EXIT_CODE)
  message(FATAL_ERROR "exit code is '${code}', expected ${EXIT_CODE}")
endif()
if(NOT error_text STREQUAL "")
  message(FATAL_ERROR "standard error is not empty:\n${error_text}")
endif()

if(FOLD_CRLF)
  include("${CMAKE_CURRENT_LIST_DIR}/../cmake/fold_crlf.cmake")
  demos_fold_crlf("${ACTUAL}" output problem)
  if(problem)
    message(FATAL_ERROR "${problem}")
  endif()
else()
  file(READ "${ACTUAL}" output)
endif()

set(d "[0-9]")
string(CONCAT shape
  "^\n  Perix - Logger behaves like a string\n ======================================\n"
  "\n  (${d}${d})/(${d}${d})/(${d}${d}${d}${d}) (${d}${d}):(${d}${d}):(${d}${d}) This is a message\n"
  "  logger message size = 37 bytes\n\n$")
if(NOT output MATCHES "${shape}")
  message(FATAL_ERROR "output is not of the expected shape:\n${output}")
endif()
set(stamp "${CMAKE_MATCH_3}-${CMAKE_MATCH_1}-${CMAKE_MATCH_2} ${CMAKE_MATCH_4}:${CMAKE_MATCH_5}:${CMAKE_MATCH_6}")
if(stamp STRLESS before OR stamp STRGREATER after)
  message(FATAL_ERROR "time stamp ${stamp} is not between ${before} and ${after}")
endif()
