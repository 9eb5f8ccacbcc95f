# Fails unless every compile command in COMMANDS (a build's compile_commands.json) names the C++
# standard with FLAG, CMake's flag for the build's standard without GNU extensions, and with no
# other: a compiler whose default is newer would otherwise compile in its own. Says "SKIPPED: "
# where the build writes no compile commands (a Visual Studio or Xcode generator, or
# CMAKE_EXPORT_COMPILE_COMMANDS off).
cmake_minimum_required(VERSION 3.25)

if(FLAG STREQUAL "")
  message(FATAL_ERROR "the build names no C++ standard, or one that CMake has no flag for")
endif()
if(NOT EXISTS "${COMMANDS}")
  message(NOTICE "SKIPPED: the build writes no ${COMMANDS}")
  return()
endif()
file(READ "${COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON command GET "${commands}" ${i} command)
  string(REGEX MATCHALL "-std[=:][^ ]+" standards "${command}")
  if(NOT standards STREQUAL FLAG)
    string(JSON file GET "${commands}" ${i} file)
    message(FATAL_ERROR "${file} is compiled with '${standards}', not '${FLAG}' alone:\n${command}")
  endif()
endforeach()
message(STATUS "${count} compile commands, each with ${FLAG}")
