# The game started by the host:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P GameStartTest.cmake
# With the sample the start-up script "zqStartup" prints the splash picture the application set, the
# exit code is 0 and the debug log holds the start-up block; an empty data folder ends with the
# fatal error "Cannot find any game resources!" and exit code 1; the game's switches are taken in
# any case beside the host's options, other unknown options are refused with 2.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile ${WORK}/empty)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --verbose
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "0" OR NOT out MATCHES "\ng_splash_name = [^\n]*splashscreen\\.bmp\n")
  message(FATAL_ERROR "exit \"${rc}\" with the sample; the splash line expected\n${out}\n${err}")
endif()
file(READ ${WORK}/profile/ZQ_Debug.log log)
if(NOT log MATCHES ">>>> GameStateInitEngine started in ")
  message(FATAL_ERROR "the debug log lacks the start-up block\n${log}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${WORK}/empty
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "1" OR NOT err MATCHES "Cannot find any game resources!")
  message(FATAL_ERROR "exit \"${rc}\" with an empty data folder, 1 and the fatal error expected\n${out}\n${err}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --verbose -EDITOR
                        --exec "zqHeavyOpAllowed 0"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit \"${rc}\" with the editor switch\n${out}\n${err}")
endif()
# The sample has no console platform's interface: the switch reaches the interface's start-up.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --verbose -Xbox
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "1" OR NOT err MATCHES "/resource/interface_xbox/settings.xml")
  message(FATAL_ERROR "exit \"${rc}\" with the console platform's switch\n${out}\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --verbose -xboxx
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "2")
  message(FATAL_ERROR "exit \"${rc}\" with \"-xboxx\", 2 expected\n${out}\n${err}")
endif()
