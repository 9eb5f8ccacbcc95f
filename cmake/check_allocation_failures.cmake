# Runs PROGRAM, a build whose allocations can be made to fail, once for each N = 1, 2, ... with
# DEMOS_FAIL_ALLOCATION=N, until a run reaches no failure and so must be the normal run (EXPECTED
# on standard output, EXIT_CODE, nothing on standard error). At the failure the program reports on
# standard error how many bytes it had written to standard output by then; all of them must have
# reached the output file, and they must be the start of EXPECTED. With CATCHES the program then
# reports the failure on standard output (BAD_ALLOC_TEXT, what std::bad_alloc's what() reads) and
# returns 1; without it the program ends through the uncaught std::bad_alloc and writes nothing more:
# the run time names the exception on standard error where UNCAUGHT_NAMED is on, and otherwise
# (MSVC's) writes nothing and ends with exit code 3.
# A run that is still failing at N = LIMIT (100000 unless given) fails the check, and so does a
# program that makes no allocation, unless ALLOCATES_NOTHING says that it makes none; with it, a
# program that does allocate fails.
# LINE_PER_ALLOCATION: the program writes one line after each of its allocations, so the failure
# of run N must come after exactly N - 1 lines: it is allocation N that failed, and no other.
# EMULATOR and LAUNCHER run PROGRAM (see launched_command.cmake). With FOLD_CRLF (a Windows
# program, whose output is in text mode) every line break must be CR LF.
# Output is compared as bytes in hex, because file(READ) drops the CR of a CR LF.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake")
demos_launched_command(command)

# The bytes that `text` is written as, in hex: with FOLD_CRLF every LF is written as CR LF.
function(written_as_hex var text)
  if(FOLD_CRLF)
    string(REPLACE "\n" "\r\n" text "${text}")
  endif()
  string(HEX "${text}" hex)
  set(${var} "${hex}" PARENT_SCOPE)
endfunction()

file(READ "${EXPECTED}" expected)
written_as_hex(expected_hex "${expected}")
written_as_hex(report_hex "\n  ${BAD_ALLOC_TEXT}\n\n")
set(marker_pattern "allocation failed here after (-?[0-9]+) bytes of standard output\n")
set(output "${WORK}/output.txt")
file(MAKE_DIRECTORY "${WORK}")
if(NOT DEFINED LIMIT)
  set(LIMIT 100000)
endif()

# fail(<n> <text>...): the check fails with allocation <n> failing, for the reason <text>....
function(fail n)
  string(JOIN "" why ${ARGN})
  file(READ "${output}" shown)
  message(NOTICE "with allocation ${n} failing: ${why}\nstandard output:\n${shown}")
  message(FATAL_ERROR "allocation failure check failed")
endfunction()

set(n 1)
while(TRUE)
  set(ENV{DEMOS_FAIL_ALLOCATION} ${n})
  execute_process(
    COMMAND ${command}
    OUTPUT_FILE "${output}"
    ERROR_VARIABLE error_text
    RESULT_VARIABLE code)
  string(REPLACE "\r\n" "\n" error_text "${error_text}")
  file(READ "${output}" output_hex HEX)

  if(NOT error_text MATCHES "${marker_pattern}")
    if(NOT code STREQUAL EXIT_CODE OR NOT output_hex STREQUAL expected_hex
       OR NOT error_text STREQUAL "")
      fail(${n} "no failure was reached, yet the run was not the normal one: exit code '${code}', "
                "standard error '${error_text}'")
    endif()
    break()
  endif()
  set(written_bytes ${CMAKE_MATCH_1})
  if(ALLOCATES_NOTHING)
    fail(${n} "the program is declared to allocate nothing (ALLOCATES_NOTHING), yet it allocates")
  endif()
  string(REGEX REPLACE "${marker_pattern}" "" error_text "${error_text}")
  if(written_bytes LESS 0)
    fail(${n} "the program could not tell how much it had written")
  endif()

  math(EXPR written_digits "${written_bytes} * 2")
  string(LENGTH "${output_hex}" output_digits)
  if(output_digits LESS written_digits)
    math(EXPR reached "${output_digits} / 2")
    fail(${n} "${written_bytes} bytes had been written before the failure, "
              "but only ${reached} reached standard output")
  endif()
  string(SUBSTRING "${output_hex}" 0 ${written_digits} written_hex)
  string(SUBSTRING "${output_hex}" ${written_digits} -1 after_hex)
  string(SUBSTRING "${expected_hex}" 0 ${written_digits} expected_start_hex)
  if(NOT written_hex STREQUAL expected_start_hex)
    fail(${n} "what was written before the failure is not the start of the expected output")
  endif()
  if(LINE_PER_ALLOCATION)
    string(REGEX MATCHALL "[0-9a-f][0-9a-f]" line_ends "${written_hex}")
    list(FILTER line_ends INCLUDE REGEX "^0a$")
    list(LENGTH line_ends lines)
    math(EXPR lines_before "${n} - 1")
    if(NOT lines EQUAL lines_before)
      fail(${n} "the failure came after ${lines} lines, where allocation ${n} follows "
                "${lines_before}: another allocation failed")
    endif()
  endif()

  if(CATCHES)
    if(NOT code STREQUAL "1")
      fail(${n} "exit code '${code}', expected 1")
    endif()
    if(NOT error_text STREQUAL "")
      fail(${n} "standard error is not empty: ${error_text}")
    endif()
    if(NOT after_hex STREQUAL report_hex)
      fail(${n} "what follows the failure is not the report of std::bad_alloc")
    endif()
  else()
    if(code STREQUAL "0")
      fail(${n} "the program ended normally")
    endif()
    if(UNCAUGHT_NAMED AND NOT error_text MATCHES "bad_alloc")
      fail(${n} "the run did not end through the uncaught std::bad_alloc: '${error_text}'")
    endif()
    if(NOT UNCAUGHT_NAMED AND (NOT code STREQUAL "3" OR NOT error_text STREQUAL ""))
      fail(${n} "the run did not end through abort, quietly: exit code '${code}', "
                "standard error '${error_text}'")
    endif()
    if(NOT after_hex STREQUAL "")
      fail(${n} "the program wrote on after the failure")
    endif()
  endif()

  math(EXPR n "${n} + 1")
  if(n GREATER LIMIT)
    fail(${n} "the run never got past its allocations")
  endif()
endwhile()

math(EXPR points "${n} - 1")
if(ALLOCATES_NOTHING)
  message("the run made no allocation, as declared")
elseif(points LESS 1)
  message(FATAL_ERROR "the run made no allocation: nothing was made to fail. A program that "
                      "allocates nothing says so with ALLOCATES_NOTHING in its "
                      "demos_add_program_checks call (cmake/DemosTests.cmake).")
else()
  message("allocations made to fail, each in a run of its own: ${points}")
endif()
