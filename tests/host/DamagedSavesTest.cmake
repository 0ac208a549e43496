# Damaged saves and profiles given to a running level, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P DamagedSavesTest.cmake
# A damaged scene file (also one only a block's own reader refuses) and a damaged "info.sav" (an
# origin that names no level, a key twice, a number out of its meaning) are refused naming the
# file and the block, and the running level plays on. A refused load is one line, "Cannot load
# game first: <file>(<line>...", the file as it stands on the disk, and the host's closing line
# names the failed command only; while one with a block it does not know, a
# campaign id that is no id or none loads, and one whose fog file is cut short loads with its warning (no
# failed command); the next save writes the running level as its origin. A profile
# of a newer version is left byte for byte as it was by a run that activates it and quits. In a
# profile folder that cannot be written, that is said once, and a save is refused for it.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

profile_run(0 --level single_missions/sample --quanta 5 --exec "zqAddProfile Alice 0" --exec "zqSaveGame first")
set(save ${WORK}/profile/profiles/0/saves/singles/save0)
foreach(file map.sav info.sav)
  file(READ ${save}/${file} original_${file})
endforeach()
string(REGEX REPLACE "([][+.*()^$?|\\])" "\\\\\\1" save_pattern "${save}")

# The refusal of the last run in one line with its cause, naming `file` on the disk, then the
# host's line naming the command that failed.
function(expect_one_line file what)
  if(NOT err MATCHES "^Cannot load game first: ${save_pattern}/${file}\\([0-9]+[,)][^\n]+\ntarvane: --exec \"zqLoadGame\" failed\n$")
    message(FATAL_ERROR "${what} was not refused in one line with its cause:\n${err}")
  endif()
endfunction()

# Refused, naming `file` and the block, and the level still loaded: the --quanta after the load
# plays it.
function(expect_refused file what)
  profile_run(1 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)
  string(FIND "${err}" "save0/${file}" named)
  string(FIND "${out}" "quanta: 3 " played)
  if(named EQUAL -1 OR played EQUAL -1 OR NOT err MATCHES "in block \"" OR err MATCHES "no level is loaded")
    message(FATAL_ERROR "${what} was not refused with the level kept:\n${out}\n${err}")
  endif()
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Scene files only the blocks' own readers refuse (read aside, before the running level closes).
string(REPLACE "\t{cell 8.0}\n" "" damaged "${original_map.sav}")
string(REPLACE "{size 9 9}" "{size -1 9}" too_small "${original_map.sav}")
string(REGEX REPLACE "{fov [^}]*}" "{fov 1e39}" out_of_range "${original_map.sav}")
# An empty map once restored a land of no extent and no ground, which the next save wrote.
set(empty "")
foreach(map damaged too_small out_of_range empty)
  if("${${map}}" STREQUAL "${original_map.sav}")
    message(FATAL_ERROR "the save's map has changed: the ${map} case damages nothing")
  endif()
  file(WRITE ${save}/map.sav "${${map}}")
  expect_refused(map.sav "the map ${map}")
  expect_one_line(map.sav "the map ${map}")
endforeach()
file(WRITE ${save}/map.sav "${original_map.sav}")

# Mission blocks only their own readers refuse: a misspelled key, a stray value, a kingdom and an
# entity the save does not hold. The level goes on.
file(READ ${save}/mission.sav original_mission.sav)
# A mission cut short (the data ends inside a block), and a scene file that is missing.
string(LENGTH "${original_mission.sav}" length)
math(EXPR half "${length} / 2")
string(SUBSTRING "${original_mission.sav}" 0 ${half} cut_short)
# Cut at a line's end, so the data ends inside a block and not inside a number.
string(FIND "${cut_short}" "\n" last_line_end REVERSE)
string(SUBSTRING "${cut_short}" 0 ${last_line_end} cut_short)
file(WRITE ${save}/mission.sav "${cut_short}")
profile_run(1 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)
expect_one_line(mission.sav "the mission cut short")
if(NOT err MATCHES "was not restored: the data ends inside the block" OR NOT out MATCHES "quanta: 3 ")
  message(FATAL_ERROR "the mission cut short was not refused for its end:\n${err}")
endif()
file(WRITE ${save}/mission.sav "${original_mission.sav}")
file(RENAME ${save}/map.sav ${save}/map.sav.kept)
profile_run(1 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)
expect_one_line(map.sav "the missing map")
if(NOT err MATCHES "was not restored: the file does not exist\n")
  message(FATAL_ERROR "the missing map was not refused for its absence:\n${err}")
