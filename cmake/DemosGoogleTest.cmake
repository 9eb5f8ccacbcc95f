# GoogleTest for the tests: an installed build where one is found and matches (find_package),
# otherwise built from source with this project's compiler and standard library. The source is
# the pinned release below, or a local tree named by FETCHCONTENT_SOURCE_DIR_GOOGLETEST (no
# network needed). A build whose installed GoogleTest does not match (another standard library, a
# cross compiler) sets FETCHCONTENT_TRY_FIND_PACKAGE_MODE to NEVER.
include(FetchContent)

FetchContent_Declare(
  googletest
  URL https://github.com/google/googletest/archive/refs/tags/release-1.12.1.tar.gz
  URL_HASH SHA256=81964fe578e9bd7c94dfdb09c8e4d6e6759e19967e397dbea48d1c10e45d0df2
  FIND_PACKAGE_ARGS NAMES GTest)

# Built from source, GoogleTest is a part of the test build only: nothing of it is installed.
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the programs")
set(BUILD_GMOCK OFF CACHE BOOL "Build GoogleMock")
# The run time library that MSVC builds of this project use.
set(gtest_force_shared_crt ON CACHE BOOL "Use the shared MSVC run time in GoogleTest")

FetchContent_MakeAvailable(googletest)
