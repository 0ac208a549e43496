# From a running level back to the main menu, headless, by either console event:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<empty folder> -P BackToMainMenuTest.cmake
# The level is unloaded and the main menu shows (a profile exists, so it stays there); the first
# showing of the menu builds the in-game window again, whose texts the sample's table holds: the
# way back is clean (a text a table lacks is an error line naming the window and the control,
# never the end of the process: the interface's own tests show that).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(ENV{TARVANE_PROFILE_DIR} ${WORK})
execute_process(COMMAND ${TARVANE} --data ${DATA} --exec "zqAddProfile Alice 0" RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET TIMEOUT 120)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the profile was not made: exit ${rc}")
endif()
foreach(event zqevBackToMainMenu zqevOpenMainMenu)
  execute_process(COMMAND ${TARVANE} --data ${DATA} --verbose --level single_missions/sample --quanta 1 --exec ${event} --quanta 3
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  set(all "${out}${err}")
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${event}: exit \"${rc}\", expected 0\n${all}")
  endif()
  if(all MATCHES "Application aborted")
    message(FATAL_ERROR "${event}: the process was ended\n${all}")
  endif()
  if(NOT out MATCHES "GameStateUnloadLevel activated on \"evBackToMainMenu\"\n(.*\n)?[^\n]*GameStateMainMenu activated on \"evBackToMainMenu\"\n")
    message(FATAL_ERROR "${event}: the level was not left for the main menu\n${all}")
  endif()
  string(REGEX REPLACE ".*GameStateMainMenu activated on \"evBackToMainMenu\"\n" "" after "${out}")
  if(after MATCHES "activated on" OR NOT after MATCHES "(^|\n)level \nquanta: ")
    message(FATAL_ERROR "${event}: the main menu did not stay with the level unloaded\n${after}")
  endif()
  if(all MATCHES "Localization error")
    message(FATAL_ERROR "${event}: a text of the way back is missing\n${all}")
  endif()
endforeach()
