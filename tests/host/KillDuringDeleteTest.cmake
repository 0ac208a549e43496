# A profile deleted, a profile replaced and a save deleted by runs killed at each step of theirs:
# the next run finds the old state whole or the new one, never a mix:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P KillDuringDeleteTest.cmake
# Alice in slot 1, active, holds the save "keep" and Bob in slot 0 is left alone. For each point a
# run passes (TARVANE_KILL_AT, host/KillPoint.h; a few of them: the unit tests of the profiles and
# the saves take every step and every pass of the removal in turn), in a copy of that profile folder, the run kills
# itself (SIGKILL). The
# next run lists the profiles and the saves without a word on the error output. Killed before the
# list names the change (the folder moved aside), it finds Alice listed with every file of hers as
# it was; killed after, it finds her gone (or Dave in her slot, without her saves and progress)
# and nothing of hers left anywhere in the profile folder. The save's delete is whole once its
# folder is moved aside. A kill while the save's folder is probed leaves no probe file.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

profile_run(0 --exec "zqAddProfile Bob 0" --exec "zqAddProfile Alice 1")
profile_run(0 --level single_missions/sample --quanta 1 --exec "zqSaveGame keep")
# The listing run writes nothing in a profile folder as it stands: it shows the state a run finds.
profile_run(0 --exec "zqEnumProfiles" --exec "zqDumpSavesList")
file(RENAME ${WORK}/profile ${WORK}/base)

# `tree`: every file below the profile folder's "profiles" with its bytes' hash.
function(profile_tree)
  file(GLOB_RECURSE files LIST_DIRECTORIES true RELATIVE ${WORK}/profile/profiles ${WORK}/profile/profiles/*)
  list(SORT files)
  set(listing "")
  foreach(name IN LISTS files)
    if(IS_DIRECTORY ${WORK}/profile/profiles/${name})
      string(APPEND listing "${name}/\n")
    else()
      file(SHA256 ${WORK}/profile/profiles/${name} sum)
      string(APPEND listing "${name} ${sum}\n")
    endif()
  endforeach()
  set(tree "${listing}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK}/profile)
file(COPY ${WORK}/base/ DESTINATION ${WORK}/profile)
profile_tree()
set(old_tree "${tree}")
string(FIND "${old_tree}" "1/saves/singles/save0/info.sav " has_save)
if(has_save EQUAL -1)
  message(FATAL_ERROR "the base profile folder holds no save of Alice's:\n${old_tree}")
endif()
# Bob's files, which no change of Alice's touches.
string(REGEX MATCHALL "(^|\n)0/[^\n]*" bob_tree "${old_tree}")

# kill_run(<point> <command>): the command in a fresh copy of the base, killed at the point.
function(kill_run point command)
  file(REMOVE_RECURSE ${WORK}/profile)
  file(COPY ${WORK}/base/ DESTINATION ${WORK}/profile)
  set(ENV{TARVANE_PROFILE_DIR} ${WORK}/profile)
  set(ENV{TARVANE_KILL_AT} ${point})
  execute_process(COMMAND ${TARVANE} --data ${DATA} --exec "${command}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
  unset(ENV{TARVANE_KILL_AT})
  unset(ENV{TARVANE_PROFILE_DIR})
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

function(check what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "${command} killed at \"${point}\": ${what}:\n${out}\n${err}\nbefore:\n${old_tree}\nnow:\n${tree}")
  endif()
endfunction()

# check_next(<state>): the run after the kill lists the profiles and saves; the profile folder is
# then in the state named: old, deleted, replaced or save_deleted.
macro(check_next state)
  profile_run(0 --exec "zqEnumProfiles" --exec "zqGetActiveProfile" --exec "zqDumpSavesList")
  check("the next run said something on its error output" NOT err MATCHES "[^\n]")
  profile_tree()
  string(REGEX MATCHALL "(^|\n)0/[^\n]*" bob_now "${tree}")
  check("Bob's files changed" bob_now STREQUAL bob_tree)
  if("${state}" STREQUAL "old")
    check("not the old state whole" tree STREQUAL old_tree AND out MATCHES "^'Bob'\n'Alice'\n''\n''\n'Alice'\n")
    check("the save is not listed" out MATCHES "keep")
  else()
    check("something of Alice's stayed aside" NOT tree MATCHES "(^|\n)1\\.")
    if("${state}" STREQUAL "deleted")
      check("Alice is listed, or another profile active" out MATCHES "^'Bob'\n''\n''\n''\n''\n")
      check("Alice's folder stays" NOT tree MATCHES "(^|\n)1/")
    elseif("${state}" STREQUAL "replaced")
      check("Dave is not in Alice's slot" out MATCHES "^'Bob'\n'Dave'\n''\n''\n'Dave'\n")
      check("Dave has Alice's save" NOT tree MATCHES "(^|\n)1/saves/singles/save0" AND NOT out MATCHES "keep")
      check("Dave has no profile file" tree MATCHES "(^|\n)1/1\\.profile ")
    else()
      check("Alice is not listed" out MATCHES "^'Bob'\n'Alice'\n''\n''\n'Alice'\n")
      check("the save stays" NOT tree MATCHES "save0" AND NOT out MATCHES "keep")
    endif()
  endif()
endmacro()

# Each change with the points it passes before its removal: those before the list is written
# leave the old state, the others the new one. A save has no list: moved aside, it is deleted.
foreach(change delete replace save)
  if(change STREQUAL "delete")
    set(command "zqDeleteProfile 1")
    set(old_points aside)
    set(new_points list)
    set(after deleted)
  elseif(change STREQUAL "replace")
    set(command "zqAddProfile Dave 1")
    set(old_points "")
    set(new_points created remove:2)
    set(after replaced)
  else()
    set(command "zqDeleteSave keep")
    set(old_points "")
    set(new_points aside)
    set(after save_deleted)
  endif()
  foreach(point IN LISTS old_points new_points)
    kill_run(${point} "${command}")
    check("the run was not killed (${rc})" rc MATCHES "[Kk]illed")
    if(point IN_LIST old_points)
      check_next(old)
    else()
      check_next(${after})
    endif()
  endforeach()
endforeach()

# The folder write check before a save, killed with its probe made: nothing of it stays.
file(REMOVE_RECURSE ${WORK}/profile)
file(COPY ${WORK}/base/ DESTINATION ${WORK}/profile)
set(command "zqSaveGame other")
set(point probe)
set(ENV{TARVANE_PROFILE_DIR} ${WORK}/profile)
set(ENV{TARVANE_KILL_AT} probe)
execute_process(COMMAND ${TARVANE} --data ${DATA} --level single_missions/sample --quanta 1 --exec "${command}"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
unset(ENV{TARVANE_KILL_AT})
unset(ENV{TARVANE_PROFILE_DIR})
check("the run was not killed (${rc})" rc MATCHES "[Kk]illed")
profile_tree()
check("a probe file stays" NOT tree MATCHES "write-probe")
