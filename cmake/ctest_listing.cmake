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
