# Removes the coverage counts (.gcda files) under BUILD, so that a report counts one run of the
# tests and never counts left over from an earlier one.
cmake_minimum_required(VERSION 3.25)
file(GLOB_RECURSE counts "${BUILD}/*.gcda")
if(counts)
  file(REMOVE ${counts})
endif()
