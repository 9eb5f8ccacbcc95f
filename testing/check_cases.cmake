# The tests of the check scripts themselves, for what no experiment shows: a condition that an
# experiment trips is left to it (experiments/*.patch). Each case runs one script on a stand-in
# (program_stand_in.sh, or strace_stand_in.sh for strace) that breaks exactly one thing the script
# looks at, and expects the script to fail with that thing's message; a passing case beside them
# shows that the same stand-in, unbroken, passes. The branches that only another platform takes
# (MSVC's quiet abort, CR LF line breaks, an emulator) are taken here on purpose.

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
demos_write_samples(.txt
  "lf|a \n\nb"
  "crlf|a \r\n\r\nb"
  "other|a \n\nc"
  "other_crlf|a \r\n\r\nc"
  "noise|noise\n"
  "lines|\n\n\n"
  "mark|written before the throw"
  "runtime_named|terminate called after throwing an instance of 'std::runtime_error'\n"
  "write_error|Stand: write error: No space left on device\n"
  "write_error_short|Stand: write error\n")
# Perix's output: the template with the time stamp filled in now (by the stand-in), with CR LF line
# breaks, and filled in with moments long past and far ahead.
set(perix_template "${PROJECT_SOURCE_DIR}/Perix/expected_output.txt.in")
file(READ "${perix_template}" template)
string(REPLACE "\n" "\r\n" template_crlf "${template}")
file(WRITE "${samples}/perix_crlf.txt.in" "${template_crlf}")
set(SIZE 37)
foreach(stamp IN ITEMS "2012|07/05/2012 09:04:03 " "9999|12/31/9999 23:59:59 ")
  string(REPLACE "|" ";" stamp "${stamp}")
  list(GET stamp 0 year)
  list(GET stamp 1 STAMP)
  configure_file("${perix_template}" "${samples}/perix_${year}.txt" @ONLY)
endforeach()
# A copy of the stand-in that cannot run by itself, only behind an emulator (sh).
file(READ program_stand_in.sh stand_in_text)
file(WRITE "${samples}/stand_in_not_executable.sh" "${stand_in_text}")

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
set(behind_sh "-DPROGRAM=${samples}/stand_in_not_executable.sh" -DEMULATOR=/bin/sh)
set(lf "DEMOS_STAND_IN_OUTPUT=${samples}/lf.txt")
set(noise "${samples}/noise.txt")

# The run check, whatever it is asked to expect.
set(script "${DEMOS_CHECK_RUN_SCRIPT}")
demos_add_check_case(run.expect_unknown "${script}" fails
  "EXPECT is '', not output, write_error or terminate" STAND_IN ${lf} ARGS ${stand_in})

# Its output check: the exit code, standard error, the bytes, and a Windows program's line breaks.
set(expect_lf -DEXPECT=output "-DEXPECTED=${samples}/lf.txt" -DEXIT_CODE=0)
demos_add_check_case(output.passes "${script}" passes ""
  STAND_IN ${lf} ARGS ${stand_in} ${expect_lf})
demos_add_check_case(output.exit_code "${script}" fails "exit code is '2', expected 0"
  STAND_IN ${lf} DEMOS_STAND_IN_EXIT=2 ARGS ${stand_in} ${expect_lf})
demos_add_check_case(output.standard_error "${script}" fails "standard error is not empty"
  STAND_IN ${lf} DEMOS_STAND_IN_ERROR=${noise} ARGS ${stand_in} ${expect_lf})
demos_add_check_case(output.emulator "${script}" passes ""
  STAND_IN ${lf} ARGS ${behind_sh} ${expect_lf})
demos_add_check_case(output.missing_emulator "${script}" skips
  "SKIPPED: '/nonexistent/wine' is not installed"
  ARGS ${stand_in} -DEMULATOR=/nonexistent/wine ${expect_lf})
demos_add_check_case(output.missing_launcher "${script}" skips
  "SKIPPED: '/nonexistent/faketime' is not installed"
  ARGS ${stand_in} -DLAUNCHER=/nonexistent/faketime ${expect_lf})
