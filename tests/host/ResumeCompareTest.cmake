# The comparison the resume checks share (ResumeCompare.cmake), on saves and reports written here:
#   cmake -DWORK=<scratch folder> -P ResumeCompareTest.cmake
# A difference names the file, the entity, the block of its extender and the line; what a load
# changes by the game's own rules (a production order's uid, a music channel's place and pause, the
# re-armed event log warnings, the voices of the event log and the camera's tilt and distance) is
# no difference, and nothing else is left out.
# Of two player profiles, only a campaign entry's id and the last saves' names are left out.
# A save that met a change a load makes by the game's own rules (a party call's empty places, the
# camera's tilt read by a command that places at the eye) is told by its cause, and only such a save.
include(${CMAKE_CURRENT_LIST_DIR}/ResumeCompare.cmake)
file(REMOVE_RECURSE ${WORK})

set(mission "{entity \"castle\" 1\n\t{position 1.0 2.0 0.0}\n}\n{entity \"hero_rogue\" 9\n\t{health\n\t\t{value 12.0}\n\t}\n\t{unit\n\t\t{in_building false}\n\t}\n}\n{production_manager\n\t{request\n\t\t{uid \"UID\"}\n\t}\n}\n")
set(state "{clock 4800}\n{musicstorer\n\t{playlist \"main_music\"\n\t\t{playposi 1}\n\t\t{pause 0.0 1.0e-04}\n\t\t{songs \"\" \"/music/SONG\"}\n\t}\n}\n{autofog_zones}\n")

# Writes a save folder `name` from the texts with their placeholders filled.
function(save name uid song)
  string(REPLACE "UID" "${uid}" text "${mission}")
  file(WRITE ${WORK}/${name}/mission.sav "${text}")
  string(REPLACE "SONG" "${song}" text "${state}")
  file(WRITE ${WORK}/${name}/state.sav "${text}")
  file(WRITE ${WORK}/${name}/map.sav "{land}\n")
endfunction()

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}:\n[${actual}]\ninstead of\n[${expected}]")
  endif()
endfunction()

save(straight 1b4e28ba-2fa1-11d2-883f-0016d3cca427 battle)
save(resumed 6fa459ea-ee8a-3ca4-894e-db77e160355e battle)
file(READ ${WORK}/resumed/state.sav text)
string(REPLACE "{playposi 1}\n\t\t{pause 0.0 1.0e-04}" "{playposi 2}" text "${text}")
file(WRITE ${WORK}/resumed/state.sav "${text}")
save_difference(${WORK}/straight ${WORK}/resumed difference)
expect("another uid and the music's place and pause" "${difference}" "")

file(READ ${WORK}/resumed/mission.sav text)
string(REPLACE "{in_building false}" "{in_building true}" text "${text}")
file(WRITE ${WORK}/resumed/mission.sav "${text}")
save_difference(${WORK}/straight ${WORK}/resumed difference)
expect("a differing extender" "${difference}"
       "mission.sav differs, first in the entity \"hero_rogue\" 9, in its block {unit, at line 9:\n  expected: {in_building false}\n  actual:   {in_building true}\n(${WORK}/straight/mission.sav and ${WORK}/resumed/mission.sav)")

save(other_song 1b4e28ba-2fa1-11d2-883f-0016d3cca427 menu)
save_difference(${WORK}/straight ${WORK}/other_song difference)
expect("another song" "${difference}"
       "state.sav differs, first in the block {musicstorer, in its block {playlist \"main_music\", at line 4:\n  expected: {songs \"\" \"/music/battle\"}\n  actual:   {songs \"\" \"/music/menu\"}\n(${WORK}/straight/state.sav and ${WORK}/other_song/state.sav)")

# The "log" channel's voices: those of the event log's entries, the re-armed warnings' among them.
set(voice "{playlist \"log\"\n\t\t{playposi 1}\n\t\t{songs \"/music/voice/#PalaceSiege_Adviser_ask\" \"\"}\n\t}")
save(log_straight 1b4e28ba-2fa1-11d2-883f-0016d3cca427 battle)
save(log_resumed 1b4e28ba-2fa1-11d2-883f-0016d3cca427 battle)
foreach(name log_straight log_resumed)
  file(READ ${WORK}/${name}/state.sav text)
  string(REPLACE "\n}\n{autofog_zones}" "\n\t${voice}\n}\n{autofog_zones}" text "${text}")
  file(WRITE ${WORK}/${name}/state.sav "${text}")
