# A save made in a campaign's first level, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P CampaignSaveTest.cmake
# Alice makes a single save; then she plays the landing as the campaign menu starts it for a
# profile without progress (a new run of the campaign, whose id her profile keeps) and saves
# before its win: the save carries that id, in the campaigns folder. A fresh run through the
# campaign loads it; deleting it removes its own folder and leaves the single save of the same
# folder number, which the next run still lists.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 300)
set(saves ${WORK}/profile/profiles/0/saves)

profile_run(0 --exec "zqAddProfile Alice 0" --level single_missions/sample --quanta 1 --exec "zqSaveGame single")
profile_run(0 --campaign m01_landing --quanta 300 --exec "zqSaveGame first")
if(NOT err STREQUAL "")
  message(FATAL_ERROR "the save in the landing reports errors:\n${err}")
endif()
file(READ ${saves}/campaigns/save0/info.sav info)
file(READ ${WORK}/profile/profiles/0/0.profile profile)
string(REGEX MATCH "{campaing_id \"({[0-9A-F ]+})\"}" id "${info}")
set(id "${CMAKE_MATCH_1}")
string(FIND "${profile}" "{id \"${id}\"}" known)
if(id STREQUAL "" OR id STREQUAL "{00000000 00000000 00000000 00000000}" OR known EQUAL -1)
  message(FATAL_ERROR "the campaign save carries no id of Alice's campaign run:\n${info}\n${profile}")
endif()

profile_run(0 --campaign m01_landing --quanta 1 --exec "zqLoadGame first" --quanta 2)
# Saved at quant 300 (4800 ms of game time), loaded and played 2 quanta on.
string(FIND "${out}" "\nlevel sample_main/m01_landing:m01_landing\nquanta: 2 (game time 4832 ms)\n" loaded)
if(NOT err STREQUAL "" OR loaded EQUAL -1)
  message(FATAL_ERROR "the campaign save did not load in the campaign:\n${out}\n${err}")
endif()

profile_run(0 --exec "zqDeleteSave first")
profile_run(0 --exec zqDumpSavesList)
string(FIND "${out}" "saves = {\n\"single\" - (save0)\n}\n" listed)
if(EXISTS ${saves}/campaigns/save0 OR NOT EXISTS ${saves}/singles/save0/info.sav OR listed EQUAL -1)
  message(FATAL_ERROR "deleting the campaign save did not take its own folder alone:\n${out}")
endif()
