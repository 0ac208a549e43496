# Refusals of files that hold a name of megabytes, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P LongNamesTest.cmake
# A profile whose campaign holds a 29th level state, whose lord holds a 21st action or an item
# state that is no Base64, a profile list that gives a slot twice or slot 9, a save whose mission
# names no kingdom of it and one whose origin names no level - each with a name of 5 MB, whose
# characters take two bytes - is refused quoting the name as the reader quotes what it refuses:
# at most 64 bytes of whole characters, then "...". Standard error and the error and debug logs
# stay short and valid UTF-8.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

profile_run_made_save()
file(READ ${WORK}/made/profiles/0/0.profile profile)
file(READ ${WORK}/made/${save}/mission.sav mission)
file(READ ${WORK}/made/${save}/info.sav info)

# "x", then 2,621,440 times "é": a cut after an even number of bytes falls inside a character.
string(REPEAT "é" 2621440 characters)
set(name "x${characters}")
string(REPEAT "é" 31 shown)
set(quoted "\"x${shown}...\"")

set(levels "")
foreach(i RANGE 28)
  string(APPEND levels "{level {name \"l${i}\"} {last_complete_result 1}}\n")
endforeach()
set(actions "")
foreach(i RANGE 20)
  string(APPEND actions "{action \"a${i}\"} ")
endforeach()
set(level_states_campaign "{campaign {name \"${name}\"}\n${levels}}")
set(lord_actions_campaign "{campaign {name \"c\"}\n{lord {mission \"${name}\"} ${actions}}}")
set(item_campaign "{campaign {name \"c\"}\n{lord {mission \"m1\"} {inventory_item \"${name}\" \"YQ=!\"}}}")
foreach(damage level_states lord_actions item)
  string(REGEX REPLACE "{campaigns[^\n]*\n" "{campaigns\n${${damage}_campaign}\n" ${damage} "${profile}")
  if("${${damage}}" STREQUAL "${profile}")
    message(FATAL_ERROR "the new profile holds no campaigns block:\n${profile}")
  endif()
endforeach()
set(slot_twice "{profile 0 \"${name}\"}\n{profile 0 \"${name}\"}\n{active 0}\n")
set(slot_9 "{profile 0 \"Alice\"}\n{profile 9 \"${name}\"}\n{active 0}\n")
# The first kingdom an entity names, which the kingdoms block keeps.
string(FIND "${mission}" "{kingdomdescriptor \"k2\"}" k2_at)
string(SUBSTRING "${mission}" 0 ${k2_at} no_kingdom)
math(EXPR k2_after "${k2_at} + 24")
string(SUBSTRING "${mission}" ${k2_after} -1 k2_rest)
string(APPEND no_kingdom "{kingdomdescriptor \"${name}\"}" "${k2_rest}")
string(REGEX REPLACE "{origin [^}]*}" "{origin \"${name}\"}" origin "${info}")

# <case>|<file damaged>|<its damage>|<exit code>|<what the refusal says before the quote>|<actions> ("-": none)
set(cases
    "a 29th level state|profiles/0/0.profile|level_states|0|level states in campaign |-"
    "a 21st action|profiles/0/0.profile|lord_actions|0|actions for lord |-"
    "an item state that is no Base64|profiles/0/0.profile|item|0|the state of lord's item |-"
    "a slot given twice|profiles/profiles.list|slot_twice|0|slot 0 given twice (|-"
    "slot 9|profiles/profiles.list|slot_9|0|profile |-"
    "a kingdom the save does not hold|${save}/mission.sav|no_kingdom|1|the kingdom |--exec,zqLoadGame first"
    "an origin that names no level|${save}/info.sav|origin|1|its origin |--exec,zqLoadGame first")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 what)
  list(GET fields 1 damaged)
  list(GET fields 2 damage)
  list(GET fields 3 rc)
  list(GET fields 4 says)
  list(GET fields 5 actions)
  string(REPLACE "," ";" actions "${actions}")
  if(actions STREQUAL "-")
    set(actions "")
  endif()
  file(REMOVE_RECURSE ${WORK}/profile)
  file(COPY ${WORK}/made/ DESTINATION ${WORK}/profile)
  file(REMOVE ${WORK}/profile/ZQ_Error.log ${WORK}/profile/ZQ_Debug.log)
  file(WRITE ${WORK}/profile/${damaged} "${${damage}}")
  profile_run(${rc} ${actions})
  file(WRITE ${WORK}/err.txt "${err}")
  string(FIND "${err}" "${says}${quoted}" found)
  if(found EQUAL -1)
    string(SUBSTRING "${err}" 0 4096 shown_err)
    message(FATAL_ERROR "${what}: the refusal does not quote the name short:\n${shown_err}")
  endif()
  # Each holds no more of the name than a quote does, and only whole characters; standard error and
  # the error log (the debug log holds the whole run) are short.
  foreach(file ${WORK}/err.txt ${WORK}/profile/ZQ_Error.log ${WORK}/profile/ZQ_Debug.log)
    if(NOT EXISTS ${file})
      continue()
    endif()
    file(SIZE ${file} size)
    file(READ ${file} text)
    string(FIND "${text}" "x${shown}é" more)
    execute_process(COMMAND iconv -f UTF-8 -t UTF-8 ${file} RESULT_VARIABLE invalid OUTPUT_QUIET ERROR_QUIET)
    if(NOT more EQUAL -1 OR NOT invalid EQUAL 0 OR (size GREATER 65536 AND NOT file MATCHES "ZQ_Debug"))
      message(FATAL_ERROR "${what}: ${file} (${size} bytes) holds more of the name than its quote, text that is "
                          "not UTF-8, or more than 65536 bytes")
    endif()
  endforeach()
endforeach()