endforeach()
file(READ ${WORK}/log_resumed/state.sav text)
string(REPLACE "#PalaceSiege_Adviser_ask\" \"\"" "#TreasuryEmplty_Adviser_ask\" \"\"" text "${text}")
file(WRITE ${WORK}/log_resumed/state.sav "${text}")
save_difference(${WORK}/log_straight ${WORK}/log_resumed difference)
expect("another voice of the event log" "${difference}" "")
string(REPLACE "/music/battle" "/music/menu" text "${text}")
file(WRITE ${WORK}/log_resumed/state.sav "${text}")
save_difference(${WORK}/log_straight ${WORK}/log_resumed difference)
expect("another song beside it" "${difference}"
       "state.sav differs, first in the block {musicstorer, in its block {playlist \"main_music\", at line 4:\n  expected: {songs \"\" \"/music/battle\"}\n  actual:   {songs \"\" \"/music/menu\"}\n(${WORK}/log_straight/state.sav and ${WORK}/log_resumed/state.sav)")

# The camera: its tilt and distance, which the camera control made anew at a load derives again, in
# the state's camera block and the map's, where it opens the file; the rest of the camera counts.
set(camera "{camera_serializer\n\t{camera\n\t\t{pos 32.0 16.0 20.0}\n\t\t{fov 0.8}\n\t\t{distance DISTANCE}\n\t\t{view VIEW}\n\t\t{yaw YAW}\n\t}\n}\n")
function(camera_save name view distance yaw)
  save(${name} 1b4e28ba-2fa1-11d2-883f-0016d3cca427 battle)
  string(REPLACE "VIEW" "${view}" text "${camera}")
  string(REPLACE "DISTANCE" "${distance}" text "${text}")
  string(REPLACE "YAW" "${yaw}" text "${text}")
  file(WRITE ${WORK}/${name}/map.sav "${text}{land}\n")
  file(READ ${WORK}/${name}/state.sav state)
  string(REPLACE "{autofog_zones}" "${text}{autofog_zones}" state "${state}")
  file(WRITE ${WORK}/${name}/state.sav "${state}")
endfunction()
camera_save(camera_straight 0.98279375 40.0 0.5)
camera_save(camera_tilted 0.8148736 36.5 0.5)
save_difference(${WORK}/camera_straight ${WORK}/camera_tilted difference)
expect("the camera's tilt and distance derived again" "${difference}" "")
camera_save(camera_turned 0.8148736 40.0 0.25)
save_difference(${WORK}/camera_straight ${WORK}/camera_turned difference)
expect("the camera turned" "${difference}"
       "state.sav differs, first in the block {camera_serializer, in its block {camera, at line 11:\n  expected: {yaw 0.5}\n  actual:   {yaw 0.25}\n(${WORK}/camera_straight/state.sav and ${WORK}/camera_turned/state.sav)")

# Reports: the resumed game logs the re-armed warnings on days of its own; every other line counts.
set(output "level x\nquanta: 1 (game time 16 ms)\nSaved game half\nlOADING\nminute 2 (day 3): red gold 5\n  Our castle is under attack!\nminute 3 (day 4): red gold 7\n  A hero has fallen: Rogue\nkingdom red (current player): gold 7\n  heroes: 1\nSaved game end\n")
report_from("${output}" "Saved game half" straight)
expect("the report" "${straight}" "minute 2 (day 3): red gold 5\n  Our castle is under attack!\nminute 3 (day 4): red gold 7\n  A hero has fallen: Rogue\nkingdom red (current player): gold 7\n  heroes: 1\n")
# A stretch of it, as a resumed game that saves again reports it: up to the line that begins the
# next minute, or the result that comes first.
report_from("${output}" "Saved game half" stretch "minute 3 (;result: ")
expect("the report to the next minute" "${stretch}" "minute 2 (day 3): red gold 5\n  Our castle is under attack!\n")
string(REPLACE "minute 3 (day 4): red gold 7\n  A hero has fallen: Rogue\n" "result: red won (trigger \"victory\") at minute 3\n" won "${output}")
report_from("${won}" "Saved game half" stretch "minute 3 (;result: ")
expect("the report to the result" "${stretch}" "minute 2 (day 3): red gold 5\n  Our castle is under attack!\n")
string(REPLACE "gold 5\n  Our castle is under attack!\n" "gold 5\n  The treasury is running low\n  The treasury is running low\n" rearmed "${straight}")
string(REPLACE "Rogue\n" "Rogue\n  Our castle is under attack!\n" rearmed "${rearmed}")
report_difference("${straight}" "${rearmed}" difference)
expect("the re-armed warnings" "${difference}" "")
string(REPLACE "Rogue\n" "Rogue\n  Construction finished: Market\n" other "${straight}")
report_difference("${straight}" "${other}" difference)
expect("another entry" "${difference}" "the report differs (in minute 3 (day 4)):\n  expected: kingdom red (current player): gold 7\n  actual:     Construction finished: Market")
string(REPLACE "gold 7\n  A" "gold 8\n  A" other "${straight}")
report_difference("${straight}" "${other}" difference)
expect("another minute line" "${difference}" "the report differs (in minute 3 (day 4)):\n  expected: minute 3 (day 4): red gold 7\n  actual:   minute 3 (day 4): red gold 8")

