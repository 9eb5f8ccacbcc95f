# The experiments build (DEMOS_EXPERIMENTS): compiles nothing itself. Each experiments/*.patch
# breaks one guarantee and names the tests that must then fail (experiments/README.md), and each
# Try-it of a README breaks one point of a lesson; the test experiment.<name> or try_it.<name> runs
# it in a copy of the tree (cmake/run_experiment.cmake) and holds it to what it says.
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
# A Try-it: the dev build from the cache, and its block; and every Try-it, in an experiment.
set(DEMOS_EXPERIMENT_SECONDS_try_it 20)
set(DEMOS_EXPERIMENT_SECONDS_try-its 25)
# One cache for every copy (see run_experiment.cmake); the caller's own where it names one, as an
# experiment that runs the Try-its in its copy does, so that its copies share it too.
set(DEMOS_EXPERIMENTS_CCACHE_DIR "${PROJECT_BINARY_DIR}/ccache")
if(DEFINED ENV{CCACHE_DIR})
  set(DEMOS_EXPERIMENTS_CCACHE_DIR "$ENV{CCACHE_DIR}")
endif()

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

# The patches of experiments/, each naming workflow presets of CMakePresets.json; a new one is
# taken in when the build is next configured.
file(READ "${PROJECT_SOURCE_DIR}/CMakePresets.json" presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
set(workflows "")
foreach(i RANGE ${last})
  string(JSON workflow GET "${presets}" workflowPresets ${i} name)
  list(APPEND workflows "${workflow}")
endforeach()
file(GLOB patches CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/experiments/*.patch")

# The Try-its of the READMEs, as the documents' runner finds them: each block with a command
# marked to fail, `<file> <line> <name>` a line.
find_program(DEMOS_BASH bash REQUIRED)
execute_process(COMMAND "${DEMOS_BASH}" .ci/doc-commands --try-its
                WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}" OUTPUT_VARIABLE listing
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "The documents' runner could not list the Try-its: exit code ${code}")
endif()
string(REGEX MATCHALL "[^\n]+" try_its "${listing}")
list(LENGTH patches patch_count)
list(LENGTH try_its try_it_count)
if(patch_count EQUAL 0 OR try_it_count EQUAL 0)
  message(FATAL_ERROR "${patch_count} experiment(s) and ${try_it_count} Try-it(s) found: one of "
                      "each at least is what shows the gates and the lessons able to fail")
endif()
message(STATUS "Experiments: ${patch_count} patches of experiments/ and ${try_it_count} Try-its")

set(runner "${CMAKE_COMMAND}" "-DSOURCE=${PROJECT_SOURCE_DIR}" "-DGIT=${GIT_EXECUTABLE}"
           "-DCCACHE=${DEMOS_CCACHE_EXECUTABLE}" "-DCCACHE_DIR=${DEMOS_EXPERIMENTS_CCACHE_DIR}")
set(problems "")
foreach(patch IN LISTS patches)
  cmake_path(GET patch STEM name)
  demos_read_experiment("${patch}")
  foreach(workflow IN LISTS experiment_workflows)
    if(NOT workflow IN_LIST workflows)
      list(APPEND experiment_problems "no workflow preset is named '${workflow}'")
    endif()
  endforeach()
  foreach(problem IN LISTS experiment_problems)
    list(APPEND problems "${patch}: ${problem}")
  endforeach()
  set(test experiment.${name})
  # One that shows a fault of older libc++ releases alone is skipped where the libc++ of
  # `clang++ -stdlib=libc++` has it mended: the compiler is asked again when the test runs, so that
  # a skip decided wrongly here fails instead.
  if(NOT experiment_needs STREQUAL "")
    if(DEMOS_LIBCXX_MAJOR GREATER 0 AND NOT DEMOS_LIBCXX_MAJOR LESS experiment_needs)
      set(probe "${PROJECT_BINARY_DIR}/libcxx_older_than_${experiment_needs}.cpp")
      math(EXPR newer "${experiment_needs} * 10000")
      file(WRITE "${probe}"
           "#include <cstddef>\n#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION >= ${newer}\n"
           "#warning \"SKIPPED: it shows only with libc++ older than ${experiment_needs}\"\n#else\n"
           "#error \"this libc++ is older than ${experiment_needs}, or none: it must run\"\n#endif\n")
      add_test(NAME ${test} COMMAND "${DEMOS_CLANGXX}" -stdlib=libc++ -fsyntax-only "${probe}")
      set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "SKIPPED: ")
      continue()
    endif()
  endif()
  add_test(NAME ${test} COMMAND ${runner} "-DNAME=${test}" "-DPATCH=${patch}"
                                "-DWORK=${PROJECT_BINARY_DIR}/work/${name}" -P "${DEMOS_EXPERIMENT_SCRIPT}")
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
  set_tests_properties(${test} PROPERTIES TIMEOUT ${DEMOS_TIMEOUT_EXPERIMENT} COST ${cost})
  # The documents' first block installs packages: two copies' apt-get at once, and one finds dpkg
  # locked by the other.
  if("docs" IN_LIST experiment_workflows)
    set_tests_properties(${test} PROPERTIES RESOURCE_LOCK dpkg)
  endif()
endforeach()
if(problems)
  list(JOIN problems "\n  " problems)
  message(FATAL_ERROR "Experiments that cannot be run:\n  ${problems}")
endif()

foreach(try_it IN LISTS try_its)
  string(REPLACE " " ";" try_it "${try_it}")
  list(POP_FRONT try_it file line name)
  add_test(NAME try_it.${name} COMMAND ${runner} "-DNAME=try_it.${name}" "-DTRY_IT=${file}:${line}"
                                       "-DWORK=${PROJECT_BINARY_DIR}/work/try_it.${name}"
                                       -P "${DEMOS_EXPERIMENT_SCRIPT}")
  set_tests_properties(try_it.${name} PROPERTIES TIMEOUT ${DEMOS_TIMEOUT_EXPERIMENT}
                                                 COST ${DEMOS_EXPERIMENT_SECONDS_try_it})
endforeach()
