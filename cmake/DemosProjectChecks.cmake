# The gates of CI as tests. Included once the options are known: where DEMOS_PROJECT_CHECKS or
# DEMOS_DOCUMENT_COMMANDS is on, it registers the checks of the tree or the documents' commands
# and the build compiles nothing; in a build with tests, demos_add_build_checks() registers the
# gates that read that build. Every tool that a gate needs is required: the options exist for CI,
# where a missing tool must stop the configure rather than pass a gate unexamined.

set(DEMOS_CHECKS_SCRIPT "${PROJECT_SOURCE_DIR}/.ci/checks.sh")
set(DEMOS_CHECK_CASE_SCRIPT "${PROJECT_SOURCE_DIR}/testing/check_case.cmake")

# demos_add_tree_check(NAME <command>...): a test run from the top of the tree with a work
# directory of its own under the build tree as TMPDIR, so that tests running side by side share
# no file.
function(demos_add_tree_check name)
  set(work "${PROJECT_BINARY_DIR}/work/${name}")
  file(MAKE_DIRECTORY "${work}")
  add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "TMPDIR=${work}")
endfunction()

# demos_add_shell_check(NAME <function> <argument>...): a test that runs a function of
# .ci/checks.sh.
function(demos_add_shell_check name)
  demos_add_tree_check(${name} "${DEMOS_BASH}" "${DEMOS_CHECKS_SCRIPT}" ${ARGN})
endfunction()

