# Programs: how each folder declares its executable, and the target that runs them all.

# demos_add_program(NAME SOURCES <file>... LIBRARIES <target>...)
function(demos_add_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;LIBRARIES")
  add_executable(${name} ${arg_SOURCES})
  target_link_libraries(${name} PRIVATE ${arg_LIBRARIES} program_output demos_options)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY DEMOS_PROGRAMS ${name})
  # Kept for the test-only second build that makes allocations fail.
  set_property(TARGET ${name} PROPERTY DEMOS_SOURCES ${arg_SOURCES})
  set_property(TARGET ${name} PROPERTY DEMOS_LIBRARIES ${arg_LIBRARIES})
endfunction()

# demos_add_library(NAME SOURCES <file>...): the class of a folder, shared by its program and tests.
function(demos_add_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC "${CMAKE_CURRENT_SOURCE_DIR}")
  target_compile_features(${name} PUBLIC cxx_std_17)
  target_link_libraries(${name} PRIVATE demos_options)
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