endif()
file(RENAME ${save}/map.sav.kept ${save}/map.sav)
# A save that is not there: its refusal and cause once.
profile_run(1 --level single_missions/sample --quanta 1 --exec "zqLoadGame nothing")
if(NOT err STREQUAL "Save nothing not found\ntarvane: --exec \"zqLoadGame\" failed\n")
  message(FATAL_ERROR "the missing save was not refused in one line:\n${err}")
endif()
string(REPLACE "{in_build false}" "{in_biuld false}" misspelled "${original_mission.sav}")
string(REPLACE "{havefatherland true}" "{havefatherland true 5}" stray "${original_mission.sav}")
# Only an entity's kingdom changes (the first place it is named): the kingdoms block keeps "k2".
string(FIND "${original_mission.sav}" "{kingdomdescriptor \"k2\"}" k2_at)
string(SUBSTRING "${original_mission.sav}" 0 ${k2_at} no_kingdom)
math(EXPR k2_after "${k2_at} + 24")
string(SUBSTRING "${original_mission.sav}" ${k2_after} -1 k2_rest)
string(APPEND no_kingdom "{kingdomdescriptor \"k9\"}" "${k2_rest}")
string(REPLACE "{owner_building 0x0001}" "{owner_building 0x0063}" no_entity "${original_mission.sav}")
# Damage that once loaded: a zone's radius, extent or centre that is no finite number, and another
# entity (the dummy, id 0) as a unit's owner building.
string(REPLACE "{radius 6.0}" "{radius inf}" infinite_radius "${original_mission.sav}")
string(REPLACE "{extent 6.0 4.0}" "{extent inf 4.0}" infinite_extent "${original_mission.sav}")
string(REPLACE "{center 0.0 0.0}" "{center nan 0.0}" nan_center "${original_mission.sav}")
string(REPLACE "{owner_building 0x0001}" "{owner_building 0x0000}" dummy_owner "${original_mission.sav}")
# A party's member slot given twice: the second would take the first one's place.
string(REPLACE "\n\t\t\t\t{1\n" "\n\t\t\t\t{0\n" slot_twice "${original_mission.sav}")
# A key given twice in any block (an action's name, the land's size, the camera's place) and numbers
# no game writes (a place of -2^31, a radius of 2^32-1, force points built for level -1), each
# refused by the block's own reader.
string(REGEX REPLACE "({action\n\t*{name \"[a-z_]+\"})" "\\1 {name \"bite\"}" action_name_twice "${original_mission.sav}")
string(REGEX REPLACE "{position [-0-9.]+ " "{position -2147483648.0 " far_position "${original_mission.sav}")
string(REGEX REPLACE "{radius [0-9.]+}" "{radius 4294967295.0}" huge_radius "${original_mission.sav}")
string(REGEX REPLACE "({force_points\n\t*){level 0}" "\\1{level -1}" force_level_below "${original_mission.sav}")
string(REGEX REPLACE "({size [0-9]+ [0-9]+})" "\\1 \\1" land_size_twice "${original_map.sav}")
string(REGEX REPLACE "({pos [^}]*})" "\\1 \\1" camera_pos_twice "${original_map.sav}")
# Places and lengths of the world no game writes, in blocks the load took without a word: the build
# ground's copy of its area (an extent that is no number, below 0 or wider than the world, a centre
# beyond it).
set(ground_area "({buildground[^}]*{fictive}[^{]*{zones[^{]*{zone \"build_area\"[^{]*{area \"obb2\"[^{]*)")
string(REGEX REPLACE "${ground_area}{center [^}]*}([^{]*){extent [^}]*}" "\\1{center 0.0 0.0}\\2{extent inf 4.0}" ground_extent_inf "${original_mission.sav}")
string(REGEX REPLACE "${ground_area}{center [^}]*}([^{]*){extent [^}]*}" "\\1{center 0.0 0.0}\\2{extent -0.5 4.0}" ground_extent_below "${original_mission.sav}")
string(REGEX REPLACE "${ground_area}{center [^}]*}([^{]*){extent [^}]*}" "\\1{center 0.0 0.0}\\2{extent 2097152.5 4.0}" ground_extent_wide "${original_mission.sav}")
string(REGEX REPLACE "${ground_area}{center [^}]*}" "\\1{center 1048577.0 4194304.0}" ground_centre_far "${original_mission.sav}")
file(READ ${save}/state.sav original_state.sav)
# In the state: the fog discovery's timer given twice, safety-field cells beyond any sum.
string(REGEX REPLACE "({discovery \"k1\"\n\t\t{due [0-9]+})" "\\1 {due 5}" due_twice "${original_state.sav}")
string(REPLACE "{grid \"k1\" 0.0" "{grid \"k1\" -2147483648.0" cell_below "${original_state.sav}")
string(REPLACE "{grid \"k1\" 0.0" "{grid \"k1\" 3.4e38" cell_above "${original_state.sav}")
foreach(case mission.sav:misspelled mission.sav:stray mission.sav:no_kingdom mission.sav:no_entity
             mission.sav:infinite_radius mission.sav:infinite_extent mission.sav:nan_center mission.sav:dummy_owner
             mission.sav:action_name_twice mission.sav:far_position mission.sav:huge_radius mission.sav:force_level_below
             mission.sav:ground_extent_inf mission.sav:ground_extent_below mission.sav:ground_extent_wide
             mission.sav:ground_centre_far mission.sav:slot_twice
             map.sav:land_size_twice map.sav:camera_pos_twice
             state.sav:due_twice state.sav:cell_below state.sav:cell_above)
  string(REPLACE ":" ";" case "${case}")
  list(GET case 0 file)
  list(GET case 1 damage)
  if("${${damage}}" STREQUAL "${original_${file}}")
    message(FATAL_ERROR "the save's ${file} has changed: the ${damage} case damages nothing")
  endif()
  file(WRITE ${save}/${file} "${${damage}}")
  # The level goes on as it ran (16 ms of game time at the load), never closed: its 2 quanta are its
  # second and third.
  profile_run(1 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)
  string(FIND "${err}" "save0/${file}" named)
  string(FIND "${out}" "level single_missions/sample:sample\nquanta: 3 (game time 48 ms)" played)
  if(named EQUAL -1 OR played EQUAL -1 OR NOT err MATCHES "in block \"" OR err MATCHES "no level is loaded|running level was closed")
    message(FATAL_ERROR "the ${file} ${damage} was not refused naming the block with the level kept:\n${out}\n${err}")
  endif()
  expect_one_line(${file} "the ${file} ${damage}")
  file(WRITE ${save}/${file} "${original_${file}}")
