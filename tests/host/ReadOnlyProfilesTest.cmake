# A profile folder a run may only read, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P ReadOnlyProfilesTest.cmake
# Alice (slot 0, over an Eve made there first: that is said in one line) saves a game; Bob is made
# in slot 1. Then "profiles/" is made read-only, the log files beside it staying writable: a run
# that only lists the saves changes nothing, writes nothing and exits 0 with nothing on standard
# error; a run that chooses Bob changes the list, which cannot be stored: said with the reason, and
# the run exits 1; a run that makes Dave says so in one line with the folder and the reason, leaves
# no folder of his, has him active, and exits 1. Read-only is a read-only bind mount in a mount namespace of the run's own as
# root (whom permission bits do not stop), else the folder's permission bits; as root without
# mounts, the folder and its content immutable (chattr). A script that cannot make the folder
# read-only so prints "SKIPPED:" and stops.
set(profiles ${WORK}/profile/profiles)
# A run killed before it made the folder writable again left it so.
if(EXISTS ${profiles})
  execute_process(COMMAND chattr -R -i ${profiles} RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND chmod -R u+w ${profiles} RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

profile_run(0 --exec "zqAddProfile Eve 0" --exec "zqAddProfile Bob 1" --exec "zqAddProfile Alice 0"
            --level single_missions/sample --quanta 1 --exec "zqSaveGame first")
if(NOT out MATCHES "\nProfile \"Eve\" in slot 0 was replaced by \"Alice\": its saves and campaign progress were deleted\n"
   OR NOT err STREQUAL "")
  message(FATAL_ERROR "Eve's replacement was not said in one line:\n${out}\n${err}")
endif()
file(READ ${profiles}/profiles.list list_before)

# How the folder is made read-only: `prefix` goes before each run, `restore` after them.
set(prefix "")
set(restore "")
execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE)
set(mount_ro "mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" && exec \"$@\"")
if(NOT user STREQUAL "0")
  execute_process(COMMAND chmod -R a-w ${profiles})
  set(restore chmod -R u+w ${profiles})
  set(reason "Permission denied")
else()
  execute_process(COMMAND unshare -m sh -c "${mount_ro}" ${profiles} sh -c "! touch \"$0/probe~\"" ${profiles}
                  RESULT_VARIABLE mounted OUTPUT_QUIET ERROR_QUIET)
  if(mounted EQUAL 0)
    set(prefix unshare -m sh -c "${mount_ro}" ${profiles})
    set(reason "Read-only file system")
  else()
    execute_process(COMMAND chattr -R +i ${profiles} RESULT_VARIABLE ignored OUTPUT_QUIET ERROR_QUIET)
    set(restore chattr -R -i ${profiles})
    set(reason "Operation not permitted")
  endif()
endif()
set(writable "")
foreach(folder ${profiles} ${profiles}/0)
  execute_process(COMMAND ${prefix} sh -c "touch \"$0/probe~\"" ${folder} RESULT_VARIABLE touched OUTPUT_QUIET ERROR_QUIET)
  if(touched EQUAL 0)
    set(writable "${folder}")
  endif()
endforeach()
if(writable)
  if(restore)
    execute_process(COMMAND ${restore})
  endif()
  file(REMOVE ${profiles}/probe~ ${profiles}/0/probe~)
  message("SKIPPED: no folder here can be made read-only (${writable})")
  return()
endif()

# The runs' verdicts wait until the folder is writable again: a failed script would leave it so.
set(PROFILE_RUN_TIMEOUT 120)
set(PROFILE_RUN_PREFIX ${prefix})
profile_run_checked_later(--exec zqDumpSavesList)
expect("the listing run exits 0" rc STREQUAL "0")
expect("the saves are listed" out MATCHES "(^|\n)saves = {\n\"first\" - \\(save0\\)\n}\n")
expect("the listing run writes nothing on standard error" err MATCHES "^$")

profile_run_checked_later(--exec "zqSetActiveProfile 1")
expect("the run that chose Bob exits 1" rc STREQUAL "1")
expect("the list that cannot be stored is said with the reason" err MATCHES "^Cannot write [^\n]*profiles\\.list: ${reason}\n")

# A profile made there is said in one line, with the folder and the reason, and leaves no folder.
profile_run_checked_later(--exec "zqAddProfile Dave 2" --exec zqGetActiveProfile)
expect("the run that made Dave exits 1" rc STREQUAL "1")
expect("Dave is active in the run" out MATCHES "\n'Dave'\n")
# (The host's own line says that the command failed.)
expect("Dave's profile that cannot be stored is said in one line with the folder and the reason"
       err MATCHES "^Cannot write the profile Dave in slot 2: the folder [^\n]*/profiles cannot be written: ${reason} \\(the profile is kept in this run only\\)\ntarvane: --exec \"zqAddProfile\" failed\n$")
expect("Dave's folder is left" NOT EXISTS ${profiles}/2)

if(restore)
  execute_process(COMMAND ${restore})
endif()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
file(READ ${profiles}/profiles.list list_after)
if(NOT list_after STREQUAL list_before)
  message(FATAL_ERROR "the read-only list was changed:\n${list_after}")
endif()
