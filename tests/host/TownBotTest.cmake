# The kingdom bot plays the sample town for ten game minutes with 5,000 gold from seed 7, as a user
# watches it headless (a seed makes the run one game: unseeded, the bot's buildings may fill the
# land before blue's camps go up, or red may lose its castle before the ten minutes are out; the
# bought buildings wait for the castle's peasants to build them, so the bot spends the gold it
# cannot yet spend on heroes on more buildings, and from seed 1 they fill the land):
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P TownBotTest.cmake
# Red owns at least five buildings at the end (the listing of zqEnumAllBuildings), its statistic
# counts killed monsters (the lair's beasts, at war with red, meet red's heroes), and the run writes
# nothing to stderr (no error, no warning: a clean game has nothing to report) and nothing to
# ZQ_Error.log.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

# The run's own call rather than profile_run: ten game minutes take minutes on a loaded machine.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --seed 7
                        --level single_missions/town --quanta 1 --exec "zqSetPlayerGold 5000" --exec "zqKingdomAI 1"
                        --quanta 37500 --exec zqEnumAllBuildings --exec zqPrintGameStatistic
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 1500)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit \"${rc}\":\n${out}\n${err}")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the run wrote to stderr:\n${err}")
endif()
string(REGEX MATCHALL "[a-z_]+ with nationality red" red "${out}")
list(LENGTH red buildings)
if(buildings LESS 5)
  message(FATAL_ERROR "red owns ${buildings} buildings, at least 5 expected:\n${out}")
endif()
string(REGEX MATCH "Kingom {name = red[^\n]*\n(.|\n)*Killed monsters([0-9]+)" stat "${out}")
if(NOT stat OR CMAKE_MATCH_2 LESS 1)
  message(FATAL_ERROR "no monster killed in ten game minutes:\n${out}")
endif()
read_error_log()
if(NOT log STREQUAL "")
  message(FATAL_ERROR "ZQ_Error.log is not empty:\n${log}")
endif()
