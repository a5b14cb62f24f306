# Fails when PROGRAM names one of the LIBRARIES (a ;-list of regular
# expressions) among the shared libraries it needs at start:
#   cmake -DPROGRAM=... -DLIBRARIES=... -P NotLinked.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -dW ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
foreach(library ${LIBRARIES})
  if(dynamic MATCHES "\\(NEEDED\\)[^\n]*${library}")
    message(FATAL_ERROR "${PROGRAM} loads ${library} at start")
  endif()
endforeach()
