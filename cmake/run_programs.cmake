# Runs each program of PROGRAMS ("|"-separated paths) and shows its name, output and exit code.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "|" ";" programs "${PROGRAMS}")
foreach(program IN LISTS programs)
  get_filename_component(name "${program}" NAME_WE)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "==== ${name} ====")
  execute_process(COMMAND "${program}" RESULT_VARIABLE code)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "==== ${name} exited with code ${code} ====")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "")
endforeach()
