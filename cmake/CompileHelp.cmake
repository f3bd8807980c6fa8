# Compiles one help project (a folder holding one .hhp, its pages, pictures and
# contents) into a CHM with chmcmd (Debian package fp-utils).
# Run as: cmake -DCHMCMD=/usr/bin/chmcmd -DPROJECT=<folder> -DSTAGE=<scratch folder>
#               -DOUTPUT=<file.CHM> -P CompileHelp.cmake
# chmcmd writes its output beside the project, so the project is copied to the
# scratch folder first and the source tree stays clean. A failed run leaves no
# output: chmcmd writes a half file before it stops on a missing page.
foreach(var CHMCMD PROJECT STAGE OUTPUT)
  if(NOT ${var})
    message(FATAL_ERROR "CompileHelp.cmake needs -D${var}=...")
  endif()
endforeach()

file(GLOB hhp RELATIVE ${PROJECT} ${PROJECT}/*.hhp)
list(LENGTH hhp count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${PROJECT} must hold exactly one .hhp project file, it holds ${count}")
endif()
file(STRINGS ${PROJECT}/${hhp} compiled REGEX "^Compiled file=")
string(REGEX REPLACE "^Compiled file=[ \t]*" "" compiled "${compiled}")
string(STRIP "${compiled}" compiled)
if(compiled STREQUAL "")
  message(FATAL_ERROR "${PROJECT}/${hhp} names no \"Compiled file=\"")
endif()

file(REMOVE_RECURSE ${STAGE})
file(COPY ${PROJECT}/ DESTINATION ${STAGE})
execute_process(COMMAND ${CHMCMD} ${hhp}
  WORKING_DIRECTORY ${STAGE}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 0 OR NOT EXISTS ${STAGE}/${compiled})
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "chmcmd failed on ${PROJECT}/${hhp} (status ${status}):\n${out}${err}")
endif()
if(out MATCHES "[Ww]arning" OR err MATCHES "[Ww]arning")
  message(WARNING "chmcmd on ${PROJECT}/${hhp}:\n${out}${err}")
endif()
get_filename_component(outdir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${outdir})
file(COPY_FILE ${STAGE}/${compiled} ${OUTPUT}.tmp)
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
file(REMOVE_RECURSE ${STAGE})