demos_add_check_case(output.crlf "${script}" passes ""
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/crlf.txt
  ARGS ${stand_in} -DFOLD_CRLF=ON ${expect_lf})
demos_add_check_case(output.crlf_expected_with_crlf "${script}" passes ""
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/crlf.txt
  ARGS ${stand_in} -DFOLD_CRLF=ON -DEXPECT=output "-DEXPECTED=${samples}/crlf.txt" -DEXIT_CODE=0)
demos_add_check_case(output.crlf_lone_lf "${script}" fails "a line break is not CR LF"
  STAND_IN ${lf} ARGS ${stand_in} -DFOLD_CRLF=ON ${expect_lf})
demos_add_check_case(output.crlf_text "${script}" fails "standard output differs"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/other_crlf.txt
  ARGS ${stand_in} -DFOLD_CRLF=ON ${expect_lf})

# Allocation failure check: three allocations, after 0, 1 and 2 bytes of the output.
set(script "${DEMOS_CHECK_ALLOCATION_FAILURES_SCRIPT}")
set(three ${lf} DEMOS_STAND_IN_ALLOCATIONS=3)
set(named ${expect_lf} -DBAD_ALLOC_TEXT=std::bad_alloc -DUNCAUGHT_NAMED=ON)
set(quiet ${expect_lf} -DBAD_ALLOC_TEXT=std::bad_alloc -DUNCAUGHT_NAMED=OFF)
set(caught "-DEXPECTED=${samples}/lf.txt" -DEXIT_CODE=1 -DCATCHES=ON -DBAD_ALLOC_TEXT=std::bad_alloc
           -DUNCAUGHT_NAMED=ON)
set(catching ${three} DEMOS_STAND_IN_ENDING=caught DEMOS_STAND_IN_EXIT=1)
set(points "allocations made to fail, each in a run of its own: 3")
demos_add_check_case(allocation_failures.named "${script}" passes "${points}" LOG "1 2 3 4"
  STAND_IN ${three} ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.quiet "${script}" passes "${points}" LOG "1 2 3 4"
  STAND_IN ${three} DEMOS_STAND_IN_ENDING=quiet ARGS ${stand_in} ${quiet})
demos_add_check_case(allocation_failures.caught "${script}" passes "${points}" LOG "1 2 3 4"
  STAND_IN ${catching} ARGS ${stand_in} ${caught})
demos_add_check_case(allocation_failures.crlf "${script}" passes "${points}"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/crlf.txt DEMOS_STAND_IN_ALLOCATIONS=3
  ARGS ${stand_in} -DFOLD_CRLF=ON ${named})
demos_add_check_case(allocation_failures.error_with_crlf "${script}" passes "${points}"
  STAND_IN ${three} DEMOS_STAND_IN_ERROR_CRLF=1 ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.emulator "${script}" passes "${points}"
  STAND_IN ${three} ARGS ${behind_sh} ${named})
demos_add_check_case(allocation_failures.crlf_lone_lf "${script}" fails "not the normal one"
  STAND_IN ${three} ARGS ${stand_in} -DFOLD_CRLF=ON ${named})
demos_add_check_case(allocation_failures.normal_exit_code "${script}" fails "not the normal one"
  STAND_IN ${three} DEMOS_STAND_IN_EXIT=2 ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.normal_output "${script}" fails "not the normal one"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/other.txt DEMOS_STAND_IN_ALLOCATIONS=3
  ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.normal_error "${script}" fails "not the normal one"
  STAND_IN ${three} DEMOS_STAND_IN_ERROR=${noise} ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.count_unknown "${script}" fails
  "could not tell how much it had written"
  STAND_IN ${three} DEMOS_STAND_IN_REPORTED=-1 ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.caught_exit_code "${script}" fails "exit code '2', expected 1"
  STAND_IN ${catching} DEMOS_STAND_IN_FAILURE_EXIT=2 ARGS ${stand_in} ${caught})
