# What the host tells of a match it plays with --minutes:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P MatchReportTest.cmake
# The scripted sample mission is won by its trigger "two_days" within its first minute: the host
# prints the result line, then the tables at once, though three minutes were asked for; minutes
# asked for after the end play nothing and say so once, without the tables again. Minutes given
# in turn are numbered on ("minute 1", then "minute 2"). A save says that it was made.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 600)

# The mission script reports its own faults (a kingdom and a quest the mission lacks): only the
# standard output is read here.
profile_run(0 --level single_missions/sample:scripted --quanta 1 --minutes 3 --minutes 2 --exec zqGetCurrentPlayer --minutes 1)
if(NOT out MATCHES "\nresult: k1 won \\(trigger \"two_days\"\\) at minute 1\nkingdom k1 \\(current player\\)"
   OR out MATCHES "\nminute [0-9]+ ")
  message(FATAL_ERROR "the won mission did not end the minutes with its result:\n${out}")
endif()
string(REGEX MATCHALL "\nkingdom k1 " tables "${out}")
string(REGEX MATCHALL "\nthe mission is over[^\n]*" over "${out}")
list(LENGTH tables printed)
if(NOT printed EQUAL 1 OR NOT over STREQUAL "\nthe mission is over (k1 won): no more minutes are played")
  message(FATAL_ERROR "the minutes after the end were not told once that none are played:\n${out}")
endif()

profile_run(0 --level single_missions/sample --quanta 1 --exec "zqAddProfile Alice 0" --minutes 1 --minutes 1
            --exec "zqSaveGame second")
string(REGEX MATCHALL "\nminute [0-9]+ " minutes "${out}")
if(NOT minutes STREQUAL "\nminute 1 ;\nminute 2 " OR out MATCHES "\nresult: ")
  message(FATAL_ERROR "the minutes given in turn are not numbered on:\n${out}")
endif()
if(NOT out MATCHES "\nSaved game second\n$")
  message(FATAL_ERROR "the save did not say that it was made:\n${out}")
endif()
