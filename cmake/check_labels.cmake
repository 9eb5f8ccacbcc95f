# Checks that every test registered in a folder of FOLDERS ("|"-joined, relative to the source
# tree) carries that folder's name among its labels, and that each folder has a test: the tests of
# BUILD as `ctest -N --show-only=json-v1` run there lists them (CTEST), or as the file JSON holds
# them. No folder, or no test listed, fails it: it would hold nothing.
cmake_minimum_required(VERSION 3.25)

# demos_ctest_listing(<var>): sets <var> to the tests of the build BUILD as
# `ctest -N --show-only=json-v1` lists them there (CTEST; a listing, which runs no test, needs no
# configuration), their "tests" array alone, or to the one that the file JSON holds where given.
macro(demos_ctest_listing var)
  if(DEFINED JSON)
    file(READ "${JSON}" ${var})
  else()
    execute_process(
      COMMAND "${CTEST}" -N --show-only=json-v1
      WORKING_DIRECTORY "${BUILD}"
      OUTPUT_VARIABLE ${var}
      RESULT_VARIABLE demos_code)
    if(NOT demos_code EQUAL 0)
      message(FATAL_ERROR "ctest could not list the tests of ${BUILD}: exit code ${demos_code}")
    endif()
  endif()
  # The tests alone, without the backtraces that make most of the listing: reading into a long
  # text again for each test is slow.
  string(JSON ${var} GET "${${var}}" tests)
endmacro()

# demos_test_property(<var> <test> <property>): sets <var> to the value of <property> of <test>
# (one test of the listing, as JSON), a list where the value is an array, and to
# <var>-NOTFOUND where the test has no such property.
function(demos_test_property var test property)
  set(value "${var}-NOTFOUND")
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(none STREQUAL "NOTFOUND")
    string(JSON count LENGTH "${properties}")
    math(EXPR last "${count} - 1")
    foreach(p RANGE ${last})
      string(JSON name GET "${properties}" ${p} name)
      if(name STREQUAL property)
        string(JSON type TYPE "${properties}" ${p} value)
        if(type STREQUAL "ARRAY")
          set(value "")
          string(JSON length LENGTH "${properties}" ${p} value)
          if(length GREATER 0)
            math(EXPR last_item "${length} - 1")
            foreach(item RANGE ${last_item})
              string(JSON element GET "${properties}" ${p} value ${item})
              list(APPEND value "${element}")
            endforeach()
          endif()
        else()
          string(JSON value GET "${properties}" ${p} value)
        endif()
      endif()
    endforeach()
  endif()
  set(${var} "${value}" PARENT_SCOPE)
endfunction()


string(REPLACE "|" ";" folders "${FOLDERS}")
if(NOT folders)
  message(FATAL_ERROR "no folder given to check the labels of the tests of ${BUILD} in")
endif()
demos_ctest_listing(listing)

set(problems "")
set(seen "")
string(JSON count LENGTH "${listing}")
if(count EQUAL 0)
  message(FATAL_ERROR "ctest lists no test in ${BUILD}, whose labels could be checked")
endif()
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON test GET "${listing}" ${i})
  string(JSON name GET "${test}" name)
  demos_test_property(directory "${test}" WORKING_DIRECTORY)
  demos_test_property(labels "${test}" LABELS)
  foreach(folder IN LISTS folders)
    if(directory STREQUAL "${BUILD}/${folder}")
      list(APPEND seen "${folder}")
      if(NOT folder IN_LIST labels)
        string(APPEND problems "\n  ${name}, registered in ${folder}/, is not labelled ${folder}")
      endif()
    endif()
  endforeach()
endforeach()
foreach(folder IN LISTS folders)
  if(NOT folder IN_LIST seen)
    string(APPEND problems "\n  no test is registered in ${folder}/")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "labels of the tests of ${BUILD}:${problems}")
endif()
list(LENGTH seen checked)
message(STATUS "${checked} tests carry the label of their folder")
