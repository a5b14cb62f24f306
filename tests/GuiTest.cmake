# keyloom_gui_test(<name> <source>... LIBRARIES <target>... [ENVIRONMENT <VAR=value>...] [XVFB])
#
# A Qt Test executable registered as the test <name>: offscreen, with a
# scratch home and runtime folder so that no sound server or desktop tool
# writes into the real ones, and the dummy sound driver unless the test
# chooses another itself.  XVFB runs it on a virtual X server instead, for
# what only a real window system shows.
find_package(Qt6 REQUIRED COMPONENTS Widgets Test)

function(keyloom_gui_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "XVFB" "" "LIBRARIES;ENVIRONMENT")
  add_executable(${name}_test ${arg_UNPARSED_ARGUMENTS})
  set_target_properties(${name}_test PROPERTIES AUTOMOC ON
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                        # where the engine's module is found, away from it
                        BUILD_RPATH ${KEYLOOM_OUTPUT_DIR}/plugins)
  target_include_directories(${name}_test PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_test PRIVATE ${arg_LIBRARIES} Qt6::Test)

  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name}.scratch)
  file(MAKE_DIRECTORY ${scratch}/home ${scratch}/runtime)
  file(CHMOD ${scratch}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  if(arg_XVFB)
    find_program(XVFB_RUN_EXECUTABLE xvfb-run REQUIRED)
    add_test(NAME ${name} COMMAND ${XVFB_RUN_EXECUTABLE} -a -s "-screen 0 1024x768x24"
             $<TARGET_FILE:${name}_test>)
    set(platform xcb)
  else()
    add_test(NAME ${name} COMMAND ${name}_test)
    set(platform offscreen)
  endif()
  # The library path as well as the run path: under AddressSanitizer,
  # dlopen is called from the sanitizer's runtime, whose run path is empty.
  set_tests_properties(${name} PROPERTIES
    LABELS gui
    ENVIRONMENT "QT_QPA_PLATFORM=${platform};HOME=${scratch}/home;XDG_RUNTIME_DIR=${scratch}/runtime;SDL_AUDIODRIVER=dummy;LD_LIBRARY_PATH=${KEYLOOM_OUTPUT_DIR}/plugins;${arg_ENVIRONMENT}")
endfunction()
