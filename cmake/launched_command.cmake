# demos_launched_command(<var>): sets <var> to the command that runs PROGRAM: behind EMULATOR (a
# "|"-separated command line that runs a cross-built program, such as Wine) if one is given, and
# that behind LAUNCHER (likewise, such as faketime or valgrind) if one is given. If either is not
# installed, it says "SKIPPED: ..." instead, which the test's SKIP_REGULAR_EXPRESSION turns into a
# skipped test (in a CI build its FAIL_REGULAR_EXPRESSION, into a failure, see demos_add_check),
# and ends the calling script: a macro, so that its return() is the script's own.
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
endmacro()

# demos_run_launched(<option>...): runs that command once, with ARGUMENT if given and the
# execute_process options given for its standard output, and sets `error_text` to its standard
# error and `code` to its exit code.
macro(demos_run_launched)
  demos_launched_command(demos_command)
  execute_process(
    COMMAND ${demos_command} ${ARGUMENT}
    ${ARGN}
    ERROR_VARIABLE error_text
    RESULT_VARIABLE code)
endmacro()
