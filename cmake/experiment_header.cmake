# demos_read_experiment(<patch>): reads the header of an experiment (experiments/README.md), the
# lines before its first `diff --git`, into the caller's variables:
#   experiment_workflows   the workflow presets of the `Workflow:` lines, in their order
#   experiment_fails       the test names of the `Fails:` and `Fails on <workflow>:` lines
#   experiment_fail_texts  each one's text, at the same place
#   experiment_fail_on     each one's workflow, at the same place: `*` where it holds for all
#   experiment_says        the texts of the `Says:` and `Says on <workflow>:` lines
#   experiment_says_on     each one's workflow, at the same place: `*` where it holds for all
#   experiment_needs       the major version of libc++ below which alone it shows, from
#                          `Needs: libc++ older than <n>`, empty where it shows everywhere
#   experiment_problems    what makes the header unusable, empty if nothing does
# A text's semicolons and square brackets, which would cut a CMake list or join its items, are
# kept as the characters ASCII 29 to 31; demos_experiment_text turns them back.
# The workflow of a line from its " on <workflow>", `*` (every workflow) where it has none.
macro(demos_experiment_on var text)
  string(REGEX REPLACE "^ on " "" ${var} "${text}")
  if("${${var}}" STREQUAL "")
    set(${var} "*")
  endif()
endmacro()

function(demos_read_experiment patch)
  string(ASCII 29 open)
  string(ASCII 30 close)
  string(ASCII 31 semicolon)
  file(READ "${patch}" content)
  string(FIND "${content}" "\ndiff --git " start)
  set(problems "")
  if(start EQUAL -1)
    list(APPEND problems "it holds no diff (no line starting `diff --git `)")
  else()
    string(SUBSTRING "${content}" 0 ${start} content)
  endif()
  string(REPLACE ";" "${semicolon}" content "${content}")
  string(REPLACE "[" "${open}" content "${content}")
  string(REPLACE "]" "${close}" content "${content}")
  string(REPLACE "\n" ";" lines "${content}")
  set(workflows "")
  set(fails "")
  set(fail_texts "")
  set(fail_on "")
  set(says "")
  set(says_on "")
  set(needs "")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line MATCHES "^Workflow:[ \t]*([^ \t]+)[ \t]*$")
      if("${CMAKE_MATCH_1}" IN_LIST workflows)
        list(APPEND problems "it names the workflow '${CMAKE_MATCH_1}' twice")
      endif()
      list(APPEND workflows "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Workflow:")
      list(APPEND problems "a `Workflow:` line names one workflow preset: '${line}'")
    elseif(line MATCHES "^Fails( on [^ \t:]+|):[ \t]*([^ \t]+)[ \t]+(.*[^ \t].*)$")
      list(APPEND fails "${CMAKE_MATCH_2}")
      list(APPEND fail_texts "${CMAKE_MATCH_3}")
      demos_experiment_on(on "${CMAKE_MATCH_1}")
      list(APPEND fail_on "${on}")
    elseif(line MATCHES "^Fails( on [^ \t:]+)?:")
      list(APPEND problems "a `Fails:` line needs a test's name and a text: '${line}'")
    elseif(line MATCHES "^Says( on [^ \t:]+|):[ \t]*(.*[^ \t].*)$")
      list(APPEND says "${CMAKE_MATCH_2}")
      demos_experiment_on(on "${CMAKE_MATCH_1}")
      list(APPEND says_on "${on}")
    elseif(line MATCHES "^Says( on [^ \t:]+)?:")
      list(APPEND problems "a `Says:` line needs a text")
    elseif(line MATCHES "^Needs:[ \t]*libc\\+\\+ older than ([0-9]+)[ \t]*$")
      set(needs "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Needs:")
      list(APPEND problems "a `Needs:` line says what it needs as `libc++ older than <n>`")
    endif()
  endforeach()
  if(workflows STREQUAL "")
    list(APPEND problems "it has no `Workflow:` line")
  endif()
  foreach(on IN LISTS fail_on says_on)
    if(NOT on STREQUAL "*" AND NOT on IN_LIST workflows)
      list(APPEND problems "a line holds on '${on}', which no `Workflow:` line names")
    endif()
  endforeach()
  # Every workflow must be expected to fail somehow.
  foreach(workflow IN LISTS workflows)
    if(NOT "*" IN_LIST fail_on AND NOT "*" IN_LIST says_on AND NOT workflow IN_LIST fail_on
       AND NOT workflow IN_LIST says_on)
      list(APPEND problems
           "nothing is expected of the workflow '${workflow}': no `Fails:` or `Says:` line holds there")
    endif()
  endforeach()
  foreach(var IN ITEMS workflows fails fail_texts fail_on says says_on needs problems)
    set(experiment_${var} "${${var}}" PARENT_SCOPE)
  endforeach()
endfunction()

# demos_experiment_text(<var> <text>): the text with its semicolons and square brackets back, and
# every run of white space as one space, as the runner compares texts.
function(demos_experiment_text var text)
  string(ASCII 29 open)
  string(ASCII 30 close)
  string(ASCII 31 semicolon)
  string(REPLACE "${semicolon}" ";" text "${text}")
  string(REPLACE "${open}" "[" text "${text}")
  string(REPLACE "${close}" "]" text "${text}")
  string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
  string(STRIP "${text}" text)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
