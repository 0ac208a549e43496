# The program run from a test script in a profile folder of the script's own, ${WORK}/profile
# (emptied first by the script):
#   include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
#   profile_run(<expected exit code> <arguments>...)
# Another exit code or a sanitizer report fails the test; the run's standard output is left in
# `out`, its error output in `err`. A run may take 60 s, or PROFILE_RUN_TIMEOUT seconds when the
# script sets it (game minutes played on a crowded machine). A script whose runs play in several
# profile folders sets PROFILE_RUN_FOLDER to the one the next run plays in.
function(profile_run expected_rc)
  set(timeout 60)
  if(DEFINED PROFILE_RUN_TIMEOUT)
    set(timeout ${PROFILE_RUN_TIMEOUT})
  endif()
  set(folder ${WORK}/profile)
  if(DEFINED PROFILE_RUN_FOLDER)
    set(folder ${PROFILE_RUN_FOLDER})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${folder} ${TARVANE} --data ${DATA} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${timeout})
  if(NOT rc STREQUAL "${expected_rc}" OR err MATCHES "Sanitizer|runtime error")
    message(FATAL_ERROR "exit \"${rc}\" (${expected_rc} expected) for ${ARGN}\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# A run whose verdicts the script collects with `expect` and gives at its end (after it has undone
# what the runs needed, a folder made read-only): `rc`, `out` and `err` are left as they came.
# PROFILE_RUN_PREFIX, when the script sets it, is a command the program runs under.
function(profile_run_checked_later)
  set(timeout 60)
  if(DEFINED PROFILE_RUN_TIMEOUT)
    set(timeout ${PROFILE_RUN_TIMEOUT})
  endif()
  execute_process(COMMAND ${PROFILE_RUN_PREFIX} ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE}
                          --data ${DATA} ${ARGN}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${timeout})
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# expect(<what> <condition>...): a condition that does not hold adds `what` with the run's output
# to `failures`, which the script reports once it may.
set(failures "")
function(expect what)
  if(NOT (${ARGN}))
    set(failures "${failures}\n${what}:\n${out}\n${err}" PARENT_SCOPE)
  endif()
endfunction()

# The game's error log of the run's profile folder in `log` (empty when the run wrote none).
function(read_error_log)
  set(log "")
  if(EXISTS ${WORK}/profile/ZQ_Error.log)
    file(READ ${WORK}/profile/ZQ_Error.log log)
  endif()
  set(log "${log}" PARENT_SCOPE)
endfunction()

# A profile Alice in slot 0 with one save, "first", of the sample level, made by the program and
# copied to ${WORK}/made for the script to take its files from (the save's folder in `save`).
macro(profile_run_made_save)
  profile_run(0 --level single_missions/sample --quanta 5 --exec "zqAddProfile Alice 0" --exec "zqSaveGame first")
  file(COPY ${WORK}/profile/ DESTINATION ${WORK}/made)
  set(save profiles/0/saves/singles/save0)
endmacro()
