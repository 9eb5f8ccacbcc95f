# Runs one experiment (experiments/README.md): copies the tracked files of SOURCE, in their
# working-tree versions, into WORK/tree (WORK emptied first), applies PATCH there with GIT, runs the
# patch's workflow preset in the copy with CCACHE as the compilers' launcher (its cache in
# CCACHE_DIR), and holds the workflow to what the patch's header says: it fails, exactly the tests
# of its `Fails:` lines fail, each with its text in its output, and each `Says:` text is in the
# workflow's output. Fails, saying what differed, where any of that does not hold.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/experiment_header.cmake")

foreach(var IN ITEMS PATCH SOURCE WORK GIT CCACHE CCACHE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_experiment.cmake needs -D${var}=...")
  endif()
endforeach()
cmake_path(GET PATCH STEM name)
demos_read_experiment("${PATCH}")
if(experiment_problems)
  list(JOIN experiment_problems "\n  " problems)
  message(FATAL_ERROR "experiment ${name}: ${PATCH} cannot be run:\n  ${problems}")
endif()
set(workflow "${experiment_workflow}")

# A copy inside the source tree's own clone would be taken for a part of that clone by git apply,
# which then leaves out every path outside its folder; git looks no higher than WORK.
set(ENV{GIT_CEILING_DIRECTORIES} "${WORK}")
set(tree "${WORK}/tree")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${tree}")

execute_process(
  COMMAND "${GIT}" -c core.quotePath=false ls-files
  WORKING_DIRECTORY "${SOURCE}"
  OUTPUT_VARIABLE tracked
  ERROR_VARIABLE error
  RESULT_VARIABLE code)
if(NOT code EQUAL 0 OR tracked STREQUAL "")
  message(FATAL_ERROR "experiment ${name}: git lists no tracked file in ${SOURCE}: ${error}")
endif()
string(REPLACE "\n" ";" tracked "${tracked}")
# One copy per folder, which keeps each file's permissions (the scripts stay executable).
set(folders "")
foreach(file IN LISTS tracked)
  # A tracked file deleted in the working tree is not a part of it.
  if(file STREQUAL "" OR NOT EXISTS "${SOURCE}/${file}")
    continue()
  endif()
  cmake_path(GET file PARENT_PATH folder)
  if(folder STREQUAL "")
    set(folder ".")
  endif()
  string(MAKE_C_IDENTIFIER "in_${folder}" key)
  if(NOT DEFINED files_${key})
    list(APPEND folders "${folder}")
  endif()
  list(APPEND files_${key} "${SOURCE}/${file}")
endforeach()
foreach(folder IN LISTS folders)
  string(MAKE_C_IDENTIFIER "in_${folder}" key)
  file(COPY ${files_${key}} DESTINATION "${tree}/${folder}")
endforeach()

# The copy is a repository of its own with those files committed, as a clone is: the checks of the
# tree read `git ls-files` and clone HEAD, and a file that the patch adds stays untracked, as in a
# learner's clone.
foreach(step IN ITEMS "init;-q" "add;-A"
                      "-c;user.name=experiment;-c;user.email=experiment@localhost;commit;-q;-m;copy")
  execute_process(COMMAND "${GIT}" ${step} WORKING_DIRECTORY "${tree}" RESULT_VARIABLE code
                  ERROR_VARIABLE error OUTPUT_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "experiment ${name}: git ${step} in the copy failed: ${error}")
  endif()
endforeach()

execute_process(
  COMMAND "${GIT}" apply --stat --apply "${PATCH}"
  WORKING_DIRECTORY "${tree}"
  OUTPUT_VARIABLE applied
  ERROR_VARIABLE error
  RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "experiment ${name}: the patch no longer applies to the tree; mend it "
                      "against the files as they are now:\n${error}")
endif()
message(STATUS "experiment ${name}: applied\n${applied}")

# Every copy shares one cache; with paths taken relative to the copy, and the folder a compile
# runs in left out of the hash, a file compiled in one copy is a hit in the next.
set(ENV{CMAKE_CXX_COMPILER_LAUNCHER} "${CCACHE}")
set(ENV{CMAKE_C_COMPILER_LAUNCHER} "${CCACHE}")
set(ENV{CCACHE_DIR} "${CCACHE_DIR}")
set(ENV{CCACHE_BASEDIR} "${tree}")
set(ENV{CCACHE_NOHASHDIR} "1")

message(STATUS "experiment ${name}: cmake --workflow --preset ${workflow}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --workflow --preset "${workflow}"
  WORKING_DIRECTORY "${tree}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE workflow_code)
file(WRITE "${WORK}/workflow.log" "${output}")

# The workflow's build tree (its configure step's) and its test step, whose tests failed, and
# whether it ran any: CTest's summary of a run says how many it ran.
file(READ "${tree}/CMakePresets.json" presets)
set(configure_preset "")
set(test_preset "")
string(JSON count ERROR_VARIABLE json_error LENGTH "${presets}" workflowPresets)
if(NOT json_error)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON preset_name GET "${presets}" workflowPresets ${i} name)
    if(preset_name STREQUAL workflow)
      string(JSON configure_preset GET "${presets}" workflowPresets ${i} steps 0 name)
      string(JSON steps LENGTH "${presets}" workflowPresets ${i} steps)
      math(EXPR steps "${steps} - 1")
      foreach(step RANGE ${steps})
        string(JSON type GET "${presets}" workflowPresets ${i} steps ${step} type)
        if(type STREQUAL "test")
          string(JSON test_preset GET "${presets}" workflowPresets ${i} steps ${step} name)
        endif()
      endforeach()
    endif()
  endforeach()
endif()
set(failed "")
set(failed_log "${tree}/build/${configure_preset}/Testing/Temporary/LastTestsFailed.log")
if(NOT configure_preset STREQUAL "" AND EXISTS "${failed_log}")
  file(STRINGS "${failed_log}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9]+:(.+)$")
      list(APPEND failed "${CMAKE_MATCH_1}")
    endif()
  endforeach()
endif()
set(ran_tests FALSE)
if(output MATCHES "tests passed, [0-9]+ tests? failed out of [1-9]")
  set(ran_tests TRUE)
endif()

# A name with a `*` stands for every test of the build that it matches, each of which must fail
# with its text: a program added later is taken in by the pattern.
set(pattern_problems "")
string(FIND "${experiment_fails}" "*" has_pattern)
if(NOT has_pattern EQUAL -1 AND NOT test_preset STREQUAL "")
  execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --preset "${test_preset}" -N
                  WORKING_DIRECTORY "${tree}" OUTPUT_VARIABLE listing ERROR_QUIET)
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" listed "${listing}")
  list(TRANSFORM listed REPLACE "^Test +#[0-9]+: " "")
  set(names "")
  set(texts "")
  set(i 0)
  foreach(test IN LISTS experiment_fails)
    list(GET experiment_fail_texts ${i} text)
    math(EXPR i "${i} + 1")
    if(NOT test MATCHES "\\*")
      list(APPEND names "${test}")
      list(APPEND texts "${text}")
      continue()
    endif()
    string(REGEX REPLACE "([][+.()^$?|\\])" "\\\\\\1" pattern "${test}")
    string(REPLACE "*" ".*" pattern "${pattern}")
    set(matched 0)
    foreach(listed_test IN LISTS listed)
      if(listed_test MATCHES "^${pattern}$")
        list(APPEND names "${listed_test}")
        list(APPEND texts "${text}")
        math(EXPR matched "${matched} + 1")
      endif()
    endforeach()
    if(matched EQUAL 0)
      string(APPEND pattern_problems "\n  ${test} matches no test of the build")
    endif()
  endforeach()
  set(experiment_fails "${names}")
  set(experiment_fail_texts "${texts}")
