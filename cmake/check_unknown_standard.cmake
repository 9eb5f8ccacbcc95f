# The one test of a leg whose standard CMake knows no flag for with its compiler: says "SKIPPED: "
# with that reason where the compile features (FEATURES, "|"-joined) lack cxx_std_<STANDARD>, and
# fails where they have it, since the leg must then build and run its tests instead of skipping.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" features "${FEATURES}")
if(STANDARD STREQUAL "")
  message(FATAL_ERROR "no standard given")
endif()
if("cxx_std_${STANDARD}" IN_LIST features)
  message(FATAL_ERROR "CMake knows C++${STANDARD} for ${COMPILER}: the leg must build and run its "
                      "tests, not skip")
endif()
message(NOTICE "SKIPPED: CMake ${CMAKE_VERSION} knows no C++${STANDARD} for ${COMPILER}")
