# demos_ctest_listing(<var>): sets <var> to the tests of the build BUILD as
# `ctest -N --show-only=json-v1` lists them there (CTEST, with CONFIG_ARGS), their "tests" array
# alone, or to the one that the file JSON holds where it is given (the checks' own cases).
macro(demos_ctest_listing var)
  if(DEFINED JSON)
    file(READ "${JSON}" ${var})
  else()
    execute_process(
      COMMAND "${CTEST}" -N --show-only=json-v1 ${CONFIG_ARGS}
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