endforeach()

# What the record reads as it should: a block it does not know is passed over, and a campaign id
# not in its braced form, whole, is no id (the save is the single one it was made as).
string(REPLACE "{name \"first\"}" "{name \"first\"}\n{naem \"x\"}\n{later {x 1}}\n{later 2}" extra_blocks "${original_info.sav}")
string(REGEX REPLACE "{campaing_id [^\n]*" "{campaing_id \"{1 2 3 4}x\"}" loose_id "${original_info.sav}")
# Nor is a number written in its place, nor no id at all.
string(REGEX REPLACE "{campaing_id [^\n]*" "{campaing_id 5}" number_id "${original_info.sav}")
string(REGEX REPLACE "{campaing_id [^\n]*\n" "" no_id "${original_info.sav}")
foreach(info extra_blocks loose_id number_id no_id)
  if("${${info}}" STREQUAL "${original_info.sav}")
    message(FATAL_ERROR "the save's info.sav has changed: the ${info} case changes nothing")
  endif()
  file(WRITE ${save}/info.sav "${${info}}")
  profile_run(0 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)
  string(FIND "${out}" "level single_missions/sample:sample\nquanta: 2 " played)
  if(NOT err STREQUAL "" OR played EQUAL -1)
    message(FATAL_ERROR "the ${info} save did not load:\n${out}\n${err}")
  endif()
endforeach()

# A fog file cut at half loads all the same, its kingdoms beyond the end fogged: the load is made,
# said with its warning, and fails no console action.
file(WRITE ${save}/info.sav "${original_info.sav}")
file(SIZE ${save}/kingdoms.fogmap.tga fog_size)
math(EXPR fog_half "${fog_size} / 2")
execute_process(COMMAND truncate -s ${fog_half} ${save}/kingdoms.fogmap.tga RESULT_VARIABLE cut)
if(NOT cut EQUAL 0)
  message(FATAL_ERROR "the fog file could not be cut")
endif()
profile_run(0 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --quanta 2)
# The save's clock (5 quanta) and the 2 played after the load: the loaded game runs.
if(NOT err STREQUAL "" OR NOT out MATCHES "Fog file [^\n]*save0/kingdoms\\.fogmap\\.tga ends early: it holds the fog of 0 of 2 kingdoms; the others stay fogged\n"
   OR NOT out MATCHES "quanta: 2 \\(game time 112 ms\\)")
  message(FATAL_ERROR "the save with its fog file cut at half was not loaded with its warning:\n${out}\n${err}")
