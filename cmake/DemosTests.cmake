# Tests: one line per unit test binary, per program output test and per program's other checks.
# Tools that a check needs are optional: without them the check is not registered or is skipped.

set(DEMOS_CHECK_OUTPUT_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_output.cmake")
set(DEMOS_CHECK_WRITE_ERROR_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_write_error.cmake")
set(DEMOS_CHECK_ALLOCATION_FAILURES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_allocation_failures.cmake")
set(DEMOS_CHECK_SINGLE_WRITE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_single_write.cmake")
find_program(DEMOS_VALGRIND_EXECUTABLE valgrind)
find_program(DEMOS_STRACE_EXECUTABLE strace)

# demos_add_unit_test(NAME SOURCES <file>... LIBRARIES <target>...)
function(demos_add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} demos_test_support GTest::gtest_main
                                        demos_options)
  # Listed when the tests run, not at build time, so instrumented builds need no extra step.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST)
endfunction()

# demos_add_allocation_test(NAME SOURCES <file>... LIBRARIES <target>...)
# A unit test linked with the counting, failing operator new; left out of sanitizer builds.
function(demos_add_allocation_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  if(DEMOS_FAULT_INJECTION)
    demos_add_unit_test(${name} SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES}
                        demos_allocation_hooks)
  endif()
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

# demos_add_program_checks(PROGRAM EXPECTED <file> [EXIT_CODE <n>] [CATCHES]
#                          [LAUNCHER <command> <args>...] [ENVIRONMENT <VAR=value>...])
# The program beyond its plain output test: one write to standard output in a whole run, a run
# under valgrind that must be free of errors and leaks, a run whose standard output cannot be
# written, and runs in which each allocation in turn fails.
# CATCHES: the program catches std::exception and reports it on standard output.
function(demos_add_program_checks program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CATCHES" "EXPECTED;EXIT_CODE" "LAUNCHER;ENVIRONMENT")
  if(NOT DEFINED arg_EXIT_CODE)
    set(arg_EXIT_CODE 0)
  endif()

  list(JOIN arg_LAUNCHER "|" launcher)

  if(DEMOS_STRACE_EXECUTABLE)
    add_test(
      NAME ${program}.single_write
      COMMAND
        ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${program}>" "-DLAUNCHER=${launcher}"
        "-DSTRACE=${DEMOS_STRACE_EXECUTABLE}"
        "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${program}.single_write" -P
        "${DEMOS_CHECK_SINGLE_WRITE_SCRIPT}")
    set_tests_properties(${program}.single_write PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
  endif()

  if(DEMOS_VALGRIND AND DEMOS_VALGRIND_EXECUTABLE)
    demos_add_output_test(
      ${program}
      NAME valgrind
      EXPECTED ${arg_EXPECTED}
      EXIT_CODE ${arg_EXIT_CODE}
      LAUNCHER ${arg_LAUNCHER} "${DEMOS_VALGRIND_EXECUTABLE}" -q --error-exitcode=99
               --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all
               "--suppressions=${PROJECT_SOURCE_DIR}/testing/valgrind.supp"
      ENVIRONMENT ${arg_ENVIRONMENT})
  endif()

  if(EXISTS /dev/full)
    add_test(NAME ${program}.write_error
             COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${program}>" "-DNAME=${program}" -P
                     "${DEMOS_CHECK_WRITE_ERROR_SCRIPT}")
  endif()

  if(DEMOS_FAULT_INJECTION)
    set(failing ${program}_failing_allocations)
    get_target_property(sources ${program} DEMOS_SOURCES)
    get_target_property(libraries ${program} DEMOS_LIBRARIES)
    add_executable(${failing} ${sources})
    target_link_libraries(
      ${failing} PRIVATE ${libraries} program_output demos_allocation_hooks
                         demos_allocation_failure_from_environment demos_options)
    add_test(
      NAME ${program}.allocation_failures
      COMMAND
        ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${failing}>"
        "-DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPECTED}" "-DEXIT_CODE=${arg_EXIT_CODE}"
        "-DCATCHES=${arg_CATCHES}" "-DLAUNCHER=${launcher}"
        "-DWORK=${CMAKE_CURRENT_BINARY_DIR}/${program}.allocation_failures" -P
        "${DEMOS_CHECK_ALLOCATION_FAILURES_SCRIPT}")
    set_tests_properties(${program}.allocation_failures PROPERTIES SKIP_REGULAR_EXPRESSION
                                                                   "SKIPPED: ")
    if(arg_ENVIRONMENT)
      set_tests_properties(${program}.allocation_failures PROPERTIES ENVIRONMENT
                                                                     "${arg_ENVIRONMENT}")
    endif()
  endif()
endfunction()
