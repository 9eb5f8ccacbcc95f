# The test of demos_fold_crlf itself: CR LF line breaks fold to LF, and any lone LF or CR is
# reported. WORK is a folder for the sample files.
cmake_minimum_required(VERSION 3.25)

include("${CMAKE_CURRENT_LIST_DIR}/../cmake/fold_crlf.cmake")

# name | bytes in hex | whether a problem is reported | folded text, where none is
set(cases
    "all CR LF|610d0a0d0a62|FALSE|a\n\nb"
    "no line break|612062|FALSE|a b"
    "a lone LF|610a62|TRUE|"
    "a lone LF after a CR LF|610d0a0a|TRUE|"
    "a lone CR|610d62|TRUE|"
    "CR CR LF|610d0d0a|TRUE|")
file(MAKE_DIRECTORY "${WORK}")
set(sample "${WORK}/sample")
set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 hex)
  list(GET case 2 expected_problem)
  list(GET case 3 expected_text)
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
  if(NOT problem STREQUAL expected_problem OR (NOT problem AND NOT text STREQUAL expected_text))
    string(APPEND failures "${name}: problem '${problem}', text '${text}'\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "demos_fold_crlf:\n${failures}")
endif()
