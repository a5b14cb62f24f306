# Hardening flags as Debian builds its packages: fortified functions, stack
# protector, format checks, full RELRO with immediate binding, and PIE.
# The flags come from dpkg-buildflags when it is there, without its -g and -O
# choices, which stay with the build type. Sanitizer and fuzz builds keep
# their own instrumentation and get none of this.
if(NOT KEYLOOM_HARDEN OR KEYLOOM_SANITIZE OR KEYLOOM_FUZZ OR KEYLOOM_TSAN)
  return()
endif()

find_program(DPKG_BUILDFLAGS_EXECUTABLE dpkg-buildflags)
set(_harden_compile)
set(_harden_link)
if(DPKG_BUILDFLAGS_EXECUTABLE)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${DPKG_BUILDFLAGS_EXECUTABLE} --get ${kind}
      OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(_flags UNIX_COMMAND "${_flags}")
    foreach(flag ${_flags})
      if(flag MATCHES "^-(g|O)|^-f(file|debug|macro)-prefix-map=")
        continue()
      endif()
      if(kind STREQUAL LDFLAGS)
        list(APPEND _harden_link ${flag})
      else()
        list(APPEND _harden_compile ${flag})
      endif()
    endforeach()
  endforeach()
else()
  set(_harden_compile -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat
                      -Werror=format-security)
  set(_harden_link -Wl,-z,relro -Wl,-z,now)
endif()
list(REMOVE_DUPLICATES _harden_compile)

foreach(flag ${_harden_compile})
  if(flag MATCHES "^-D_FORTIFY_SOURCE")
    # Fortified functions need the optimizer; a plain Debug build has none.
    add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
  else()
    add_compile_options(${flag})
  endif()
endforeach()
add_link_options(${_harden_link})

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
message(STATUS "Hardening: ${_harden_compile} ${_harden_link} PIE")
