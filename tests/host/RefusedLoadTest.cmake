# A load refused while a level runs leaves the game that ran, in a profile folder that starts empty:
#   cmake -DTARVANE=<program> -DDATA=<resource folder> -DWORK=<scratch folder> -DSTART=<how the level
#         is reached> -DSEED=<n> -DTO_DAMAGED=<host arguments> -DTO_LOAD=<host arguments>
#         -DPLAY=<host arguments> [-DRESULT=<the game's result line>] [-DDAMAGES=<damages>]
#         [-DEND_SAVE=ON] [-DOVER=ON] -P RefusedLoadTest.cmake
# START, TO_DAMAGED, TO_LOAD and PLAY are semicolon lists of host arguments. A save made after
# TO_DAMAGED is damaged in each of its scene files in four ways (a key given twice, a misspelled key,
# a number that is no number, the file cut short), each a save of its own; DAMAGES, where given,
# names the ones loaded ("state.sav:misspelled;map.sav:key_twice"). A run that reaches the level
# with START and plays TO_LOAD (from the level's start, past the damaged save's point) saves
# "before", then loads each damaged save, which is refused in one line naming its file, and saves
# right after each refusal: each of those saves is "before", byte for byte. Then it plays PLAY on,
# and the host reports of it what the twin run, which plays the same without the loads, reports
# from its "before" on: the game minutes, the event log and the result (RESULT, where given, is
# among them); each save PLAY makes ("--exec;zqSaveGame <name>") and, with END_SAVE, the save "end"
# both make after it are one save in both runs, byte for byte. What
# both dump into their profiles' "dumps" folders (a console dump among PLAY's commands) is the same
# too. With
# OVER the level's result came within TO_LOAD: every save of both runs is refused for it ("the
# mission is over"), those after the refusals as well, and the reports are compared from the
# result on.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/profile)
include(${CMAKE_CURRENT_LIST_DIR}/ResumeCompare.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/ProfileRun.cmake)
# Game minutes on a crowded machine with the sanitizers.
set(PROFILE_RUN_TIMEOUT 900)

# A run in the profile folder ${WORK}/<profile> (ProfileRun.cmake's profile_run).
macro(run_in profile expected_rc)
  set(PROFILE_RUN_FOLDER ${WORK}/${profile})
  profile_run(${expected_rc} ${ARGN})
endmacro()

# The run with the loads and its twin start from the same profile, which the damaged save's run
# (a campaign's progress goes into its profile) leaves as it was: each plays in a copy of it.
run_in(profile 0 --exec "zqAddProfile Tester 0")
foreach(copy twin prepare)
  file(COPY ${WORK}/profile/ DESTINATION ${WORK}/${copy})
endforeach()
run_in(prepare 0 --seed ${SEED} ${START} ${TO_DAMAGED} --exec "zqSaveGame damaged")
save_folder(damaged saved ${WORK}/prepare)
get_filename_component(kind_folder ${saved} DIRECTORY)
file(RELATIVE_PATH kind_folder ${WORK}/prepare ${kind_folder})
set(kind_folder ${WORK}/profile/${kind_folder})
foreach(file map.sav mission.sav state.sav info.sav)
  file(READ ${saved}/${file} original_${file})
endforeach()

