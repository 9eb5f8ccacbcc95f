# Runs one experiment (experiments/README.md): copies the tracked files of SOURCE, in their
# working-tree versions, into WORK/tree (WORK emptied first), applies PATCH there with GIT, runs
# each of the patch's workflow presets in the copy with CCACHE as the compilers' launcher (its cache
# in CCACHE_DIR), and holds each workflow to what the patch's header says of it: it fails, exactly
# the tests of its `Fails:` lines fail, each with its text in its output, and each `Says:` text is
# in the workflow's output. Fails, saying what differed, where any of that does not hold; where all
# that differed is tests that fail in SOURCE's own build too, says so in one line.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/experiment_header.cmake")

foreach(var IN ITEMS PATCH SOURCE WORK GIT CCACHE CCACHE_DIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "run_experiment.cmake needs -D${var}=...")
  endif()
endforeach()
# SOURCE_BUILDS: where SOURCE's own builds are, build/ unless given.
if(NOT DEFINED SOURCE_BUILDS)
  set(SOURCE_BUILDS "${SOURCE}/build")
endif()
cmake_path(GET PATCH STEM name)
demos_read_experiment("${PATCH}")
if(experiment_problems)
  list(JOIN experiment_problems "\n  " problems)
  message(FATAL_ERROR "experiment ${name}: ${PATCH} cannot be run:\n  ${problems}")
endif()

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

file(READ "${tree}/CMakePresets.json" presets)

# demos_workflow_steps(<workflow>): the workflow's configure preset and its test presets, in
# `configure_preset` and `test_presets`.
function(demos_workflow_steps workflow)
  set(configure "")
  set(tests "")
  string(JSON count ERROR_VARIABLE json_error LENGTH "${presets}" workflowPresets)
  if(NOT json_error)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON preset_name GET "${presets}" workflowPresets ${i} name)
      if(preset_name STREQUAL workflow)
        string(JSON configure GET "${presets}" workflowPresets ${i} steps 0 name)
        string(JSON steps LENGTH "${presets}" workflowPresets ${i} steps)
        math(EXPR steps "${steps} - 1")
        foreach(step RANGE ${steps})
          string(JSON type GET "${presets}" workflowPresets ${i} steps ${step} type)
          if(type STREQUAL "test")
            string(JSON test GET "${presets}" workflowPresets ${i} steps ${step} name)
            list(APPEND tests "${test}")
          endif()
        endforeach()
      endif()
    endforeach()
  endif()
  set(configure_preset "${configure}" PARENT_SCOPE)
  set(test_presets "${tests}" PARENT_SCOPE)
endfunction()

# demos_read_junit(<file>): the tests of a test step's JUnit file (each test preset writes
# Testing/<preset>.junit.xml, CMakePresets.json), which holds each one's output: appends to
# `ran` every test that ran, to `failed` every one that failed or that a failed fixture kept from
# running, and sets `said_<n>` (n: its place in `failed`) to what it said.
macro(demos_read_junit file)
  string(ASCII 29 open)
  string(ASCII 30 close)
  string(ASCII 31 semicolon)
  file(READ "${file}" cases)
  # Its semicolons and square brackets kept as demos_read_experiment keeps them; split where each
  # case begins.
  string(REPLACE ";" "${semicolon}" cases "${cases}")
  string(REPLACE "[" "${open}" cases "${cases}")
  string(REPLACE "]" "${close}" cases "${cases}")
  string(REPLACE "<testcase " ";<testcase " cases "${cases}")
  foreach(case IN LISTS cases)
    if(NOT case MATCHES "^<testcase name=\"([^\"]*)\"[^>]* status=\"([a-z]*)\"")
      continue()
    endif()
    set(test "${CMAKE_MATCH_1}")
    set(status "${CMAKE_MATCH_2}")
    set(message "")
    if(case MATCHES "<(failure|skipped) message=\"([^\"]*)\"")
      set(message "${CMAKE_MATCH_2}")
    endif()
    if(status STREQUAL "run" OR status STREQUAL "fail")
      list(APPEND ran "${test}")
    endif()
    # Not run and not a skip or a disabled test: a failed fixture, or no executable to run.
    if(status STREQUAL "fail"
       OR (status STREQUAL "notrun" AND NOT message MATCHES "^SKIP_" AND NOT message STREQUAL
                                                                          "Disabled"))
      set(out "")
      if(case MATCHES "<system-out>(.*)</system-out>")
        set(out "${CMAKE_MATCH_1}")
      endif()
      string(APPEND message "\n${out}")
      foreach(entity IN ITEMS "lt|<" "gt|>" "quot|\"" "apos|'" "amp|&")
        string(REPLACE "|" ";" entity "${entity}")
        list(GET entity 0 entity_name)
        list(GET entity 1 entity_text)
        string(REPLACE "&${entity_name}${semicolon}" "${entity_text}" message "${message}")
      endforeach()
      list(LENGTH failed n)
      list(APPEND failed "${test}")
      set(said_${n} "${message}")
    endif()
  endforeach()
