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
if(NOT log MATCHES ">>>> GameStateInitEngine started in ([0-9.]+) s")
  message(FATAL_ERROR "the debug log lacks the start-up block\n${log}")
endif()
# The start-up's times measure its work in real time: the engine's start-up took some, though it
# ran within one frame of the game's clock.
if(CMAKE_MATCH_1 STREQUAL "0.0000")
  message(FATAL_ERROR "the engine's start-up reads no time at all:\n${log}")
endif()
# Every line is stamped with the seconds since the run began: the first near 0, none before the
# one above it, and the last later than the first.
file(STRINGS ${WORK}/profile/ZQ_Debug.log stamps REGEX "^[0-9]+\\.[0-9][0-9][0-9][0-9]: ")
list(LENGTH stamps count)
if(count LESS 10)
  message(FATAL_ERROR "the debug log's lines have no time stamps:\n${log}")
endif()
set(previous -1)
set(first "")
foreach(line IN LISTS stamps)
  # A line's ";" parts it in the list: only the parts that begin a line are read.
  if(NOT line MATCHES "^([0-9]+)\\.([0-9][0-9][0-9][0-9]): ")
    continue()
  endif()
  set(stamp "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}")
  # In units of 0.1 ms (the "1" keeps the fraction's leading zeros from being read otherwise).
  math(EXPR units "${CMAKE_MATCH_1} * 10000 + 1${CMAKE_MATCH_2} - 10000")
  if(first STREQUAL "")
    set(first ${units})
    set(first_stamp ${stamp})
  endif()
  if(units LESS previous)
    message(FATAL_ERROR "the debug log's stamp ${stamp} comes after a later one:\n${log}")
  endif()
  set(previous ${units})
endforeach()
# Well within the first minute of the run, however loaded the machine.
if(first GREATER 600000 OR NOT previous GREATER first)
  message(FATAL_ERROR "the debug log's stamps run from ${first_stamp} to ${stamp}, not from the run's start on:\n${log}")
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
# The help and the README tell a user so before the run does: the switch's entry names the file the
# sample lacks, as does the README (beside the data folder).
execute_process(COMMAND ${TARVANE} --help RESULT_VARIABLE rc OUTPUT_VARIABLE help ERROR_VARIABLE err TIMEOUT 60)
string(REGEX MATCH "\n  -xbox\n(      [^\n]*\n)+" switch "${help}")
string(REPLACE "\n      " " " switch "${switch}")
if(NOT rc STREQUAL "0" OR NOT switch MATCHES "resource/interface_xbox/settings.xml" OR NOT switch MATCHES "data/sample holds neither")
  message(FATAL_ERROR "the help of -xbox does not say what the sample lacks:\n${switch}\n${help}")
endif()
file(READ ${DATA}/../../README.md readme)
string(REGEX REPLACE "[\n ]+" " " readme "${readme}")
string(FIND "${readme}" "the fatal error naming \"interface_xbox/settings.xml\"" told)
if(told EQUAL -1 OR NOT readme MATCHES "`-xbox`, which needs")
  message(FATAL_ERROR "the README does not say what -xbox needs that the sample lacks")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --verbose -xboxx
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "2")
  message(FATAL_ERROR "exit \"${rc}\" with \"-xboxx\", 2 expected\n${out}\n${err}")
endif()
