# What a campaign's player is refused says its true cause, once, in a profile folder that starts
# empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P CampaignRefusalsTest.cmake
# Before the landing is won the river crossing is not open; the landing is then won (the README's
# run) and the river crossing played, where the landing's lord, once summoned, stands: a second
# summon says so, not that no hall of lords can summon. The campaign save made there is listed in a
# run without the campaign, and its load there says what it is; a level the campaign does not hold
# is named so, a level without data is said by its loader alone, and a won level of a completed
# campaign is not played again - none with the path of a state.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 300)

# expect_err(<what> <text>): the run's standard error is exactly the text.
function(expect_err what text)
  if(NOT err STREQUAL "${text}")
    message(FATAL_ERROR "${what}: standard error is not\n${text}\nbut\n${err}\n${out}")
  endif()
endfunction()

profile_run(1 --exec "zqAddProfile Alice 0" --campaign m02_river)
expect_err("the river crossing before the landing"
           "tarvane: --campaign m02_river: the level \"m02_river\" of the campaign \"sample_main\" is not open yet: it needs \"m01_landing\" won first\n")
# A fresh profile for the campaign's own run.
file(REMOVE_RECURSE ${WORK}/profile)
file(MAKE_DIRECTORY ${WORK}/profile)

profile_run(0 --seed 1 --exec "zqAddProfile Alice 0" --campaign m01_landing --minutes 5)
if(NOT out MATCHES "\nresult: red won \\(trigger \"landed\"\\) at minute 1\n")
  message(FATAL_ERROR "the landing was not won in its first minute:\n${out}\n${err}")
endif()

profile_run(1 --seed 1 --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing" --quanta 5
            --exec "zqSummonLord m01_landing" --exec "zqSaveGame crossing")
expect_err("the second summon of the landing's lord"
           "zqSummonLord: the lord of the mission \"m01_landing\" already stands in this mission\ntarvane: --exec \"zqSummonLord\" failed\n")
if(NOT out MATCHES "\nSaved game crossing\n")
  message(FATAL_ERROR "the river crossing was not saved:\n${out}")
endif()

profile_run(1 --exec zqDumpSavesList --exec "zqLoadGame crossing")
if(NOT out MATCHES "saves = {\n\"crossing\" - \\(save0\\)\n}\n")
  message(FATAL_ERROR "the campaign save is not listed:\n${out}")
endif()
expect_err("the campaign save loaded without its campaign"
           "Save crossing not found: a campaign save, loaded only while its campaign runs\ntarvane: --exec \"zqLoadGame\" failed\n")
# The console's own refusal, no loader's failure: the error log stays empty.
read_error_log()
if(NOT log STREQUAL "")
  message(FATAL_ERROR "the campaign save's refusal is in the error log:\n${log}")
endif()

profile_run(1 --campaign m09_nowhere)
expect_err("a level the campaign does not hold"
           "tarvane: --campaign m09_nowhere: the campaign \"sample_main\" holds no level \"m09_nowhere\"\n")

# Levels the landing's and the river's wins open, which the sample has no data for (the gold mine
# a marker, the interlude a movie's level): the loader's one line names the level and its missing
# file, and the actions meant for the level that follow add none.
file(READ ${WORK}/profile/profiles/0/0.profile profile)
string(REGEX REPLACE "(\"m02_river\"}[\t\n]*{last_complete_result )-3" "\\13" profile "${profile}")
file(WRITE ${WORK}/profile/profiles/0/0.profile "${profile}")
foreach(level m03_gold_mine m04_interlude)
  profile_run(1 --campaign ${level} --minutes 1 --exec zqDumpSavesList)
  expect_err("the campaign's level ${level} without data"
             "${DATA}/map/sample_main/${level}/level.map(0): error: level \"sample_main/${level}:${level}\" was not loaded: the map file does not exist\n")
endforeach()

# The campaign completed: its won levels are not played again.
file(READ ${WORK}/profile/profiles/0/0.profile profile)
string(REPLACE "{completed false}" "{completed true}" profile "${profile}")
file(WRITE ${WORK}/profile/profiles/0/0.profile "${profile}")
profile_run(1 --campaign m01_landing)
expect_err("the landing in a completed campaign"
           "tarvane: --campaign m01_landing: the level \"m01_landing\" of the campaign \"sample_main\" is won already, and the campaign is completed: its won levels are not played again\n")
