# The tests of the check scripts themselves, for the branches that no experiment reaches on these
# machines: each condition that an experiment trips is left to it (experiments/*.patch), and each
# branch that the tree's own tests take is held by them. Each case runs one script on a stand-in
# (program_stand_in.sh, or strace_stand_in.sh for strace, wine_stand_in.sh for Wine) that breaks
# exactly one thing the script looks at, and expects the script to fail with that thing's message,
# or to pass where the branch is one that passes. Each case says why no experiment reaches it.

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
  "noise|noise\n"
  "mark|written before the throw"
  "runtime_named|terminate called after throwing an instance of 'std::runtime_error'\n"
  "stale_trace|1234  write(1, \"stale\", 5) = 5\n")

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

# The output check of a Windows program whose expected output was checked out with CR LF line
# breaks: git does so on a Windows host (core.autocrlf); every checkout here has LF.
set(script "${DEMOS_CHECK_RUN_SCRIPT}")
demos_add_check_case(output.crlf_expected_with_crlf "${script}" passes ""
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/crlf.txt
  ARGS ${stand_in} -DFOLD_CRLF=ON -DEXPECT=output "-DEXPECTED=${samples}/crlf.txt" -DEXIT_CODE=0)

# Allocation failure check: three allocations, after 0, 1 and 2 bytes of the output.
set(script "${DEMOS_CHECK_ALLOCATION_FAILURES_SCRIPT}")
set(three ${lf} DEMOS_STAND_IN_ALLOCATIONS=3)
set(named ${expect_lf} -DBAD_ALLOC_TEXT=std::bad_alloc -DUNCAUGHT_NAMED=ON)
set(quiet ${expect_lf} -DBAD_ALLOC_TEXT=std::bad_alloc -DUNCAUGHT_NAMED=OFF)
set(points "allocations made to fail, each in a run of its own: 3")
# MSVC's run time ends an uncaught exception quietly, with exit code 3; every run time here
# names it on standard error.
demos_add_check_case(allocation_failures.quiet "${script}" passes "${points}" LOG "1 2 3 4"
  STAND_IN ${three} DEMOS_STAND_IN_ENDING=quiet ARGS ${stand_in} ${quiet})
demos_add_check_case(allocation_failures.quiet_exit_code "${script}" fails
  "did not end through abort, quietly"
  STAND_IN ${three} DEMOS_STAND_IN_ENDING=quiet DEMOS_STAND_IN_FAILURE_EXIT=134
  ARGS ${stand_in} ${quiet})
demos_add_check_case(allocation_failures.quiet_error "${script}" fails
  "did not end through abort, quietly"
  STAND_IN ${three} DEMOS_STAND_IN_ENDING=quiet DEMOS_STAND_IN_FAILURE_ERROR=${noise}
  ARGS ${stand_in} ${quiet})
# The position of standard output is unknown only where it is not a file (a pipe); the check
# always gives the program a file.
demos_add_check_case(allocation_failures.count_unknown "${script}" fails
  "could not tell how much it had written"
  STAND_IN ${three} DEMOS_STAND_IN_REPORTED=-1 ARGS ${stand_in} ${named})
# A program that fails its allocations for ever would take LIMIT (100000) runs to show it: the
# stand-in takes two.
demos_add_check_case(allocation_failures.never_through "${script}" fails
  "the run never got past its allocations" LOG "1 2"
  STAND_IN ${lf} DEMOS_STAND_IN_ALLOCATIONS=5 ARGS ${stand_in} ${named} -DLIMIT=2)
# Every program of the tree allocates: none is declared to allocate nothing, rightly.
demos_add_check_case(allocation_failures.allocates_nothing "${script}" passes
  "the run made no allocation, as declared" LOG "1"
  STAND_IN ${lf} ARGS ${stand_in} ${named} -DALLOCATES_NOTHING=ON)

