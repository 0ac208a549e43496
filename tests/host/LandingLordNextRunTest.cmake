# The landing won in one run, the river crossing played in the next, in a profile folder that starts
# empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P LandingLordNextRunTest.cmake
# The README's landing: it is won in its first minute and the run ends with its after-match open.
# Before it quits, the host leaves the level as a player who clicks on does (the after-match's
# proceed, the lords' transfer and its close), so the profile keeps the landing's lord and crown;
# the next run summons that lord in the river crossing (red pays 75 of its 1000).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 300)

profile_run(0 --seed 1 --exec "zqAddProfile Alice 0" --campaign m01_landing --minutes 5)
if(NOT out MATCHES "\nresult: red won \\(trigger \"landed\"\\) at minute 1\n")
  message(FATAL_ERROR "the landing was not won in its first minute:\n${out}\n${err}")
endif()
file(READ ${WORK}/profile/profiles/0/0.profile profile)
foreach(expected "{mission \"m01_landing\"}" "{crown")
  string(FIND "${profile}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${expected} is missing from the profile the landing's run left:\n${profile}")
  endif()
endforeach()

profile_run(0 --seed 1 --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing" --quanta 5
            --exec "zqGetKingdomTreasure red money")
if(NOT err STREQUAL "" OR NOT out MATCHES "\n925.0\n")
  message(FATAL_ERROR "the landing's lord was not summoned in the next run:\n${out}\n${err}")
endif()
