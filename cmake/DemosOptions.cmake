# Build settings shared by every target: warnings and checked standard library builds.

option(DEMOS_WERROR "Treat compiler warnings as errors" OFF)
option(DEMOS_BENCHMARKS "Build the benchmarks in bench/" OFF)
# Off, a build with tests has the checks of the programs only, and needs no GoogleTest.
option(DEMOS_UNIT_TESTS "Build the unit tests (GoogleTest) where BUILD_TESTING is on" ON)
option(DEMOS_FAULT_INJECTION "Build the tests that replace operator new to count and fail allocations" ON)
option(DEMOS_VALGRIND "Run every program under valgrind as a test, where valgrind is installed" ON)
option(DEMOS_STRACE "Check under strace, where it is installed, that a run writes with one call" ON)
option(DEMOS_COVERAGE "Add the coverage targets (gcovr), for a build made with --coverage" OFF)
# CI's gates (cmake/DemosProjectChecks.cmake). The first two make a build that compiles nothing
# and registers only the checks of the tree, or the documents' commands.
option(DEMOS_PROJECT_CHECKS "Only the checks of the tree: format, scripts, workflow, documents" OFF)
option(DEMOS_DOCUMENT_COMMANDS "Only the test that runs the documents' command blocks" OFF)
option(DEMOS_CLANG_TIDY "Run clang-tidy on each source as it compiles; a finding fails the build" OFF)
option(DEMOS_CPPCHECK "Run cppcheck on each source as it compiles; a finding fails the build" OFF)
# On, the build compiles nothing: its tests run the experiments of experiments/ (DemosExperiments).
option(DEMOS_EXPERIMENTS "Run the experiments, each on a copy of the tree, as the tests" OFF)
# CI's builds: a tool that a test needs is required at configure, and a test that reports Skipped
# fails, unless its skip is one that the project expects there (declared where it is registered).
# Elsewhere a missing tool leaves its tests skipped or unregistered, with the reason.
option(DEMOS_CI "Require every tool that a test needs, and fail on an unexpected skip" OFF)
# The newest standard's legs: where CMake knows no flag for it with this compiler, the build
# registers one skipped test that says so instead of failing at configure.
option(DEMOS_SKIP_UNKNOWN_STANDARD "Skip, with CMake's reason, a standard the compiler lacks" OFF)

# demos_find_tool(<var> <program>): a tool that some tests need; required in a CI build.
macro(demos_find_tool var program)
  if(DEMOS_CI)
    find_program(${var} ${program} REQUIRED)
  else()
    find_program(${var} ${program})
  endif()
endmacro()

# demos_use_linters(): clang-tidy (DEMOS_CLANG_TIDY; .clang-tidy makes each finding an error) and
# cppcheck (DEMOS_CPPCHECK) on every target made after it in the calling directory and below.
macro(demos_use_linters)
  if(DEMOS_CLANG_TIDY)
    find_program(DEMOS_CLANG_TIDY_EXECUTABLE clang-tidy REQUIRED)
    set(CMAKE_CXX_CLANG_TIDY "${DEMOS_CLANG_TIDY_EXECUTABLE}" --quiet)
  endif()
  if(DEMOS_CPPCHECK)
    find_program(DEMOS_CPPCHECK_EXECUTABLE cppcheck REQUIRED)
    # The googletest library tells cppcheck what the test macros expand to.
    set(CMAKE_CXX_CPPCHECK
        "${DEMOS_CPPCHECK_EXECUTABLE}" --quiet --error-exitcode=1 --library=googletest
        --enable=warning,style,performance,portability --inline-suppr
        --suppress=missingIncludeSystem)
  endif()
endmacro()

add_library(demos_options INTERFACE)

if(MSVC)
  target_compile_options(demos_options INTERFACE /W4 /permissive- $<$<BOOL:${DEMOS_WERROR}>:/WX>)
else()
  # clang 22's -Wpedantic flags each __COUNTER__ as a C2y extension, in a library's macro too
  # (Google Benchmark's BENCHMARK; clang 23 leaves system headers' macros alone), and so does
  # clang-tidy 22, which reads these flags, also where the compiler is an older clang: turned off
  # after -Wpedantic, which would turn it on again, with every clang that knows the flag (19 and
  # later). Told by the version, not by a trial compile, which a build in a standard that CMake
  # does not know for the compiler (the cxx26 legs) cannot make.
  set(demos_c2y "$<AND:$<CXX_COMPILER_ID:Clang>,$<VERSION_GREATER_EQUAL:$<CXX_COMPILER_VERSION>,19>>")
  target_compile_options(
    demos_options
    INTERFACE -Wall
              -Wextra
              -Wpedantic
              $<${demos_c2y}:-Wno-c2y-extensions>
              -Wconversion
              -Wsign-conversion
              -Wshadow
              $<$<BOOL:${DEMOS_WERROR}>:-Werror>)
endif()

# valgrind 3.19 cannot read the DWARF 5 debug information that clang writes by default, so where
# a configuration asks for debug information it is DWARF 4; a Release build carries none.
target_compile_options(
  demos_options
  INTERFACE $<$<AND:$<CXX_COMPILER_ID:Clang>,$<CONFIG:Debug,RelWithDebInfo>>:-gdwarf-4>)

# libstdc++'s bounds-checked containers wherever the build is for debugging or testing (the other
# standard libraries are left with their own defaults).
target_compile_definitions(
  demos_options INTERFACE $<$<OR:$<CONFIG:Debug>,$<BOOL:${BUILD_TESTING}>>:_GLIBCXX_ASSERTIONS>)
