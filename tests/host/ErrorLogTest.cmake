# Which refusals the error log ZQ_Error.log keeps, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P ErrorLogTest.cmake
# A load refused for what a loader found in a file - a save's scene file or its info.sav, the
# profile, the profile list, the option file, a multiplayer mission's level - is in the error log
# as the one line standard error has of it; the console's own refusals (a save name not in the
# list, no active profile) are not, and their run leaves the error log empty.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

profile_run_made_save()
file(READ ${WORK}/made/${save}/map.sav map)
file(READ ${WORK}/made/${save}/info.sav info)
string(REPLACE "{size 9 9}" "{size -1 9}" small_map "${map}")
string(REGEX REPLACE "{origin [^}]*}" "{origin \"single_missions/nowhere:nowhere\"}" no_origin "${info}")
set(cut_profile "{version 1}\n{campaigns {\n")
set(cut_list "{profile 0 \"Alice\"\n")
set(cut_options "{gamma {\n")
set(empty_list "")

# <case>|<file damaged>|<its damage>|<exit code>|<the error log keeps the line>|<actions, a comma between arguments> ("-": none)
set(cases
    "a save's map|${save}/map.sav|small_map|1|yes|--exec,zqLoadGame first"
    "a save's info.sav|${save}/info.sav|no_origin|1|yes|--exec,zqLoadGame first"
    "the profile|profiles/0/0.profile|cut_profile|0|yes|-"
    "the profile list|profiles/profiles.list|cut_list|0|yes|-"
    "the option file|profiles/0/zq_options.set|cut_options|0|yes|-"
    "a multiplayer mission's level|-|-|1|yes|--level,multiplayer_missions/nowhere"
    "a save not in the list|-|-|1|no|--exec,zqLoadGame nothing"
    "no active profile|profiles/profiles.list|empty_list|1|no|--exec,zqLoadGame first")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  string(REPLACE "," ";" fields "${fields}")
  list(GET fields 0 what)
  list(GET fields 1 damaged)
  list(GET fields 2 damage)
  list(GET fields 3 rc)
  list(GET fields 4 kept)
  list(SUBLIST fields 5 -1 actions)
  if(actions STREQUAL "-")
    set(actions "")
  endif()
  file(REMOVE_RECURSE ${WORK}/profile)
  file(COPY ${WORK}/made/ DESTINATION ${WORK}/profile)
  if(NOT damaged STREQUAL "-")
    file(WRITE ${WORK}/profile/${damaged} "${${damage}}")
  endif()
  profile_run(${rc} ${actions})
  read_error_log()
  # The refusal: standard error's first line that is not a warning nor the host's own.
  string(REGEX MATCHALL "[^\n]+" lines "${err}")
  set(refusal "")
  foreach(line IN LISTS lines)
    if(refusal STREQUAL "" AND NOT line MATCHES "^tarvane: |: warning [0-9]: ")
      set(refusal "${line}")
    endif()
  endforeach()
  # The log's lines without their time stamps.
  string(REGEX REPLACE "(^|\n)[0-9]+\\.[0-9]+: " "\\1" logged "${log}")
  string(REGEX REPLACE "\r" "" logged "${logged}")
  if(kept)
    if(refusal STREQUAL "" OR NOT logged STREQUAL "${refusal}\n")
      message(FATAL_ERROR "${what}: the error log does not hold the refusal's one line\n${refusal}\nbut\n${log}\n(standard error:\n${err})")
    endif()
  elseif(refusal STREQUAL "" OR NOT log STREQUAL "")
    message(FATAL_ERROR "${what}: the console's refusal is in the error log:\n${log}\n(standard error:\n${err})")
  endif()
endforeach()
