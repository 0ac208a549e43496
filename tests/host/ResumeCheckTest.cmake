# A saved game resumes as the same game, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -DSTART=<how the level
#         is reached> [-DRESUME=<how a fresh process reaches it>] -DT=<quanta> -DN=<quanta>
#         [-DEVERY=<quanta>] [-DSETUP=<commands after the start>] [-DUNSAVED=<commands>] [-DSEED=<n>]
#         [-DINPROCESS=OFF] [-DMINUTES=ON] [-DPROFILE=ON] -P ResumeCheckTest.cmake
# START is a semicolon list of host arguments that reach the level ("--level;single_missions/town",
# or a campaign's way) once a profile exists; RESUME those of the process that loads the save (START
# by default); SETUP a list of console commands run after the first quant (the kingdom AI switched
# on, say); UNSAVED a list run just before the first save, which ends what the save does not hold
# (the kingdom AI switched off again: a loaded game starts without it). With the seed fixed (SEED,
# 7 by default: one whose mission still plays at T), the game is played three ways to quantum T:
#   straight   - in one go, saved at N ("half") and at T;
#   fresh      - "half" loaded in a new process and played to T;
#   in-process - saved and loaded again in the same process every EVERY quanta (N by default);
#                left out with INPROCESS OFF (a game whose production orders, made before N, carry
#                identifiers drawn by each process anew).
# All three end with the same mission.sav, state.sav and map.sav, byte for byte (info.sav holds the
# time of day and is left out). "half" loaded in a new process and saved again at once is "half"
# again. At a difference the test names the file, the first block that differs (the entity, and
# the block of its extender) and its first differing line in each (ResumeCompare.cmake, which also
# says what stays outside the comparison).
# With MINUTES (a single mission, whose game time starts with it) the host reports the game minutes
# as well, as a player watches them: the straight run plays its first whole minutes with --minutes
# and the rest to N in quanta, and from "half" on both it and the fresh run play --minutes to T,
# which then ends a game minute (a multiple of 3750 quanta; N is more than one minute). The fresh
# run's minute lines, with the event log's entries and the tables after them, are the straight
# run's from "half" on: a resumed game numbers its minutes by the game's own time, as the straight
# one does.
# With PROFILE (a campaign's level won before T) the runs play past the result to T, where no game
# is left to save: "half" is made by a run that stops there (the straight run's profile records the
# win already), and loaded in a fresh process on a copy of that run's profile it is saved again at
# once as "half", and played on to T. That run reports the straight run's result, and leaves the
# straight run's profile: the levels' results, the crowns and the stored lords (ResumeCompare.cmake's
# profile_difference, a campaign entry's id and the last saves' names aside).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile ${WORK}/inprocess)
if(NOT EVERY)
  set(EVERY ${N})
endif()
if(NOT RESUME)
  set(RESUME ${START})
endif()