# Single-write check, with strace_stand_in.sh for strace: tracing forbidden (some containers, not
# these machines), and a traced run that left no trace, which a real strace always writes, with a
# trace of an earlier run left in its place that it must not take for its own.
set(script "${DEMOS_CHECK_SINGLE_WRITE_SCRIPT}")
set(traced ${stand_in} -DEXIT_CODE=0 "-DSTRACE=${CMAKE_CURRENT_SOURCE_DIR}/strace_stand_in.sh")
demos_add_check_case(single_write.forbidden "${script}" skips "SKIPPED: tracing is not permitted"
  STAND_IN DEMOS_STRACE_STAND_IN=forbidden ARGS ${traced})
add_test(NAME check_case.single_write.stale_trace_left
         COMMAND ${CMAKE_COMMAND} -E copy "${samples}/stale_trace.txt"
                 "${samples}/single_write.silent.work.strace")
set_tests_properties(check_case.single_write.stale_trace_left
                     PROPERTIES FIXTURES_SETUP demos_stale_trace)
demos_add_check_case(single_write.silent "${script}" fails "the traced run failed"
  STAND_IN DEMOS_STRACE_STAND_IN=silent ARGS ${traced})
set_tests_properties(check_case.single_write.silent PROPERTIES FIXTURES_REQUIRED demos_stale_trace)

# The run check's terminate check as MSVC's run time ends it: quietly, with exit code 3.
set(script "${DEMOS_CHECK_RUN_SCRIPT}")
set(mark DEMOS_STAND_IN_OUTPUT=${samples}/mark.txt)
set(named_end ${mark} DEMOS_STAND_IN_EXIT=134 DEMOS_STAND_IN_ERROR=${samples}/runtime_named.txt)
set(quiet_end ${mark} DEMOS_STAND_IN_EXIT=3)
set(terminate -DEXPECT=terminate -DARGUMENT=once)
demos_add_check_case(terminate.quiet "${script}" passes ""
  STAND_IN ${quiet_end} ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=OFF)
demos_add_check_case(terminate.quiet_exit_code "${script}" fails "did not end through abort, quietly"
  STAND_IN ${quiet_end} DEMOS_STAND_IN_EXIT=134 ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=OFF)
demos_add_check_case(terminate.quiet_error "${script}" fails "did not end through abort, quietly"
  STAND_IN ${quiet_end} DEMOS_STAND_IN_ERROR=${samples}/runtime_named.txt
  ARGS ${stand_in} ${terminate} -DUNCAUGHT_NAMED=OFF)
# The mark given as ARGUMENT and written back: it must reach the program. The real program reads
# its argument only to install its handler twice, which ends the run the same way as once.
demos_add_check_case(terminate.argument "${script}" passes ""
  STAND_IN ${named_end} DEMOS_STAND_IN_ECHO=1
  ARGS ${stand_in} -DEXPECT=terminate "-DARGUMENT=written before the throw" -DUNCAUGHT_NAMED=ON)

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

# Imports check, on listings that stand in for objdump's: Windows' own DLLs, every alternative of
# the allow-list among them and named as the toolchain's objdump names them, each DLL and function
# by its whole name.
set(dll_lines "\tDLL Name: KERNEL32.dll\n\t  1234  GetLocalTime\n\tDLL Name: msvcrt.dll\n")
set(crt_line "\tDLL Name: api-ms-win-crt-runtime-l1-1-0.dll\n")
demos_write_samples(.imports
  "windows|${dll_lines}${crt_line}"
  "near_dlls|\tDLL Name: KERNEL32.dll\n\tDLL Name: mykernel32.dll\n\tDLL Name: msvcrt.dll.1\n"
  "prefixed_name|\tDLL Name: KERNEL32.dll\n\t  1236  NtGetLocalTime\n"
  "none|no import tables\n")