# The text of `file` cut at a line's end half way, so that the data ends inside a block.
function(cut_short file result)
  string(LENGTH "${original_${file}}" length)
  math(EXPR half "${length} / 2")
  string(SUBSTRING "${original_${file}}" 0 ${half} text)
  string(FIND "${text}" "\n" end REVERSE)
  string(SUBSTRING "${text}" 0 ${end} text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The damages, each "<file>:<kind>", and the damaged texts in variables of those names: only the
# first place a pattern finds is damaged.
function(damage_first file kind pattern replacement)
  string(REGEX MATCH "${pattern}" found "${original_${file}}")
  if(NOT found)
    message(FATAL_ERROR "the save's ${file} holds no \"${pattern}\" to damage for ${kind}:\n${original_${file}}")
  endif()
  string(FIND "${original_${file}}" "${found}" at)
  string(SUBSTRING "${original_${file}}" 0 ${at} before)
  string(LENGTH "${found}" length)
  math(EXPR after "${at} + ${length}")
  string(SUBSTRING "${original_${file}}" ${after} -1 rest)
  string(REGEX REPLACE "^${pattern}$" "${replacement}" damaged "${found}")
  set(${file}:${kind} "${before}${damaged}${rest}" PARENT_SCOPE)
endfunction()
# The camera's place given twice; a key of its misspelled; its field of view no number.
damage_first(map.sav key_twice "({pos [^}\n]*})" "\\1 \\1")
damage_first(map.sav misspelled "{fov " "{fvo ")
damage_first(map.sav not_a_number "{fov [^}\n]*}" "{fov nan}")
# An entity's side said twice, and misspelled; an entity's place no number.
damage_first(mission.sav key_twice "({havefatherland [a-z]+})" "\\1 \\1")
damage_first(mission.sav misspelled "{havefatherland " "{havefathrland ")
damage_first(mission.sav not_a_number "{position [-0-9.e+]+ " "{position nan ")
# A key inside one of the state's blocks given twice, and misspelled; a float of the state no number.
damage_first(state.sav key_twice "(\n\t\t{[a-z_]+ [^{}\n]*})" "\\1 \\1")
damage_first(state.sav misspelled "\n\t\t{([a-z_]+) " "\n\t\t{\\1x ")
damage_first(state.sav not_a_number "{([a-z_]+) -?[0-9]+\\.[0-9]+" "{\\1 nan")
set(damages "")
foreach(file map.sav mission.sav state.sav)
  cut_short(${file} ${file}:cut_short)
  foreach(kind key_twice misspelled not_a_number cut_short)
    list(APPEND damages ${file}:${kind})
  endforeach()
endforeach()
if(DAMAGES)
  foreach(damage IN LISTS DAMAGES)
    list(FIND damages "${damage}" known)
    if(known EQUAL -1)
      message(FATAL_ERROR "no damage \"${damage}\": the damages are ${damages}")
    endif()
  endforeach()
  set(damages "${DAMAGES}")
endif()

# The first file of two saves that is not the same, byte for byte, and where (ResumeCompare.cmake),
# in `result`; "" when every file is. A refused load is no load: not even what a load in a fresh
# process may change (the camera's tilt, the music's places) changes.
function(exact_difference left right result)
  foreach(file IN LISTS RESUME_SAVE_FILES)
    if(NOT EXISTS ${left}/${file} AND NOT EXISTS ${right}/${file})
      continue()
    endif()
    if(NOT EXISTS ${left}/${file} OR NOT EXISTS ${right}/${file})
      set(${result} "${file} is in one save only (${left}, ${right})" PARENT_SCOPE)
      return()
    endif()
    file(SHA256 ${left}/${file} a)
    file(SHA256 ${right}/${file} b)
    if(NOT a STREQUAL b)
      save_difference(${left} ${right} where)
      if(NOT where)
        set(where "${file} differs in what a load in a fresh process may change (${left} and ${right})")
      endif()
      set(${result} "${where}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()

# Each damage a save of its own beside the damaged one, named after it ("map.sav:key_twice" is the
# save "map_key_twice").
set(loads "")
set(number 100)
foreach(damage IN LISTS damages)
  string(REPLACE ":" ";" parts "${damage}")
  list(GET parts 0 file)
  string(REGEX REPLACE "^([a-z]+)\\.sav:" "\\1_" name "${damage}")
  if("${${damage}}" STREQUAL "${original_${file}}")
    message(FATAL_ERROR "the ${damage} case damages nothing")
  endif()
  math(EXPR number "${number} + 1")
  set(folder ${kind_folder}/save${number})
  file(COPY ${saved}/ DESTINATION ${folder})
  file(WRITE ${folder}/${file} "${${damage}}")
  string(REPLACE "{name \"damaged\"}" "{name \"${name}\"}" info "${original_info.sav}")
  file(WRITE ${folder}/info.sav "${info}")
  list(APPEND loads --exec "zqLoadGame ${name}" --exec "zqSaveGame after_${name}")
endforeach()

# The run with the refused loads: each refused in one line naming its file, and the host's closing
# line names the failed command.
set(end_save "")
if(END_SAVE)
  set(end_save --exec "zqSaveGame end")
endif()
run_in(profile 1 --seed ${SEED} ${START} ${TO_LOAD} --exec "zqSaveGame before" ${loads} ${PLAY} ${end_save})
set(with_loads "${out}")
set(with_loads_err "${err}")
foreach(damage IN LISTS damages)
  string(REGEX REPLACE "^([a-z]+)\\.sav:" "\\1_" name "${damage}")
  string(REGEX REPLACE ":.*" "" file "${damage}")
  string(REGEX MATCHALL "Cannot load game ${name}: [^\n]*" said "${err}")
  list(LENGTH said lines)
  if(NOT lines EQUAL 1 OR NOT said MATCHES "/save[0-9]+/${file}\\(")
    message(FATAL_ERROR "the save ${name} was not refused in one line naming ${file}:\n${err}")
  endif()
  if(OVER)
    # The mission stays over: the game refuses to save it, as it did before the load.
    if(NOT err MATCHES "(^|\n)Cannot save game after_${name}: the mission is over\n")
      message(FATAL_ERROR "after the refused load of ${name} the finished mission was saved:\n${out}\n${err}")
    endif()
    continue()
  endif()
  save_folder(before left)
  save_folder(after_${name} right)
  exact_difference(${left} ${right} difference)
  if(difference)
    message(FATAL_ERROR "the save made right after the refused load of ${name} is not the one made right before it: ${difference}")
  endif()
endforeach()
if(err MATCHES "was not brought back|could not be kept")
  message(FATAL_ERROR "the running level was not kept:\n${err}")
endif()

# The twin: the same game without the loads. Its saves are refused too where the mission is over.
set(twin_rc 0)
set(anchor "Saved game before")
if(OVER)
  set(twin_rc 1)
  set(anchor "result: ")
  if(NOT err MATCHES "(^|\n)Cannot save game before: the mission is over\n")
    message(FATAL_ERROR "the mission was not over before the loads:\n${out}\n${err}")
  endif()
endif()
run_in(twin ${twin_rc} --seed ${SEED} ${START} ${TO_LOAD} --exec "zqSaveGame before" ${PLAY} ${end_save})
report_from("${out}" "${anchor}" twin_report)
set(loaded_anchor "${anchor}")
if(NOT OVER)
  list(GET damages -1 last)
  string(REGEX REPLACE "^([a-z]+)\\.sav:" "\\1_" last "${last}")
  set(loaded_anchor "Saved game after_${last}")
endif()
report_from("${with_loads}" "${loaded_anchor}" loaded_report)
if(NOT twin_report MATCHES "^(minute |result: |kingdom |the mission is over)")
  message(FATAL_ERROR "the twin reports no game minute and no result after its save:\n${out}")
endif()
if(RESULT)
  string(FIND "${twin_report}" "${RESULT}\n" at)
  if(at LESS 0)
    message(FATAL_ERROR "the twin does not end with \"${RESULT}\":\n${twin_report}")
  endif()
endif()
report_difference("${twin_report}" "${loaded_report}" difference)
if(difference)
  message(FATAL_ERROR "after the refused loads the game is not its twin's: ${difference}\ntwin:\n${twin_report}\nwith the loads:\n${loaded_report}")
endif()
# The saves both make as they play on: those PLAY makes on its way to a result (after which no save
# is made), and "end".
set(played_saves "")
foreach(argument IN LISTS PLAY)
  if(argument MATCHES "^zqSaveGame (.+)$")
    list(APPEND played_saves ${CMAKE_MATCH_1})
  endif()
endforeach()
if(END_SAVE)
  list(APPEND played_saves end)
endif()
foreach(played IN LISTS played_saves)
  save_folder(${played} left ${WORK}/twin)
  save_folder(${played} right ${WORK}/profile)
  exact_difference(${left} ${right} difference)
  if(difference)
    message(FATAL_ERROR "the game played on after the refused loads does not save ${played} as its twin: ${difference}")
  endif()
endforeach()
# What the game holds beyond its saves, dumped by both runs.
file(GLOB dumps RELATIVE ${WORK}/twin/dumps ${WORK}/twin/dumps/*)
foreach(dump IN LISTS dumps)
  file(READ ${WORK}/twin/dumps/${dump} expected)
  set(actual "(none)")
  if(EXISTS ${WORK}/profile/dumps/${dump})
    file(READ ${WORK}/profile/dumps/${dump} actual)
  endif()
  if(NOT expected STREQUAL actual)
    message(FATAL_ERROR "after the refused loads the dump ${dump} is not its twin's:\ntwin:\n${expected}\nwith the loads:\n${actual}")
  endif()
endforeach()
