# Saves and profiles from the command line, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P SavesTest.cmake
# A save before any profile exists is refused and writes nothing. A profile added and a game saved
# are listed; the next run starts with that profile active, as it does on an empty slot made
# active, with the saves made there. A profile list that cannot be read is
# reported naming its line and column, and the run leaves it as it was. A relative profile folder
# holds the logs and the profiles below the folder the run starts in.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

# Without a profile there is no place for a save: it is refused once, with its reason, and
# nothing is written, in the data folder or elsewhere.
file(GLOB data_before RELATIVE ${DATA} ${DATA}/*)
profile_run(1 --level single_missions/sample --quanta 5 --exec "zqSaveGame first")
string(FIND "${out}${err}" "Cannot save game first: no profile is active\n" said)
string(FIND "${out}${err}" "Cannot save game first\n" bare)
file(GLOB data_after RELATIVE ${DATA} ${DATA}/*)
file(GLOB_RECURSE written ${WORK}/profile/*.sav)
if(said EQUAL -1 OR NOT bare EQUAL -1 OR NOT data_before STREQUAL data_after OR written)
  message(FATAL_ERROR "a save without a profile was not refused cleanly:\n${out}\n${err}\n${data_after}\n${written}")
endif()

profile_run(0 --level single_missions/sample --quanta 5 --exec "zqAddProfile Alice 0" --exec "zqSaveGame first" --exec zqDumpSavesList)
string(FIND "${out}" "saves = {\n\"first\" - (save0)\n}\n" listed)
if(listed EQUAL -1)
  message(FATAL_ERROR "the save is not listed:\n${out}")
endif()
foreach(file info.sav map.sav mission.sav state.sav sshot.dds)
  if(NOT EXISTS ${WORK}/profile/profiles/0/saves/singles/save0/${file})
    message(FATAL_ERROR "the save has no ${file}")
  endif()
endforeach()

# The save loads back into a running level: the command succeeds (the load's windows report no
# fault of their own either).
profile_run(0 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)

profile_run(0 --exec zqGetActiveProfile --exec zqEnumProfiles)
string(FIND "\n${out}" "\n'Alice'\n'Alice'\n''\n''\n''\n" active)
if(active EQUAL -1)
  message(FATAL_ERROR "Alice is not the active profile:\n${out}")
endif()

# An empty slot made active is the one the next run plays, with the saves made there; a slot
# outside the four changes nothing and fails the command.
profile_run(0 --level single_missions/sample --quanta 1 --exec "zqSetActiveProfile 3" --exec "zqSaveGame s9")
profile_run(0 --exec zqGetActiveProfile --exec zqDumpSavesList)
string(FIND "\n${out}" "\n''\nsaves = {\n\"s9\" - (save0)\n}\n" empty_slot)
if(empty_slot EQUAL -1)
  message(FATAL_ERROR "the empty slot made active is not the next run's, with its save:\n${out}")
endif()
profile_run(1 --exec "zqSetActiveProfile 99" --exec zqGetActiveProfile)
string(FIND "${err}" "zqSetActiveProfile: slot 99 is not one of 0 to 3\n" said)
if(said EQUAL -1 OR NOT "\n${out}" MATCHES "\n''\n")
  message(FATAL_ERROR "a slot outside the four was not refused alone:\n${out}\n${err}")
endif()

set(broken "{profile 0 \"Alice\"}\n{active 0\n")
file(WRITE ${WORK}/profile/profiles/profiles.list "${broken}")
profile_run(0 --exec zqGetActiveProfile)
string(FIND "${err}" "Profiles list ${WORK}/profile/profiles/profiles.list(3," named)
file(READ ${WORK}/profile/profiles/profiles.list kept)
if(named EQUAL -1 OR NOT kept STREQUAL "${broken}" OR NOT "\n${out}" MATCHES "\n''\n")
  message(FATAL_ERROR "the broken list was not refused and kept:\n${out}\n${kept}")
endif()

# A relative profile folder is the one below the folder the run starts in, for the logs as for the
# profiles: never a folder of that name beside the program.
get_filename_component(program_folder ${TARVANE} DIRECTORY)
set(relative tarvane-relative-profile)
file(REMOVE_RECURSE ${WORK}/${relative} ${program_folder}/${relative})
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${relative} ${TARVANE} --data ${DATA}
                        --exec "zqAddProfile Carol 0"
                WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
set(beside_program FALSE)
if(EXISTS ${program_folder}/${relative})
  set(beside_program TRUE)
  file(REMOVE_RECURSE ${program_folder}/${relative})
endif()
if(NOT rc STREQUAL "0" OR beside_program OR err MATCHES "Sanitizer|runtime error" OR NOT EXISTS ${WORK}/${relative}/ZQ_Debug.log
   OR NOT EXISTS ${WORK}/${relative}/ZQ_Error.log OR NOT EXISTS ${WORK}/${relative}/profiles/profiles.list)
  message(FATAL_ERROR "a relative profile folder is not one folder below the start's (exit ${rc}, beside the program: ${beside_program}):\n${out}\n${err}")
endif()
