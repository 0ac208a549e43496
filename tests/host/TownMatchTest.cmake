# The kingdom bot plays the sample town as a match, with the mission's own gold, until the mission
# ends or 30 game minutes have passed:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> [-DSEED=<n>] -P TownMatchTest.cmake
# The mission ends within the 30 minutes (red holds the castle and clears the lair, or blue's
# warhounds burn the castle): the host prints its result line. The run writes nothing to standard
# error and nothing to ZQ_Error.log, and at its end the world holds at most 400 entities (what the
# fights leave behind does not pile up).
if(NOT SEED)
  set(SEED 1)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)

execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --seed ${SEED}
                        --level single_missions/town --quanta 1 --exec "zqKingdomAI 1" --minutes 30 --exec zqEntitesCount
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 3400)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit \"${rc}\":\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the run wrote to standard error:\n${err}")
endif()
if(NOT out MATCHES "\nresult: red (won|lost) \\([^\n]*\\) at minute ([0-9]+)")
  message(FATAL_ERROR "the match has no result within 30 game minutes:\n${out}")
endif()
if(CMAKE_MATCH_2 GREATER 30)
  message(FATAL_ERROR "the match ended at minute ${CMAKE_MATCH_2}, after the 30th:\n${out}")
endif()
if(NOT out MATCHES "\n([0-9]+) entities")
  message(FATAL_ERROR "no entity count:\n${out}")
endif()
if(CMAKE_MATCH_1 GREATER 400)
  message(FATAL_ERROR "${CMAKE_MATCH_1} entities at the end, at most 400 expected:\n${out}")
endif()
set(log "")
if(EXISTS ${WORK}/profile/ZQ_Error.log)
  file(READ ${WORK}/profile/ZQ_Error.log log)
endif()
if(NOT log STREQUAL "")
  message(FATAL_ERROR "ZQ_Error.log is not empty:\n${log}")
endif()
