# Installs the build tree BUILD (its configuration CONFIG, where given) into the prefix STAGING,
# emptied first, as `cmake --install` installs it for a user, and checks that STAGING then holds
# the files of EXPECTED_FILES ("|"-separated, relative to it) and nothing else.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${STAGING}")
set(config "")
if(NOT CONFIG STREQUAL "")
  set(config --config "${CONFIG}")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${STAGING}" ${config}
                RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "cmake --install ${BUILD} failed with exit code '${code}'")
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${STAGING}" "${STAGING}/*")
string(REPLACE "|" ";" expected "${EXPECTED_FILES}")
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
