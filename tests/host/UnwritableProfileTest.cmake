# A profile whose folder cannot be written, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P UnwritableProfileTest.cmake
# Alice is made; then her folder is made read-only (as root, whom permission bits do not stop,
# immutable with chattr). The landing is won in its first minute, but her profile cannot take it:
# that is said once, naming the profile's file, its folder and the system's reason, and the run
# exits 1, as a run that did not store what it played. A save into her folder is refused naming
# the save and the folder, once, and nothing of the save's own work folders. A script that cannot
# make a folder read-only here prints "SKIPPED:" and stops.
set(folder ${WORK}/profile/profiles/0)
# A run killed before it made the folder writable again left it so.
if(EXISTS ${folder})
  execute_process(COMMAND chattr -i ${folder} RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  file(CHMOD ${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 300)

profile_run(0 --exec "zqAddProfile Alice 0")
file(READ ${folder}/0.profile before)

execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
if(user STREQUAL "0")
  execute_process(COMMAND chattr +i ${folder} RESULT_VARIABLE made OUTPUT_QUIET ERROR_QUIET)
  set(reason "Operation not permitted")
else()
  file(CHMOD ${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_EXECUTE)
  set(reason "Permission denied")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E touch ${folder}/probe~ RESULT_VARIABLE writable OUTPUT_QUIET ERROR_QUIET)
if(writable EQUAL 0)
  file(REMOVE ${folder}/probe~)
  message("SKIPPED: no folder here can be made read-only")
  return()
endif()

# The runs' verdicts wait until the folder is writable again: a failed script would leave it so.
# Exit codes are checked with the rest: profile_run's own check would stop the script.
profile_run_checked_later(--seed 1 --campaign m01_landing --minutes 5)
expect("the landing is won" out MATCHES "\nresult: red won \\(trigger \"landed\"\\) at minute 1\n")
expect("the run exits 1" rc STREQUAL "1")
expect("the failed write is said once, with the folder and the reason, and nothing else" err STREQUAL
       "Cannot write the profile ${folder}/0.profile: ${reason} (its changes are not stored)\n")

profile_run_checked_later(--level single_missions/sample --quanta 1 --exec "zqSaveGame late")
expect("the save is refused" rc STREQUAL "1")
# The reason once, then the host's line.
expect("the refusal names the save and the folder, once, and no work folder of the save" err STREQUAL
       "Cannot save game late: the folder ${folder} cannot be written: ${reason}\ntarvane: --exec \"zqSaveGame\" failed\n")

if(user STREQUAL "0")
  execute_process(COMMAND chattr -i ${folder})
else()
  file(CHMOD ${folder} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(READ ${folder}/0.profile after)
if(NOT after STREQUAL before OR EXISTS ${folder}/saves)
  message(FATAL_ERROR "the read-only profile folder was changed:\n${after}")
endif()
