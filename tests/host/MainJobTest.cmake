# The main job as scripts/run.sh runs it without arguments (its arguments are read from the script,
# so the two cannot drift apart), on the test build, from a fixed seed:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -DRUN_SCRIPT=<scripts/run.sh>
#         [-DSEED=<n>] -P MainJobTest.cmake
# The kingdom bot plays the town as a match with the mission's own gold, and the host shows it:
# after the level's summary a line per game minute, in order, until the result, which comes within
# the 30 minutes (red holds the castle for its days, or blue's warhounds burn it), then a table per
# kingdom of the town, the player's marked. Nothing goes to stderr or ZQ_Error.log, and at the end
# the world holds at most 400 entities (what the fights leave behind does not pile up).
if(NOT SEED)
  set(SEED 1)
endif()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

file(STRINGS ${RUN_SCRIPT} job REGEX "^ *set -- ")
list(LENGTH job n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "${RUN_SCRIPT} should set the main job's arguments on one \"set -- \" line, found ${n}")
endif()
string(REGEX REPLACE "^ *set -- " "" job "${job}")
separate_arguments(job UNIX_COMMAND "${job}")
if(NOT job MATCHES "--minutes;([0-9]+)")
  message(FATAL_ERROR "the main job plays no game minutes: ${job}")
endif()
set(minutes ${CMAKE_MATCH_1})

# The job's runs are long under the sanitizers: one run, read for everything below.
set(ENV{TARVANE_PROFILE_DIR} ${WORK}/profile)
execute_process(COMMAND ${TARVANE} --data ${DATA} --seed ${SEED} ${job} --exec zqEntitesCount
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
read_error_log()
if(NOT rc STREQUAL "0" OR NOT err STREQUAL "" OR NOT log STREQUAL "")
  message(FATAL_ERROR "the main job exited with ${rc}, stderr:\n${err}\nZQ_Error.log:\n${log}\nstdout:\n${out}")
endif()
if(NOT out MATCHES "\nresult: red (won|lost) \\([^\n]*\\) at minute ([0-9]+)\n")
  message(FATAL_ERROR "the match has no result within ${minutes} game minutes:\n${out}")
endif()
if(NOT out MATCHES "\n([0-9]+) entities")
  message(FATAL_ERROR "no entity count:\n${out}")
endif()
if(CMAKE_MATCH_1 GREATER 400)
  message(FATAL_ERROR "${CMAKE_MATCH_1} entities at the end, at most 400 expected:\n${out}")
endif()

# The minute lines: as many as minutes, numbered in order, each with the fields the host defines
# (its ";" stands as "<semicolon>" here, since a CMake list would split at it).
set(number "-?[0-9]+")
set(minute_line "minute ([0-9]+) \\(day ${number}\\): [a-z_]+ gold ${number}, buildings ${number}, heroes ${number}, monsters killed (${number}|-), flags ${number}<semicolon> quests ${number} active, ${number} won, ${number} lost")
string(REPLACE ";" "<semicolon>" text "${out}")
string(REGEX MATCHALL "\nminute [^\n]*" lines "\n${text}")
set(expected 1)
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(NOT line MATCHES "^${minute_line}$" OR NOT CMAKE_MATCH_1 EQUAL expected)
    message(FATAL_ERROR "minute line ${expected} is not as the host writes it: \"${line}\"\n${out}")
  endif()
  math(EXPR expected "${expected} + 1")
endforeach()
list(LENGTH lines count)
# A match that ends before its last minute says so in one line at the minute it ended, after the
# lines of the minutes before it.
set(played ${minutes})
set(red_lost FALSE)
if(text MATCHES "\nresult: [a-z_]+ (won|lost) \\([^\n]*\\) at minute ([0-9]+)\n")
  math(EXPR played "${CMAKE_MATCH_2} - 1")
  if(CMAKE_MATCH_1 STREQUAL "lost")
    set(red_lost TRUE)
  endif()
endif()
if(NOT count EQUAL played)
  message(FATAL_ERROR "${count} minute lines for ${played} minutes:\n${out}")
endif()

# The closing tables after the last minute line (and the result): one per kingdom of the town (red,
# the player's, blue and the wild of the lair), each with its buildings and heroes counted; unless
# red lost the match, its castle stands. The event log's entries of the last minute come between
# (each indented).
string(REGEX REPLACE "^.*\nminute ${played} [^\n]*\n(  [^\n]*\n)*" "" tables "${out}")
string(REGEX REPLACE "^result: [^\n]*\n" "" tables "${tables}")
string(REGEX MATCHALL "(^|\n)kingdom [^\n]*" kingdoms "${tables}")
list(LENGTH kingdoms count)
string(REGEX MATCHALL "\n    buildings: [0-9]+\n" buildings "${tables}")
list(LENGTH buildings buildings)
string(REGEX MATCHALL "\n    heroes: [0-9]+\n" heroes "${tables}")
list(LENGTH heroes heroes)
set(red "^kingdom red \\(current player\\): gold ${number}, flags ${number}, monsters killed ${number}\n    buildings: ")
if(NOT red_lost)
  string(APPEND red "[1-9][0-9]*\n(      [^\n]*\n)*      castle  [^\n]*\n")
else()
  # Blue's warhounds burnt the castle, and red's whole town collapsed with it: no building of red's
  # stands, and its table says what was lost.
  string(APPEND red "0\n    buildings lost: [1-9][0-9]*, none left standing\n")
endif()
if(NOT count EQUAL 3 OR NOT buildings EQUAL 3 OR NOT heroes EQUAL 3 OR NOT tables MATCHES "${red}"
   OR NOT tables MATCHES "\nkingdom blue: " OR NOT tables MATCHES "\nkingdom wild: ")
  message(FATAL_ERROR "the closing tables are not one per kingdom, the player's first (with its castle unless it lost):\n${tables}")
endif()

# A hero's task is the name of what he does, or none.
string(REGEX MATCHALL "  task [^\n]*" tasks "${tables}")
foreach(task IN LISTS tasks)
  if(NOT task MATCHES "^  task [A-Za-z]+$")
    message(FATAL_ERROR "a hero's task is not named: \"${task}\"\n${tables}")
  endif()
endforeach()

# Minutes need a level to play: a bad command line.
profile_run(2 --minutes 1)
if(NOT err MATCHES "tarvane: --minutes needs a level loaded before it" OR out MATCHES "minute ")
  message(FATAL_ERROR "--minutes without a level was not refused on stderr:\n${out}\nstderr:\n${err}")
endif()
