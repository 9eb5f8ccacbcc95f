# Prints the workflow presets of CMakePresets.json that can run on this machine, one a line, in the
# file's order: those whose configure preset CMake lists here. A preset for another platform says
# so in its condition, which hides it from the list; no other list of presets is kept. TOP: the
# folder of another CMakePresets.json (the checks' stand-in), the tree's own unless given.
cmake_minimum_required(VERSION 3.25)

if(DEFINED TOP)
  get_filename_component(top "${TOP}" ABSOLUTE)
else()
  get_filename_component(top "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
endif()
file(READ "${top}/CMakePresets.json" presets)
execute_process(COMMAND "${CMAKE_COMMAND}" --list-presets=configure WORKING_DIRECTORY "${top}"
                OUTPUT_VARIABLE listed RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --list-presets=configure failed:\n${listed}")
endif()

set(runnable "")
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${i} name)
  # A workflow uses one configure preset, its first step's.
  string(JSON configure GET "${presets}" workflowPresets ${i} steps 0 name)
  string(FIND "${listed}" "\n  \"${configure}\"" at)
  if(NOT at EQUAL -1)
    list(APPEND runnable "${name}")
  endif()
endforeach()
if(runnable STREQUAL "")
  message(FATAL_ERROR "no workflow preset of ${top}/CMakePresets.json can run here")
endif()
list(JOIN runnable "\n" lines)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${lines}")
