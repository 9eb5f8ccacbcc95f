# The test of demos_fold_crlf itself: CR LF line breaks fold to LF, and any lone LF or CR is
# reported. WORK is a folder for the sample files.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/fold_crlf.cmake")

# name | bytes in hex | folded text | whether a problem is reported
set(cases
    "all CR LF|610d0a0d0a62|a\n\nb|FALSE"
    "no line break|612062|a b|FALSE"
    "a lone LF|610a62|a\nb|TRUE"
    "a lone LF after a CR LF|610d0a0a|a\n\n|TRUE"
    "a lone CR|610d62|a\rb|TRUE"
    "CR CR LF|610d0d0a|a\r\n|TRUE")
file(MAKE_DIRECTORY "${WORK}")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 hex)
  list(GET case 2 expected_text)
  list(GET case 3 expected_problem)
  set(sample "${WORK}/sample")
  file(REMOVE "${sample}")
  string(REGEX MATCHALL ".." bytes "${hex}")
  foreach(byte IN LISTS bytes)
    math(EXPR code "0x${byte}")
    string(ASCII ${code} character)
    file(APPEND "${sample}" "${character}")
  endforeach()
  demos_fold_crlf("${sample}" text problem)
  if(problem)
    set(problem TRUE)
  else()
    set(problem FALSE)
  endif()
  string(REPLACE "\r" "" text_without_cr "${text}")
  string(REPLACE "\r" "" expected_without_cr "${expected_text}")
  if(NOT problem STREQUAL expected_problem
     OR (NOT expected_problem AND NOT text_without_cr STREQUAL expected_without_cr))
    string(APPEND failures "${name}: problem '${problem}', text '${text}'\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "demos_fold_crlf:\n${failures}")
endif()
