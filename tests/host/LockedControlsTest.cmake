# The controls a mission blocked are written into every save of it:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P LockedControlsTest.cmake
# The level "single_missions/sample:locked" blocks two controls; a game saved from it holds the
# two names, in order, in its "mission.sav", and the level's scene lists the manager's helper.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
profile_run(0 --verbose --level single_missions/sample:locked --quanta 1 --exec "zqAddProfile Alice 0" --exec "zqSaveGame first")
if(NOT out MATCHES "\n  ui_control_group_mgr_helper\n")
  message(FATAL_ERROR "the scene does not list ui_control_group_mgr_helper:\n${out}")
endif()
set(saved ${WORK}/profile/profiles/0/saves/singles/save0/mission.sav)
if(NOT EXISTS ${saved})
  message(FATAL_ERROR "no mission.sav")
endif()
file(READ ${saved} mission)
string(FIND "${mission}" "{ui_control_group_mgr_helper\n\t{block \"BUTTON_1_sample_build_dynamic\"}\n\t{block \"~BTN_OK_TOP\"}\n}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the blocked names are not saved in order:\n${mission}")
endif()
