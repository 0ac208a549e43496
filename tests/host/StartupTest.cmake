# The host's start-up steps:
#   cmake -DTARVANE=<program> -DCOMPILER=<campaigncompile> -DDATA=<resource folder> -DWORK=<scratch folder>
#         -P StartupTest.cmake
# With the sample data the debug log holds the start-up block (inside the application's) with the campaign graph's block
# inside it and the units' tables after it, each step line in its place. A campaign graph file
# without its "TextInfo" node stops the start-up with exit code 1 and an error naming the file.
# With the sample's compiled image beside broken XML files, the image is read and no XML file is;
# a file there that is no image loads nothing and is named on the console. A unit table with a
# fault stops the start-up, naming the file. So does a missing spells file or inventions graph.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --verbose --list
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "exit \"${rc}\" with the sample data\n${out}\n${err}")
endif()
file(READ ${WORK}/profile/ZQ_Debug.log log)
set(at 0)
foreach(line
    "[StartupOnActivate() ]     >>>> GameStateInitEngine starting..."
    "[StartupLoadFromNode() ]         >>>> CampaignsManager::LoadFromNode starting..."
    "[StartupLoadFromNode() ]             >> Load splashes and tips started in "
    "[StartupLoadFromNode() ]             >> campaign files search started in "
    "[StartupLoadFromNode() ]             >> campaigns xml load started in "
    "[StartupLoadFromNode() ]             >> validate started in "
    "[StartupLoadFromNode() ]             >> checkers set started in "
    "[StartupLoadFromNode() ]             >> detect available started in "
    "[StartupLoadFromNode() ]         >>>> CampaignsManager::LoadFromNode started in "
    "[StartupOnActivate() ]         >> CampaignManager started in "
    "[StartupOnActivate() ]         >> Init options started in "
    "[StartupOnActivate() ]         >> profileManager started in "
    "[StartupOnActivate() ]         >> GetUnitActionsDB started in "
    "[StartupOnActivate() ]         >> GetRPGParamsDB started in "
    "[StartupOnActivate() ]         >> InitGlobalSpellLibrary started in "
    "[StartupOnActivate() ]         >> GetInventionsDB started in "
    "[StartupOnActivate() ]         >> GetEmotionsDB started in "
    "[StartupOnActivate() ]     >>>> GameStateInitEngine started in ")
  string(SUBSTRING "${log}" ${at} -1 rest)
  string(FIND "${rest}" "${line}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "the debug log lacks, after what came before, the line\n  ${line}\n${log}")
  endif()
  math(EXPR at "${at} + ${found} + 1")
endforeach()

# The sample with that graph file, so that the start-up finds its resources and gets there.
file(COPY ${DATA}/ DESTINATION ${WORK}/bad)
file(WRITE ${WORK}/bad/gameData/Campaigns/CampaignGraph.xml "<CampaignGraph><SplashScreens/></CampaignGraph>\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --verbose --data ${WORK}/bad --list
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "1")
  message(FATAL_ERROR "exit \"${rc}\" with a graph file without tips, 1 expected\n${out}\n${err}")
endif()
string(FIND "${err}" "/gameData/Campaigns/CampaignGraph.xml: TXML::Node(" named)
string(FIND "${err}" "tarvane: start-up failed" failed)
if(named EQUAL -1 OR failed EQUAL -1 OR err MATCHES "Sanitizer|runtime error")
  message(FATAL_ERROR "no error naming the graph file:\n${err}")
endif()

# The sample with its compiled image, and XML files that would fail if they were read.
file(COPY ${DATA}/ DESTINATION ${WORK}/image)
execute_process(COMMAND ${COMPILER} --graph ${DATA}/gameData/Campaigns/CampaignGraph.xml ${WORK}/image/gameData/campaigns.md
                        ${DATA}/map/campaign_main/campaign.xml ${DATA}/map/campaign_side/campaign.xml
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "campaigncompile gave ${rc}\n${out}\n${err}")
endif()
file(WRITE ${WORK}/image/gameData/Campaigns/CampaignGraph.xml "<broken")
file(WRITE ${WORK}/image/map/campaign_main/campaign.xml "<broken")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --verbose --data ${WORK}/image --list
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
if(NOT rc STREQUAL "0" OR out MATCHES "campaigns found|broken|error" OR NOT out MATCHES "\n(sizeof[^\n]*\n)*(Loaded file [^\n]*\n)*.*console commands: ")
  message(FATAL_ERROR "exit \"${rc}\" with the compiled image; no XML was to be read\n${out}\n${err}")
endif()

file(WRITE ${WORK}/image/gameData/campaigns.md "not an image")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --verbose --data ${WORK}/image --list
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 120)
if(NOT rc STREQUAL "0" OR NOT out MATCHES "\n/gameData/campaigns.md: 12 bytes, not the 75368 of a campaign graph image\n(sizeof[^\n]*\n)*(Loaded file [^\n]*\n)*.*console commands"
   OR out MATCHES "campaigns found")
  message(FATAL_ERROR "exit \"${rc}\" with a file that is no image\n${out}\n${err}")
endif()

# A unit table without a record's type stops the start-up, naming the file.
file(COPY ${DATA}/ DESTINATION ${WORK}/units)
file(WRITE ${WORK}/units/gameData/units/rpg_params.xml "<RPGParams><G><Unit strength=\"1\"/></G></RPGParams>\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --verbose --data ${WORK}/units --list
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
if(NOT rc STREQUAL "1" OR NOT err MATCHES "/gamedata/units/rpg_params.xml: TXML::Node\\(Unit\\).*tarvane: start-up failed")
  message(FATAL_ERROR "exit \"${rc}\" with a unit record without type, 1 naming the file expected\n${out}\n${err}")
endif()

# The spells file and the inventions graph are required.
foreach(missing gameData/magic/spells.xml gameData/inventions/inventions.graphml)
  file(REMOVE_RECURSE ${WORK}/magic)
  file(COPY ${DATA}/ DESTINATION ${WORK}/magic)
  file(REMOVE ${WORK}/magic/${missing})
  execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --verbose --data ${WORK}/magic --list
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 120)
  if(NOT rc STREQUAL "1" OR NOT err MATCHES "can not load \"/${missing}\".*tarvane: start-up failed")
    message(FATAL_ERROR "exit \"${rc}\" without ${missing}, 1 naming the file expected\n${out}\n${err}")
  endif()
endforeach()
