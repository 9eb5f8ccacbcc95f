# The gates of CI as tests. Included once the options are known: where DEMOS_PROJECT_CHECKS or
# DEMOS_DOCUMENT_COMMANDS is on, it registers the checks of the tree or the documents' commands
# and the build compiles nothing; in a build with tests, demos_add_build_checks() registers the
# gates that read that build. Every tool that a gate needs is required: the options exist for CI,
# where a missing tool must stop the configure rather than pass a gate unexamined.

set(DEMOS_CHECKS_SCRIPT "${PROJECT_SOURCE_DIR}/.ci/checks.sh")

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

# The checks of the tree as git tracks it, in the `checks` preset. Each reads `git ls-files`, and
# says how many files it read.
function(demos_add_tree_checks)
  find_program(DEMOS_BASH bash REQUIRED)
  find_program(DEMOS_CLANG_FORMAT clang-format REQUIRED)
  find_program(DEMOS_SHELLCHECK shellcheck REQUIRED)
  find_program(DEMOS_NODE node REQUIRED)
  find_program(DEMOS_NPM npm REQUIRED)
  demos_add_shell_check(format tracked_format "${DEMOS_CLANG_FORMAT}")
  demos_add_shell_check(shellcheck tracked_shellcheck "${DEMOS_SHELLCHECK}")
  demos_add_shell_check(platform_choosers tracked_platform_choosers)
  demos_add_shell_check(documented_outputs tracked_documented_outputs)
  # The workflow linter's packages go into .ci/workflow-lint/node_modules: one test installs them
  # for the linter.
  demos_add_shell_check(workflow_lint.packages workflow_lint_packages "${DEMOS_NPM}")
  set_tests_properties(workflow_lint.packages PROPERTIES FIXTURES_SETUP demos_workflow_lint)
  demos_add_shell_check(workflow_lint tracked_workflow_lint "${DEMOS_NODE}")
  set_tests_properties(workflow_lint PROPERTIES FIXTURES_REQUIRED demos_workflow_lint)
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
