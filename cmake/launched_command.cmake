# demos_launched_command(<var>): sets <var> to the command that runs PROGRAM: behind EMULATOR (a
# "|"-separated command line that runs a cross-built program, such as Wine) if one is given, and
# that behind LAUNCHER (likewise, such as faketime or valgrind) if one is given. If either is not
# installed, it says "SKIPPED: ..." instead, which the test's SKIP_REGULAR_EXPRESSION turns into a
# skipped test, and ends the calling script: a macro, so that its return() is the script's own.
#
# PROBE (likewise, a small program for the emulator, such as one that only reads the clock), given
# with an EMULATOR, is run first as PROGRAM would be, with PROBE_TIMEOUT seconds (20) to end. An
# emulator may run nothing behind a launcher (Wine 10 sleeps forever where faketime sets the clock
# before 1970): where the probe does not end behind the launcher but does behind the emulator
# alone, the case says "SKIPPED: ..." before PROGRAM starts. Where it ends neither way, the check
# fails; a probe that ends, whatever its exit code, leaves the verdict to PROGRAM's own run.
macro(demos_launched_command var)
  set(${var} "${PROGRAM}")
  foreach(demos_wrapper IN ITEMS "${EMULATOR}" "${LAUNCHER}")
    if(NOT demos_wrapper STREQUAL "")
      string(REPLACE "|" ";" demos_wrapper "${demos_wrapper}")
      list(GET demos_wrapper 0 demos_tool)
      if(NOT EXISTS "${demos_tool}")
        message(NOTICE "SKIPPED: '${demos_tool}' is not installed")
        return()
      endif()
      set(${var} ${demos_wrapper} ${${var}})
    endif()
  endforeach()
  if(NOT "${PROBE}" STREQUAL "" AND NOT "${EMULATOR}" STREQUAL "")
    if(NOT DEFINED PROBE_TIMEOUT)
      set(PROBE_TIMEOUT 20)
    endif()
    string(REPLACE "|" " " demos_probe_text "${PROBE}")
    string(REPLACE "|" " " demos_launcher_text "${LAUNCHER}")
    string(REPLACE "|" ";" demos_alone "${EMULATOR}|${PROBE}")
    string(REPLACE "|" ";" demos_launcher "${LAUNCHER}")
    execute_process(COMMAND ${demos_launcher} ${demos_alone} TIMEOUT ${PROBE_TIMEOUT}
                    RESULT_VARIABLE demos_probe_result OUTPUT_QUIET ERROR_QUIET)
    if(demos_probe_result MATCHES "timeout")
      execute_process(COMMAND ${demos_alone} TIMEOUT ${PROBE_TIMEOUT}
                      RESULT_VARIABLE demos_probe_result OUTPUT_QUIET ERROR_QUIET)
      if("${LAUNCHER}" STREQUAL "" OR demos_probe_result MATCHES "timeout")
        message(FATAL_ERROR "the emulator did not run '${demos_probe_text}' within "
                            "${PROBE_TIMEOUT} s")
      endif()
      message(NOTICE "SKIPPED: the emulator runs nothing behind '${demos_launcher_text}': "
                     "'${demos_probe_text}' did not end within ${PROBE_TIMEOUT} s there, and does "
                     "without it")
      return()
    endif()
  endif()
endmacro()
