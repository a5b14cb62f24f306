# Checks the contents and index of a staged help project, runs chmcmd on it
# and copies the compiled file to its place. chmcmd's report is shown only
# when something is wrong: chmcmd itself exits with 0 even when it fails, so
# a missing output file, an error or a warning (a link to a file that is not
# there, for instance) counts as a failure here.
#
#   cmake -D CHMCMD=<chmcmd> -D STAGE=<folder> -D PROJECT_FILE=<name.hhp>
#         -D OUTPUT=<path of the .chm> -P compile-help.cmake

foreach(var CHMCMD STAGE PROJECT_FILE OUTPUT)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "compile-help.cmake: ${var} is not set")
  endif()
endforeach()

# Every entry of the contents and the index must lead to a staged file;
# chmcmd does not check them.
foreach(sitemap toc.hhc index.hhk)
  file(STRINGS ${STAGE}/${sitemap} locals REGEX "name=\"Local\"")
  foreach(line IN LISTS locals)
    string(REGEX REPLACE ".*value=\"([^\"#]*).*" "\\1" local "${line}")
    if(NOT EXISTS ${STAGE}/${local})
      message(FATAL_ERROR "${sitemap} leads to ${local}, which is not part of the help")
    endif()
  endforeach()
endforeach()

# The name of the compiled file, from the project's "Compiled file=" line.
file(STRINGS ${STAGE}/${PROJECT_FILE} compiled_line REGEX "^Compiled file=")
if(NOT compiled_line)
  message(FATAL_ERROR "${PROJECT_FILE} names no compiled file")
endif()
string(REGEX REPLACE "^Compiled file=[ \t]*" "" compiled "${compiled_line}")
string(STRIP "${compiled}" compiled)
file(REMOVE ${STAGE}/${compiled})

execute_process(
  COMMAND ${CHMCMD} ${PROJECT_FILE}
  WORKING_DIRECTORY ${STAGE}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE report
  ERROR_VARIABLE report)

set(problem "")
if(NOT status EQUAL 0)
  set(problem "chmcmd ended with status ${status}")
elseif(report MATCHES "(^|\n)[^\n]*([Ww]arning|[Ee]rror|[Cc]an't|[Cc]annot)")
  set(problem "chmcmd reported a problem")
elseif(NOT EXISTS ${STAGE}/${compiled})
  set(problem "chmcmd wrote no ${compiled}")
endif()
if(problem)
  message(FATAL_ERROR "${problem} while compiling ${STAGE}/${PROJECT_FILE}:\n${report}")
endif()

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${STAGE}/${compiled} ${OUTPUT})