set(script "${DEMOS_CHECK_IMPORTS_SCRIPT}")
set(objdump "-DOBJDUMP=${CMAKE_CURRENT_SOURCE_DIR}/program_stand_in.sh" -DPROGRAM=Stand.exe)
set(no_functions -DFUNCTIONS= -DDECLARED_COUNT=0)
set(local_time -DFUNCTIONS=GetLocalTime -DDECLARED_COUNT=1)
set(windows DEMOS_STAND_IN_OUTPUT=${samples}/windows.imports)
# The allow-list and the functions are matched by whole names: no DLL or function that the
# toolchain's programs import has a name of which an allowed or declared one is a part.
demos_add_check_case(imports.dll_name_start "${script}" fails "needs mykernel32.dll"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/near_dlls.imports ARGS ${objdump} ${no_functions})
demos_add_check_case(imports.dll_name_end "${script}" fails "needs msvcrt.dll.1"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/near_dlls.imports ARGS ${objdump} ${no_functions})
# A longer name (GetSystemTimeAsFileTime for GetSystemTime) is perix-imports-system-time's.
demos_add_check_case(imports.prefixed_name "${script}" fails "does not import GetLocalTime"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/prefixed_name.imports ARGS ${objdump} ${local_time})
# Every program that MinGW-w64 links imports from kernel32.dll.
demos_add_check_case(imports.no_dll "${script}" fails "imports no DLL"
  STAND_IN DEMOS_STAND_IN_OUTPUT=${samples}/none.imports ARGS ${objdump} ${no_functions})
# An empty name among the functions, which the build's list of declared ones, joined, never
# holds; and a toolchain without objdump, which MinGW-w64's here is not.
demos_add_check_case(imports.empty_name "${script}" fails "an empty name among the functions"
  STAND_IN ${windows} ARGS ${objdump} "-DFUNCTIONS=GetLocalTime|" -DDECLARED_COUNT=2)
demos_add_check_case(imports.no_objdump "${script}" fails "no objdump in the toolchain (CMAKE_OBJDUMP) to read Stand.exe with"
  STAND_IN ${windows} ARGS -DOBJDUMP=CMAKE_OBJDUMP-NOTFOUND -DPROGRAM=Stand.exe ${local_time})

# Label check: ctest unable to list a tree, which the build always gives it whole.
set(script "${PROJECT_SOURCE_DIR}/cmake/check_labels.cmake")
demos_add_check_case(labels.no_tree "${script}" fails "ctest could not list the tests"
  ARGS "-DBUILD=${samples}/missing" -DCTEST=${CMAKE_CTEST_COMMAND} -DFOLDERS=Kovra)

# Install check, on a stand-in of a build tree whose cmake_install.cmake installs one file: one
# file expected that is not installed, beside one that is. Every program of the tree is installed
# by the one rule of demos_add_program, so that a change leaves out all of them or none
# (install-left-out).
file(MAKE_DIRECTORY "${samples}/install_one_file")
file(WRITE "${samples}/install_one_file/cmake_install.cmake"
  "file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/bin\" TYPE PROGRAM FILES \"${CMAKE_CURRENT_SOURCE_DIR}/program_stand_in.sh\")\n")
set(script "${PROJECT_SOURCE_DIR}/cmake/install_staging.cmake")
demos_add_check_case(install.missing "${script}" fails "not installed: bin/Other"
  ARGS "-DBUILD=${samples}/install_one_file" "-DSTAGING=${samples}/install.missing.staging"
  "-DEXPECTED_FILES=bin/program_stand_in.sh|bin/Other")

# Coverage: the reset removing the counts of an earlier run, which a fresh build of the coverage
# workflow, as each experiment makes it, does not have. The counts to remove are made before the
# case that removes them.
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

# The one test of a leg whose standard CMake knows no flag for fails where the compiler's features
# have the standard, which takes a newer CMake and compiler than these machines', whose cxx26 legs
# skip it (standard-skipped-anyway).
set(script "${PROJECT_SOURCE_DIR}/cmake/check_unknown_standard.cmake")
demos_add_check_case(unknown_standard.known "${script}" fails
  "CMake knows C++26 for Stand 1.0: the leg must build"
  ARGS -DSTANDARD=26 "-DFEATURES=cxx_std_17|cxx_std_23|cxx_std_26" "-DCOMPILER=Stand 1.0")
