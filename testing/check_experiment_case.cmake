# One case of the experiments' runner: runs RUNNER on PATCH as experiment.<name> runs it (the other
# -D values are handed on) and requires it to refuse the patch, saying the text of the patch's
# `Refused:` line, or, where the patch has none, to hold it.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/../cmake/experiment_header.cmake")

demos_read_experiment("${PATCH}")
set(arguments "")
foreach(var IN ITEMS PATCH SOURCE SOURCE_BUILDS WORK GIT CCACHE CCACHE_DIR)
  list(APPEND arguments "-D${var}=${${var}}")
endforeach()
execute_process(
  COMMAND "${CMAKE_COMMAND}" ${arguments} -P "${RUNNER}"
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  RESULT_VARIABLE code)
message("${output}")
demos_experiment_text(said "${output}")
if(experiment_refused STREQUAL "")
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "The runner refused a patch that it must hold (exit code ${code})")
  endif()
else()
  demos_experiment_text(refused "${experiment_refused}")
  string(FIND "${said}" "${refused}" found)
  if(code EQUAL 0)
    message(FATAL_ERROR "The runner held a patch that it must refuse with '${refused}'")
  elseif(found EQUAL -1)
    message(FATAL_ERROR "The runner refused the patch without saying '${refused}'")
  endif()
endif()
