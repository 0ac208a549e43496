# The walking level with a path-network cell of 0:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P PatherCellTest.cmake
# A copy of the resource folder whose walk map says {cell 0.0} does not load: exit code 1 and an
# error naming the map, the line, the block and the column.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
file(COPY ${DATA}/ DESTINATION ${WORK}/data)
set(map ${WORK}/data/map/single_missions/walk/level.map)
file(READ ${map} text)
string(REPLACE "{cell 0.5}" "{cell 0.0}" text "${text}")
file(WRITE ${map} "${text}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile
                        ${TARVANE} --data ${WORK}/data --level single_missions/walk --quanta 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "1")
  message(FATAL_ERROR "exit \"${rc}\" with a cell of 0\n${out}\n${err}")
endif()
# The map named as it stands on the disk.
if(NOT err MATCHES "(^|\n)${WORK}/data/map/single_missions/walk/level.map\\(23\\): error: level \"single_missions/walk:walk\" was not loaded: pather: \"cell\" must be a number above 0 in block \"pather/cell\" \\(column [0-9]+\\)")
  message(FATAL_ERROR "the error does not name the map, line, block and column:\n${err}")
endif()