# Profiles: a campaign entry's id (a new run of the campaign draws one) and the last saves' names
# are no difference; a level's result or a stored lord is.
set(profile_text "{version 1}\n{campaigns\n\t{campaign\n\t\t{name \"main\"}\n\t\t{id \"ID\"}\n\t\t{level\n\t\t\t{name \"m02_river\"}\n\t\t\t{last_complete_result RESULT}\n\t\t}\n\t}\n}\n{last_saves\n\t{single \"\"}\n\t{campaign \"LAST\"}\n}\n")
function(profile name id result last)
  string(REPLACE "ID" "${id}" text "${profile_text}")
  string(REPLACE "RESULT" "${result}" text "${text}")
  string(REPLACE "LAST" "${last}" text "${text}")
  file(WRITE ${WORK}/${name}/profiles/0/0.profile "${text}")
endfunction()
profile(straight_profile "{00000001 00000002 00000003 00000004}" 3 p2)
profile(resumed_profile "{0000000A 0000000B 0000000C 0000000D}" 3 end)
profile_difference(${WORK}/straight_profile ${WORK}/resumed_profile difference)
expect("another id and last save" "${difference}" "")
profile(other_result "{00000001 00000002 00000003 00000004}" -3 p2)
profile_difference(${WORK}/straight_profile ${WORK}/other_result difference)
expect("another level result" "${difference}"
       "the profile differs, first in the block {campaigns, in its block {campaign, at line 8:\n  expected: {last_complete_result 3}\n  actual:   {last_complete_result -3}\n(${WORK}/straight_profile/profiles/0/0.profile and ${WORK}/other_result/profiles/0/0.profile)")

# The changes a load makes that a save met: a party call with an empty place before a candidate,
# and a tilt derived otherwise when a command after the load places at the eye.
file(WRITE ${WORK}/calls/gap.txt "tavern 0x0029: 0x0100\ntavern 0x002a: 0x0101 - 0x018b -\n")
file(WRITE ${WORK}/calls/trailing.txt "tavern 0x002a: 0x018b - -\n")
file(WRITE ${WORK}/calls/none.txt "")
file(WRITE ${WORK}/eye/saved.out "Saved game p1\n Yaw angle == 0.5;  View angle == 0.98279375\n")
file(WRITE ${WORK}/eye/loaded.out "Loaded game p1\n Yaw angle == 0.5;  View angle == 0.8148736\n")
file(WRITE ${WORK}/eye/same.out "Loaded game p1\n Yaw angle == 0.5;  View angle == 0.98279375\n")
listed_load_changes(${WORK}/calls/gap.txt "" "" "" causes)
expect("an empty place before a candidate" "${causes}"
       "a party call had empty places before a candidate at the save (tavern 0x002a: 0x0101 - 0x018b -), which the save leaves out")
foreach(case trailing none missing)
  listed_load_changes(${WORK}/calls/${case}.txt ${WORK}/eye/saved.out ${WORK}/eye/loaded.out "zqKingdomAI 0" causes)
  expect("no empty place before a candidate (${case}), no command at the eye" "${causes}" "")
endforeach()
listed_load_changes(${WORK}/calls/none.txt ${WORK}/eye/saved.out ${WORK}/eye/loaded.out "zqKingdomAI 0;zqSpawnCrowd bramblehog wild 12" causes)
expect("a crowd placed from the tilt derived again" "${causes}"
       "the camera's tilt was derived again at the load (0.98279375 saved, 0.8148736 loaded) and \"zqSpawnCrowd bramblehog wild 12\" placed from the eye after it")
