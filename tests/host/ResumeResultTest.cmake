# A game saved at one point, loaded in a fresh process: saved again at once it is the same save, and
# played on it reaches the straight game's result line. A lean check of one save point, in a
# profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -DSTART=<how the level
#         is reached> -DSEED=<n> -DTO_SAVE=<host arguments played before the save>
#         [-DSETUP=<commands after the first quant>] [-DUNSAVED=<commands just before the save>]
#         [-DHOLDS=<a text the save holds>] [-DFROM_MENU=ON]
#         [-DPLAY=<host arguments the loaded game plays> -DRESULT=<the straight game's result line>]
#         -P ResumeResultTest.cmake
# START, TO_SAVE and PLAY are semicolon lists of host arguments ("--level;single_missions/town",
# "--minutes;8"); SETUP and UNSAVED lists of console commands (the kingdom AI switched on, and off
# again: a loaded game starts without it). The loading process reaches the level with START and
# loads the save after its first quant. With PLAY, its output holds RESULT as a line of its own
# (the straight game's, from the same seed: its cause and minute too). HOLDS is a text one of the
# save's files holds, the state the point was chosen for: a game that no longer comes to that
# state at the point fails the check rather than passing it unseen.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ResumeCompare.cmake)
# Game minutes on a crowded machine with the sanitizers.
set(PROFILE_RUN_TIMEOUT 900)

exec_arguments("${SETUP}" setup_args)
exec_arguments("${UNSAVED}" unsaved_args)

profile_run(0 --seed ${SEED} --exec "zqAddProfile Tester 0" ${START} --quanta 1 ${setup_args} ${TO_SAVE} ${unsaved_args} --exec "zqSaveGame point")
if(out MATCHES "\nresult: ")
  message(FATAL_ERROR "the game reached its result before the save:\n${out}")
endif()

save_folder(point saved)
if(HOLDS)
  file(GLOB files ${saved}/*.sav)
  set(held OFF)
  foreach(file IN LISTS files)
    file(READ ${file} text)
    string(FIND "${text}" "${HOLDS}" at)
    if(at GREATER -1)
      set(held ON)
    endif()
  endforeach()
  if(NOT held)
    message(FATAL_ERROR "the save holds no \"${HOLDS}\": the game no longer comes to the state this point was chosen for")
  endif()
endif()

# Loaded and saved again at once: what was loaded is what is saved. With FROM_MENU the load comes
# from the main menu (no level before it), as a player's does.
set(load_from ${START} --quanta 1)
if(FROM_MENU)
  set(load_from "")
endif()
profile_run(0 --seed ${SEED} ${load_from} --exec "zqLoadGame point" --exec "zqSaveGame again")
save_folder(again again)
save_difference(${saved} ${again} difference)
if(difference)
  message(FATAL_ERROR "loaded in a fresh process and saved again at once, the save differs: ${difference}")
endif()

if(NOT PLAY)
  return()
endif()
profile_run(0 --seed ${SEED} ${START} --quanta 1 --exec "zqLoadGame point" ${PLAY})
string(FIND "${out}" "\n${RESULT}\n" at)
if(at LESS 0)
  message(FATAL_ERROR "the loaded game does not end with \"${RESULT}\":\n${out}")
endif()
