# A level's minimap that is no picture the decoder takes, in a copy of the sample:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DCORPUS=<tests/fuzz/image_decoder> -DWORK=<scratch folder>
#         -P PictureRefusalTest.cmake
# A PNG cut in its first chunk's CRC and one holding a critical chunk of an unknown type (its type
# bytes C3 0A 1B 80: no UTF-8, a line feed, an escape) put as the level's "minimap.dds", which the
# interface asks for several times: each is refused in one line of standard error and of the error
# log, once in the run, naming the file where it stands on the disk, with a cause in printable
# text; standard error and the log stay valid UTF-8. A minimap that does not load fails no level:
# the run exits 0.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
set(DATA ${WORK}/data)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

set(minimap ${DATA}/map/single_missions/sample/minimap.dds)
string(ASCII 27 escape)
# <input in the corpus>|<the cause the line ends in, as a regular expression>
set(cases
    "cut_in_first_chunk_crc.png|the file ends before the picture of 6 x 4 pixels does"
    "unknown_critical_chunk.png|\\\\xC3\\\\x0A\\\\x1B\\\\x80 PNG chunk not known")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 input)
  list(GET fields 1 cause)
  file(REMOVE_RECURSE ${WORK}/profile)
  file(MAKE_DIRECTORY ${WORK}/profile)
  file(COPY_FILE ${CORPUS}/${input} ${minimap})
  profile_run(0 --level single_missions/sample --quanta 5)
  file(WRITE ${WORK}/err.txt "${err}")
  read_error_log()
  foreach(source err log)
    string(REGEX MATCHALL "[^\n]*minimap[^\n]*" told "${${source}}")
    list(LENGTH told lines)
    # The log's lines begin with the run's seconds.
    if(NOT lines EQUAL 1 OR NOT "${${source}}" MATCHES "(^|\n)([0-9]+\\.[0-9]+: )?engine/render/Sprite\\([0-9]+\\): error: ${minimap}: ${cause}\n")
      message(FATAL_ERROR "${input}: the refusal is not one line naming ${minimap} and its cause in ${source} (${lines} lines):\n"
                          "${${source}}")
    endif()
  endforeach()
  foreach(file ${WORK}/err.txt ${WORK}/profile/ZQ_Error.log)
    file(READ ${file} text)
    string(FIND "${text}" "${escape}" raw)
    execute_process(COMMAND iconv -f UTF-8 -t UTF-8 ${file} RESULT_VARIABLE invalid OUTPUT_QUIET ERROR_QUIET)
    if(NOT raw EQUAL -1 OR NOT invalid EQUAL 0)
      message(FATAL_ERROR "${input}: ${file} holds bytes of the picture raw, or text that is not UTF-8:\n${text}")
    endif()
  endforeach()
endforeach()
