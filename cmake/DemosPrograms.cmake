# Programs: how each folder declares its executable and its class, and the target that runs them
# all. A program's folder and its add_subdirectory line are all that name it: every check of a
# program's run is a test that these functions or those of DemosTests.cmake register.

# Labels every test registered in the calling folder with its name (CTest's LABELS of the
# directory), so that `ctest -L '^Kovra$'` runs a folder's class tests and program checks
# together.
function(demos_record_folder)
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set_property(DIRECTORY PROPERTY LABELS "${folder}")
endfunction()

# demos_add_program(NAME SOURCES <file>... LIBRARIES <target>... [EXIT_CODE <n>]
#                   [OUTPUT_CHECK <script>] [WINDOWS_IMPORTS <function>...])
# EXIT_CODE: how a normal run ends, 0 unless given; every check of a run expects it. A normal run
# writes the folder's expected_output.txt, unless OUTPUT_CHECK names a script that checks a run
# in its place, for output that differs from run to run; like check_run.cmake for output, it takes
# PROGRAM, EMULATOR, FOLD_CRLF, EXIT_CODE and ACTUAL. WINDOWS_IMPORTS: functions of Windows that
# the Windows program must import. With tests, the program installed is run and checked too, and
# a Windows program's imports (see demos_add_program_tests).
function(demos_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXIT_CODE;OUTPUT_CHECK"
                        "SOURCES;LIBRARIES;WINDOWS_IMPORTS")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} program_output demos_options)
  set(destination bin)
  install(TARGETS ${name} RUNTIME DESTINATION ${destination})
  set_property(GLOBAL APPEND PROPERTY DEMOS_PROGRAMS ${name})
  demos_record_folder()

  if(NOT DEFINED arg_EXIT_CODE)
    set(arg_EXIT_CODE 0)
  endif()
  set(expected "${CMAKE_CURRENT_SOURCE_DIR}/expected_output.txt")
  set(output_check "")
  if(DEFINED arg_OUTPUT_CHECK)
    cmake_path(ABSOLUTE_PATH arg_OUTPUT_CHECK BASE_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}"
               OUTPUT_VARIABLE output_check)
    set(expected "")
  elseif(NOT EXISTS "${expected}")
    message(FATAL_ERROR "${name}: ${expected} is missing, and no OUTPUT_CHECK is named: nothing "
                        "could check what a run writes")
  endif()
  set_target_properties(
    ${name}
    PROPERTIES DEMOS_EXIT_CODE ${arg_EXIT_CODE}
               DEMOS_EXPECTED "${expected}"
               DEMOS_OUTPUT_CHECK "${output_check}"
               DEMOS_INSTALLED "${destination}/$<TARGET_FILE_NAME:${name}>"
               # Kept for the test-only second build that makes allocations fail.
               DEMOS_SOURCES "${arg_SOURCES}"
               DEMOS_LIBRARIES "${arg_LIBRARIES}"
               # The functions to import as declared, which the imports check counts.
               DEMOS_WINDOWS_IMPORTS "${arg_WINDOWS_IMPORTS}")
  if(BUILD_TESTING)
    demos_add_program_tests(${name} WINDOWS_IMPORTS ${arg_WINDOWS_IMPORTS})
  endif()
endfunction()

# demos_add_library(NAME SOURCES <file>...): the class of a folder, shared by its program and tests.
function(demos_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_features(${name} PUBLIC cxx_std_17)
  target_link_libraries(${name} PRIVATE demos_options)
  demos_record_folder()
endfunction()

# The target run_all: runs every program in turn, showing its name, its output and its exit code.
function(demos_add_run_target)
  get_property(programs GLOBAL PROPERTY DEMOS_PROGRAMS)
  set(commands "")
  foreach(program IN LISTS programs)
    list(APPEND commands "$<TARGET_FILE:${program}>")
  endforeach()
  list(JOIN commands "|" joined)
  add_custom_target(
    run_all
    COMMAND ${CMAKE_COMMAND} "-DPROGRAMS=${joined}" -P "${PROJECT_SOURCE_DIR}/cmake/run_programs.cmake"
    DEPENDS ${programs}
    USES_TERMINAL
    VERBATIM
    COMMENT "Running every program")
endfunction()
