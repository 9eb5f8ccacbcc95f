# demos_launched_command(<var>): sets <var> to the command that runs PROGRAM, behind LAUNCHER (a
# "|"-separated command line) if one is given. If the launcher is not installed, it says
# "SKIPPED: ..." instead, which the test's SKIP_REGULAR_EXPRESSION turns into a skipped test, and
# sets <var> empty.
function(demos_launched_command var)
  set(command "${PROGRAM}")
  if(NOT "${LAUNCHER}" STREQUAL "")
    string(REPLACE "|" ";" launcher "${LAUNCHER}")
    list(GET launcher 0 tool)
    if(EXISTS "${tool}")
      set(command ${launcher} "${PROGRAM}")
    else()
      message(NOTICE "SKIPPED: the launcher '${tool}' is not installed")
      set(command "")
    endif()
  endif()
  set(${var} "${command}" PARENT_SCOPE)
endfunction()
