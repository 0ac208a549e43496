# A game whose mission has ended is no game to save, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P SaveAfterResultTest.cmake
# The scripted sample (days of one second) is won on its second day. A save made before the result
# is written; one asked for after it is refused - "the mission is over", said once, the run ends
# with exit code 1 - and writes nothing: the profile keeps the one save, with no folder begun beside it.
# A won campaign level is left for the campaign's map, where a save is refused as one without a level
# (before any level is loaded) is: with its cause, once.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
# Seconds on a quiet machine; room for a crowded one.
set(PROFILE_RUN_TIMEOUT 300)

profile_run(1 --exec "zqAddProfile Tester 0" --exec "zqLongDay 1" --level single_missions/sample:scripted --quanta 100
            --exec "zqSaveGame before" --quanta 150 --exec "zqSaveGame late" --exec zqDumpSavesList)
string(FIND "${out}" "Saved game before\nresult: k1 won (trigger \"two_days\") at minute 1\n" won)
# The refusal is said once, with its reason: no bare "Cannot save game late" after it.
string(FIND "${err}" "Cannot save game late: the mission is over\n" refused)
if(won EQUAL -1 OR refused EQUAL -1 OR err MATCHES "(^|\n)Cannot save game late\n")
  message(FATAL_ERROR "the save after the result was not refused:\n${out}\n${err}")
endif()
string(FIND "${out}" "saves = {\n\"before\" - (save0)\n}\n" listed)
file(GLOB folders RELATIVE ${WORK}/profile/profiles/0/saves/singles ${WORK}/profile/profiles/0/saves/singles/*)
if(listed EQUAL -1 OR NOT folders STREQUAL "save0")
  message(FATAL_ERROR "the refused save wrote something: ${folders}\n${out}")
endif()

# No level yet, and the campaign's map after a won level: nothing to save, and said why.
file(REMOVE_RECURSE ${WORK}/profile)
file(MAKE_DIRECTORY ${WORK}/profile)
profile_run(1 --exec "zqAddProfile Tester 0" --exec "zqSaveGame early")
if(NOT err MATCHES "(^|\n)Cannot save game early: no level is loaded\n" OR err MATCHES "(^|\n)Cannot save game early\n")
  message(FATAL_ERROR "the save without a level was not refused with its cause:\n${out}\n${err}")
endif()
profile_run(1 --seed 1 --campaign m01_landing --minutes 1 --exec "zqSaveGame won" --exec zqDumpSavesList)
if(NOT out MATCHES "\nresult: red won " OR NOT err MATCHES "(^|\n)Cannot save game won: no game is being played\n"
   OR err MATCHES "(^|\n)Cannot save game won\n" OR out MATCHES "Saved game won")
  message(FATAL_ERROR "the save after a won campaign level was not refused with its cause:\n${out}\n${err}")
endif()
