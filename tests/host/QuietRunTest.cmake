# What the host writes where, and its exit codes, on the sample data:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P QuietRunTest.cmake
# A plain level run prints its own summary on stdout (at most 60 lines) and nothing on stderr; the
# start-up's registration lines reach the debug log, and stdout only with --verbose. A failed
# command says why on stderr. A load of a save that does not exist fails with the reason on
# stderr and the running level plays on; a good load succeeds. A seed makes two runs alike.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

function(count_lines text result)
  string(REGEX MATCHALL "\n" ends "${text}")
  list(LENGTH ends n)
  set(${result} ${n} PARENT_SCOPE)
endfunction()

# The README's sample mission (no castle for its player: the camera starts at its default without
# a word), the main job's town, the campaign's levels, the network game's mission and the fog level
# (its scouts have bars to show): each plain run prints its own summary and nothing on stderr.
foreach(level single_missions/sample:sample single_missions/town:town sample_main/m01_landing:m01_landing
              sample_main/m02_river_crossing:m02_river multiplayer_missions/four_kings:four_kings
              single_missions/fog:fog)
  profile_run(0 --level ${level} --quanta 10)
  count_lines("${out}" lines)
  if(lines GREATER 60 OR NOT err STREQUAL "" OR NOT out MATCHES "^level ${level}\nquanta: [0-9]+ ")
    message(FATAL_ERROR "the plain run of ${level} is not quiet (${lines} lines on stdout):\n${out}\nstderr:\n${err}")
  endif()
endforeach()
file(READ ${WORK}/profile/ZQ_Debug.log log)
if(NOT log MATCHES "GUI: Registering action  StartGameProcess")
  message(FATAL_ERROR "the debug log lacks the registration lines")
endif()
profile_run(0 --verbose --level single_missions/sample --quanta 10)
if(NOT out MATCHES "\nGUI: Registering action  StartGameProcess\n.*\nscene extenders: [0-9]+\n  quant_control\n")
  message(FATAL_ERROR "--verbose does not print the start-up and the scene extenders:\n${out}")
endif()

# A failed command: the console's reason and the host's line on stderr, and a failure's exit code.
profile_run(1 --exec "zqNoSuchCommand 1" --exec "g_splash_name")
if(NOT err MATCHES "console\\(1\\): unknown command \"zqNoSuchCommand\"\ntarvane: --exec \"zqNoSuchCommand\" failed\n"
   OR NOT out MATCHES "^g_splash_name = [^\n]*\n$")
  message(FATAL_ERROR "the failed command is not reported on stderr alone:\n${out}\nstderr:\n${err}")
endif()

# Loads: a profile and a save first.
profile_run(0 --level single_missions/sample --quanta 5 --exec "zqAddProfile Alice 0" --exec "zqSaveGame first")
profile_run(0 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)
if(NOT err STREQUAL "" OR NOT out MATCHES "\nlevel single_missions/sample:sample\nquanta: [0-9]+ [^\n]*\n$")
  message(FATAL_ERROR "the good load did not play on quietly:\n${out}\nstderr:\n${err}")
endif()
profile_run(1 --level single_missions/sample --quanta 1 --exec "zqLoadGame nosuch" --quanta 2)
if(NOT err MATCHES "Save nosuch not found\n" OR NOT out MATCHES "\nquanta: 3 ")
  message(FATAL_ERROR "the missing save was not refused on stderr with the level kept:\n${out}\nstderr:\n${err}")
endif()

# The same seed, the same game: the saved synchronised generators agree; another seed differs.
function(saved_random seed tag result)
  set(dir ${WORK}/seed-${tag})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${dir} ${TARVANE} --data ${DATA} --seed ${seed}
                          --level single_missions/sample --quanta 30 --exec "zqAddProfile Alice 0" --exec "zqSaveGame s"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  set(state ${dir}/profiles/0/saves/singles/save0/state.sav)
  if(NOT rc STREQUAL "0" OR NOT EXISTS ${state})
    message(FATAL_ERROR "the seeded run failed (${rc}):\n${out}\n${err}")
  endif()
  file(STRINGS ${state} random REGEX "{random ")
  set(${result} "${random}" PARENT_SCOPE)
endfunction()
saved_random(7 a first)
saved_random(7 b second)
saved_random(8 c other)
if(first STREQUAL "" OR NOT first STREQUAL second OR first STREQUAL other)
  message(FATAL_ERROR "seeds 7, 7 and 8 gave: '${first}', '${second}', '${other}'")
endif()
