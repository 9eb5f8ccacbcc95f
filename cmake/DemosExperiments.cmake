# The experiments build (DEMOS_EXPERIMENTS): compiles nothing itself. Each experiments/*.patch
# breaks one guarantee and names the tests that must then fail (experiments/README.md); the test
# experiment.<name> runs it on a copy of the tree (cmake/run_experiment.cmake) and holds it to that.
# The runner's own cases, testing/experiments/*.patch, run it on a small stand-in project there.
find_package(Git REQUIRED)
find_program(DEMOS_CCACHE_EXECUTABLE ccache REQUIRED)
include(experiment_header)

set(DEMOS_EXPERIMENT_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/run_experiment.cmake")
# A longer limit than any workflow preset takes here on a shared machine, for its whole build.
set(DEMOS_TIMEOUT_EXPERIMENT 1800)
# What a workflow took in one experiment, in seconds, as measured on CI's machine with a warm cache,
# where it is not about 10 (the checks, test, libcxx, mingw).
set(DEMOS_EXPERIMENT_SECONDS_ci-clang 65)
set(DEMOS_EXPERIMENT_SECONDS_ci-gcc 45)
set(DEMOS_EXPERIMENT_SECONDS_coverage 35)
set(DEMOS_EXPERIMENT_SECONDS_ci-clang-release 25)
set(DEMOS_EXPERIMENT_SECONDS_ci-gcc-cxx20 20)
# One cache for every copy (see run_experiment.cmake).
set(DEMOS_EXPERIMENTS_CCACHE_DIR "${PROJECT_BINARY_DIR}/ccache")

# demos_experiment_patches(<var> <folder>): the patches of the folder, checked to be runnable, each
# naming a workflow preset of the folder's project (its CMakePresets.json); a new one is taken in
# when the build is next run.
function(demos_experiment_patches var folder project)
  file(READ "${project}/CMakePresets.json" presets)
  string(JSON count LENGTH "${presets}" workflowPresets)
  math(EXPR last "${count} - 1")
  set(workflows "")
  foreach(i RANGE ${last})
    string(JSON workflow GET "${presets}" workflowPresets ${i} name)
    list(APPEND workflows "${workflow}")
  endforeach()
  file(GLOB patches CONFIGURE_DEPENDS "${folder}/*.patch")
  if(NOT patches)
    message(FATAL_ERROR "No experiment in ${folder}: nothing would be seen to fail")
  endif()
  set(problems "")
  foreach(patch IN LISTS patches)
    demos_read_experiment("${patch}")
    foreach(workflow IN LISTS experiment_workflows)
      if(NOT workflow IN_LIST workflows)
        list(APPEND experiment_problems "no workflow preset is named '${workflow}'")
      endif()
    endforeach()
    foreach(problem IN LISTS experiment_problems)
      list(APPEND problems "${patch}: ${problem}")
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " problems)
    message(FATAL_ERROR "Experiments that cannot be run:\n  ${problems}")
  endif()
  set(${var} "${patches}" PARENT_SCOPE)
endfunction()

# The major version of the libc++ that the libc++ build uses (clang++ -stdlib=libc++), for the
# experiments that show a fault of older releases only; 0 where there is none.
set(DEMOS_LIBCXX_MAJOR 0)
find_program(DEMOS_CLANGXX clang++)
if(DEMOS_CLANGXX)
  execute_process(COMMAND "${DEMOS_CLANGXX}" -stdlib=libc++ -x c++ -std=c++17 -E -dM -include cstddef
                          /dev/null
                  OUTPUT_VARIABLE macros ERROR_QUIET RESULT_VARIABLE code)
  # 14000 for 14, and from 16 on 160000: the major version then takes two more digits.
  if(code EQUAL 0 AND macros MATCHES "#define _LIBCPP_VERSION ([0-9]+)")
    set(version "${CMAKE_MATCH_1}")
    if(version GREATER_EQUAL 100000)
      math(EXPR DEMOS_LIBCXX_MAJOR "${version} / 10000")
    else()
      math(EXPR DEMOS_LIBCXX_MAJOR "${version} / 1000")
    endif()
  endif()
endif()

demos_experiment_patches(patches "${PROJECT_SOURCE_DIR}/experiments" "${PROJECT_SOURCE_DIR}")
foreach(patch IN LISTS patches)
  cmake_path(GET patch STEM name)
  demos_read_experiment("${patch}")
  # One that shows a fault of older libc++ releases alone is skipped, with that reason, where the
  # libc++ here has it mended: the skip that its `Needs:` line expects.
  if(NOT experiment_needs STREQUAL ""
     AND (DEMOS_LIBCXX_MAJOR EQUAL 0 OR NOT DEMOS_LIBCXX_MAJOR LESS experiment_needs))
    add_test(NAME experiment.${name}
             COMMAND "${CMAKE_COMMAND}" -E echo
                     "SKIPPED: it shows only with libc++ older than ${experiment_needs}, and the libc++ here is ${DEMOS_LIBCXX_MAJOR} (0: none)")
    set_tests_properties(experiment.${name} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
    continue()
  endif()
  add_test(NAME experiment.${name}
           COMMAND "${CMAKE_COMMAND}" "-DPATCH=${patch}" "-DSOURCE=${PROJECT_SOURCE_DIR}"
                   "-DWORK=${PROJECT_BINARY_DIR}/work/${name}" "-DGIT=${GIT_EXECUTABLE}"
                   "-DCCACHE=${DEMOS_CCACHE_EXECUTABLE}"
                   "-DCCACHE_DIR=${DEMOS_EXPERIMENTS_CCACHE_DIR}" -P "${DEMOS_EXPERIMENT_SCRIPT}")
  # The longest first, so that none starts last beside idle slots: CTest runs tests by COST until
  # its own record of their times (CTestCostData.txt) takes over, which a fresh clone has not.
  set(cost 0)
  foreach(workflow IN LISTS experiment_workflows)
    set(seconds 10)
    if(DEFINED DEMOS_EXPERIMENT_SECONDS_${workflow})
      set(seconds ${DEMOS_EXPERIMENT_SECONDS_${workflow}})
    endif()
    math(EXPR cost "${cost} + ${seconds}")
  endforeach()
  set_tests_properties(experiment.${name} PROPERTIES TIMEOUT ${DEMOS_TIMEOUT_EXPERIMENT} COST ${cost})
endforeach()

# The runner's own cases (testing/check_experiment_case.cmake): each must be refused with the
# text of its `Refused:` line, or, without one, held.
set(cases "${PROJECT_SOURCE_DIR}/testing/experiments")
demos_experiment_patches(patches "${cases}" "${cases}/stand-in")
foreach(patch IN LISTS patches)
  cmake_path(GET patch STEM name)
  add_test(NAME experiment_runner.${name}
           COMMAND "${CMAKE_COMMAND}" "-DPATCH=${patch}" "-DSOURCE=${cases}/stand-in"
                   "-DSOURCE_BUILDS=${cases}/stand-in-builds"
                   "-DWORK=${PROJECT_BINARY_DIR}/runner/${name}" "-DGIT=${GIT_EXECUTABLE}"
                   "-DCCACHE=${DEMOS_CCACHE_EXECUTABLE}"
                   "-DCCACHE_DIR=${DEMOS_EXPERIMENTS_CCACHE_DIR}"
                   "-DRUNNER=${DEMOS_EXPERIMENT_SCRIPT}"
                   -P "${PROJECT_SOURCE_DIR}/testing/check_experiment_case.cmake")
endforeach()
