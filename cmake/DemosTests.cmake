# Tests: one line per unit test binary and per program output test.

set(DEMOS_CHECK_OUTPUT_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_output.cmake")

# demos_add_unit_test(NAME SOURCES <file>... LIBRARIES <target>...)
function(demos_add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} demos_test_support GTest::gtest_main
                                        demos_options)
  # Listed when the tests run, not at build time, so instrumented builds need no extra step.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# demos_add_output_test(PROGRAM EXPECTED <file> [EXIT_CODE <n>] [NAME <suffix>]
#                       [LAUNCHER <command> <args>...] [ENVIRONMENT <VAR=value>...])
# Runs the program once and checks its whole standard output against EXPECTED byte for byte,
# its exit code (0 unless given) and that it wrote nothing to standard error.
function(demos_add_output_test program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPECTED;EXIT_CODE;NAME" "LAUNCHER;ENVIRONMENT")
  if(NOT DEFINED arg_EXIT_CODE)
    set(arg_EXIT_CODE 0)
  endif()
  set(test_name ${program}.output)
  if(DEFINED arg_NAME)
    string(APPEND test_name ".${arg_NAME}")
  endif()
  list(JOIN arg_LAUNCHER "|" launcher)
  add_test(
    NAME ${test_name}
    COMMAND
      ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${program}>"
      "-DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPECTED}" "-DEXIT_CODE=${arg_EXIT_CODE}"
      "-DLAUNCHER=${launcher}" "-DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/${test_name}.actual" -P
      "${DEMOS_CHECK_OUTPUT_SCRIPT}")
  set_tests_properties(${test_name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
  if(arg_ENVIRONMENT)
    set_tests_properties(${test_name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()