# The tree as git tracks it: its format, its shell scripts, the hosted workflow and its
# rehearsal, the sources that choose a platform, the outputs that the README shows and the quotes
# of its "Try it" lines, and the list of presets that CI runs; and the hand-made checks seen to
# refuse their stand-ins.
function(demos_add_tree_checks)
  find_program(DEMOS_BASH bash REQUIRED)
  find_package(Git REQUIRED)
  find_program(DEMOS_CLANG_FORMAT clang-format REQUIRED)
  find_program(DEMOS_SHELLCHECK shellcheck REQUIRED)
  find_program(DEMOS_NODE node REQUIRED)
  find_program(DEMOS_NPM npm REQUIRED)
  # What .ci/checks-test builds its stand-ins with.
  find_program(DEMOS_READELF readelf REQUIRED)
  find_program(DEMOS_OBJCOPY objcopy REQUIRED)
  # The checks read `git ls-files`: a file that git does not track would pass them unread.
  demos_add_shell_check(tracked_files check_all_tracked)
  demos_add_shell_check(format tracked_format "${DEMOS_CLANG_FORMAT}")
  demos_add_shell_check(shellcheck tracked_shellcheck "${DEMOS_SHELLCHECK}")
  demos_add_shell_check(platform_choosers tracked_platform_choosers)
  demos_add_shell_check(documented_outputs tracked_documented_outputs)
  # Each lesson's "Try it" quotes what its experiment holds the test to.
  demos_add_tree_check(
    lesson_experiments "${CMAKE_COMMAND}" "-DMARKDOWN=${PROJECT_SOURCE_DIR}/README.md"
    "-DEXPERIMENTS=${PROJECT_SOURCE_DIR}/experiments" -P
    "${PROJECT_SOURCE_DIR}/cmake/check_lesson_experiments.cmake")
  # The list of presets that CI runs leaves out, and only leaves out, a preset for another system.
  demos_add_tree_check(
    workflow_presets "${CMAKE_COMMAND}" -DOUTCOME=passes "-DMESSAGE=first last"
    -P "${DEMOS_CHECK_CASE_SCRIPT}" -- "${CMAKE_COMMAND}"
    "-DTOP=${PROJECT_SOURCE_DIR}/testing/workflow_presets" -P .ci/workflow-presets.cmake)

  # The workflow linter's packages go into .ci/workflow-lint/node_modules, which the linter and
  # the rehearsal's comparison read: one test installs them for the others.
  demos_add_shell_check(workflow_lint.packages workflow_lint_packages "${DEMOS_NPM}")
  set_tests_properties(workflow_lint.packages PROPERTIES FIXTURES_SETUP demos_workflow_lint)
  demos_add_shell_check(workflow_lint tracked_workflow_lint "${DEMOS_NODE}")
  set_tests_properties(workflow_lint PROPERTIES FIXTURES_REQUIRED demos_workflow_lint)
  # What the linter finds, and what the rehearsal's comparison refuses, are shown by experiments:
  # workflow-lint, workflow-lint-findings, rehearsal-comparison, rehearsal-no-linux-job,
  # rehearsal-empty-workflow, rehearsal-no-steps.
  # The linux job of the hosted workflow is the one that its rehearsal runs, and a job changed in
  # its steps or in what it inherits from the workflow is refused with the line that differs.
  demos_add_shell_check(rehearsal_comparison rehearsal_comparison .github/workflows/ci.yml)
  set_tests_properties(rehearsal_comparison PROPERTIES FIXTURES_REQUIRED demos_workflow_lint)

  # The hand-made checks of .ci/checks.sh and the runner of the documents' commands refuse their
  # stand-ins.
  demos_add_tree_check(checks_test "${DEMOS_BASH}" .ci/checks-test)
  set_tests_properties(
    checks_test PROPERTIES ENVIRONMENT
                           "TMPDIR=${PROJECT_BINARY_DIR}/work/checks_test;CXX=${CMAKE_CXX_COMPILER};OBJCOPY=${DEMOS_OBJCOPY};READELF=${DEMOS_READELF}")
  # The check of GoogleTest's headers (demos_add_build_checks) on a database that compiles no
  # test (the experiment googletest-system-headers shows it refuse a real build without the flag).
  set(no_tests "${PROJECT_BINARY_DIR}/work/no_tests.json")
  file(WRITE "${no_tests}" [=[
[{"directory": "/build", "command": "c++ -isystem /src/googletest/include -c main.cpp",
  "file": "/src/Kovra/main.cpp"}]
]=])
  add_test(NAME check_refused.googletest_system_headers.no_tests
           COMMAND ${CMAKE_COMMAND} -DOUTCOME=fails "-DMESSAGE=compiles no test source" -P
                   "${DEMOS_CHECK_CASE_SCRIPT}" -- ${CMAKE_COMMAND} "-DCOMMANDS=${no_tests}"
                   -DGOOGLETEST=/usr/src/googletest -P
                   "${PROJECT_SOURCE_DIR}/cmake/check_googletest_headers.cmake")
endfunction()

