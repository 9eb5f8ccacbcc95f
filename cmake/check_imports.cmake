# Reads the imports of the Windows program PROGRAM with OBJDUMP (`objdump -p`) and checks that it
# needs no DLL beyond Windows' own, its C++ run time linked in, and that it imports each function
# of FUNCTIONS ("|"-separated), of which there are DECLARED_COUNT, as many as the program declared:
# a list lost on the way would otherwise look for nothing.
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED FUNCTIONS OR NOT DECLARED_COUNT MATCHES "^[0-9]+$")
  message(FATAL_ERROR "not told which functions to look for in ${PROGRAM} (FUNCTIONS "
                      "'${FUNCTIONS}', DECLARED_COUNT '${DECLARED_COUNT}')")
endif()
set(functions "")
if(NOT FUNCTIONS STREQUAL "")
  string(REPLACE "|" ";" functions "${FUNCTIONS}")
endif()
list(LENGTH functions function_count)
if(NOT function_count EQUAL DECLARED_COUNT)
  message(FATAL_ERROR "given ${function_count} functions to look for, but the program declared "
                      "${DECLARED_COUNT}: ${PROGRAM} ('${FUNCTIONS}')")
endif()
if(OBJDUMP STREQUAL "" OR OBJDUMP MATCHES "-NOTFOUND$")
  message(FATAL_ERROR "no objdump in the toolchain (CMAKE_OBJDUMP) to read ${PROGRAM} with")
endif()

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}" OUTPUT_VARIABLE listing
                ERROR_VARIABLE error_text RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} could not read ${PROGRAM} (exit code '${code}'):\n${error_text}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]*" dlls "${listing}")
if(NOT dlls)
  message(FATAL_ERROR "${PROGRAM} imports no DLL, not even kernel32.dll:\n${listing}")
endif()
set(problems "")
foreach(dll IN LISTS dlls)
  string(REPLACE "DLL Name: " "" dll "${dll}")
  # Windows' own DLLs, whose names its loader reads in any case.
  string(TOLOWER "${dll}" name)
  if(NOT name MATCHES "^(kernel32|msvcrt|api-ms-win-[a-z0-9-]+)\\.dll$")
    string(APPEND problems "needs ${dll}, which Windows does not have\n")
  endif()
endforeach()
foreach(function IN LISTS functions)
  # An import's line ends with its name, after its hint.
  if(function STREQUAL "")
    string(APPEND problems "an empty name among the functions '${FUNCTIONS}'\n")
  elseif(NOT listing MATCHES "[ \t]${function}\n")
    string(APPEND problems "does not import ${function}\n")
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "${PROGRAM}:\n${problems}")
endif()
list(JOIN dlls ", " dlls)
string(REPLACE "DLL Name: " "" dlls "${dlls}")
message(STATUS "${PROGRAM} imports from ${dlls} only, and ${function_count} declared functions")