endif()

# What differs from the header, one line each, and what the tests named said; texts, not lists,
# since the outputs may hold semicolons.
set(differences "${pattern_problems}")
set(said "")
macro(demos_differs text)
  string(APPEND differences "\n  ${text}")
endmacro()

if(workflow_code EQUAL 0)
  demos_differs("the workflow passed: the change broke nothing that it runs")
endif()
if(experiment_fails AND NOT ran_tests)
  demos_differs("the workflow ran no test, so none of the tests named could fail")
endif()
if(ran_tests)
  foreach(test IN LISTS failed)
    if(NOT test IN_LIST experiment_fails)
      demos_differs("${test} failed, and is not named")
    endif()
  endforeach()
  set(i 0)
  foreach(test IN LISTS experiment_fails)
    list(GET experiment_fail_texts ${i} text)
    math(EXPR i "${i} + 1")
    demos_experiment_text(text "${text}")
    if(NOT test IN_LIST failed)
      demos_differs("${test} is named, and did not fail")
      continue()
    endif()
    # Its output, run again by itself (a test's part of CTest's own log cannot be relied on: a
    # test that runs ctest in the same build, such as test_labels, writes the log anew). A test
    # that a failed fixture kept from running shows the reason, after the fixture's own output.
    string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" pattern "${test}")
    execute_process(
      COMMAND "${CMAKE_CTEST_COMMAND}" --preset "${test_preset}" -R "^${pattern}$"
              --output-on-failure
      WORKING_DIRECTORY "${tree}"
      OUTPUT_VARIABLE part
      ERROR_VARIABLE part)
    demos_experiment_text(flat "${part}")
    string(FIND "${flat}" "${text}" found)
    if(found EQUAL -1)
      demos_differs("${test} failed, and run again by itself did not say '${text}'")
      string(SUBSTRING "${part}" 0 3000 part)
      string(APPEND said "${test}, run again by itself, said:\n${part}\n")
    endif()
  endforeach()
