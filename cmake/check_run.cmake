# Runs PROGRAM once (with ARGUMENT, if given; behind EMULATOR and LAUNCHER, see
# launched_command.cmake) and checks what a run of the kind EXPECT must give:
#   output       standard output, in the file ACTUAL, against EXPECTED byte for byte, the exit
#                code against EXIT_CODE, and an empty standard error. With FOLD_CRLF (a Windows
#                program, whose output is in text mode) every line break must be CR LF, and is
#                compared as LF.
#   write_error  standard output on /dev/full, where every write fails: exit code 1 and one line on
#                standard error, "NAME: write error: No space left on device". Wine's C run time
#                reports the failed write without its reason, so under EMULATOR the line may end
#                after "write error".
#   terminate    the mark that program_output_check writes before its uncaught exception on
#                standard output, and an abnormal end: with the run time's report of the exception
#                on standard error where UNCAUGHT_NAMED is on, and otherwise (MSVC's run time)
#                nothing there and exit code 3.
cmake_minimum_required(VERSION 3.25)

if(EXPECT STREQUAL "output")
  set(output_option OUTPUT_FILE "${ACTUAL}")
elseif(EXPECT STREQUAL "write_error")
  set(output_option OUTPUT_FILE /dev/full)
elseif(EXPECT STREQUAL "terminate")
  set(output_option OUTPUT_VARIABLE output)
else()
  message(FATAL_ERROR "EXPECT is '${EXPECT}', not output, write_error or terminate")
endif()

include("${CMAKE_CURRENT_LIST_DIR}/launched_command.cmake")
demos_run_launched(${output_option})

if(EXPECT STREQUAL "write_error")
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
  return()
endif()

if(EXPECT STREQUAL "terminate")
  if(NOT output STREQUAL "written before the throw")
    message(FATAL_ERROR "standard output is '${output}', "
                        "expected the mark written before the throw")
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
  return()
endif()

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
  # The first line that differs, in one sentence, before both outputs whole. A semicolon of the
  # text is held as a mark, since CMake's lists split at it.
  foreach(var actual expected)
    string(REPLACE ";" "<semicolon>" lines "${${var}_text}")
    string(REPLACE "\r" "\\r" lines "${lines}")
    string(REPLACE "\n" ";" ${var}_lines "${lines}")
    list(LENGTH ${var}_lines ${var}_count)
  endforeach()
  set(line 0)
  while(TRUE)
    set(actual_line "nothing")
    set(expected_line "nothing")
    if(line LESS actual_count)
      list(GET actual_lines ${line} actual_line)
      set(actual_line "'${actual_line}'")
    endif()
    if(line LESS expected_count)
      list(GET expected_lines ${line} expected_line)
      set(expected_line "'${expected_line}'")
    endif()
    if(NOT actual_line STREQUAL expected_line OR line GREATER_EQUAL actual_count)
      break()
    endif()
    math(EXPR line "${line} + 1")
  endwhile()
  math(EXPR number "${line} + 1")
  string(REPLACE "<semicolon>" ";" expected_line "${expected_line}")
  string(REPLACE "<semicolon>" ";" actual_line "${actual_line}")
  set(first_difference "line ${number} differs: expected ${expected_line}, got ${actual_line}")
  # file(READ) reads CR LF as LF, so lines that read the same may differ by a CR: the first byte
  # that differs says where.
  if(expected_line STREQUAL actual_line AND NOT FOLD_CRLF)
    file(READ "${ACTUAL}" actual_hex HEX)
    file(READ "${EXPECTED}" expected_hex HEX)
    string(LENGTH "${actual_hex}" actual_length)
    string(LENGTH "${expected_hex}" expected_length)
    set(at 0)
    while(at LESS actual_length AND at LESS expected_length)
      string(SUBSTRING "${actual_hex}" ${at} 2 actual_byte)
      string(SUBSTRING "${expected_hex}" ${at} 2 expected_byte)
      if(NOT actual_byte STREQUAL expected_byte)
        break()
      endif()
      math(EXPR at "${at} + 2")
    endwhile()
    foreach(var actual expected)
      set(${var}_byte "the end")
      if(at LESS ${var}_length)
        string(SUBSTRING "${${var}_hex}" ${at} 2 ${var}_byte)
        set(${var}_byte "byte 0x${${var}_byte}")
      endif()
    endforeach()
    math(EXPR offset "${at} / 2")
    set(first_difference "byte ${offset} differs: expected ${expected_byte}, got ${actual_byte}")
    if(actual_byte STREQUAL "byte 0x0d" OR expected_byte STREQUAL "byte 0x0d")
      string(APPEND first_difference " (0x0d is a CR)")
    endif()
  endif()
  # Line ends made visible, so a missing or extra space or newline shows.
  foreach(var actual_text expected_text)
    string(REPLACE "\r" "\\r" ${var} "${${var}}")
    string(REPLACE "\n" "\\n\n" ${var} "${${var}}")
  endforeach()
  string(APPEND problems "standard output differs from ${EXPECTED}\n"
         "${first_difference}\n"
         "--- expected ---\n${expected_text}\n--- actual ---\n${actual_text}\n")
endif()

if(problems)
  message(NOTICE "${PROGRAM}:\n${problems}")
  message(FATAL_ERROR "output check failed")
endif()
