# The target coverage_report: gcovr's report of the lines and branches of the sources in the tree
# that the tests have run, in a build made with --coverage after its tests. It fails unless every
# line was run. Left out: the build tree, GoogleTest, the test-only support (testing/), the
# benchmarks (bench/), the tests (*_test.cpp) and the test-only program of support/. Branches that
# only exception handling makes, or that the compiler proves cannot be taken, are not counted.
# The target coverage_reset, built before the tests, removes the counts of an earlier run.
find_program(DEMOS_GCOVR_EXECUTABLE gcovr REQUIRED)
# gcovr matches a filter that is an absolute path from the start of each source's absolute path,
# as a regular expression.
function(demos_path_pattern path var)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" escaped "${path}")
  set(${var} "${escaped}" PARENT_SCOPE)
endfunction()
set(demos_left_out "${PROJECT_BINARY_DIR}/" "${PROJECT_SOURCE_DIR}/testing/"
                   "${PROJECT_SOURCE_DIR}/bench/"
                   "${PROJECT_SOURCE_DIR}/support/program_output_check.cpp")
if(googletest_SOURCE_DIR)
  list(APPEND demos_left_out "${googletest_SOURCE_DIR}/")
endif()
set(demos_exclusions --exclude ".*_test\\.cpp$")
foreach(path IN LISTS demos_left_out)
  demos_path_pattern("${path}" pattern)
  list(APPEND demos_exclusions --exclude "${pattern}")
endforeach()
add_custom_target(
  coverage_report
  COMMAND
    "${DEMOS_GCOVR_EXECUTABLE}" --root "${PROJECT_SOURCE_DIR}" ${demos_exclusions}
    --exclude-throw-branches --exclude-unreachable-branches --print-summary --fail-under-line 100
    "${PROJECT_BINARY_DIR}"
  VERBATIM
  COMMENT "Coverage of the product sources by the tests")
add_custom_target(
  coverage_reset
  COMMAND "${CMAKE_COMMAND}" "-DBUILD=${PROJECT_BINARY_DIR}" -P
          "${CMAKE_CURRENT_LIST_DIR}/coverage_reset.cmake"
  VERBATIM
  COMMENT "Removing the coverage counts of an earlier run")
