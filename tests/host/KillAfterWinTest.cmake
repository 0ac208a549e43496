# A run killed anywhere between the landing's win and the storing of its lord never leaves the
# landing won without its lord:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P KillAfterWinTest.cmake
# For each point the host passes in the frame the landing's after-match opens (TARVANE_KILL_AT,
# host/KillPoint.h), in a profile folder of its own: the README's run of the landing kills itself
# there (SIGKILL). Before the profile is written it holds the landing as it was (not won, no lord,
# no crown), and the landing is played again and won in the next run; once written it holds the
# landing won with its one lord and the crown, and the next run summons that lord in the river
# crossing (red pays 75 of its 1000).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 300)

profile_run(0 --exec "zqAddProfile Alice 0")
file(RENAME ${WORK}/profile ${WORK}/alice)

# kill_run(<point>): the README's run of the landing, killed at the point.
function(kill_run point)
  set(ENV{TARVANE_PROFILE_DIR} ${WORK}/profile)
  set(ENV{TARVANE_KILL_AT} ${point})
  execute_process(COMMAND ${TARVANE} --data ${DATA} --seed 1 --campaign m01_landing --minutes 5
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT ${PROFILE_RUN_TIMEOUT})
  unset(ENV{TARVANE_KILL_AT})
  unset(ENV{TARVANE_PROFILE_DIR})
  set(rc "${rc}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# check(<what> <condition>...): fails the test naming the point.
macro(check what)
  if(NOT (${ARGN}))
    message(FATAL_ERROR "killed at \"${point}\": ${what}:\n${profile}\n${out}\n${err}")
  endif()
endmacro()

foreach(point aftermath result proceed transfer close written)
  file(REMOVE_RECURSE ${WORK}/profile)
  file(COPY ${WORK}/alice/ DESTINATION ${WORK}/profile)
  kill_run(${point})
  set(profile "")
  check("the run was not killed (${rc})" rc MATCHES "[Kk]illed")
  file(READ ${WORK}/profile/profiles/0/0.profile profile)
  string(REGEX REPLACE "[\t\n ]+" " " flat "${profile}")
  string(FIND "${flat}" "{name \"m01_landing\"} {last_complete_result 3}" won)
  string(FIND "${flat}" "{lord {mission \"m01_landing\"}" lord)
  string(FIND "${flat}" "{crown {name \"crown_landing\"}" crown)
  if(point STREQUAL "written")
    check("the landing is not won with its lord and crown" NOT won EQUAL -1 AND NOT lord EQUAL -1 AND NOT crown EQUAL -1)
    profile_run(0 --seed 1 --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing" --quanta 5
                --exec "zqGetKingdomTreasure red money")
    check("the landing's lord was not summoned in the next run" out MATCHES "\n925.0\n")
  else()
    check("the landing is stored won, or with a lord or crown" won EQUAL -1 AND lord EQUAL -1 AND crown EQUAL -1)
  endif()
endforeach()

# The landing left not won is played, and won, in the next run.
file(REMOVE_RECURSE ${WORK}/profile)
file(COPY ${WORK}/alice/ DESTINATION ${WORK}/profile)
kill_run(close)
set(point "close, then the landing again")
profile_run(0 --seed 1 --campaign m01_landing --minutes 5)
file(READ ${WORK}/profile/profiles/0/0.profile profile)
string(FIND "${out}" "\nresult: red won (trigger \"landed\") at minute 1\n" won)
string(FIND "${profile}" "{mission \"m01_landing\"}" lord)
check("the landing played again was not won with its lord" NOT won EQUAL -1 AND NOT lord EQUAL -1)