endmacro()

# The tests that failed in SOURCE's own build of the workflow, as the JUnit files of its last run
# of each test step hold them (CI runs every other workflow before the experiments; CTest's own
# LastTestsFailed.log would do, but stays behind when a later run passes): a failure there is that
# gate's own, and reported by it.
function(demos_failing_in_source var)
  set(ran "")
  set(failed "")
  foreach(test_preset IN LISTS test_presets)
    set(junit "${SOURCE_BUILDS}/${configure_preset}/Testing/${test_preset}.junit.xml")
    if(EXISTS "${junit}")
      demos_read_junit("${junit}")
    endif()
  endforeach()
  set(${var} "${failed}" PARENT_SCOPE)
endfunction()

set(differences "")
set(said "")
set(not_run_because "")
set(tails "")
set(verdicts "")
macro(demos_differs text)
  string(APPEND differences "\n  ${workflow}: ${text}")
endmacro()

foreach(workflow IN LISTS experiment_workflows)
  message(STATUS "experiment ${name}: cmake --workflow --preset ${workflow}")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" --workflow --preset "${workflow}"
    WORKING_DIRECTORY "${tree}"
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output
    RESULT_VARIABLE workflow_code)
  file(WRITE "${WORK}/${workflow}.log" "${output}")

  # What this workflow must do: the lines that hold for every workflow and its own.
  set(expected_fails "")
  set(expected_texts "")
  set(i 0)
  foreach(test IN LISTS experiment_fails)
    list(GET experiment_fail_on ${i} on)
    list(GET experiment_fail_texts ${i} text)
    math(EXPR i "${i} + 1")
    if(on STREQUAL "*" OR on STREQUAL workflow)
      list(APPEND expected_fails "${test}")
      list(APPEND expected_texts "${text}")
    endif()
  endforeach()
  set(expected_says "")
  set(i 0)
  foreach(text IN LISTS experiment_says)
    list(GET experiment_says_on ${i} on)
    math(EXPR i "${i} + 1")
    if(on STREQUAL "*" OR on STREQUAL workflow)
      list(APPEND expected_says "${text}")
    endif()
  endforeach()

  # Its tests, from the JUnit file of each of its test steps.
  demos_workflow_steps("${workflow}")
  set(ran "")
  set(failed "")
  set(listed "")
  foreach(test_preset IN LISTS test_presets)
    set(junit "${tree}/build/${configure_preset}/Testing/${test_preset}.junit.xml")
    if(EXISTS "${junit}")
      demos_read_junit("${junit}")
    endif()
  endforeach()
  set(ran_tests FALSE)
  if(ran OR failed)
    set(ran_tests TRUE)
  endif()

  # A name with a `*` stands for every test of the build that it matches, each of which must fail
  # with its text: a program added later is taken in by the pattern.
  string(FIND "${expected_fails}" "*" has_pattern)
  if(NOT has_pattern EQUAL -1 AND test_presets)
    list(GET test_presets -1 last_test_preset)
    execute_process(COMMAND "${CMAKE_CTEST_COMMAND}" --preset "${last_test_preset}" -N
                    WORKING_DIRECTORY "${tree}" OUTPUT_VARIABLE listing ERROR_QUIET)
    string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" listed "${listing}")
    list(TRANSFORM listed REPLACE "^Test +#[0-9]+: " "")
    set(names "")
    set(texts "")
    set(i 0)
    foreach(test IN LISTS expected_fails)
      list(GET expected_texts ${i} text)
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
        demos_differs("${test} matches no test of the build")
      endif()
    endforeach()
    set(expected_fails "${names}")
    set(expected_texts "${texts}")
  endif()

  set(differences_before "${differences}")
  set(unnamed "")
  if(workflow_code EQUAL 0)
    demos_differs("the workflow passed: the change broke nothing that it runs")
  endif()
  if(expected_fails AND NOT ran_tests)
    demos_differs("the workflow ran no test, so none of the tests named could fail")
  endif()
  if(ran_tests)
    foreach(test IN LISTS failed)
      if(NOT test IN_LIST expected_fails)
        demos_differs("${test} failed, and is not named")
        list(APPEND unnamed "${test}")
      endif()
    endforeach()
    set(i 0)
    foreach(test IN LISTS expected_fails)
      list(GET expected_texts ${i} text)
      math(EXPR i "${i} + 1")
      demos_experiment_text(text "${text}")
      list(FIND failed "${test}" n)
      if(n EQUAL -1)
        demos_differs("${test} is named, and did not fail")
        continue()
      endif()
      # Its output as the test step's JUnit file holds it (a test's part of CTest's own log cannot
      # be relied on: a test that runs ctest in the same build, such as test_labels, writes the
      # log anew). A test that a failed fixture kept from running shows CTest's reason.
      demos_experiment_text(flat "${said_${n}}")
      string(FIND "${flat}" "${text}" found)
      if(found EQUAL -1)
        demos_differs("${test} failed, and did not say '${text}'")
        string(SUBSTRING "${said_${n}}" 0 3000 part)
        string(ASCII 29 open)
        string(ASCII 30 close)
        string(ASCII 31 semicolon)
        string(REPLACE "${semicolon}" ";" part "${part}")
        string(REPLACE "${open}" "[" part "${part}")
        string(REPLACE "${close}" "]" part "${part}")
        string(APPEND said "${test} said:\n${part}\n")
      endif()
    endforeach()
  endif()
  demos_experiment_text(flat "${output}")
  foreach(text IN LISTS expected_says)
    demos_experiment_text(text "${text}")
    string(FIND "${flat}" "${text}" found)
    if(found EQUAL -1)
      demos_differs("the workflow's output does not say '${text}'")
    endif()
  endforeach()

  # Where all that differed here is tests that failed, unnamed, and fail in the source's own build
  # as well, it is their gate that failed: it reports itself, and this says so in one line.
  if(NOT differences STREQUAL differences_before AND unnamed)
    demos_failing_in_source(failing_there)
    set(only_those TRUE)
    foreach(test IN LISTS unnamed)
      if(NOT test IN_LIST failing_there)
        set(only_those FALSE)
      endif()
    endforeach()
    string(LENGTH "${differences_before}" before)
    string(SUBSTRING "${differences}" ${before} -1 mine)
    string(REGEX REPLACE "\n  ${workflow}: [^\n]* failed, and is not named" "" other "${mine}")
    if(only_those AND other STREQUAL "")
      list(JOIN unnamed ", " unnamed)
      string(APPEND not_run_because "${unnamed} (in ${workflow}) ")
      set(differences "${differences_before}")
    endif()
  endif()
  if(NOT differences STREQUAL differences_before)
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
    string(APPEND tails "The end of the output of ${workflow} (all of it in ${WORK}/${workflow}.log):"
                        "\n${tail}\n")
  endif()
  list(JOIN failed ", " failed)
  if(failed STREQUAL "")
    set(failed "no test")
  endif()
  list(APPEND verdicts "${workflow} failed, and ${failed} failed")
