# A hero's life on the sample town, played headless for three game minutes from a fixed seed:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -P HeroLifeTest.cmake
# Red's heroes (single_missions/town:hero_life) explore to an explore flag and take its prize,
# pick up a pile of coins, fight the beasts of the lair of "wild" (bramblehogs and gloamhounds) to
# the death, buy healing potions and a sword at the smithy, rest at the tavern and level up; the
# rogue, who starts badly wounded (12 hit points) and with an empty purse, dies, rises as a grave
# and becomes a soul in red's list of dead heroes. The player then buys him back at the temple
# (zqResurrectHero, the graveyard panel's resurrection): the order runs in the next step, where red
# pays half the rangers' hire price of 140, half again for every level the rogue rose before he
# fell, and the rogue stands beside the temple, alive again after his rising, which the next
# minute's lines tell. A second order given before the first has run is refused, and he is paid
# for once. Two more minutes show that the heroes keep hunting on their own, with no flag to call
# them: they open the fog as they go, and the lair, which has nothing to loot, stays and keeps
# sending beasts. Everything is read from the world (the saved games, the statistic, the
# treasury) and from the minutes' lines, and neither the console nor ZQ_Error.log holds an error
# line but that refusal's.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)

# The run's own call rather than profile_run: about a minute of one core, many on a crowded machine.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA} --seed 3
                        --level single_missions/town:hero_life --quanta 1 --exec "zqAddProfile Alice 0" --minutes 3
                        --exec zqPrintGameStatistic --exec zqDumpGraveManager --exec "zqSaveGame fallen"
                        --exec "zqResurrectHero hero_rogue" --exec "zqResurrectHero hero_rogue" --quanta 1
                        --exec zqDumpGraveManager --exec "zqGetKingdomTreasure red money" --exec "zqSaveGame ordered"
                        --minutes 1 --exec "zqSaveGame risen" --minutes 1
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 900)
read_error_log()
set(refused "zqResurrectHero: the resurrection of \"hero_rogue\" is already ordered\ntarvane: --exec \"zqResurrectHero\" failed\n")
string(REPLACE "zqResurrectHero: the resurrection of \"hero_rogue\" is already ordered\n" "" log "${log}")
if(NOT rc STREQUAL "1" OR NOT err STREQUAL "${refused}" OR NOT log STREQUAL "")
  message(FATAL_ERROR "exit \"${rc}\", errors:\n${err}\nZQ_Error.log:\n${log}\n${out}")
endif()
if(NOT out MATCHES "\n  lair 5\n")
  message(FATAL_ERROR "the lair is not in the level:\n${out}")
endif()
string(REGEX MATCH "Killed monsters([0-9]+)" killed "${out}")
if(NOT killed OR CMAKE_MATCH_1 LESS 1)
  message(FATAL_ERROR "no monster killed:\n${out}")
endif()
# The three minutes tell the rogue's death as the event log words it, after the line of its minute;
# the purchase says that it was ordered, once, and what it costs; the fourth minute tells his rising.
string(REGEX MATCHALL "\nzqResurrectHero: [^\n]*" answers "${out}")
list(LENGTH answers told)
if(NOT out MATCHES "\nminute [1-3] \\(day [0-9]+\\): [^\n]*\n(  [^\n]*\n)*  A hero has fallen: Rogue\n"
   OR NOT told EQUAL 1
   OR NOT out MATCHES "\nminute 4 \\(day [0-9]+\\): [^\n]*\n(  [^\n]*\n)*  A hero has risen: Rogue\n"
   OR NOT out MATCHES "\nzqResurrectHero: \"hero_rogue\" ordered at temple for ([0-9]+) gold\n")
  message(FATAL_ERROR "the minutes do not tell the rogue's death and rising, or his order is not told once:\n${out}")
endif()
# 70 gold at level 1 and 35 more for each level above it.
set(price ${CMAKE_MATCH_1})
math(EXPR above_first "${price} % 35")
math(EXPR treasury "1000 - ${price}")
# The rogue is listed once among the dead, gone from the list once bought back, for that price.
string(REGEX MATCHALL "Unit {name = hero_rogue, nationality = red}" dead "${out}")
list(LENGTH dead listed)
if(NOT out MATCHES "Killed heroes == 1\n" OR NOT listed EQUAL 1 OR price LESS 70 OR NOT above_first EQUAL 0
   OR NOT out MATCHES "\n${treasury}.0\n")
  message(FATAL_ERROR "the rogue did not die, or was not bought back for ${price} gold:\n${out}")
endif()
# Without a flag the heroes go on hunting: more beasts fall in the last two minutes.
string(REGEX MATCH "\nminute 3 \\([^\n]* monsters killed ([0-9]+)," third "${out}")
set(killed_by_3 ${CMAKE_MATCH_1})
string(REGEX MATCH "\nminute 5 \\([^\n]* monsters killed ([0-9]+)," fifth "${out}")
set(killed_by_5 ${CMAKE_MATCH_1})
if(NOT third OR NOT fifth OR NOT killed_by_5 GREATER killed_by_3)
  message(FATAL_ERROR "the heroes stopped hunting: ${killed_by_3} beasts killed by minute 3, ${killed_by_5} by minute 5:\n${out}")
endif()

