# Every level of the data saved and loaded again, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P EveryLevelSaveTest.cmake
# Each level found under the data's maps ("<folder>:<mission>" for every map/*/*/<mission>.mi, the
# campaigns' levels and the multiplayer map included) is played a few hundred quanta and saved, all
# in one run as a player goes from level to level. A second run, which saved nothing, loads each
# save and plays it on: every load succeeds (a warning of the restore fails its command) and
# nothing at all is written on stderr.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
# Each run goes through every level, on a crowded machine.
set(PROFILE_RUN_TIMEOUT 600)

file(GLOB missions RELATIVE ${DATA}/map ${DATA}/map/*/*/*.mi)
list(SORT missions)
set(saves "")
set(loads "")
set(levels "")
set(index 0)
foreach(mission IN LISTS missions)
  get_filename_component(folder ${mission} DIRECTORY)
  get_filename_component(name ${mission} NAME_WE)
  list(APPEND levels "${folder}:${name}")
  list(APPEND saves --level "${folder}:${name}" --quanta 300 --exec "zqSaveGame level${index}")
  list(APPEND loads --exec "zqLoadGame level${index}" --quanta 2)
  math(EXPR index "${index} + 1")
endforeach()
if(index LESS 30)
  message(FATAL_ERROR "only ${index} levels found under ${DATA}/map: ${levels}")
endif()

profile_run(0 --exec "zqAddProfile Tester 0" ${saves})
string(REGEX MATCHALL "Saved game level[0-9]+" saved "${out}")
list(LENGTH saved saved)
if(NOT saved EQUAL index)
  message(FATAL_ERROR "${saved} of ${index} levels were saved:\n${out}\n${err}")
endif()

profile_run(0 --level single_missions/sample --quanta 1 ${loads})
if(NOT err STREQUAL "")
  message(FATAL_ERROR "loading the saves wrote on stderr:\n${err}")
endif()
# Each save came back as its own level and played on.
foreach(level IN LISTS levels)
  string(FIND "${out}" "level ${level}\nquanta: 2 " played)
  if(played EQUAL -1)
    message(FATAL_ERROR "the save of ${level} did not load and play:\n${out}")
  endif()
endforeach()
