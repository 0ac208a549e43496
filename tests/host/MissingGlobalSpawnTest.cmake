# Start-up over a copy of the sample (in WORK) without its global spawn programs.
#   cmake -DTARVANE=<program> -DDATA=<sample folder> -DWORK=<scratch folder> -P MissingGlobalSpawnTest.cmake
# Start-up says once that the file is missing and the program ends with exit code 0.
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})
file(REMOVE_RECURSE ${WORK}/gameData/spawn)
execute_process(COMMAND ${TARVANE} --data ${WORK} --verbose --exec "g_splash_name"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit \"${rc}\", 0 expected\n${out}\n${err}")
endif()
set(line "Can not find gloabla spawn settings. File /gameData/spawn/global_spawn_settings.set not exist. Global spawnSettings is NULL\n")
string(FIND "${out}${err}" "${line}" first)
string(FIND "${out}${err}" "${line}" last REVERSE)
if(first EQUAL -1 OR NOT first EQUAL last)
  message(FATAL_ERROR "the missing file is not reported once:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
