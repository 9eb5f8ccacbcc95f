# Fails unless every compile command in COMMANDS (a build's compile_commands.json) names the C++
# standard with FLAG, CMake's flag for the standard that the build was asked for, without GNU
# extensions, and with no other: a compiler whose default is newer would otherwise compile in its
# own. WRITES_COMMANDS: whether the build's generator (GENERATOR) writes compile commands, as the
# Makefile and Ninja generators do; where it does not (Visual Studio, Xcode), says "SKIPPED: ".
# EXPORTED: CMAKE_EXPORT_COMPILE_COMMANDS of the build; off, COMMANDS may be left from before.
cmake_minimum_required(VERSION 3.25)

if(FLAG STREQUAL "")
  message(FATAL_ERROR "the build names no C++ standard, or one that CMake has no flag for")
endif()
if(NOT EXISTS "${COMMANDS}" OR (DEFINED EXPORTED AND NOT EXPORTED))
  if(NOT DEFINED WRITES_COMMANDS OR WRITES_COMMANDS)
    message(FATAL_ERROR "the build wrote no compile commands, though its generator "
                        "'${GENERATOR}' writes them (is CMAKE_EXPORT_COMPILE_COMMANDS off?): "
                        "${COMMANDS}")
  endif()
  message(NOTICE "SKIPPED: the generator '${GENERATOR}' writes no compile commands")
  return()
endif()
file(READ "${COMMANDS}" commands)
string(JSON count LENGTH "${commands}")
if(count EQUAL 0)
  message(FATAL_ERROR "no compile command in ${COMMANDS}")
endif()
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
