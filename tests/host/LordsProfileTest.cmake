# A profile's lords and crowns kept across a run, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P LordsProfileTest.cmake
# The profile is given a campaign with a lord (action "test_shot", an item) and a crown; a run
# that saves the profiles at its exit leaves both blocks in the file.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

profile_run(0 --exec "zqAddProfile Alice 0")
set(profile ${WORK}/profile/profiles/0/0.profile)
file(READ ${profile} text)
string(FIND "${text}" "{campaigns" at)
if(at EQUAL -1)
  message(FATAL_ERROR "no campaigns block in the new profile:\n${text}")
endif()
string(REPLACE "{campaigns\n" "{campaigns
{campaign {name \"sample_main\"} {id \"{00000001 00000002 00000003 00000004}\"} {completed false}
  {lord {mission \"m01_landing\"} {unit_type \"hero_warrior\"} {unit_name_name \"#warriorN1\"} {unit_level 3}
        {max_health 400.0} {action \"test_shot\"} {inventory_item \"Weapon\" \"e2VkaXRvcm5hbWUgImF4ZXMvYXhlMSJ9\"}}
  {crown {name \"crown_fire\"} {hide_in_mission \"m02_river\"}}}
" text "${text}")
file(WRITE ${profile} "${text}")

profile_run(0 --exec "zqEnumProfiles")
file(READ ${profile} kept)
# "unit_name_prefix", which the profile above lacks, shows that the file was written again.
foreach(expected "{lord" "{unit_name_prefix \"\"}" "{action \"test_shot\"}" "{inventory_item \"Weapon\" \"e2VkaXRvcm5hbWUgImF4ZXMvYXhlMSJ9\"}"
                 "{crown" "{hide_in_mission \"m02_river\"}")
  string(FIND "${kept}" "${expected}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "${expected} is missing from the profile saved at exit:\n${kept}")
  endif()
endforeach()