listed_load_changes(${WORK}/calls/none.txt ${WORK}/eye/saved.out ${WORK}/eye/same.out "zqSpawnCrowd bramblehog wild 12" causes)
expect("a crowd placed from the same tilt" "${causes}" "")
# As the sweep runs it: both causes, on one line.
execute_process(COMMAND ${CMAKE_COMMAND} -DCALLS=${WORK}/calls/gap.txt -DEYE_SAVED=${WORK}/eye/saved.out -DEYE_LOADED=${WORK}/eye/loaded.out
                        "-DAFTER=zqBeginCastSpell fireball" -DOUT=${WORK}/causes.txt -P ${CMAKE_CURRENT_LIST_DIR}/ResumeCompare.cmake
                RESULT_VARIABLE rc)
file(READ ${WORK}/causes.txt causes)
expect("both causes, as a script" "${rc}: ${causes}"
       "0: a party call had empty places before a candidate at the save (tavern 0x002a: 0x0101 - 0x018b -), which the save leaves out; the camera's tilt was derived again at the load (0.98279375 saved, 0.8148736 loaded) and \"zqBeginCastSpell fireball\" placed from the eye after it")
# The commands that place at the eye, which the run without them leaves out.
eye_commands("zqSpawnCrowd bramblehog wild 12;zqKingdomAI 0;zqEndCastSpell" commands)
expect("the commands at the eye" "${commands}" "zqSpawnCrowd bramblehog wild 12;zqEndCastSpell")

# A call's empty places alone are no parting (a load drops them); its heroes in another order are.
file(WRITE ${WORK}/calls/gapless.txt "tavern 0x0029: 0x0100\ntavern 0x002a: 0x0101 0x018b\n")
file(WRITE ${WORK}/calls/reordered.txt "tavern 0x0029: 0x0100\ntavern 0x002a: 0x0101 0x018b 0x0200\n")
file(WRITE ${WORK}/calls/filled.txt "tavern 0x0029: 0x0100\ntavern 0x002a: 0x0101 0x0200 0x018b -\n")
call_difference(${WORK}/calls/gap.txt ${WORK}/calls/gapless.txt difference)
expect("a call without its empty places" "${difference}" "")
call_difference(${WORK}/calls/filled.txt ${WORK}/calls/reordered.txt difference)
expect("a hero in the empty place, and last" "${difference}"
       "tavern 0x002a's call (straight: 0x0101 0x0200 0x018b; resumed: 0x0101 0x018b 0x0200)")
call_difference(${WORK}/calls/gap.txt ${WORK}/calls/none.txt difference)
expect("a call in one game only" "${difference}" "tavern 0x0029's call (straight: 0x0100; resumed: no hero)")

# Where a straight game and a game resumed from a save that met a call's empty places first part,
# as the sweep plays them again (call_parting): their calls every 50 quanta, and their saves just
# before the calls part and where they have. The tavern's call lists its heroes in its saves.
set(tavern "{entity \"tavern\" 42\n\t{parts_builder\n\t\t{has_casting false}\n\t\t{heroes\nHEROES\t\t}\n\t}\n}\n")
file(WRITE ${WORK}/calls/filled_loaded.txt "tavern 0x0029: 0x0100\ntavern 0x002a: 0x0101 0x0200 0x018b\n")
# A probe `name`: each game's calls at 0 and 50 quanta after the load (the straight one with its
# empty place, the resumed one without), and at 100 the dumps named; its saves at 50 and at 100, the
# hero's health in the resumed game's given (12.0 in the straight game's), the heroes of each game's
# call at 100 in its save there.
function(probe name health_before health_at straight_at resumed_at)
  set(probe ${WORK}/probes/${name})
  set(straight_health 12.0)
  set(resumed_health ${health_before})
  set(straight_health_at 12.0)
  set(resumed_health_at ${health_at})
  foreach(quanta 0 50)
    configure_file(${WORK}/calls/gap.txt ${probe}/straight/calls/${quanta}.txt COPYONLY)
    configure_file(${WORK}/calls/gapless.txt ${probe}/resumed/calls/${quanta}.txt COPYONLY)
  endforeach()
  configure_file(${WORK}/calls/${straight_at}.txt ${probe}/straight/calls/100.txt COPYONLY)
  configure_file(${WORK}/calls/${resumed_at}.txt ${probe}/resumed/calls/100.txt COPYONLY)
  foreach(side straight resumed)
    foreach(moment before at)
      save(${name}_${side}_${moment} 1b4e28ba-2fa1-11d2-883f-0016d3cca427 battle)
      file(RENAME ${WORK}/${name}_${side}_${moment} ${probe}/${side}/${moment})
    endforeach()
    configure_file(${probe}/${side}/calls/50.txt ${probe}/${side}/before/calls.txt COPYONLY)
    configure_file(${probe}/${side}/calls/100.txt ${probe}/${side}/at/calls.txt COPYONLY)
    file(READ ${probe}/${side}/at/calls.txt heroes)
    string(REGEX MATCHALL "0x0(1|2)[0-9a-f][0-9a-f]" heroes "${heroes}")
    list(TRANSFORM heroes PREPEND "\t\t\t")
    list(JOIN heroes "\n" heroes)
    string(REPLACE "HEROES" "${heroes}\n" block "${tavern}")
    file(READ ${probe}/${side}/before/mission.sav text)
    string(REPLACE "{value 12.0}" "{value ${${side}_health}}" before "${text}")
    file(WRITE ${probe}/${side}/before/mission.sav "${before}")
    string(REPLACE "{value 12.0}" "{value ${${side}_health_at}}" at "${text}")
    file(WRITE ${probe}/${side}/at/mission.sav "${at}${block}")
  endforeach()
