# GoogleTest for the tests: an installed build where one is found and matches (find_package),
# otherwise built from source with this project's compiler and standard library. The source is
# the pinned release below, or a local tree named by FETCHCONTENT_SOURCE_DIR_GOOGLETEST (no
# network needed). A build whose installed GoogleTest does not match (another standard library, a
# cross compiler) sets FETCHCONTENT_TRY_FIND_PACKAGE_MODE to NEVER.
include(FetchContent)

FetchContent_Declare(
  googletest
  # Release 1.18.0 (tag v1.18.0), named by its whole commit so that git verifies what it fetches.
  GIT_REPOSITORY https://github.com/google/googletest.git
  GIT_TAG 063de7e9578f82b369302001269680b4b1553359
  FIND_PACKAGE_ARGS NAMES GTest)

# Built from source, GoogleTest is a part of the test build only: nothing of it is installed.
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the programs")
set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock")
# With MSVC, GoogleTest takes the run time library that CMAKE_MSVC_RUNTIME_LIBRARY chooses for
# every target here (the DLL unless a preset says otherwise), instead of forcing its own.
set(gtest_force_shared_crt ON CACHE BOOL "Leave GoogleTest's MSVC run time to CMake")

FetchContent_MakeAvailable(googletest)

# Built from source, its headers reach the tests as system headers, as an installed GoogleTest's
# do (CMake's SYSTEM target property), so that this project's warnings (errors in CI) apply to its
# own code only. FetchContent_Declare's SYSTEM would say the same, but CMake 3.25.1 hands that
# keyword on to the download as a part of GIT_TAG.
if(TARGET gtest)
  get_target_property(demos_gtest_imported gtest IMPORTED)
  if(NOT demos_gtest_imported)
    set_property(TARGET gtest gtest_main PROPERTY SYSTEM TRUE)
  endif()
endif()

# GoogleTest builds its own sources with MSVC's -WX, and an MSVC newer than its release warns in
# them; those sources are not this project's to mend, so their warnings stay warnings.
if(MSVC AND TARGET gtest)
  if(NOT demos_gtest_imported)
    target_compile_options(gtest PRIVATE /WX-)
    target_compile_options(gtest_main PRIVATE /WX-)
  endif()
endif()