endif()
demos_experiment_text(flat "${output}")
foreach(text IN LISTS experiment_says)
  demos_experiment_text(text "${text}")
  string(FIND "${flat}" "${text}" found)
  if(found EQUAL -1)
    demos_differs("the workflow's output does not say '${text}'")
  endif()
endforeach()

# A learner undoes the experiment with `git apply -R`: the tree must then be as it was committed,
# what the builds made aside. Done last, since the tests run again above read the tree.
execute_process(COMMAND "${GIT}" apply -R "${PATCH}" WORKING_DIRECTORY "${tree}"
                RESULT_VARIABLE code ERROR_VARIABLE error)
execute_process(COMMAND "${GIT}" status --porcelain --untracked-files=no WORKING_DIRECTORY "${tree}"
                OUTPUT_VARIABLE left_over)
if(NOT code EQUAL 0)
  demos_differs("git apply -R does not undo it: ${error}")
elseif(NOT left_over STREQUAL "")
  demos_differs("git apply -R leaves the tree changed:\n${left_over}")
endif()

if(NOT differences STREQUAL "")
  # The last 40 lines, found from the end.
  string(LENGTH "${output}" end)
  foreach(line RANGE 40)
    string(SUBSTRING "${output}" 0 ${end} head)
    string(FIND "${head}" "\n" end REVERSE)
    if(end EQUAL -1)
      set(end 0)
      break()
    endif()
  endforeach()
  string(SUBSTRING "${output}" ${end} -1 tail)
  # Printed as they are, where a message(FATAL_ERROR) would wrap their lines.
  message(NOTICE "${said}The end of the workflow's output (all of it in ${WORK}/workflow.log):"
                 "\n${tail}\n")
  message(FATAL_ERROR "experiment ${name}: REFUSED: the workflow ${workflow} did not fail as "
                      "the patch says:${differences}")
endif()
list(JOIN failed ", " failed)
if(failed STREQUAL "")
  set(failed "no test")
endif()
message(STATUS "experiment ${name}: held: the workflow ${workflow} failed, and ${failed} failed, "
               "as the patch says")