demos_add_check_case(allocation_failures.caught_error "${script}" fails "standard error is not empty"
  STAND_IN ${catching} DEMOS_STAND_IN_FAILURE_ERROR=${noise} ARGS ${stand_in} ${caught})
demos_add_check_case(allocation_failures.caught_report "${script}" fails
  "what follows the failure is not the report of std::bad_alloc"
  STAND_IN ${catching} DEMOS_STAND_IN_FAILURE_AFTER=${noise} ARGS ${stand_in} ${caught})
demos_add_check_case(allocation_failures.ended_normally "${script}" fails "the program ended normally"
  STAND_IN ${three} DEMOS_STAND_IN_FAILURE_EXIT=0 ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.unnamed "${script}" fails
  "did not end through the uncaught std::bad_alloc"
  STAND_IN ${three} DEMOS_STAND_IN_ENDING=quiet ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.quiet_exit_code "${script}" fails
  "did not end through abort, quietly"
  STAND_IN ${three} DEMOS_STAND_IN_ENDING=quiet DEMOS_STAND_IN_FAILURE_EXIT=134
  ARGS ${stand_in} ${quiet})
demos_add_check_case(allocation_failures.quiet_error "${script}" fails
  "did not end through abort, quietly"
  STAND_IN ${three} DEMOS_STAND_IN_ENDING=quiet DEMOS_STAND_IN_FAILURE_ERROR=${noise}
  ARGS ${stand_in} ${quiet})
demos_add_check_case(allocation_failures.wrote_on "${script}" fails "wrote on after the failure"
  STAND_IN ${three} DEMOS_STAND_IN_FAILURE_AFTER=${noise} ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.never_through "${script}" fails
  "the run never got past its allocations" LOG "1 2"
  STAND_IN ${lf} DEMOS_STAND_IN_ALLOCATIONS=5 ARGS ${stand_in} ${named} -DLIMIT=2)
demos_add_check_case(allocation_failures.no_allocation "${script}" fails
  "the run made no allocation: nothing was made to fail. A program that allocates nothing says so with ALLOCATES_NOTHING"
  LOG "1" STAND_IN ${lf} ARGS ${stand_in} ${named})
demos_add_check_case(allocation_failures.allocates_nothing "${script}" passes
  "the run made no allocation, as declared" LOG "1"
  STAND_IN ${lf} ARGS ${stand_in} ${named} -DALLOCATES_NOTHING=ON)
demos_add_check_case(allocation_failures.allocates_after_all "${script}" fails
  "with allocation 1 failing: the program is declared to allocate nothing (ALLOCATES_NOTHING), yet it allocates"
  LOG "1" STAND_IN ${three} ARGS ${stand_in} ${named} -DALLOCATES_NOTHING=ON)
# A line after each allocation: run N fails allocation N, or another one failed.
set(by_line DEMOS_STAND_IN_OUTPUT=${samples}/lines.txt DEMOS_STAND_IN_ALLOCATIONS=3)
set(expect_lines "-DEXPECTED=${samples}/lines.txt" -DEXIT_CODE=0 -DBAD_ALLOC_TEXT=std::bad_alloc
                 -DUNCAUGHT_NAMED=ON -DLINE_PER_ALLOCATION=ON)
demos_add_check_case(allocation_failures.line_per_allocation "${script}" passes "${points}"
  LOG "1 2 3 4" STAND_IN ${by_line} ARGS ${stand_in} ${expect_lines})
demos_add_check_case(allocation_failures.another_allocation "${script}" fails
  "the failure came after 1 lines, where allocation 1 follows 0: another allocation failed"
  LOG "1" STAND_IN ${by_line} DEMOS_STAND_IN_SHIFT=1 ARGS ${stand_in} ${expect_lines})

