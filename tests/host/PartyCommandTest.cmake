# A party made on the console is saved with the game:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P PartyCommandTest.cmake
# On the level "single_missions/sample:party", k1's heroes 2 and 3 are made a party (the scene's
# first, id 0); the game saved then holds the parts observer's counter {party_id 0}.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
profile_run(0 --level single_missions/sample:party --quanta 1 --exec "zqPartsObserver_CreateParty_2 k1 2 3" --exec "zqAddProfile Alice 0"
            --exec "zqSaveGame first")
set(saved ${WORK}/profile/profiles/0/saves/singles/save0/mission.sav)
if(NOT EXISTS ${saved})
  message(FATAL_ERROR "no mission.sav:\n${out}")
endif()
file(READ ${saved} mission)
string(REGEX MATCH "{parts_observer\n\t{party_id 0}\n\t{kingdom_parts\n" found "${mission}")
if(NOT found)
  message(FATAL_ERROR "the parts observer's party 0 is not saved:\n${mission}")
endif()