endforeach()

# A learner undoes the experiment with `git apply -R`: the tree must then be as it was committed,
# what the builds made aside.
execute_process(COMMAND "${GIT}" apply -R "${PATCH}" WORKING_DIRECTORY "${tree}"
                RESULT_VARIABLE code ERROR_VARIABLE error)
execute_process(COMMAND "${GIT}" status --porcelain --untracked-files=no WORKING_DIRECTORY "${tree}"
                OUTPUT_VARIABLE left_over)
set(workflow "git apply -R")
if(NOT code EQUAL 0)
  demos_differs("it does not undo it: ${error}")
elseif(NOT left_over STREQUAL "")
  demos_differs("it leaves the tree changed:\n${left_over}")
endif()

if(NOT differences STREQUAL "")
  # Printed as they are, where a message(FATAL_ERROR) would wrap their lines.
  message(NOTICE "${said}${tails}")
  message(FATAL_ERROR "experiment ${name}: REFUSED: it did not fail as the patch says:"
                      "${differences}")
endif()
if(NOT not_run_because STREQUAL "")
  string(STRIP "${not_run_because}" not_run_because)
  message(FATAL_ERROR "experiment ${name}: could not run, since these fail without the change "
                      "too, each reported by its own test: ${not_run_because}")
endif()
list(JOIN verdicts "; " verdicts)
message(STATUS "experiment ${name}: held: ${verdicts}, as the patch says")
