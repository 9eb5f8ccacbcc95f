# Passes where state.txt has PART=pass, and fails saying what it has otherwise.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/state.txt" lines REGEX "^${PART}=")
if(NOT lines STREQUAL "${PART}=pass")
  message(FATAL_ERROR "stand-in: the ${PART} reads '${lines}'")
endif()
message(STATUS "stand-in: the ${PART} passes")
