# Hero life on the sample town: red's heroes from their tavern meet the beasts of the lair of
# "wild" (at war with red) and fight them to the death:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P HeroLifeTest.cmake
# After 2,000 quanta (32 s of game time) red's statistic counts killed monsters, and neither the
# console nor ZQ_Error.log holds an error of the heroes' or beasts' data (a missing action manager,
# role-playing record, decoration entry or weapon).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)

# The run's own call rather than profile_run: a loaded 2-core machine takes more than its minute.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA}
                        --level single_missions/town:hero_life --quanta 2000 --exec zqPrintGameStatistic
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 240)
if(NOT rc STREQUAL "0" OR err MATCHES "Sanitizer|runtime error")
  message(FATAL_ERROR "exit \"${rc}\":\n${out}\n${err}")
endif()
if(NOT out MATCHES "\n  lair 5\n")
  message(FATAL_ERROR "the lair is not in the level:\n${out}")
endif()
string(REGEX MATCH "Killed monsters([0-9]+)" killed "${out}")
if(NOT killed OR CMAKE_MATCH_1 LESS 1)
  message(FATAL_ERROR "no monster killed in 2,000 quanta:\n${out}")
endif()
set(log "")
if(EXISTS ${WORK}/profile/ZQ_Error.log)
  file(READ ${WORK}/profile/ZQ_Error.log log)
endif()
foreach(fault "Cannot find 'ActionManager'" "unitClass != NULL" "Units info not found" "Current weapon not found"
              "Can't attach nonexistent model" "AM: Cannot start action" "not found in file gameData/units")
  string(FIND "${out}${err}${log}" "${fault}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the run reports \"${fault}\":\n${out}\n${err}\n${log}")
  endif()
endforeach()
