# The target coverage_report: gcovr's report of the lines and branches of the product sources (the
# folders of every program and library that cmake/DemosPrograms.cmake declares, less their tests)
# that the tests have run, in a build made with --coverage after its tests. It fails unless every
# line was run. Branches that only exception handling makes, or that the compiler proves cannot be
# taken, are not counted. Included after every folder has been added.
# The target coverage_reset, built before the tests, removes the counts of an earlier run.
find_program(DEMOS_GCOVR_EXECUTABLE gcovr REQUIRED)
get_property(demos_product_folders GLOBAL PROPERTY DEMOS_FOLDERS)
list(JOIN demos_product_folders "|" demos_product_folders)
add_custom_target(
  coverage_report
  COMMAND
    "${DEMOS_GCOVR_EXECUTABLE}" --root "${PROJECT_SOURCE_DIR}"
    --filter "${PROJECT_SOURCE_DIR}/(${demos_product_folders})/"
    --exclude ".*_test\\.cpp$" --exclude ".*/support/program_output_check\\.cpp$"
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