# Single-write check, with strace_stand_in.sh for strace.
set(script "${DEMOS_CHECK_SINGLE_WRITE_SCRIPT}")
set(traced ${stand_in} -DEXIT_CODE=0 "-DSTRACE=${CMAKE_CURRENT_SOURCE_DIR}/strace_stand_in.sh")
demos_add_check_case(single_write.passes "${script}" passes ""
  STAND_IN DEMOS_STRACE_STAND_IN=writes:1:1 ARGS ${traced})
demos_add_check_case(single_write.forbidden "${script}" skips "SKIPPED: tracing is not permitted"
  STAND_IN DEMOS_STRACE_STAND_IN=forbidden ARGS ${traced})
demos_add_check_case(single_write.failing "${script}" fails "the traced run failed: exit code '1'"
  STAND_IN DEMOS_STRACE_STAND_IN=failing ARGS ${traced})
demos_add_check_case(single_write.silent "${script}" fails "the traced run failed"
  STAND_IN DEMOS_STRACE_STAND_IN=silent
  ARGS ${traced} "-DWORK=${samples}/single_write.failing.work")
demos_add_check_case(single_write.pipe "${script}" fails "standard output in a pipe: 2 writes"
  STAND_IN DEMOS_STRACE_STAND_IN=writes:1:2 ARGS ${traced})
# The silent run, in the failing one's WORK, finds the trace that it left behind, and must not take
# it for its own.
set_tests_properties(check_case.single_write.silent PROPERTIES DEPENDS check_case.single_write.failing)

# The run check's write error check.
set(script "${DEMOS_CHECK_RUN_SCRIPT}")
set(failed_write DEMOS_STAND_IN_EXIT=1 DEMOS_STAND_IN_ERROR=${samples}/write_error.txt)
set(short_write DEMOS_STAND_IN_EXIT=1 DEMOS_STAND_IN_ERROR=${samples}/write_error_short.txt)
set(write_error -DEXPECT=write_error -DNAME=Stand)
demos_add_check_case(write_error.passes "${script}" passes ""
  STAND_IN ${failed_write} ARGS ${stand_in} ${write_error})
demos_add_check_case(write_error.exit_code "${script}" fails "exit code '2'"
  STAND_IN ${failed_write} DEMOS_STAND_IN_EXIT=2 ARGS ${stand_in} ${write_error})
demos_add_check_case(write_error.message "${script}" fails "standard error 'noise"
  STAND_IN DEMOS_STAND_IN_EXIT=1 DEMOS_STAND_IN_ERROR=${noise} ARGS ${stand_in} ${write_error})
demos_add_check_case(write_error.no_reason_under_emulator "${script}" passes ""
  STAND_IN ${short_write} ARGS ${behind_sh} ${write_error})

# The run check's terminate check: the mark kept, and an abnormal end as each run time makes it.
set(mark DEMOS_STAND_IN_OUTPUT=${samples}/mark.txt)
set(named_end ${mark} DEMOS_STAND_IN_EXIT=134 DEMOS_STAND_IN_ERROR=${samples}/runtime_named.txt)
set(quiet_end ${mark} DEMOS_STAND_IN_EXIT=3)
set(terminate -DEXPECT=terminate -DARGUMENT=once)
demos_add_check_case(terminate.named "${script}" passes ""
  STAND_IN ${named_end} ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=ON)
demos_add_check_case(terminate.quiet "${script}" passes ""
  STAND_IN ${quiet_end} ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=OFF)
demos_add_check_case(terminate.emulator "${script}" passes ""
  STAND_IN ${named_end} ARGS ${behind_sh} ${terminate} -DUNCAUGHT_NAMED=ON)
# The mark given as ARGUMENT and written back: it must reach the program.
demos_add_check_case(terminate.argument "${script}" passes ""
  STAND_IN ${named_end} DEMOS_STAND_IN_ECHO=1
  ARGS ${stand_in} -DEXPECT=terminate "-DARGUMENT=written before the throw" -DUNCAUGHT_NAMED=ON)
