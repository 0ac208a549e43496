# The campaign played as a player plays it, in a profile folder that starts empty, from a fixed seed:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P CampaignTest.cmake
# Start-up, the campaign menu and its strategic map, the landing, still going after 300 quanta and
# then won by play (its sage walks out to the explore flag on the headland, where the trigger
# "landed" makes red win), its after-match and lords' transfer, the strategic map again, and the
# river crossing started. The host prints each level's result. The profile keeps the landing
# completed (result 3), its sage as the landing's lord, the crown its completion opens and the
# ruins it reveals; in the river crossing that lord is summoned at red's hall of lords (red pays
# 75 of its 1000) and stands in the saved world as red's, the landing's lord; then red's heroes
# reach the ford, the trigger "crossed" wins the level and the profile keeps it completed. The
# whole route prints no error line (no missing text, picture or castle) and leaves ZQ_Error.log
# empty.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
set(PROFILE_RUN_TIMEOUT 600)

profile_run(0 --verbose --seed 1 --exec "zqAddProfile Alice 0" --campaign m01_landing --quanta 300 --minutes 4
            --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing" --quanta 5 --exec "zqGetKingdomTreasure red money"
            --exec "zqSaveGame crossing" --minutes 4)
read_error_log()
if(NOT err STREQUAL "" OR NOT log STREQUAL "")
  message(FATAL_ERROR "the campaign route reports errors:\n${err}\nZQ_Error.log:\n${log}")
endif()
set(steps
    ".\\GameStateMain\\GameStateCampaignGame\\GameStateCampaignIntermission\\GameStateCampaignMissionSelect activated on \"evCampaignNew\""
    ".\\GameStateMain\\GameStateCampaignGame\\GameStatePlayCampaignGame\\GameStateLevel activated on \"evDone\""
    "\nlevel sample_main/m01_landing:m01_landing\nquanta: 300 "
    ".\\GameStateMain\\GameStateCampaignGame\\GameStatePlayCampaignGame\\GameStateAftermath activated on \"evAftermath\""
    "\nresult: red won (trigger \"landed\") at minute "
    ".\\GameStateMain\\GameStateCampaignGame\\GameStateUnloadCampaignLevel activated on \"evDone\""
    ".\\GameStateMain\\GameStateCampaignGame\\GameStateCampaignIntermission\\GameStateCampaignMissionSelect activated on \"evSelectCampaignMission\""
    ".\\GameStateMain\\GameStateCampaignGame\\GameStateLoadLevel activated on \"evLoadSelectedMission\""
    "\nlevel sample_main/m02_river_crossing:m02_river\n")
set(rest "${out}")
foreach(step ${steps})
  string(FIND "${rest}" "${step}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the campaign did not reach, in order, ${step}:\n${out}")
  endif()
  string(LENGTH "${step}" length)
  math(EXPR at "${at} + ${length}")
  string(SUBSTRING "${rest}" ${at} -1 rest)
endforeach()
# The river crossing plays: the host printed its entities after its quanta.
if(NOT rest MATCHES "^quanta: 5 .*\n  hall_lords 4\n")
  message(FATAL_ERROR "the river crossing does not play with its hall of lords:\n${rest}")
endif()
if(NOT rest MATCHES "\n925.0\nSaved game crossing\n")
  message(FATAL_ERROR "red did not pay for its lord:\n${rest}")
endif()
if(NOT rest MATCHES "\nresult: red won \\(trigger \"crossed\"\\) at minute [1-4]\nkingdom red \\(current player\\)")
  message(FATAL_ERROR "the river crossing was not won by its heroes:\n${rest}")
endif()
file(GLOB saved ${WORK}/profile/profiles/0/saves/campaigns/*/mission.sav)
list(LENGTH saved count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "one saved mission expected, found: ${saved}")
endif()
file(READ ${saved} world)
string(REGEX REPLACE "[\t\n ]+" " " world "${world}")
string(FIND "${world}" "{entity \"hero_mind\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no hero in the river crossing:\n${world}")
endif()
string(SUBSTRING "${world}" ${at} -1 lord)
string(FIND "${lord}" " {entity " next)
if(NOT next EQUAL -1)
  string(SUBSTRING "${lord}" 0 ${next} lord)
endif()
foreach(expected "{fatherland {kingdomdescriptor \"red\"}" "{lord_id \"m01_landing\"}")
  string(FIND "${lord}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the landing's lord in the river crossing lacks ${expected}:\n${lord}")
  endif()
endforeach()

file(READ ${WORK}/profile/profiles/0/0.profile profile)
string(REGEX REPLACE "[\t\n ]+" " " flat "${profile}")
# What the landing's completion assigns: the crown it opens, the ruins it reveals (no longer hidden).
foreach(expected "{name \"sample_main\"}" "{level {name \"m01_landing\"} {last_complete_result 3} }"
                 "{level {name \"m02_river\"} {last_complete_result 3} }"
                 "{level {name \"m05_ruins\"} {last_complete_result -3} }"
                 "{lord {mission \"m01_landing\"} {unit_type \"hero_mind\"}"
                 "{crown {name \"crown_landing\"} {hide_in_mission \"m01_landing\"} }")
  string(FIND "${flat}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${expected} is missing from the profile:\n${profile}")
  endif()
endforeach()
