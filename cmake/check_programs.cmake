# Runs every program of MANIFEST, a build's programs.txt (see demos_write_program_manifest in
# DemosPrograms.cmake), as built, or as installed under the prefix INSTALLED where that is given,
# and checks each run as its output test does: its whole standard output against its expected
# output, or by its own output check, its exit code, and an empty standard error. EMULATOR and
# FOLD_CRLF are handed on to each check (a Windows build under Wine). Each run's output is kept in
# WORK. Names each program that passed; fails if the manifest lists none, or if a program is
# missing, could not be run or failed its check.
cmake_minimum_required(VERSION 3.25)

file(STRINGS "${MANIFEST}" lines)
if(NOT lines)
  message(FATAL_ERROR "${MANIFEST} lists no program")
endif()
file(MAKE_DIRECTORY "${WORK}")
set(passed "")
set(failed "")
foreach(line IN LISTS lines)
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 6)
    message(FATAL_ERROR "${MANIFEST}: not a line of six fields: '${line}'")
  endif()
  list(GET fields 0 name)
  list(GET fields 1 exit_code)
  list(GET fields 2 built)
  list(GET fields 3 installed)
  list(GET fields 4 expected)
  list(GET fields 5 output_check)

  if(DEFINED INSTALLED)
    set(program "${INSTALLED}/${installed}")
  else()
    set(program "${built}")
  endif()
  if(NOT EXISTS "${program}")
    message(NOTICE "${name}: ${program} is missing")
    list(APPEND failed ${name})
    continue()
  endif()

  if(output_check STREQUAL "")
    set(check "${CMAKE_CURRENT_LIST_DIR}/check_output.cmake" "-DEXPECTED=${expected}")
  else()
    set(check "${output_check}")
  endif()
  list(POP_FRONT check script)
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DPROGRAM=${program}" "-DEMULATOR=${EMULATOR}"
            "-DFOLD_CRLF=${FOLD_CRLF}" "-DEXIT_CODE=${exit_code}" "-DACTUAL=${WORK}/${name}.txt"
            ${check} -P "${script}"
    OUTPUT_VARIABLE said
    ERROR_VARIABLE said
    RESULT_VARIABLE code)
  # A check that could not run its program says so and passes, as a test that is skipped does.
  if(NOT code EQUAL 0 OR said MATCHES "SKIPPED: ")
    message(NOTICE "${name}: failed its check (${script}):\n${said}")
    list(APPEND failed ${name})
  else()
    message("${name}: exit code ${exit_code} and output as expected")
    list(APPEND passed ${name})
  endif()
endforeach()

if(failed)
  list(JOIN failed " " failed)
  message(FATAL_ERROR "programs that did not run as expected: ${failed}")
endif()
list(LENGTH passed count)
list(JOIN passed " " passed)
message("each of the ${count} programs ran as expected: ${passed}")