demos_add_check_case(terminate.ended_normally "${script}" fails "the run ended normally"
  STAND_IN ${named_end} DEMOS_STAND_IN_EXIT=0 ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=ON)
demos_add_check_case(terminate.unnamed "${script}" fails "no report of the uncaught exception"
  STAND_IN ${named_end} DEMOS_STAND_IN_ERROR=${noise}
  ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=ON)
demos_add_check_case(terminate.quiet_exit_code "${script}" fails "did not end through abort, quietly"
  STAND_IN ${quiet_end} DEMOS_STAND_IN_EXIT=134 ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=OFF)
demos_add_check_case(terminate.quiet_error "${script}" fails "did not end through abort, quietly"
  STAND_IN ${quiet_end} DEMOS_STAND_IN_ERROR=${samples}/runtime_named.txt
  ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=OFF)

# Perix's live output check: the shape, and a time stamp between the readings around the run.
set(script "${PROJECT_SOURCE_DIR}/Perix/check_live_output.cmake")
set(live DEMOS_STAND_IN_TEMPLATE=${perix_template})
demos_add_check_case(live.passes "${script}" passes ""
  STAND_IN ${live} ARGS ${stand_in} -DEXIT_CODE=0)
demos_add_check_case(live.emulator "${script}" passes ""
  STAND_IN ${live} ARGS ${behind_sh} -DEXIT_CODE=0)
demos_add_check_case(live.crlf "${script}" passes ""
  STAND_IN DEMOS_STAND_IN_TEMPLATE=${samples}/perix_crlf.txt.in
  ARGS ${stand_in} -DEXIT_CODE=0 -DFOLD_CRLF=ON)
demos_add_check_case(live.exit_code "${script}" fails "exit code is '2', expected 0"
  STAND_IN ${live} DEMOS_STAND_IN_EXIT=2 ARGS ${stand_in} -DEXIT_CODE=0)
demos_add_check_case(live.declared_exit_code "${script}" passes ""
  STAND_IN ${live} DEMOS_STAND_IN_EXIT=3 ARGS ${stand_in} -DEXIT_CODE=3)
demos_add_check_case(live.standard_error "${script}" fails "standard error is not empty"
  STAND_IN ${live} DEMOS_STAND_IN_ERROR=${noise} ARGS ${stand_in} -DEXIT_CODE=0)
demos_add_check_case(live.crlf_lone_lf "${script}" fails "a line break is not CR LF"
  STAND_IN ${live} ARGS ${stand_in} -DEXIT_CODE=0 -DFOLD_CRLF=ON)
demos_add_check_case(live.shape "${script}" fails "output is not of the expected shape"
  STAND_IN ${lf} ARGS ${stand_in} -DEXIT_CODE=0)
demos_add_check_case(live.stamp_before "${script}" fails "time stamp 2012-07-05 09:04:03 is not between"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/perix_2012.txt ARGS ${stand_in} -DEXIT_CODE=0)
demos_add_check_case(live.stamp_after "${script}" fails "time stamp 9999-12-31 23:59:59 is not between"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/perix_9999.txt ARGS ${stand_in} -DEXIT_CODE=0)

# Runs under Wine (cmake/run_under_wine.sh), through the output check, with wine_stand_in.sh as
# Wine: a run that Wine could not start is made again, up to three runs in all; any other run is
# the program's own and is made once, whatever its exit code and standard error.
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

# Imports check, on listings that stand in for objdump's: Windows' own DLLs, every alternative of
# the allow-list among them and named as the toolchain's objdump names them, each DLL and function
# by its whole name.
set(dll_lines "\tDLL Name: KERNEL32.dll\n\t  1234  GetLocalTime\n\tDLL Name: msvcrt.dll\n")
set(crt_line "\tDLL Name: api-ms-win-crt-runtime-l1-1-0.dll\n")
demos_write_samples(.imports
  "windows|${dll_lines}${crt_line}"
  "near_dlls|\tDLL Name: KERNEL32.dll\n\tDLL Name: mykernel32.dll\n\tDLL Name: msvcrt.dll.1\n"
  "longer_name|\tDLL Name: KERNEL32.dll\n\t  1235  GetLocalTimeEx\n"
  "prefixed_name|\tDLL Name: KERNEL32.dll\n\t  1236  NtGetLocalTime\n"
  "none|no import tables\n")
