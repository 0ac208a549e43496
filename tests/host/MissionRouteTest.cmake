# A single mission started from the command line takes the player's route:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P MissionRouteTest.cmake
# The level state is activated on evDone, the level plays two quanta, the debug log holds where
# the load began, and the exit code is 0.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile
                        ${TARVANE} --data ${DATA} --verbose --level single_missions/sample --quanta 2
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit \"${rc}\"\n${out}\n${err}")
endif()
string(FIND "${out}" ".\\GameStateMain\\GameStateSingleGame\\GameStateLevel activated on \"evDone\"" activated)
string(FIND "${out}" "\nquanta: 2 " played)
if(activated EQUAL -1 OR played EQUAL -1)
  message(FATAL_ERROR "the level state or its two quanta are missing:\n${out}")
endif()
file(READ ${WORK}/profile/ZQ_Debug.log log)
string(FIND "${log}" "**** GameStateLoadLevel - BEGIN LOADING LEVEL single_missions/sample:sample" begun)
if(begun EQUAL -1)
  message(FATAL_ERROR "the debug log lacks the load's beginning:\n${log}")
endif()
