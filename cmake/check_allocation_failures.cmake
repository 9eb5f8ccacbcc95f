# Runs PROGRAM, a build whose allocations can be made to fail, once for each N = 1, 2, ... with
# DEMOS_FAIL_ALLOCATION=N, until a run reaches no failure and so must be the normal run (EXPECTED
# on standard output, EXIT_CODE, nothing on standard error). Every run in which the failure
# happened must have kept what it wrote before it: a prefix of EXPECTED, never shorter than the
# run before. With CATCHES the program reports the failure on standard output and returns 1;
# without it the program ends through the uncaught std::bad_alloc.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake")
demos_launched_command(command)

file(READ "${EXPECTED}" expected)
file(MAKE_DIRECTORY "${WORK}")
set(marker "allocation failed here\n")
set(report "\n  std::bad_alloc\n\n")
set(limit 100000)

function(fail n why)
  message(NOTICE "with allocation ${n} failing: ${why}")
  message(FATAL_ERROR "allocation failure check failed")
endfunction()

# Sets `${result}` to whether `text` begins with `prefix`.
function(begins_with result text prefix)
  string(LENGTH "${prefix}" length)
  string(SUBSTRING "${text}" 0 ${length} head)
  if(head STREQUAL prefix)
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(previous "")
set(n 1)
while(TRUE)
  set(ENV{DEMOS_FAIL_ALLOCATION} ${n})
  execute_process(
    COMMAND ${command}
    OUTPUT_FILE "${WORK}/output.txt"
    ERROR_VARIABLE error_text
    RESULT_VARIABLE code)
  file(READ "${WORK}/output.txt" output)

  string(FIND "${error_text}" "${marker}" at)
  if(at EQUAL -1)
    if(NOT code STREQUAL EXIT_CODE OR NOT output STREQUAL expected OR NOT error_text STREQUAL "")
      fail(${n} "no failure was reached, yet the run was not the normal one: exit code '${code}', "
                "standard error '${error_text}', standard output:\n${output}")
    endif()
    break()
  endif()
  string(REPLACE "${marker}" "" error_text "${error_text}")

  if(CATCHES)
    if(NOT code STREQUAL "1")
      fail(${n} "exit code '${code}', expected 1")
    endif()
    if(NOT error_text STREQUAL "")
      fail(${n} "standard error is not empty: ${error_text}")
    endif()
    string(LENGTH "${output}" length)
    string(LENGTH "${report}" report_length)
    if(length LESS report_length)
      fail(${n} "no report of the failure on standard output:\n${output}")
    endif()
    math(EXPR written_length "${length} - ${report_length}")
    string(SUBSTRING "${output}" 0 ${written_length} written)
    string(SUBSTRING "${output}" ${written_length} -1 tail)
    if(NOT tail STREQUAL report)
      fail(${n} "standard output does not end in the report of std::bad_alloc:\n${output}")
    endif()
  else()
    if(code STREQUAL "0")
      fail(${n} "the program ended normally")
    endif()
    if(NOT error_text MATCHES "bad_alloc")
      fail(${n} "the run did not end through the uncaught std::bad_alloc: '${error_text}'")
    endif()
    set(written "${output}")
  endif()

  begins_with(is_prefix "${expected}" "${written}")
  if(NOT is_prefix)
    fail(${n} "what was written is not the start of the expected output:\n${written}")
  endif()
  begins_with(kept "${written}" "${previous}")
  if(NOT kept)
    fail(${n} "less was written than when an earlier allocation failed:\n${written}")
  endif()
  set(previous "${written}")

  math(EXPR n "${n} + 1")
  if(n GREATER limit)
    fail(${n} "the run never got past its allocations")
  endif()
endwhile()

math(EXPR points "${n} - 1")
if(points LESS 1)
  message(FATAL_ERROR "the run made no allocation: nothing was made to fail")
endif()
message("${points} allocation points, each made to fail in turn")