# Every sh block of every tracked Markdown file, run in the source tree itself, so that the blocks
# reuse the builds that the other presets made in build/<preset>.
function(demos_add_document_commands)
  find_program(DEMOS_BASH bash REQUIRED)
  # In the environment that it is given, TMPDIR included: in a rehearsal on Debian 13 (Wine 10),
  # with TMPDIR a folder of the build tree as the other checks have it, every program that a block
  # ran under Wine aborted ("free(): invalid pointer"), where the presets' own runs passed.
  add_test(NAME document_commands COMMAND "${DEMOS_BASH}" .ci/doc-commands --in
                                          "${PROJECT_SOURCE_DIR}"
           WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
  set_tests_properties(document_commands PROPERTIES TIMEOUT 3600)
endfunction()

# demos_add_build_checks(): the gates that read this build, registered once every folder has been
# added: clang-tidy and cppcheck over its compile database (DEMOS_CLANG_TIDY, DEMOS_CPPCHECK), no
# debug information in a Release program, and GoogleTest built from source reaching the tests as
# system headers.
function(demos_add_build_checks)
  set(commands "${PROJECT_BINARY_DIR}/compile_commands.json")
  # The build trees, whose sources (GoogleTest's, fetched) are not the tree's own: build/, where
  # the presets build, and this one wherever it is.
  set(build_trees "${PROJECT_SOURCE_DIR}/build|${PROJECT_BINARY_DIR}")
  set(database_check "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_compile_database_tool.cmake")
  if(DEMOS_CLANG_TIDY)
    find_program(DEMOS_RUN_CLANG_TIDY NAMES run-clang-tidy run-clang-tidy.py REQUIRED)
    # Every source of the tree that the build compiles, the build trees left out.
    string(REGEX REPLACE "([][.+*?()^$|\\{}])" "\\\\\\1" source_pattern "${PROJECT_SOURCE_DIR}")
    add_test(NAME clang_tidy
             COMMAND ${CMAKE_COMMAND} -DTOOL=clang-tidy "-DCOMMANDS=${commands}"
                     "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DBUILD_TREES=${build_trees}"
                     "-DREAD=-p=[^\n]* ([^ \n]+)\n"
                     "-DCOMMAND=${DEMOS_RUN_CLANG_TIDY}|-quiet|-j|4|-p|${PROJECT_BINARY_DIR}|^${source_pattern}/(?!build/)"
                     -P "${database_check}")
    set_tests_properties(clang_tidy PROPERTIES TIMEOUT 1800)
  endif()
  if(DEMOS_CPPCHECK)
    find_program(DEMOS_CPPCHECK_EXECUTABLE cppcheck REQUIRED)
    # The googletest library tells cppcheck what the test macros expand to. Without --quiet it
    # names each file that it checks.
    add_test(NAME cppcheck
             COMMAND ${CMAKE_COMMAND} -DTOOL=cppcheck "-DCOMMANDS=${commands}"
                     "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DBUILD_TREES=${build_trees}"
                     "-DREAD=Checking ([^ \n:]+)[ :]"
                     "-DCOMMAND=${DEMOS_CPPCHECK_EXECUTABLE}|--project=${commands}|--library=googletest|--enable=warning,style,performance,portability|--inline-suppr|--suppress=missingIncludeSystem|--error-exitcode=1"
                     -P "${database_check}")
    set_tests_properties(cppcheck PROPERTIES TIMEOUT 1800)
  endif()

  # An ELF program of a Release build carries no .debug_ section. MSVC writes its debug
  # information apart from the program, and only ELF programs are read here.
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT MSVC AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    if(CMAKE_READELF)
      set(DEMOS_READELF "${CMAKE_READELF}")
    else()
      find_program(DEMOS_READELF readelf REQUIRED)
    endif()
    find_program(DEMOS_BASH bash REQUIRED)
    get_property(programs GLOBAL PROPERTY DEMOS_PROGRAMS)
    if(NOT programs)
      message(FATAL_ERROR "no program to read for debug information")
    endif()
    set(files "")
    foreach(program IN LISTS programs)
      list(APPEND files "$<TARGET_FILE:${program}>")
    endforeach()
    add_test(NAME no_debug_information COMMAND "${DEMOS_BASH}" "${DEMOS_CHECKS_SCRIPT}"
                                               check_no_debug_information ${files})
    set_tests_properties(no_debug_information PROPERTIES ENVIRONMENT "READELF=${DEMOS_READELF}")
  endif()

  # Set where GoogleTest is built from source (cmake/DemosGoogleTest.cmake).
  # Only the Makefile and Ninja generators write the compile commands that it reads.
  if(DEFINED googletest_SOURCE_DIR AND CMAKE_GENERATOR MATCHES "Makefiles|Ninja")
    add_test(NAME googletest_system_headers
             COMMAND ${CMAKE_COMMAND} "-DCOMMANDS=${commands}" "-DGOOGLETEST=${googletest_SOURCE_DIR}"
                     -P "${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_googletest_headers.cmake")
  endif()
endfunction()

if(DEMOS_PROJECT_CHECKS)
  demos_add_tree_checks()
endif()
if(DEMOS_DOCUMENT_COMMANDS)
  demos_add_document_commands()
endif()
