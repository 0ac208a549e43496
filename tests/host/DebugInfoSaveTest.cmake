# The entity debug info is saved with the entities that carry it:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P DebugInfoSaveTest.cmake
# "zqShowEntityDebugInfo" twice gives every entity of the town one "entitydebuginfo" extender; a
# game saved then holds one block of it per stored entity (37: the castle, the sewers, two taverns
# with their 20 pieces, the lair and its first two bramblehogs, red's tax collector and two
# peasants, blue's war camp, and the six ground dummies that shaped the ground under the buildings, the sewers, the lair
# and the war camp) in its "mission.sav", each with its ten switches.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
profile_run(0 --level single_missions/town --quanta 1 --exec "zqShowEntityDebugInfo" --exec "zqShowEntityDebugInfo"
            --exec "zqAddProfile Alice 0" --exec "zqSaveGame dbg")
set(saved ${WORK}/profile/profiles/0/saves/singles/save0/mission.sav)
if(NOT EXISTS ${saved})
  message(FATAL_ERROR "no mission.sav")
endif()
file(READ ${saved} mission)
string(REGEX MATCHALL "{entitydebuginfo\n" blocks "${mission}")
list(LENGTH blocks count)
if(NOT count EQUAL 37)
  message(FATAL_ERROR "${count} entitydebuginfo blocks in mission.sav, 37 expected")
endif()
string(REGEX MATCHALL "{showbuildarea true}" switches "${mission}")
list(LENGTH switches count)
if(NOT count EQUAL 37)
  message(FATAL_ERROR "${count} blocks with their last switch, 37 expected")
endif()