set(script "${DEMOS_CHECK_IMPORTS_SCRIPT}")
set(objdump "-DOBJDUMP=${CMAKE_CURRENT_SOURCE_DIR}/program_stand_in.sh" -DPROGRAM=Stand.exe)
set(no_functions -DFUNCTIONS= -DDECLARED_COUNT=0)
set(local_time -DFUNCTIONS=GetLocalTime -DDECLARED_COUNT=1)
set(windows DEMOS_STAND_IN_OUTPUT=${samples}/windows.imports)
demos_add_check_case(imports.passes "${script}" passes
  "Stand.exe imports from KERNEL32.dll, msvcrt.dll, api-ms-win-crt-runtime-l1-1-0.dll only, and 1 declared functions"
  STAND_IN ${windows} ARGS ${objdump} ${local_time})
demos_add_check_case(imports.dll_name_start "${script}" fails "needs mykernel32.dll"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/near_dlls.imports ARGS ${objdump} ${no_functions})
demos_add_check_case(imports.dll_name_end "${script}" fails "needs msvcrt.dll.1"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/near_dlls.imports ARGS ${objdump} ${no_functions})
foreach(name IN ITEMS longer_name prefixed_name)
  demos_add_check_case(imports.${name} "${script}" fails "does not import GetLocalTime"
    STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/${name}.imports ARGS ${objdump} ${local_time})
endforeach()
demos_add_check_case(imports.no_dll "${script}" fails "imports no DLL"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/none.imports ARGS ${objdump} ${no_functions})
demos_add_check_case(imports.unreadable "${script}" fails "could not read Stand.exe"
  STAND_IN ${windows} DEMOS_STAND_IN_EXIT=1 ARGS ${objdump} ${no_functions})
# The functions that the program declared, lost on the way to the check: none given where one was
# declared, the argument or the count not given at all, and an empty name among them.
demos_add_check_case(imports.count_not_given "${script}" fails
  "not told which functions to look for" STAND_IN ${windows} ARGS ${objdump} -DFUNCTIONS=GetLocalTime)
demos_add_check_case(imports.empty_name "${script}" fails "an empty name among the functions"
  STAND_IN ${windows} ARGS ${objdump} "-DFUNCTIONS=GetLocalTime|" -DDECLARED_COUNT=2)
demos_add_check_case(imports.no_objdump "${script}" fails "no objdump in the toolchain (CMAKE_OBJDUMP) to read Stand.exe with"
  STAND_IN ${windows} ARGS -DOBJDUMP=CMAKE_OBJDUMP-NOTFOUND -DPROGRAM=Stand.exe ${local_time})

# Label check, on listings of tests as ctest gives them.
demos_write_samples(.json
  "labelled|{\"tests\":[{\"name\":\"a\",\"properties\":[{\"name\":\"LABELS\",\"value\":[\"Kovra\"]},{\"name\":\"WORKING_DIRECTORY\",\"value\":\"/b/Kovra\"}]},{\"name\":\"top\",\"properties\":[{\"name\":\"WORKING_DIRECTORY\",\"value\":\"/b\"}]}]}"
  "mislabelled|{\"tests\":[{\"name\":\"a\",\"properties\":[{\"name\":\"LABELS\",\"value\":[\"Dunov\"]},{\"name\":\"WORKING_DIRECTORY\",\"value\":\"/b/Kovra\"}]}]}"
  "no_tests|{\"tests\":[]}")
set(script "${PROJECT_SOURCE_DIR}/cmake/check_labels.cmake")
demos_add_check_case(labels.passes "${script}" passes "1 tests carry the label of their folder"
  ARGS -DBUILD=/b -DFOLDERS=Kovra "-DJSON=${samples}/labelled.json")