endif()

# Origins that name no level: none, an empty one, a level the data lacks, one leaving the maps.
string(REGEX REPLACE "{origin [^}]*}\n" "" no_origin "${original_info.sav}")
string(REGEX REPLACE "{origin [^}]*}" "{origin \"\"}" empty_origin "${original_info.sav}")
string(REGEX REPLACE "{origin [^}]*}" "{origin \"single_missions/nowhere:nowhere\"}" missing_origin "${original_info.sav}")
string(REGEX REPLACE "{origin [^}]*}" "{origin \"single_missions/sample/../sample:sample\"}" dotdot_origin "${original_info.sav}")
# Records that once loaded: one of its keys twice, a day of -65536.
string(REPLACE "{name \"first\"}" "{name \"first\"}\n{name \"x\"}" key_twice "${original_info.sav}")
string(REGEX REPLACE "{day [0-9]+}" "{day -65536}" day_far_below "${original_info.sav}")
foreach(info no_origin empty_origin missing_origin dotdot_origin key_twice day_far_below)
  if("${${info}}" STREQUAL "${original_info.sav}")
    message(FATAL_ERROR "the save's info.sav has changed: the ${info} case damages nothing")
  endif()
  file(WRITE ${save}/info.sav "${${info}}")
  expect_refused(info.sav "the ${info} save")
  # A record the listing reads is refused at the load; one it cannot read is not listed.
  if(info MATCHES "origin")
    expect_one_line(info.sav "the ${info} save")
  endif()
endforeach()
# After a refusal the next save holds the running level as its origin.
profile_run(1 --level single_missions/sample --quanta 1 --exec "zqLoadGame first" --exec "zqSaveGame second")
file(GLOB_RECURSE infos ${WORK}/profile/profiles/0/saves/singles/*/info.sav)
set(found "")
foreach(info ${infos})
  file(READ ${info} text)
  if(text MATCHES "{name \"second\"}")
    set(found "${text}")
  endif()
endforeach()
if(NOT found MATCHES "{origin \"single_missions/sample:sample\"}")
  message(FATAL_ERROR "the save after a refused load holds no valid origin:\n${found}")
endif()

# A profile of a newer version, with a block this game does not know, stays as it was.
set(newer "{version 2}\n{campaigns}\n{gamespy {nick \"n\"} {email \"e\"}}\n{last_saves {single \"\"} {campaign \"\"}}\n{tomorrows_block {x 1}}\n")
file(WRITE ${WORK}/profile/profiles/0/0.profile "${newer}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA}
                        --exec "zqSetActiveProfile 0" --exec zqGetActiveProfile
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
file(READ ${WORK}/profile/profiles/0/0.profile kept)
string(FIND "${out}${err}" "Newer version!" warned)
string(FIND "${out}" "is of a newer version: it is kept as it is" said)
if(NOT kept STREQUAL "${newer}" OR warned EQUAL -1 OR said EQUAL -1 OR err MATCHES "Sanitizer|runtime error")
  message(FATAL_ERROR "the newer profile was not kept as it was:\n${kept}\n${out}\n${err}")
endif()

# A profile folder no file can be made in, as root too: "profiles" is a file. The profile made
# there cannot be written, which is said once with the folder and the reason (the list, in the
# same folder, not again), and a save is refused for that.
file(MAKE_DIRECTORY ${WORK}/unwritable)
file(WRITE ${WORK}/unwritable/profiles "")
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/unwritable ${TARVANE} --data ${DATA}
                        --level single_missions/sample --quanta 1 --exec "zqAddProfile Alice 0" --exec "zqSaveGame first"
                OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 60)
string(REGEX MATCHALL "Cannot write the profile Alice in slot 0: the folder ${WORK}/unwritable/profiles cannot be written: Not a directory"
       profile_lines "${err}")
string(REGEX MATCHALL "cannot be written: Not a directory" save_lines "${err}")
list(LENGTH profile_lines profile_lines)
list(LENGTH save_lines save_lines)
if(NOT profile_lines EQUAL 1 OR NOT save_lines EQUAL 2 OR NOT err MATCHES "Cannot save game first: the profile folder "
   OR err MATCHES "profiles\\.list|another run|no mount|Sanitizer|runtime error")
  message(FATAL_ERROR "the unwritable profile folder was not said once, with its reason:\n${out}\n${err}")
endif()
