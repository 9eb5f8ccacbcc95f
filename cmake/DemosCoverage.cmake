# The target coverage_report: gcovr's report of the lines and branches of the sources in the tree
# that the tests have run, in a build made with --coverage after its tests. It fails unless every
# line was run, and unless the report names every product source: each source of the programs and
# of the libraries that they link, as the build has them, so that an exclusion that matches too
# much fails instead of leaving a source out unseen. Left out: the build tree, GoogleTest, the
# test-only support (testing/), the benchmarks (bench/), the tests (*_test.cpp) and the test-only
# program of support/. Branches that only exception handling makes, or that the compiler proves
# cannot be taken, are not counted.
# The target coverage_reset, built before the tests, removes the counts of an earlier run.
find_program(DEMOS_GCOVR_EXECUTABLE gcovr REQUIRED)
# gcovr matches a filter that is an absolute path from the start of each source's absolute path,
# as a regular expression.
function(demos_path_pattern path var)
  string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" escaped "${path}")
  set(${var} "${escaped}" PARENT_SCOPE)
endfunction()
set(demos_left_out "${PROJECT_BINARY_DIR}/" "${PROJECT_SOURCE_DIR}/testing/"
                   "${PROJECT_SOURCE_DIR}/bench/"
                   "${PROJECT_SOURCE_DIR}/support/program_output_check.cpp")
if(googletest_SOURCE_DIR)
  list(APPEND demos_left_out "${googletest_SOURCE_DIR}/")
endif()
set(demos_exclusions --exclude ".*_test\\.cpp$")
foreach(path IN LISTS demos_left_out)
  demos_path_pattern("${path}" pattern)
  list(APPEND demos_exclusions --exclude "${pattern}")
endforeach()

# The product sources, relative to the tree: those of every program and of every library of the
# tree that it links, directly or through another.
function(demos_product_sources var)
  get_property(pending GLOBAL PROPERTY DEMOS_PROGRAMS)
  set(visited "")
  set(sources "")
  while(pending)
    list(POP_FRONT pending target)
    if(target IN_LIST visited OR NOT TARGET ${target})
      continue()
    endif()
    list(APPEND visited ${target})
    get_target_property(imported ${target} IMPORTED)
    get_target_property(type ${target} TYPE)
    if(imported OR type STREQUAL "INTERFACE_LIBRARY")
      continue()
    endif()
    get_target_property(directory ${target} SOURCE_DIR)
    get_target_property(target_sources ${target} SOURCES)
    foreach(source IN LISTS target_sources)
      if(source MATCHES "\\$<")
        message(FATAL_ERROR "coverage: ${target} has a source that is known only when the build "
                            "is generated, ${source}: the report cannot be checked for it")
      endif()
      if(source MATCHES "\\.(cpp|cc|cxx)$")
        cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${directory}" NORMALIZE)
        cmake_path(RELATIVE_PATH source BASE_DIRECTORY "${PROJECT_SOURCE_DIR}")
        list(APPEND sources "${source}")
      endif()
    endforeach()
    get_target_property(libraries ${target} LINK_LIBRARIES)
    if(libraries)
      list(APPEND pending ${libraries})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES sources)
  list(SORT sources)
  set(${var} "${sources}" PARENT_SCOPE)
endfunction()
demos_product_sources(demos_product_sources)
list(JOIN demos_product_sources "|" demos_product_sources)
set(demos_coverage_summary "${PROJECT_BINARY_DIR}/coverage_summary.json")

add_custom_target(
  coverage_report
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${demos_coverage_summary}"
  COMMAND
    "${DEMOS_GCOVR_EXECUTABLE}" --root "${PROJECT_SOURCE_DIR}" ${demos_exclusions}
    --exclude-throw-branches --exclude-unreachable-branches --print-summary --fail-under-line 100
    --json-summary "${demos_coverage_summary}" "${PROJECT_BINARY_DIR}"
  COMMAND "${CMAKE_COMMAND}" "-DSUMMARY=${demos_coverage_summary}"
          "-DSOURCES=${demos_product_sources}" -P
          "${CMAKE_CURRENT_LIST_DIR}/check_coverage_sources.cmake"
  VERBATIM
  COMMENT "Coverage of the product sources by the tests")
add_custom_target(
  coverage_reset
  COMMAND "${CMAKE_COMMAND}" "-DBUILD=${PROJECT_BINARY_DIR}" -P
          "${CMAKE_CURRENT_LIST_DIR}/coverage_reset.cmake"
  VERBATIM
  COMMENT "Removing the coverage counts of an earlier run")