# One entity block of a saved world, its whitespace flattened; empty when it is not there.
function(saved_entity world head result)
  string(FIND "${world}" "{entity \"${head}" at)
  if(at EQUAL -1)
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${world}" ${at} -1 block)
  string(FIND "${block}" " {entity " next)
  if(NOT next EQUAL -1)
    string(SUBSTRING "${block}" 0 ${next} block)
  endif()
  set(${result} "${block}" PARENT_SCOPE)
endfunction()
function(read_save name result)
  file(GLOB file ${WORK}/profile/profiles/0/saves/singles/*/mission.sav)
  set(${result} "" PARENT_SCOPE)
  foreach(candidate ${file})
    get_filename_component(folder ${candidate} DIRECTORY)
    if(EXISTS ${folder}/info.sav)
      file(READ ${folder}/info.sav info)
      if(info MATCHES "\"${name}\"")
        file(READ ${candidate} world)
        string(REGEX REPLACE "[\t\n ]+" " " world "${world}")
        set(${result} "${world}" PARENT_SCOPE)
      endif()
    endif()
  endforeach()
endfunction()

read_save(fallen fallen)
if(fallen STREQUAL "")
  message(FATAL_ERROR "the save \"fallen\" is missing")
endif()
saved_entity("${fallen}" "flag_explore\" 11" flag)
saved_entity("${fallen}" "coin_pile\" 6" coins)
if(NOT flag STREQUAL "" OR NOT coins STREQUAL "")
  message(FATAL_ERROR "the explore flag or the coins are still there:\n${flag}\n${coins}")
endif()
# Both of the lair's spawn programs run: "hounds" has sent out a gloamhound as "beasts" its
# bramblehogs.
saved_entity("${fallen}" "lair\" 5" lair)
foreach(program beasts hounds)
  if(NOT lair MATCHES "{sp_executor \"${program}\" \"LairSpawnProgramExecutor\" {spawned_entities {smart_cont {entity_id ")
    message(FATAL_ERROR "the lair's program \"${program}\" sent out nothing:\n${lair}")
  endif()
endforeach()
saved_entity("${fallen}" "smithy\" 3" smithy)
saved_entity("${fallen}" "tavern\" 2" tavern)
foreach(sold "{productedcommodities \"smithy_healing\" [1-9]" "{productedcommodities \"smithy_sword\" [1-9]")
  if(NOT smithy MATCHES "${sold}")
    message(FATAL_ERROR "the smithy did not sell ${sold}:\n${smithy}")
  endif()
endforeach()
if(NOT tavern MATCHES "{productedcommodities \"night_stay\" [1-9]")
  message(FATAL_ERROR "nobody rested at the tavern:\n${tavern}")
endif()
set(levels "")
set(swords 0)
foreach(hero "hero_mind\" 7" "hero_paladin\" 8")
  saved_entity("${fallen}" "${hero}" block)
  if(block MATCHES "{currentlevel ([0-9]+)}")
    string(APPEND levels " ${CMAKE_MATCH_1}")
  endif()
  if(NOT block MATCHES "{healthpotion ")
    message(FATAL_ERROR "${hero} carries no healing potion:\n${block}")
  endif()
  if(block MATCHES "{weapon_name \"sword\"}")
    math(EXPR swords "${swords} + 1")
  endif()
endforeach()
if(levels STREQUAL "" OR swords LESS 1)
  message(FATAL_ERROR "no hero rose a level (levels:${levels}) or wields a bought sword (${swords})")
endif()
saved_entity("${fallen}" "hero_rogue\" 9" rogue)
if(NOT rogue MATCHES "{\"ideath.unitdeath\" {is_alive false} {phase 7}"
   OR NOT fallen MATCHES "{kingdom_dead_units {kingdom {kingdomdescriptor \"red\"} {humanplayer true} } {unit 0x0009} }")
  message(FATAL_ERROR "the rogue is no soul in red's list of dead heroes:\n${rogue}")
endif()

# The order has run: the rogue rises by the temple, no longer listed among the dead; a minute
# later he lives (the rogue, the weakest of them, may well fall again in the minute after).
read_save(ordered ordered)
saved_entity("${ordered}" "hero_rogue\" 9" rogue)
if(NOT rogue MATCHES "^{entity \"hero_rogue\" 9 {position (2[2-9]|3[0-8])\\.[0-9]+ (2[4-9]|3[0-9])\\.[0-9]+ ")
  message(FATAL_ERROR "the rogue does not rise by the temple:\n${rogue}")
endif()
if(ordered MATCHES "{unit 0x0009}")
  message(FATAL_ERROR "the rising rogue is still listed among the dead")
endif()
read_save(risen risen)
saved_entity("${risen}" "hero_rogue\" 9" rogue)
if(NOT rogue MATCHES "{\"ideath.unitdeath\" {is_alive true} {phase 1}")
  message(FATAL_ERROR "the rogue does not live again:\n${rogue}")
endif()

# Buying back a hero who is not dead is refused on the console and costs nothing.
execute_process(COMMAND ${CMAKE_COMMAND} -E env TARVANE_PROFILE_DIR=${WORK}/profile ${TARVANE} --data ${DATA}
                        --level single_missions/town:hero_life --quanta 1 --exec "zqResurrectHero hero_rogue"
                        --exec "zqGetKingdomTreasure red money"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 300)
if(NOT rc STREQUAL "1" OR NOT err MATCHES "zqResurrectHero: no dead hero \"hero_rogue\" of the player\n" OR NOT out MATCHES "\n1000.0\n")
  message(FATAL_ERROR "the living rogue was not refused (exit ${rc}):\n${out}\n${err}")
endif()