demos_add_check_case(labels.mislabelled "${script}" fails "a, registered in Kovra/, is not labelled Kovra"
  ARGS -DBUILD=/b -DFOLDERS=Kovra "-DJSON=${samples}/mislabelled.json")
demos_add_check_case(labels.folder_without_tests "${script}" fails "no test is registered in Dunov/"
  ARGS -DBUILD=/b "-DFOLDERS=Kovra|Dunov" "-DJSON=${samples}/labelled.json")
demos_add_check_case(labels.no_tree "${script}" fails "ctest could not list the tests"
  ARGS "-DBUILD=${samples}/missing" -DCTEST=${CMAKE_CTEST_COMMAND} -DFOLDERS=Kovra)
demos_add_check_case(labels.no_tests "${script}" fails "ctest lists no test in /b"
  ARGS -DBUILD=/b -DFOLDERS=Kovra "-DJSON=${samples}/no_tests.json")
# The real listing of a tree that has no test: what ctest reports is read, not a file.
file(MAKE_DIRECTORY "${samples}/testless")
file(WRITE "${samples}/testless/CTestTestfile.cmake" "")
demos_add_check_case(labels.no_tests_listed_by_ctest "${script}" fails "ctest lists no test in ${samples}/testless"
  ARGS "-DBUILD=${samples}/testless" -DCTEST=${CMAKE_CTEST_COMMAND} -DFOLDERS=Kovra)

# Install check, on a stand-in of a build tree whose cmake_install.cmake installs one file.
file(MAKE_DIRECTORY "${samples}/install_one_file")
file(WRITE "${samples}/install_one_file/cmake_install.cmake"
  "file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\" TYPE PROGRAM FILES \"${CMAKE_CURRENT_SOURCE_DIR}/program_stand_in.sh\")\n")
set(script "${PROJECT_SOURCE_DIR}/cmake/install_staging.cmake")
set(one_file "-DBUILD=${samples}/install_one_file")
demos_add_check_case(install.passes "${script}" passes "holds the 1 programs and nothing else"
  ARGS ${one_file} "-DSTAGING=${samples}/install.passes.staging"
  -DEXPECTED_FILES=bin/program_stand_in.sh)
demos_add_check_case(install.missing "${script}" fails "not installed: bin/Other"
  ARGS ${one_file} "-DSTAGING=${samples}/install.missing.staging"
  "-DEXPECTED_FILES=bin/program_stand_in.sh|bin/Other")
demos_add_check_case(install.nothing_expected "${script}" fails "no file is expected in"
  ARGS ${one_file} "-DSTAGING=${samples}/install.nothing_expected.staging" -DEXPECTED_FILES=)

# Coverage: the report must name every product source, and the reset must empty a build tree of
# its counts. The count to remove is made before the case that removes it.
demos_write_samples(.json
  "summary|{\"files\":[{\"filename\":\"Kovra/main.cpp\"},{\"filename\":\"Kovra/scope_stack.cpp\"}]}"
  "summary_empty|{\"files\":[]}")
set(script "${PROJECT_SOURCE_DIR}/cmake/check_coverage_sources.cmake")
demos_add_check_case(coverage.passes "${script}" passes "the report names each of the 2 product sources"
  ARGS "-DSUMMARY=${samples}/summary.json" "-DSOURCES=Kovra/main.cpp|Kovra/scope_stack.cpp")
demos_add_check_case(coverage.empty_report "${script}" fails
  "gcovr's report leaves out product sources: Kovra/main.cpp"
  ARGS "-DSUMMARY=${samples}/summary_empty.json" -DSOURCES=Kovra/main.cpp)
demos_add_check_case(coverage.no_sources "${script}" fails "the build names no product source"
  ARGS "-DSUMMARY=${samples}/summary.json" -DSOURCES=)
demos_add_check_case(coverage.no_summary "${script}" fails "gcovr wrote no summary"
  ARGS "-DSUMMARY=${samples}/missing.json" -DSOURCES=Kovra/main.cpp)
