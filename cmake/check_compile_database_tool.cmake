# Runs a tool over a build's compile database (COMMAND, "|"-joined) and fails where it reports a
# finding (a non-zero exit code), where it read no source, or where it left out a source of the
# tree that the database compiles: every file of COMMANDS under SOURCE but for those under the
# build trees (BUILD_TREES, "|"-joined), each of which must be named in its output by READ, a
# regular expression whose first group is the file that the tool reads. The tool's own filter
# must take in every folder of the tree: this check holds it to that without a list of folders.
# TOOL names the tool in what it says.
cmake_minimum_required(VERSION 3.25)

file(READ "${COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
if(count EQUAL 0)
  message(FATAL_ERROR "${TOOL}: ${COMMANDS} compiles nothing")
endif()
string(REPLACE "|" ";" build_trees "${BUILD_TREES}")
set(expected "")
set(product 0)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON directory GET "${commands}" ${i} directory)
  string(JSON file GET "${commands}" ${i} file)
  cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${directory}" NORMALIZE)
  cmake_path(IS_PREFIX SOURCE "${file}" NORMALIZE in_tree)
  foreach(tree IN LISTS build_trees)
    cmake_path(IS_PREFIX tree "${file}" NORMALIZE in_build_tree)
    if(in_build_tree)
      set(in_tree FALSE)
    endif()
  endforeach()
  if(in_tree AND NOT file IN_LIST expected)
    list(APPEND expected "${file}")
    # The programs' own sources, told from the tests, the test support and the benchmarks.
    file(RELATIVE_PATH relative "${SOURCE}" "${file}")
    if(NOT relative MATCHES "(^|/)[^/]*_test\\.cpp$|^(testing|bench)/")
      math(EXPR product "${product} + 1")
    endif()
  endif()
endforeach()
if(product EQUAL 0)
  message(FATAL_ERROR "${TOOL}: ${COMMANDS} compiles no source of the programs under ${SOURCE}")
endif()

string(REPLACE "|" ";" command "${COMMAND}")
execute_process(COMMAND ${command} OUTPUT_VARIABLE output ERROR_VARIABLE output
                RESULT_VARIABLE code)
string(REGEX MATCHALL "${READ}" reads "${output}")
set(read "")
foreach(match IN LISTS reads)
  string(REGEX REPLACE "${READ}" "\\1" file "${match}")
  # A name that the tool gives relative to where it runs.
  cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
  list(APPEND read "${file}")
endforeach()
list(REMOVE_DUPLICATES read)
set(unread "")
foreach(file IN LISTS expected)
  if(NOT file IN_LIST read)
    string(APPEND unread "\n  ${file}")
  endif()
endforeach()
list(LENGTH read read_count)
list(LENGTH expected expected_count)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${output}\n${TOOL}: findings (exit code ${code})")
elseif(read_count EQUAL 0)
  message(FATAL_ERROR "${output}\n${TOOL}: read no source")
elseif(unread)
  message(FATAL_ERROR "${output}\n${TOOL} did not read these sources of the tree, which the "
                      "build compiles:${unread}")
endif()
message(STATUS "${TOOL}: ${expected_count} sources of the tree read (${product} of the "
               "programs), no findings")
