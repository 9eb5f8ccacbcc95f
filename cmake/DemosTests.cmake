# Tests: one line per unit test binary, per program output test and per program's other checks.
# Tools that a check needs are optional: without them the check is not registered or is skipped;
# a CI build (DEMOS_CI) requires them instead, and fails a test that reports Skipped unless the
# test was registered with EXPECTED_SKIP, where its skip is one that the project expects.
# A test whose kind takes longer than CTest's default limit (DART_TESTING_TIMEOUT, set in the top
# CMakeLists.txt) has a limit of its own.

# Runs a program once and checks its output, its failed write or its end by an uncaught exception.
set(DEMOS_CHECK_RUN_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_run.cmake")
set(DEMOS_CHECK_ALLOCATION_FAILURES_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_allocation_failures.cmake")
set(DEMOS_CHECK_SINGLE_WRITE_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_single_write.cmake")
set(DEMOS_CHECK_IMPORTS_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/check_imports.cmake")
# The prefix in the build tree into which the test `install` installs the programs.
set(DEMOS_STAGING "${PROJECT_BINARY_DIR}/staging")

# A cross build runs its programs through CMAKE_CROSSCOMPILING_EMULATOR (Wine for the Windows
# build), the program checks as well as the unit tests; without one, only what can run here runs.
set(DEMOS_EMULATOR "")
set(DEMOS_CAN_RUN_PROGRAMS TRUE)
if(CMAKE_CROSSCOMPILING)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulator ${CMAKE_CROSSCOMPILING_EMULATOR})
    list(POP_FRONT emulator emulator_tool)
    find_program(DEMOS_EMULATOR_EXECUTABLE "${emulator_tool}")
    # The emulator of the Windows build is a script that starts Wine (cmake/run_under_wine.sh).
    if(WIN32)
      demos_find_tool(DEMOS_WINE_EXECUTABLE wine)
    endif()
    list(PREPEND emulator "${DEMOS_EMULATOR_EXECUTABLE}")
    list(JOIN emulator "|" DEMOS_EMULATOR)
  else()
    set(DEMOS_CAN_RUN_PROGRAMS FALSE)
  endif()
endif()
# Output of a Windows program is in text mode: every line break must be CR LF.
set(DEMOS_FOLD_CRLF ${WIN32})

# What the run time does when an exception leaves main. libstdc++ and libc++ name the exception's
# type on standard error; MSVC's names nothing, and its abort (kept quiet in the test-only programs,
# see testing/quiet_abort.h) ends the process with exit code 3. There std::bad_alloc's what() reads
# "bad allocation".
if(MSVC)
  set(DEMOS_UNCAUGHT_NAMED OFF)
  set(DEMOS_BAD_ALLOC_TEXT "bad allocation")
else()
  set(DEMOS_UNCAUGHT_NAMED ON)
  set(DEMOS_BAD_ALLOC_TEXT "std::bad_alloc")
endif()

# Tracing system calls and checking memory mean something only for a program that runs natively
# on Linux: under an emulator they would watch the emulator.
set(DEMOS_NATIVE_LINUX FALSE)
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND NOT CMAKE_CROSSCOMPILING)
  set(DEMOS_NATIVE_LINUX TRUE)
  if(DEMOS_VALGRIND)
    demos_find_tool(DEMOS_VALGRIND_EXECUTABLE valgrind)
  endif()
  if(DEMOS_STRACE)
    demos_find_tool(DEMOS_STRACE_EXECUTABLE strace)
  endif()
endif()

# libc++ keeps strings of up to 22 characters inline, where libstdc++ keeps 15: some operations
# allocate nothing there, and their allocation-failure tests have nothing to fail.
include(CheckCXXSymbolExists)
check_cxx_symbol_exists(_LIBCPP_VERSION cstddef DEMOS_LIBCXX)

# In a CI build a unit test's skip fails it, through this wrapper (CTest's own skip pattern, which
# discovery sets, would win over any failure's).
set(DEMOS_FAIL_ON_SKIP_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/fail_on_skip.cmake")

# Time limits in seconds of the kinds of test that take longer than the default, each well above
# what the kind takes here under an emulator.
set(DEMOS_TIMEOUT_VALGRIND 180)
set(DEMOS_TIMEOUT_ALLOCATION_FAILURES 600)

# demos_add_unit_test(NAME SOURCES <file>... LIBRARIES <target>... [EXPECTED_SKIP])
# Nothing where DEMOS_UNIT_TESTS is off (a build of the program checks only). EXPECTED_SKIP: a
# GoogleTest skip of the binary's tests is expected in this build, even in CI.
function(demos_add_unit_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXPECTED_SKIP" "" "SOURCES;LIBRARIES")
  if(NOT DEMOS_UNIT_TESTS)
    return()
  endif()
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} demos_test_support GTest::gtest_main
                                        demos_options)
  if(DEMOS_CI AND NOT arg_EXPECTED_SKIP)
    # Discovery runs the tests behind the target's emulator, cross-compiling or not, while policy
    # CMP0158 is unset (the project asks for CMake 3.25); unexpected-gtest-skip fails should it stop.
    get_target_property(emulator ${name} CROSSCOMPILING_EMULATOR)
    set(wrapper "${CMAKE_COMMAND}" -P "${DEMOS_FAIL_ON_SKIP_SCRIPT}" --)
    if(emulator)
      list(APPEND wrapper ${emulator})
    endif()
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${wrapper}")
  endif()
  # Listed when the tests run, not at build time, so instrumented builds need no extra step.
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT ${DART_TESTING_TIMEOUT})
endfunction()

# demos_add_allocation_test(NAME SOURCES <file>... LIBRARIES <target>... [EXPECTED_SKIP])
# A unit test linked with the counting, failing operator new; left out of sanitizer builds.
function(demos_add_allocation_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXPECTED_SKIP" "" "SOURCES;LIBRARIES")
  if(DEMOS_FAULT_INJECTION)
    set(expected_skip "")
    if(arg_EXPECTED_SKIP)
      set(expected_skip EXPECTED_SKIP)
    endif()
    demos_add_unit_test(${name} SOURCES ${arg_SOURCES} LIBRARIES ${arg_LIBRARIES}
                        demos_allocation_hooks ${expected_skip})
  endif()
endfunction()

# demos_add_check(NAME SCRIPT <file> [TIMEOUT <seconds>] [ENVIRONMENT <VAR=value>...]
#                 [ARGS <-Dvar=value>...] [EXPECTED_SKIP])
# A test that runs a check script with ARGS, the emulator that runs this build's programs, whether
# their line breaks are CR LF, and whether the run time names an uncaught exception. A script says
# "SKIPPED: " where a tool it needs is missing: a skip, or in a CI build a failure unless
# EXPECTED_SKIP says that the skip is expected there.
function(demos_add_check name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "EXPECTED_SKIP" "SCRIPT;TIMEOUT" "ENVIRONMENT;ARGS")
  add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} ${arg_ARGS} "-DEMULATOR=${DEMOS_EMULATOR}"
                                "-DFOLD_CRLF=${DEMOS_FOLD_CRLF}"
                                "-DUNCAUGHT_NAMED=${DEMOS_UNCAUGHT_NAMED}" -P "${arg_SCRIPT}")
  if(DEMOS_CI AND NOT arg_EXPECTED_SKIP)
    set_tests_properties(${name} PROPERTIES FAIL_REGULAR_EXPRESSION "SKIPPED: ")
  else()
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
  endif()
  if(arg_TIMEOUT)
    set_tests_properties(${name} PROPERTIES TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()

# In the function that calls it: `exit_code`, the program's own (see demos_add_program),
# `launcher` as the "|"-joined LAUNCHER that the check scripts take, and EXPECTED made absolute
# from the folder, the program's expected output unless given.
macro(demos_program_check_arguments)
  get_target_property(exit_code ${program} DEMOS_EXIT_CODE)
  list(JOIN arg_LAUNCHER "|" launcher)
  if(DEFINED arg_EXPECTED)
    cmake_path(ABSOLUTE_PATH arg_EXPECTED BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}")
  else()
    get_target_property(arg_EXPECTED ${program} DEMOS_EXPECTED)
  endif()
endmacro()

# demos_add_output_test(PROGRAM [INSTALLED] [EXPECTED_SKIP] [EXPECTED <file>] [NAME <suffix>]
#                       [TIMEOUT <seconds>] [LAUNCHER <command> <args>...]
#                       [ENVIRONMENT <VAR=value>...])
# Runs the program once and checks its whole standard output against EXPECTED (its folder's
# expected_output.txt unless given) byte for byte, its exit code and that it wrote nothing to
# standard error. A program whose run is checked by its OUTPUT_CHECK, given no EXPECTED, is checked
# by that script. The run has DEMOS_FAIL_ALLOCATION=1 in its environment: only the test-only builds
# may read it, so the program itself must run as ever. INSTALLED: the program as the test `install`
# installed it, in a test named <program>.output.installed. EXPECTED_SKIP as for demos_add_check.
function(demos_add_output_test program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INSTALLED;EXPECTED_SKIP" "EXPECTED;NAME;TIMEOUT"
                        "LAUNCHER;ENVIRONMENT")
  if(NOT DEMOS_CAN_RUN_PROGRAMS)
    return()
  endif()
  demos_program_check_arguments()
  set(test_name ${program}.output)
  set(file "$<TARGET_FILE:${program}>")
  if(arg_INSTALLED)
    set(arg_NAME installed)
    get_target_property(installed ${program} DEMOS_INSTALLED)
    set(file "${DEMOS_STAGING}/${installed}")
  endif()
  if(DEFINED arg_NAME)
    string(APPEND test_name ".${arg_NAME}")
  endif()
  set(script "${DEMOS_CHECK_RUN_SCRIPT}")
  if(arg_EXPECTED STREQUAL "")
    get_target_property(script ${program} DEMOS_OUTPUT_CHECK)
  endif()
  set(expected_skip "")
  if(arg_EXPECTED_SKIP)
    set(expected_skip EXPECTED_SKIP)
  endif()
  # Given only where asked for: CMake 3.31 and later warn at a keyword with no value (CMP0174).
  set(timeout "")
  if(DEFINED arg_TIMEOUT)
    set(timeout TIMEOUT ${arg_TIMEOUT})
  endif()
  demos_add_check(
    ${test_name} ${expected_skip} ${timeout}
    SCRIPT "${script}"
    ENVIRONMENT ${arg_ENVIRONMENT} DEMOS_FAIL_ALLOCATION=1
    ARGS -DEXPECT=output "-DPROGRAM=${file}" "-DLAUNCHER=${launcher}"
         "-DEXPECTED=${arg_EXPECTED}" "-DEXIT_CODE=${exit_code}"
         "-DACTUAL=${CMAKE_CURRENT_BINARY_DIR}/${test_name}.actual")
  if(arg_INSTALLED)
    set_tests_properties(${test_name} PROPERTIES FIXTURES_REQUIRED demos_staging)
  endif()
endfunction()

# demos_add_program_tests(PROGRAM [WINDOWS_IMPORTS <function>...]): the tests that
# demos_add_program registers for every program. The program installed: its output test, run from
# the prefix that the test `install` fills. In a MinGW-w64 build, whose binutils read a Windows
# program's imports, the test <program>.imports: it needs no DLL beyond Windows' own, and imports
# each function of WINDOWS_IMPORTS. The check is also told how many functions the program declared
# (its DEMOS_WINDOWS_IMPORTS), so that a list lost on the way fails it instead of checking nothing.
function(demos_add_program_tests program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WINDOWS_IMPORTS")
  demos_add_output_test(${program} INSTALLED)
  if(MINGW)
    list(JOIN arg_WINDOWS_IMPORTS "|" functions)
    get_target_property(declared ${program} DEMOS_WINDOWS_IMPORTS)
    list(LENGTH declared declared_count)
    add_test(NAME ${program}.imports
             COMMAND ${CMAKE_COMMAND} "-DOBJDUMP=${CMAKE_OBJDUMP}"
                     "-DPROGRAM=$<TARGET_FILE:${program}>" "-DFUNCTIONS=${functions}"
                     "-DDECLARED_COUNT=${declared_count}" -P "${DEMOS_CHECK_IMPORTS_SCRIPT}")
  endif()
endfunction()

# demos_add_install_test(): the test `install`, which installs the build into DEMOS_STAGING as a
# user installs it, emptied first (the fixture demos_staging, which each installed program's test
# requires), and checks that it holds every program and nothing else: a GoogleTest built from
# source, say, is a part of the test build only. Called once every program has been added.
function(demos_add_install_test)
  get_property(programs GLOBAL PROPERTY DEMOS_PROGRAMS)
  set(files "")
  foreach(program IN LISTS programs)
    get_target_property(installed ${program} DEMOS_INSTALLED)
    list(APPEND files "${installed}")
  endforeach()
  list(JOIN files "|" files)
  add_test(NAME install
           COMMAND ${CMAKE_COMMAND} "-DBUILD=${PROJECT_BINARY_DIR}" "-DCONFIG=$<CONFIG>"
                   "-DSTAGING=${DEMOS_STAGING}" "-DEXPECTED_FILES=${files}" -P
                   "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/install_staging.cmake")
  set_tests_properties(install PROPERTIES FIXTURES_SETUP demos_staging)
endfunction()

# demos_add_program_checks(PROGRAM [EXPECTED <file>] [CATCHES] [ALLOCATES_NOTHING] [EXPECTED_SKIP]
#                          [LAUNCHER <command> <args>...] [ENVIRONMENT <VAR=value>...])
# The program beyond its plain output test: one write to standard output in a whole run, a run
# under valgrind that must be free of errors and leaks, a run whose standard output cannot be
# written, and runs in which each allocation in turn fails. EXPECTED as for demos_add_output_test;
# a program checked by its OUTPUT_CHECK needs it, for a run of fixed output.
# CATCHES: the program catches std::exception and reports it on standard output.
# ALLOCATES_NOTHING: the program makes no allocation, so none can be made to fail; the check of
# allocation failures then holds that it makes none. EXPECTED_SKIP: the runs behind LAUNCHER may
# be skipped in this build (see demos_add_check).
function(demos_add_program_checks program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "CATCHES;ALLOCATES_NOTHING;EXPECTED_SKIP" "EXPECTED"
                        "LAUNCHER;ENVIRONMENT")
  if(NOT DEMOS_CAN_RUN_PROGRAMS)
    return()
  endif()
  demos_program_check_arguments()
  if(arg_EXPECTED STREQUAL "")
    message(FATAL_ERROR "demos_add_program_checks(${program}) needs EXPECTED: the program's own "
                        "output differs from run to run")
  endif()
  set(work "${CMAKE_CURRENT_BINARY_DIR}/${program}")
  set(expected_skip "")
  if(arg_EXPECTED_SKIP)
    set(expected_skip EXPECTED_SKIP)
  endif()

  if(DEMOS_NATIVE_LINUX AND DEMOS_STRACE AND DEMOS_STRACE_EXECUTABLE)
    demos_add_check(
      ${program}.single_write ${expected_skip}
      SCRIPT "${DEMOS_CHECK_SINGLE_WRITE_SCRIPT}"
      ENVIRONMENT ${arg_ENVIRONMENT}
      ARGS "-DPROGRAM=$<TARGET_FILE:${program}>" "-DLAUNCHER=${launcher}"
           "-DEXIT_CODE=${exit_code}" "-DSTRACE=${DEMOS_STRACE_EXECUTABLE}"
           "-DWORK=${work}.single_write")
  endif()

  if(DEMOS_NATIVE_LINUX AND DEMOS_VALGRIND AND DEMOS_VALGRIND_EXECUTABLE)
    demos_add_output_test(
      ${program}
      NAME valgrind ${expected_skip}
      EXPECTED ${arg_EXPECTED}
      TIMEOUT ${DEMOS_TIMEOUT_VALGRIND}
      LAUNCHER ${arg_LAUNCHER} "${DEMOS_VALGRIND_EXECUTABLE}" -q --error-exitcode=99
               --leak-check=full --show-leak-kinds=all --errors-for-leak-kinds=all
               "--suppressions=${PROJECT_SOURCE_DIR}/testing/valgrind.supp"
      ENVIRONMENT ${arg_ENVIRONMENT})
  endif()

  # The Linux device on which every write fails; a Windows program run under Wine writes to it
  # as well.
  if(EXISTS /dev/full)
    demos_add_check(
      ${program}.write_error
      SCRIPT "${DEMOS_CHECK_RUN_SCRIPT}"
      ARGS -DEXPECT=write_error "-DPROGRAM=$<TARGET_FILE:${program}>" "-DNAME=${program}")
  endif()

  if(DEMOS_FAULT_INJECTION)
    set(failing ${program}_failing_allocations)
    get_target_property(sources ${program} DEMOS_SOURCES)
    get_target_property(libraries ${program} DEMOS_LIBRARIES)
    add_executable(${failing} ${sources})
    # The program's own sources, which the linters read where the program itself compiles them.
    set_target_properties(${failing} PROPERTIES CXX_CLANG_TIDY "" CXX_CPPCHECK "")
    target_link_libraries(
      ${failing} PRIVATE ${libraries} program_output demos_allocation_hooks
                         demos_allocation_failure_from_environment demos_options)
    demos_add_check(
      ${program}.allocation_failures ${expected_skip}
      SCRIPT "${DEMOS_CHECK_ALLOCATION_FAILURES_SCRIPT}"
      TIMEOUT ${DEMOS_TIMEOUT_ALLOCATION_FAILURES}
      ENVIRONMENT ${arg_ENVIRONMENT}
      ARGS "-DPROGRAM=$<TARGET_FILE:${failing}>" "-DLAUNCHER=${launcher}"
           "-DEXPECTED=${arg_EXPECTED}" "-DEXIT_CODE=${exit_code}"
           "-DCATCHES=${arg_CATCHES}" "-DALLOCATES_NOTHING=${arg_ALLOCATES_NOTHING}"
           "-DBAD_ALLOC_TEXT=${DEMOS_BAD_ALLOC_TEXT}"
           "-DWORK=${work}.allocation_failures")
  endif()
endfunction()
