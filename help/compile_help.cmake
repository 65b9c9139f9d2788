# Compiles the help document: cmake -DSOURCE_DIR=... -DSTAGE_DIR=...
#   -DPROJECT_FILE=Help.hhp -DTEXT_FILES=a|b|... -DPICTURES=/path/x.jpg|...
#   -DOUTPUT=.../Help.chm -DCHMCMD=... -DICONV=... [-DCODE_PAGE=CP1252] -P compile_help.cmake
#
# The text files (pages and project files, UTF-8) are converted to the code
# page their pages declare (CODE_PAGE, Windows-1251 unless given) into a fresh
# stage folder, the pictures copied beside them, and
# chmcmd compiles the project there. chmcmd's warnings are shown and do not
# stop the build; a failure of chmcmd does, and leaves no output behind (it
# would otherwise leave an empty file that looks up to date).

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE_DIR STAGE_DIR PROJECT_FILE TEXT_FILES OUTPUT CHMCMD ICONV)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "compile_help.cmake: ${var} is not given")
  endif()
endforeach()
if(NOT DEFINED CODE_PAGE OR "${CODE_PAGE}" STREQUAL "")
  set(CODE_PAGE CP1251)
endif()
string(REPLACE "|" ";" text_files "${TEXT_FILES}")
string(REPLACE "|" ";" pictures "${PICTURES}")

file(REMOVE ${OUTPUT})
file(REMOVE_RECURSE ${STAGE_DIR})
file(MAKE_DIRECTORY ${STAGE_DIR})

# A character that the code page lacks stops the build here rather than
# turning into a question mark on the page.
foreach(name IN LISTS text_files)
  execute_process(
    COMMAND ${ICONV} -f UTF-8 -t ${CODE_PAGE} ${SOURCE_DIR}/${name}
    OUTPUT_FILE ${STAGE_DIR}/${name}
    ERROR_VARIABLE iconv_error
    RESULT_VARIABLE iconv_result)
  if(NOT iconv_result EQUAL 0)
    message(FATAL_ERROR "${SOURCE_DIR}/${name} cannot be converted to ${CODE_PAGE}: ${iconv_error}")
  endif()
endforeach()
foreach(picture IN LISTS pictures)
  file(COPY ${picture} DESTINATION ${STAGE_DIR})
endforeach()

# chmcmd writes the file named by "Compiled file=" of the project.
file(STRINGS ${STAGE_DIR}/${PROJECT_FILE} compiled_lines REGEX "^Compiled file=")
if(NOT compiled_lines)
  message(FATAL_ERROR "help/${PROJECT_FILE} names no compiled file")
endif()
list(GET compiled_lines 0 compiled_line)
string(REGEX REPLACE "^Compiled file=[ \t]*([^\r]*)\r?$" "\\1" compiled_name "${compiled_line}")
set(compiled ${STAGE_DIR}/${compiled_name})

# chmcmd repeats names from the contents in Windows-1251; its report is
# decoded for the console.
execute_process(
  COMMAND ${CHMCMD} ${PROJECT_FILE}
  COMMAND ${ICONV} -c -f ${CODE_PAGE} -t UTF-8
  WORKING_DIRECTORY ${STAGE_DIR}
  OUTPUT_VARIABLE chmcmd_output
  ERROR_VARIABLE chmcmd_errors
  RESULTS_VARIABLE results)
list(GET results 0 chmcmd_result)

# Show its warnings and errors; its banner, progress and notes say nothing new.
string(REPLACE "\n" ";" chmcmd_lines "${chmcmd_output}\n${chmcmd_errors}")
foreach(line IN LISTS chmcmd_lines)
  if(line MATCHES "^chmcmd, a CHM compiler|^Writing CHM|^Note:|^[ \t]*$")
    continue()
  endif()
  message("chmcmd: ${line}")
endforeach()

if(NOT chmcmd_result EQUAL 0)
  file(REMOVE ${compiled})
  message(FATAL_ERROR "chmcmd failed (exit code ${chmcmd_result}); no help document was written")
endif()
if(NOT EXISTS ${compiled})
  message(FATAL_ERROR "chmcmd wrote no ${compiled_name}")
endif()
file(SIZE ${compiled} compiled_size)
if(compiled_size EQUAL 0)
  file(REMOVE ${compiled})
  message(FATAL_ERROR "chmcmd wrote an empty ${compiled_name}")
endif()

get_filename_component(output_dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_dir})
file(COPY_FILE ${compiled} ${OUTPUT})
