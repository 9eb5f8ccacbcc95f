# Removes the coverage counts (.gcda files) under BUILD, so that a report counts one run of the
# tests and never counts left over from an earlier one. BUILD must be the build tree: elsewhere it
# would remove nothing of it, and the counts of the run before would stay.
cmake_minimum_required(VERSION 3.25)
if(BUILD STREQUAL "" OR NOT EXISTS "${BUILD}/CMakeCache.txt")
  message(FATAL_ERROR "coverage: not a build tree, whose counts could be removed: '${BUILD}'")
endif()
file(GLOB_RECURSE counts "${BUILD}/*.gcda")
if(counts)
  file(REMOVE ${counts})
endif()
file(GLOB_RECURSE left "${BUILD}/*.gcda")
if(left)
  list(JOIN left "\n  " left)
  message(FATAL_ERROR "coverage: counts of an earlier run are left:\n  ${left}")
endif()
list(LENGTH counts count)
message(STATUS "coverage: ${count} counts of an earlier run removed")