endfunction()
probe(first_in_call 12.0 12.0 filled reordered)
call_parting(${WORK}/probes/first_in_call shown why)
expect("the games first part in the call" "${shown}|${why}"
       "shown where the two games first part: in tavern 0x002a's call (straight: 0x0101 0x0200 0x018b; resumed: 0x0101 0x018b 0x0200), 50 to 100 quanta after the load, all else they save alike|")
# The failures: the games part elsewhere before their calls do, or in more than the calls where
# those part; the calls never part; a game made no save where they part.
set(health "in the entity \"hero_rogue\" 9, in its block {health, at line 6:\n  expected: {value 12.0}\n  actual:   {value 11.0}")
probe(before_call 11.0 11.0 filled reordered)
probe(beside_call 12.0 11.0 filled reordered)
probe(no_call 11.0 11.0 filled filled_loaded)
probe(no_save 12.0 12.0 filled reordered)
file(REMOVE ${WORK}/probes/no_save/resumed/at/state.sav)
foreach(case
    "before_call|the two games part before their calls do, by 50 quanta after the load: mission.sav differs, first ${health}\n(${WORK}/probes/before_call/straight/before/mission.sav and ${WORK}/probes/before_call/resumed/before/mission.sav)"
    "beside_call|when their calls part (tavern 0x002a's call (straight: 0x0101 0x0200 0x018b; resumed: 0x0101 0x018b 0x0200), 50 to 100 quanta after the load), the two games differ in more: mission.sav differs, first ${health}\n(${WORK}/probes/beside_call/straight/at/mission.sav and ${WORK}/probes/beside_call/resumed/at/mission.sav)"
    "no_call|the two games' calls never part (dumped to 100 quanta after the load)"
    "no_save|the resumed game left no save where the calls part (at)")
  string(REGEX REPLACE "\\|.*" "" name "${case}")
  string(REGEX REPLACE "^[^|]*\\|" "" expected "${case}")
  call_parting(${WORK}/probes/${name} shown why)
  expect("not first in the call: ${name}" "${shown}|${why}" "|${expected}")
endforeach()
# As the sweep runs it: where the calls part, then the verdict.
execute_process(COMMAND ${CMAKE_COMMAND} -DPARTING=${WORK}/probes/first_in_call -DPARTING_STEP=ON -DOUT=${WORK}/step.txt
                        -P ${CMAKE_CURRENT_LIST_DIR}/ResumeCompare.cmake)
file(READ ${WORK}/step.txt step)
expect("where the calls part, as a script" "${step}" "100\n50\n")
execute_process(COMMAND ${CMAKE_COMMAND} -DPARTING=${WORK}/probes/before_call -DOUT=${WORK}/verdict.txt
                        -P ${CMAKE_CURRENT_LIST_DIR}/ResumeCompare.cmake)
file(READ ${WORK}/verdict.txt verdict)
string(REGEX MATCH "^[^:]*" verdict "${verdict}")
expect("the verdict, as a script" "${verdict}" "not shown\nthe two games part before their calls do, by 50 quanta after the load")
