# A level that does not exist, as a player's route and the editor load it:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P MissingLevelTest.cmake
# The run fails with one line naming the level, its file and the loader's reason, and nothing
# about kingdoms (no level, no kingdoms to blame). The loader's failure is an error of the game's: it is in
# the error log ZQ_Error.log, and once in the debug log.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

set(failure "level \"single_missions/nope:nope\" was not loaded: the map file does not exist")
foreach(route "" -editor)
  profile_run(1 ${route} --level single_missions/nope --quanta 1)
  string(REGEX MATCHALL "[^\n]*single_missions/nope[^\n]*" told "${err}")
  list(LENGTH told lines)
  # Named where it was looked for on the disk.
  if(NOT err MATCHES "(^|\n)${DATA}/map/single_missions/nope/level.map\\(0\\): error: ${failure}\n$" OR NOT lines EQUAL 1
     OR err MATCHES "Check kingdoms properties")
    message(FATAL_ERROR "the missing level (${route}) is not told in its own line:\n${err}")
  endif()
  read_error_log()
  file(READ ${WORK}/profile/ZQ_Debug.log debug)
  string(REGEX MATCHALL "[^\n]*${failure}" in_debug "${debug}")
  list(LENGTH in_debug n)
  if(NOT log MATCHES "${DATA}/map/single_missions/nope/level.map\\(0\\): error: ${failure}" OR NOT n EQUAL 1)
    message(FATAL_ERROR "the loader's failure (${route}) is not in ZQ_Error.log, and once in the debug log (${n}):\n${log}")
  endif()
endforeach()
