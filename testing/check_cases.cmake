# The cases of cmake/run_under_wine.sh, which every run of a Windows program goes through: Wine
# here always starts the program, so only a stand-in for Wine (wine_stand_in.sh, running
# program_stand_in.sh) shows which runs were made again. Without them, a retry that took in the
# program's own failures would pass a Windows program that fails now and then.

set(samples "${CMAKE_CURRENT_BINARY_DIR}/check_cases")
file(MAKE_DIRECTORY "${samples}")
# demos_write_samples(<extension> <name|text>...): writes each text as it is to
# <samples>/<name><extension>.
function(demos_write_samples extension)
  foreach(sample IN LISTS ARGN)
    string(FIND "${sample}" "|" bar)
    string(SUBSTRING "${sample}" 0 ${bar} name)
    math(EXPR bar "${bar} + 1")
    string(SUBSTRING "${sample}" ${bar} -1 text)
    file(WRITE "${samples}/${name}${extension}" "${text}")
  endforeach()
endfunction()
demos_write_samples(.txt "lf|a \n\nb" "noise|noise\n")

# demos_add_check_case(<name> <script> <outcome> <message> [LOG <runs>] [STAND_IN <VAR=value>...]
#                      ARGS <-Dvar=value>...)
# Runs <script> with ARGS, the stand-in's environment STAND_IN, and expects <outcome> ("passes",
# "skips" or "fails") with <message> printed. LOG: the DEMOS_FAIL_ALLOCATION of each run of the
# stand-in, in order, space-separated. Each case has a WORK folder and an ACTUAL file of its own.
function(demos_add_check_case name script outcome message)
  cmake_parse_arguments(PARSE_ARGV 4 arg "" "LOG" "STAND_IN;ARGS")
  set(log_arguments "")
  if(DEFINED arg_LOG)
    set(log "${samples}/${name}.log")
    set(log_arguments "-DLOG=${log}" "-DEXPECTED_LOG=${arg_LOG}")
    list(APPEND arg_STAND_IN "DEMOS_STAND_IN_LOG=${log}")
  endif()
  add_test(NAME check_case.${name}
           COMMAND ${CMAKE_COMMAND} -DOUTCOME=${outcome} "-DMESSAGE=${message}" ${log_arguments} -P
                   "${CMAKE_CURRENT_SOURCE_DIR}/check_case.cmake" -- ${CMAKE_COMMAND}
                   "-DWORK=${samples}/${name}.work" "-DACTUAL=${samples}/${name}.actual" ${arg_ARGS}
                   -P "${script}")
  if(arg_STAND_IN)
    set_tests_properties(check_case.${name} PROPERTIES ENVIRONMENT "${arg_STAND_IN}")
  endif()
endfunction()

set(stand_in "-DPROGRAM=${CMAKE_CURRENT_SOURCE_DIR}/program_stand_in.sh")
set(lf "DEMOS_STAND_IN_OUTPUT=${samples}/lf.txt")
set(noise "${samples}/noise.txt")
set(expect_lf -DEXPECT=output "-DEXPECTED=${samples}/lf.txt" -DEXIT_CODE=0)

# Runs under Wine (cmake/run_under_wine.sh), through the output check, with wine_stand_in.sh as
# Wine: a run that Wine could not start is made again, up to three runs in all; any other run is
# the program's own and is made once, whatever its exit code and standard error. Wine here always
# starts the program, and a run made again gives the same output: only a stand-in shows which
# runs were made.
set(start_failure "err:virtual:virtual_alloc_first_teb wine: failed to map the shared user data: c0000018\n")
demos_write_samples(.txt
  "start_failure|${start_failure}"
  "start_failure_and_more|${start_failure}written by the program\n"
  "start_failure_quoted|Stand: ${start_failure}"
  "start_failure_longer_name|err:virtual:virtual_alloc_first_tebs of the program\n")
set(script "${DEMOS_CHECK_RUN_SCRIPT}")
set(behind_wine "-DEMULATOR=${PROJECT_SOURCE_DIR}/cmake/run_under_wine.sh" ${stand_in})
set(wine "WINE=${CMAKE_CURRENT_SOURCE_DIR}/wine_stand_in.sh" WINEDEBUG=-all
  "DEMOS_STAND_IN_START_ERROR=${samples}/start_failure.txt")
demos_add_check_case(wine.started_on_the_third_run "${script}" passes "" LOG "unstarted unstarted 0"
  STAND_IN ${wine} DEMOS_STAND_IN_START_FAILURES=2 ${lf} ARGS ${behind_wine} ${expect_lf})
demos_add_check_case(wine.never_started "${script}" fails
  "exit code is '1', expected 0 standard error is not empty: ${start_failure}"
  LOG "unstarted unstarted unstarted"
  STAND_IN ${wine} DEMOS_STAND_IN_START_FAILURES=3 ${lf} ARGS ${behind_wine} ${expect_lf})
demos_add_check_case(wine.exit_code_one_of_its_own "${script}" passes "" LOG "0"
  STAND_IN ${wine} ${lf} DEMOS_STAND_IN_EXIT=1 ARGS ${behind_wine} -DEXPECT=output
  "-DEXPECTED=${samples}/lf.txt" -DEXIT_CODE=1)
demos_add_check_case(wine.standard_error_of_its_own "${script}" fails
  "standard error is not empty: noise" LOG "0"
  STAND_IN ${wine} ${lf} DEMOS_STAND_IN_ERROR=${noise} ARGS ${behind_wine} ${expect_lf})
demos_add_check_case(wine.start_error_with_another_exit_code "${script}" fails
  "exit code is '2', expected 0" LOG "0"
  STAND_IN ${wine} ${lf} DEMOS_STAND_IN_EXIT=2 DEMOS_STAND_IN_ERROR=${samples}/start_failure.txt
  ARGS ${behind_wine} ${expect_lf})
demos_add_check_case(wine.start_error_among_other_lines "${script}" fails
  "written by the program" LOG "0"
  STAND_IN ${wine} ${lf} DEMOS_STAND_IN_EXIT=1
  DEMOS_STAND_IN_ERROR=${samples}/start_failure_and_more.txt ARGS ${behind_wine} ${expect_lf})
# Only a line that begins with the start error's own function name is a start failure.
foreach(line IN ITEMS quoted longer_name)
  demos_add_check_case(wine.start_failure_${line} "${script}" fails "standard error is not empty"
    LOG "0" STAND_IN ${wine} ${lf} DEMOS_STAND_IN_EXIT=1
    DEMOS_STAND_IN_ERROR=${samples}/start_failure_${line}.txt ARGS ${behind_wine} ${expect_lf})
endforeach()

