# Installs the build tree BUILD (its configuration CONFIG, where given) into the prefix STAGING,
# emptied first, as `cmake --install` installs it for a user, and checks that STAGING then holds
# the files of EXPECTED_FILES ("|"-separated, relative to it) and nothing else.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" expected "${EXPECTED_FILES}")
if(NOT expected)
  message(FATAL_ERROR "no file is expected in ${STAGING}: the build names no program to install")
endif()
if(STAGING STREQUAL "" OR BUILD STREQUAL "")
  message(FATAL_ERROR "no build tree (BUILD '${BUILD}') or staging prefix (STAGING '${STAGING}')")
endif()

file(REMOVE_RECURSE "${STAGING}")
set(config "")
if(NOT "${CONFIG}" STREQUAL "")
  set(config --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${STAGING}" ${config}
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed with exit code '${code}'")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${STAGING}" "${STAGING}/*")
if(NOT installed)
  message(FATAL_ERROR "nothing was installed: cmake --install ${BUILD} put nothing in ${STAGING}")
endif()
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
if(extra OR missing)
  list(JOIN extra "\n  " extra)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "${STAGING} holds other files than the programs\n"
                      "installed but not a program:\n  ${extra}\nnot installed:\n  ${missing}")
endif()
list(LENGTH installed count)
message(STATUS "${STAGING} holds the ${count} programs and nothing else")
