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
# rehearsal, the sources that choose a platform, the outputs that the READMEs show and the quotes
# of their "Try it"s, and the list of presets that CI runs; and the hand-made checks seen to
# refuse their stand-ins.
function(demos_add_tree_checks)
  find_program(DEMOS_BASH bash REQUIRED)
  find_package(Git REQUIRED)
  find_program(DEMOS_CLANG_FORMAT clang-format REQUIRED)
  find_program(DEMOS_SHELLCHECK shellcheck REQUIRED)
  find_program(DEMOS_NODE node REQUIRED)
  find_program(DEMOS_NPM npm REQUIRED)
  # The checks read `git ls-files`: a file that git does not track would pass them unread.
  demos_add_shell_check(tracked_files check_all_tracked)
  demos_add_shell_check(format tracked_format "${DEMOS_CLANG_FORMAT}")
  demos_add_shell_check(shellcheck tracked_shellcheck "${DEMOS_SHELLCHECK}")
  demos_add_shell_check(platform_choosers tracked_platform_choosers)
  demos_add_shell_check(documented_outputs tracked_documented_outputs)
  # Each lesson's "Try it", in every README, quotes what its experiment holds the test to.
  demos_add_tree_check(
    lesson_experiments "${CMAKE_COMMAND}" "-DGIT=${GIT_EXECUTABLE}" "-DTOP=${PROJECT_SOURCE_DIR}"
    "-DEXPERIMENTS=${PROJECT_SOURCE_DIR}/experiments" -P
    "${PROJECT_SOURCE_DIR}/cmake/check_lesson_experiments.cmake")
  # The presets that CI runs here, read from CMakePresets.json as .ci/run reads them: CMake hides
  # none but a preset for another system that the hosted workflow runs.
  demos_add_tree_check(workflow_presets "${CMAKE_COMMAND}" -P .ci/workflow-presets.cmake)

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

  # What .ci/run reports from the verdicts that its presets left (an experiment cannot run CI's
  # own loop): one that failed, named with its own failing tests (an experiments preset prints its
  # workflows' lists before its own), and one that never ran each fail the run; every one passed,
  # it passes.
  set(verdicts "${PROJECT_BINARY_DIR}/work/ci_report/verdicts")
  file(WRITE "${verdicts}/passing" "0 4\n")
  file(WRITE "${verdicts}/passing.log" "100% tests passed, 0 tests failed out of 3\n")
  file(WRITE "${verdicts}/failing" "8 12\n")
  file(WRITE "${verdicts}/failing.log"
             "The following tests FAILED:\n\t  7 - Kovra.output (Failed)\nErrors while running CTest\n"
             "The following tests FAILED:\n\t  3 - experiment.flush-in-kovra (Failed)\n"
             "Errors while running CTest\n")
  foreach(case IN ITEMS "all_passed|passes|all 1 workflow presets passed|passing"
                        "one_failed|fails|failing FAILED 12 s 3 - experiment.flush-in-kovra (Failed) 1 of 2|passing;failing"
                        "one_never_ran|fails|never did not run 1 of 2 workflow presets passed|passing;never")
    string(REPLACE "|" ";" case "${case}")
    list(POP_FRONT case name outcome message)
    demos_add_tree_check(
      ci_report.${name} "${CMAKE_COMMAND}" -DOUTCOME=${outcome} "-DMESSAGE=${message}"
      -P "${DEMOS_CHECK_CASE_SCRIPT}" -- "${DEMOS_BASH}" .ci/run --report "${verdicts}" ${case})
  endforeach()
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
# added: no debug information in a Release program, one test per program (the linters run as the
# build compiles, demos_use_linters in DemosOptions.cmake).
function(demos_add_build_checks)
  # An ELF program of a Release build carries no .debug_ section; the section table's heading
  # must be read, so that a program that readelf could not read fails as well. MSVC writes its
  # debug information apart from the program, and only ELF programs are read here.
  if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT MSVC AND CMAKE_EXECUTABLE_FORMAT STREQUAL "ELF")
    set(readelf "${CMAKE_READELF}")
    if(NOT readelf)
      find_program(DEMOS_READELF readelf REQUIRED)
      set(readelf "${DEMOS_READELF}")
    endif()
    get_property(programs GLOBAL PROPERTY DEMOS_PROGRAMS)
    foreach(program IN LISTS programs)
      add_test(NAME ${program}.no_debug_information COMMAND "${readelf}" -S --wide
                                                             "$<TARGET_FILE:${program}>")
      set_tests_properties(
        ${program}.no_debug_information PROPERTIES PASS_REGULAR_EXPRESSION "Section Headers:"
                                                   FAIL_REGULAR_EXPRESSION "\\.debug_")
    endforeach()
  endif()
endfunction()

if(DEMOS_PROJECT_CHECKS)
  demos_add_tree_checks()
endif()
if(DEMOS_DOCUMENT_COMMANDS)
  demos_add_document_commands()
endif()
