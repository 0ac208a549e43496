# The kingdom bot on the sample town, switched on from the console after the first quant:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P KingdomBotTest.cmake
# Its scene lists "kingdom_AI"; it makes one attempt in 130 more quanta of 16 ms (due at 2 s), two
# in 260, none without the switch. The start-up registers the main game window's 33 actions in
# their order.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

function(count_attempts text result)
  string(REGEX MATCHALL "\nKingdom Bot: Try to [^\n]*" attempts "\n${text}")
  list(LENGTH attempts n)
  set(${result} ${n} PARENT_SCOPE)
endfunction()

profile_run(0 --verbose --level single_missions/town --quanta 1 --exec "zqKingdomAI 1" --quanta 130)
if(NOT out MATCHES "\n  kingdom_AI\n")
  message(FATAL_ERROR "the scene does not list kingdom_AI:\n${out}")
endif()
count_attempts("${out}" n)
if(NOT n EQUAL 1)
  message(FATAL_ERROR "${n} attempts in 130 quanta, 1 expected:\n${out}")
endif()
set(expected_actions
    OpenIngameMenuAction SelectMyCastleAction CreateFlagAction SetFlagCostAction DeleteFlagAction RecruitHeroAction
    BuildUpgradeAction ActivateMTowerAction CheckActivateMTowerAction ActivateBuildSpellAction CheckActivateBuildSpellAction
    CastleMenuItemClickAction CastleMenuBuildCancelAction CheckBuildAvailableAction CheckBuildUpgradebleAction CheckRecruitAction
    CheckInventionAction CheckBuildSpellAction InventAction BuildSpellAction FocusOnFlagTargetAction FocusCameraOnSelectionAction
    CheckFlagHasTargetAction CheckMoneyAction IncreaseFlagRewardAction BuildInZoneAction CheckBuildInZoneAction
    SelectedEntityMouseExitAction SelectedEntityMouseEnterAction CheckGraveyardResurrectAction GraveyardResurrectAction
    UpgradeUnitAction CheckUpgradeUnitAction)
set(block "")
foreach(action IN LISTS expected_actions)
  string(APPEND block "GUI: Registering action  ${action}\n")
endforeach()
string(FIND "${out}" "${block}" found)
if(found EQUAL -1)
  message(FATAL_ERROR "the window's 33 actions are not registered in order:\n${out}")
endif()

profile_run(0 --verbose --level single_missions/town --quanta 1 --exec "zqKingdomAI 1" --quanta 260)
count_attempts("${out}" n)
if(NOT n EQUAL 2)
  message(FATAL_ERROR "${n} attempts in 260 quanta, 2 expected:\n${out}")
endif()

profile_run(0 --verbose --level single_missions/town --quanta 1 --quanta 260)
count_attempts("${out}" n)
if(NOT n EQUAL 0)
  message(FATAL_ERROR "${n} attempts without the switch:\n${out}")
endif()