# profile_run's call with room for a long run on a loaded 2-core machine.
function(profile_run expected_rc)
  if(NOT profile)
    set(profile ${WORK}/profile)
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${profile} ${TARVANE} --data ${DATA} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 600)
  if(NOT rc STREQUAL "${expected_rc}" OR err MATCHES "Sanitizer|runtime error")
    message(FATAL_ERROR "exit \"${rc}\" (${expected_rc} expected) for ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

if(NOT SEED)
  set(SEED 7)
endif()
set(seed --seed ${SEED})
math(EXPR rest "${N} - 1")
math(EXPR after "${T} - ${N}")

include(${CMAKE_CURRENT_LIST_DIR}/ResumeCompare.cmake)
exec_arguments("${SETUP}" setup_args)
exec_arguments("${UNSAVED}" unsaved_args)

# Fails naming the file, the block (the entity, and its extender's block) and the line where the
# saves `expected` and `actual` first differ (ResumeCompare.cmake).
function(compare_saves expected actual how)
  save_folder(${expected} left)
  save_folder(${actual} right)
  save_difference(${left} ${right} difference)
  if(difference)
    message(FATAL_ERROR "${how}: the save \"${actual}\" is not \"${expected}\": ${difference}")
  endif()
endfunction()

# What the host reported of the game minutes in `text` from the first minute line after `from` to
# `to`: the minute lines, the event log's entries and the tables.
function(minutes_between text from to result)
  report_from("${text}" "${from}" text "${to}")
  if(NOT text MATCHES "^minute ")
    message(FATAL_ERROR "no minute line after \"${from}\": ${text}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

if(PROFILE)
  set(to_half ${seed} --exec "zqAddProfile Tester 0" ${START} --quanta 1 ${setup_args} --quanta ${rest} ${unsaved_args}
              --exec "zqSaveGame half")
  profile_run(0 ${to_half} --quanta ${after})
  report_from("${out}" "Saved game half" straight_report)
  if(NOT straight_report MATCHES "(^|\n)result: [^\n]* won ")
    message(FATAL_ERROR "the straight run has no win between N and T:\n${out}")
  endif()
  set(profile ${WORK}/prefix)
  profile_run(0 ${to_half})
  foreach(run again fresh)
    file(COPY ${WORK}/prefix/ DESTINATION ${WORK}/${run})
  endforeach()
  set(profile ${WORK}/again)
  profile_run(0 ${seed} ${RESUME} --quanta 1 --exec "zqLoadGame half" --exec "zqSaveGame again")
  save_folder(half left ${WORK}/prefix)
  save_folder(again right ${WORK}/again)
  save_difference(${left} ${right} difference)
  if(difference)
    message(FATAL_ERROR "loaded in a fresh process and saved again at once, the save \"half\" is not itself: ${difference}")
  endif()
  set(profile ${WORK}/fresh)
  profile_run(0 ${seed} ${RESUME} --quanta 1 --exec "zqLoadGame half" --quanta ${after})
  report_from("${out}" "quanta: 1 " fresh_report)
  report_difference("${straight_report}" "${fresh_report}" difference)
  if(difference)
    message(FATAL_ERROR "resumed in a fresh process after ${N} quanta, the host reports otherwise than the straight run "
                        "from its save on: ${difference}\nstraight:\n${straight_report}\nresumed:\n${fresh_report}")
  endif()
  profile_difference(${WORK}/profile ${WORK}/fresh difference)
  if(difference)
    message(FATAL_ERROR "resumed in a fresh process after ${N} quanta and played past the win, the run leaves another "
                        "profile than the straight run: ${difference}")
  endif()
  return()
endif()

# The straight run, saved half way and at the end.
set(new_profile --exec "zqAddProfile Tester 0")
if(MINUTES)
  math(EXPR before "${N} / 3750")
  math(EXPR rest "${N} - ${before} * 3750")
  math(EXPR after "${T} / 3750 - ${before}")
  math(EXPR whole "(${before} + ${after}) * 3750")
  if(before LESS 1 OR after LESS 1 OR NOT T EQUAL whole)
    message(FATAL_ERROR "with MINUTES, N (${N}) is more than a game minute and T (${T}) ends a later one")
  endif()
  set(to_half --minutes ${before})
  if(rest GREATER 0)
    list(APPEND to_half --quanta ${rest})
  endif()
  set(to_end --minutes ${after})
  # The --quanta 1 that reaches the level is the first of the first minute.
  profile_run(0 ${seed} ${new_profile} ${START} --quanta 1 ${setup_args} ${to_half} ${unsaved_args}
              --exec "zqSaveGame half" ${to_end}
              --exec "zqSaveGame straight")
  minutes_between("${out}" "Saved game half" "Saved game straight" straight_minutes)
else()
  set(to_end --quanta ${after})
  profile_run(0 ${seed} ${new_profile} ${START} --quanta 1 ${setup_args} --quanta ${rest}
              ${unsaved_args} --exec "zqSaveGame half" ${to_end} --exec "zqSaveGame straight")
endif()

# The half-way save loaded in a fresh process and saved at once: what was loaded is what is saved.
profile_run(0 ${seed} ${RESUME} --quanta 1 --exec "zqLoadGame half" --exec "zqSaveGame again")
compare_saves(half again "loaded in a fresh process and saved again at once")

# The half-way save resumed in a fresh process on the same profile.
profile_run(0 ${seed} ${RESUME} --quanta 1 --exec "zqLoadGame half" ${to_end} --exec "zqSaveGame fresh")
compare_saves(straight fresh "resumed in a fresh process after ${N} quanta")
if(MINUTES)
  minutes_between("${out}" "quanta: 1 " "Saved game fresh" fresh_minutes)
  report_difference("${straight_minutes}" "${fresh_minutes}" difference)
  if(difference)
    message(FATAL_ERROR "resumed in a fresh process after ${N} quanta, the host reports other minutes than the straight "
                        "run's from its save on: ${difference}\nstraight:\n${straight_minutes}\nresumed:\n${fresh_minutes}")
  endif()
endif()

if(DEFINED INPROCESS AND NOT INPROCESS)
  return()
endif()

# Saved and loaded again every EVERY quanta in one process (the last stretch may be shorter), in a
# profile folder of its own.
math(EXPR rest "${EVERY} - 1")
set(args ${seed} ${new_profile} ${START} --quanta 1 ${setup_args} --quanta ${rest} ${unsaved_args})
set(played ${EVERY})
set(round 0)
while(played LESS T)
  math(EXPR round "${round} + 1")
  set(step ${EVERY})
  math(EXPR left "${T} - ${played}")
  if(left LESS step)
    set(step ${left})
  endif()
  list(APPEND args --exec "zqSaveGame round${round}" --exec "zqLoadGame round${round}" --quanta ${step})
  math(EXPR played "${played} + ${step}")
endwhile()
set(profile ${WORK}/inprocess)
profile_run(0 ${args} --exec "zqSaveGame inprocess")
compare_saves(straight inprocess "saved and loaded every ${EVERY} quanta in one process")
