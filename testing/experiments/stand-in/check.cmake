# Passes where state.txt has PART=pass, and fails saying what it has otherwise; where it has
# PART=scribble, it also writes into state.txt, as a run that changes a tracked file would.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/state.txt" lines REGEX "^${PART}=")
if(lines STREQUAL "${PART}=scribble")
  file(APPEND "${CMAKE_CURRENT_LIST_DIR}/state.txt" "scribbled by the ${PART}\n")
endif()
if(NOT lines STREQUAL "${PART}=pass")
  message(FATAL_ERROR "stand-in: the ${PART} reads '${lines}'")
endif()
message(STATUS "stand-in: the ${PART} passes")
