# demos_launched_command(<var>): sets <var> to the command that runs PROGRAM, behind LAUNCHER (a
# "|"-separated command line) if one is given. If the launcher is not installed, it says
# "SKIPPED: ..." instead, which the test's SKIP_REGULAR_EXPRESSION turns into a skipped test, and
# ends the calling script: a macro, so that its return() is the script's own.
macro(demos_launched_command var)
  set(${var} "${PROGRAM}")
  if(NOT "${LAUNCHER}" STREQUAL "")
    string(REPLACE "|" ";" demos_launcher "${LAUNCHER}")
    list(GET demos_launcher 0 demos_tool)
    if(NOT EXISTS "${demos_tool}")
      message(NOTICE "SKIPPED: the launcher '${demos_tool}' is not installed")
      return()
    endif()
    set(${var} ${demos_launcher} "${PROGRAM}")
  endif()
endmacro()