set(script "${PROJECT_SOURCE_DIR}/cmake/coverage_reset.cmake")
set(counted "${samples}/coverage_reset_tree")
file(WRITE "${counted}/CMakeCache.txt" "")
file(MAKE_DIRECTORY "${counted}/Kovra")
add_test(NAME check_case.coverage_reset.counts_made
         COMMAND ${CMAKE_COMMAND} -E touch "${counted}/Kovra/a.gcda" "${counted}/b.gcda")
set_tests_properties(check_case.coverage_reset.counts_made PROPERTIES FIXTURES_SETUP demos_counts)
demos_add_check_case(coverage_reset.removes "${script}" passes "2 counts of an earlier run removed"
  ARGS "-DBUILD=${counted}")
set_tests_properties(check_case.coverage_reset.removes PROPERTIES FIXTURES_REQUIRED demos_counts)
demos_add_check_case(coverage_reset.not_a_build_tree "${script}" fails "not a build tree, whose counts could be removed: '${samples}'"
  ARGS "-DBUILD=${samples}")
demos_add_check_case(coverage_reset.no_build_tree "${script}" fails "not a build tree, whose counts could be removed: ''"
  ARGS -DBUILD=)

# The wrapper that fails a unit test's skip in a CI build: a run that GoogleTest marks skipped
# fails, with the mark changed so that CTest cannot take it for a skip; any other run passes on
# its output and exit code; the listing of the tests passes through.
demos_write_samples(.txt
  "gtest_skipped|[  SKIPPED ] Suite.Case\n"
  "gtest_passed|[  PASSED  ] 1 test.\n")
set(script "${PROJECT_SOURCE_DIR}/cmake/fail_on_skip.cmake")
foreach(case IN ITEMS "skipped|fails|a test skipped itself (marked SKIPPED! above)|gtest_skipped|0"
                      "passed|passes||gtest_passed|0" "exit_code|fails|exit code 1|gtest_passed|1"
                      "listing|passes|[  SKIPPED ]|gtest_skipped|0")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 outcome)
  list(GET case 2 message)
  list(GET case 3 output)
  list(GET case 4 exit_code)
  set(listing "")
  if(name STREQUAL "listing")
    set(listing --gtest_list_tests)
  endif()
  add_test(NAME check_case.fail_on_skip.${name}
           COMMAND ${CMAKE_COMMAND} -DOUTCOME=${outcome} "-DMESSAGE=${message}" -P
                   "${CMAKE_CURRENT_SOURCE_DIR}/check_case.cmake" -- ${CMAKE_COMMAND} -P "${script}"
                   -- "${CMAKE_CURRENT_SOURCE_DIR}/program_stand_in.sh" ${listing})
  set_tests_properties(
    check_case.fail_on_skip.${name}
    PROPERTIES ENVIRONMENT
               "DEMOS_STAND_IN_OUTPUT=${samples}/${output}.txt;DEMOS_STAND_IN_EXIT=${exit_code}")
endforeach()

# The one test of a leg whose standard CMake knows no flag for: it skips with the reason where the
# compiler's features lack the standard, and fails where they have it.
set(script "${PROJECT_SOURCE_DIR}/cmake/check_unknown_standard.cmake")
demos_add_check_case(unknown_standard.unknown "${script}" skips
  "SKIPPED: CMake ${CMAKE_VERSION} knows no C++26 for Stand 1.0"
  ARGS -DSTANDARD=26 "-DFEATURES=cxx_std_17|cxx_std_20|cxx_std_23" "-DCOMPILER=Stand 1.0")
demos_add_check_case(unknown_standard.known "${script}" fails
  "CMake knows C++26 for Stand 1.0: the leg must build"
  ARGS -DSTANDARD=26 "-DFEATURES=cxx_std_17|cxx_std_23|cxx_std_26" "-DCOMPILER=Stand 1.0")
