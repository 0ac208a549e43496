# How two runs of one game are compared when one of them was resumed from a save: their saves
# byte for byte, and what the host reported of the game minutes. Included by the resume scenarios
# (ResumeCheckTest.cmake) and run by scripts/resume-sweep.sh:
#   include(ResumeCompare.cmake)
#   save_difference(<expected save folder> <actual save folder> <variable>)
#   report_difference(<expected report> <actual report> <variable>)
#   profile_difference(<expected profile folder> <actual profile folder> <variable>)
#   save_folder(<save name> <variable> [<profile folder>])   (in a scenario: the folder of that save
#                                          under ${WORK}, or in the profile folder given)
#   exec_arguments(<console commands> <variable>)   (--exec "<command>" for each)
# each sets the variable to "" when the two agree, else to where they first part; report_from(<a
# run's output> <anchor> <variable> [<ends>]) cuts a report from what the host printed, from the
# line after the first that begins with the anchor to the end, or to the first line after it that
# begins with one of <ends> (a list). As a script,
#   cmake -DEXPECTED=<folder or file> -DACTUAL=<folder or file> -DOUT=<file> [-DREPORTS=ON] -P ResumeCompare.cmake
# writes that text (empty when they agree) to OUT: two save folders, or with REPORTS two files
# holding a report each, and
#   cmake -DOUTPUT=<a run's output> -DANCHOR=<line> [-DEND=<lines>] -DOUT=<file> -P ResumeCompare.cmake
# writes the report of the output after the anchor (to a line that begins with one of END), and
#   cmake -DEXPECTED=<profile folder> -DACTUAL=<profile folder> -DOUT=<file> -DPROFILES=ON -P ResumeCompare.cmake
# the difference of the player profiles two runs left (a run's TARVANE_PROFILE_DIR each), and
#   cmake -DCALLS=<dump> [-DEYE_SAVED=<output> -DEYE_LOADED=<output> -DAFTER=<commands>] -DOUT=<file> -P ResumeCompare.cmake
# the changes a load makes by the game's own rules that a point's save met (listed_load_changes).
#
# Left outside the comparison, and only these (docs/resume-sweep.md gives the reasons):
# - the identifiers of production orders ({uid "..."}): the system's UUID service draws them anew in
#   each process that issues an order;
# - the music channels' places in their lists and pause timers ({playposi} and {pause} in state.sav's
#   {musicstorer} block): a load stops what the channels played, and each starts its song again when
#   its pause timer runs out, as the music's own rules want;
# - in a report, the event log's castle-attack and treasury warnings: opening the main window for
#   the loaded game re-arms them, so the first of each is logged at once, and the later ones follow
#   the days of that first.
# - the songs of the music's "log" channel ({songs} of {playlist "log"} in the {musicstorer} block):
#   the voices of the event log's entries, the re-armed warnings' among them.
# - the camera's tilt and distance ({view} and {distance} of {camera_serializer {camera}} in
#   state.sav and map.sav): a load makes the camera control anew and puts back only the saved
#   camera, and the control's next tilt-limits update derives the tilt again from the distance (and
#   clamps a distance outside its limits), not from the tilt the player had set.
# - in a player profile, a campaign entry's {id} and the names of the last saves ({last_saves}): a
#   run that starts a campaign gives its entry a fresh id, and the runs save under names of their
#   own; the levels' results, the crowns and the stored lords are compared.

# The files of a save that hold the game, as the save writes them; the fog map only where the fog
# is saved.
set(RESUME_SAVE_FILES mission.sav state.sav map.sav kingdoms.fogmap.tga)

# Parts `text` at the first `marker` (a newline, then what begins the part) and the first `end`
# after it: <prefix>_found, and <prefix>_before (to the marker's newline), <prefix>_inside and
# <prefix>_after (from `end` on; empty when no `end` follows).
function(_resume_part text marker end prefix)
  string(FIND "${text}" "${marker}" at)
  if(at EQUAL -1)
    set(${prefix}_found FALSE PARENT_SCOPE)
    return()
  endif()
  math(EXPR from "${at} + 1")
  string(SUBSTRING "${text}" 0 ${from} before)
  string(SUBSTRING "${text}" ${from} -1 inside)
  string(FIND "${inside}" "${end}" stop)
  set(after "")
  if(stop GREATER -1)
    string(SUBSTRING "${inside}" ${stop} -1 after)
    string(SUBSTRING "${inside}" 0 ${stop} inside)
  endif()
  set(${prefix}_found TRUE PARENT_SCOPE)
  set(${prefix}_before "${before}" PARENT_SCOPE)
  set(${prefix}_inside "${inside}" PARENT_SCOPE)
  set(${prefix}_after "${after}" PARENT_SCOPE)
endfunction()

# The text of a save file as it is compared: the parts a load may change by the rules above taken out.
function(_resume_comparable text result)
  string(REGEX REPLACE "{uid \"[^\"]*\"}" "{uid \"(drawn by the process)\"}" text "${text}")
  # The block ends where the next top-level block begins.
  _resume_part("${text}" "\n{musicstorer" "\n{" music)
  if(music_found)
    # A channel's place in its list and its pause timer: what a load restarts. Each is written only
    # where it differs from a new channel's, so the lines go (the block's later line numbers count
    # without them).
    string(REGEX REPLACE "\n\t\t{(playposi|pause) [^}\n]*}" "" block "${music_inside}")
    # The "log" channel's songs: the voices of the event log's entries, which the re-armed warnings
    # reach (a warning's voice, and another entry's voice that then finds the log busy and is
    # dropped); the entries themselves are compared in the report.
    _resume_part("${block}" "\n\t{playlist \"log\"" "\n\t}" log)
    if(log_found)
      string(REGEX REPLACE "\n\t\t{songs [^\n]*" "" channel "${log_inside}")
      set(block "${log_before}${channel}${log_after}")
    endif()
    set(text "${music_before}${block}${music_after}")
  endif()
  # The camera's tilt and distance, which the new camera control derives again after a load. The
  # block may open the file (map.sav), hence the line break put before it.
  _resume_part("\n${text}" "\n{camera_serializer" "\n{" serializer)
  if(serializer_found)
    _resume_part("${serializer_inside}" "\n\t{camera\n" "\n\t}" camera)
    if(camera_found)
      string(REGEX REPLACE "\n\t\t{(view|distance) [^}\n]*}" "" camera_inside "${camera_inside}")
      set(serializer_inside "${camera_before}${camera_inside}${camera_after}")
    endif()
    string(SUBSTRING "${serializer_before}" 1 -1 serializer_before)
    set(text "${serializer_before}${serializer_inside}${serializer_after}")
  endif()
  # Where two games are held to part in a party call's heroes alone (call_parting), the heroes of
  # each call (the {heroes} block of an entity's {parts_builder}).
  if(RESUME_LEAVE_OUT_CALL_HEROES)
    set(kept "")
    _resume_part("${text}" "\n\t{parts_builder\n" "\n\t}" builder)
    while(builder_found)
      string(REGEX REPLACE "\n\t\t{heroes(\n\t\t\t[^\n]*)*\n\t\t}" "\n\t\t{heroes (left out)}" inside "${builder_inside}")
      string(APPEND kept "${builder_before}${inside}")
      set(text "${builder_after}")
      _resume_part("${text}" "\n\t{parts_builder\n" "\n\t}" builder)
    endwhile()
    set(text "${kept}${text}")
  endif()
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

# The length of the longest common prefix of two texts (a binary search: saves run to megabytes).
function(_resume_common_prefix a b result)
  string(LENGTH "${a}" na)
  string(LENGTH "${b}" nb)
  set(low 0)
  set(high ${na})
  if(nb LESS high)
    set(high ${nb})
  endif()
  while(low LESS high)
    math(EXPR mid "(${low} + ${high} + 1) / 2")
    string(SUBSTRING "${a}" 0 ${mid} pa)
    string(SUBSTRING "${b}" 0 ${mid} pb)
    if(pa STREQUAL pb)
      set(low ${mid})
    else()
      math(EXPR high "${mid} - 1")
    endif()
  endwhile()
  set(${result} ${low} PARENT_SCOPE)
endfunction()

# The line of `text` that holds the character at `at` (the text's end: "(the end of the file)").
function(_resume_line_at text at result)
  string(LENGTH "${text}" n)
  if(NOT at LESS n)
    set(${result} "(the end of the file)" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" ${at} -1 rest)
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} line)
  set(${result} "${line}" PARENT_SCOPE)
endfunction()

# Where two differing texts of a save file first part: its top-level block (an entity's names the
# entity), the block one level inside it (an entity's extender), the line number and both lines.
function(_resume_text_difference a b result)
  _resume_common_prefix("${a}" "${b}" common)
  # Back to the start of the line that differs.
  string(SUBSTRING "${a}" 0 ${common} prefix)
  string(FIND "${prefix}" "\n" last REVERSE)
  math(EXPR start "${last} + 1")
  string(SUBSTRING "${prefix}" 0 ${start} before)
  string(REGEX MATCHALL "\n" newlines "${before}")
  list(LENGTH newlines line)
  math(EXPR line "${line} + 1")
  _resume_line_at("${a}" ${start} x)
  _resume_line_at("${b}" ${start} y)
  # The blocks the line lies in, read from the lines before it (and the line itself).
  set(block "(the start of the file)")
  set(inner "")
  set(scan "\n${before}")
  if(x MATCHES "^{" OR y MATCHES "^{")
    set(block "${x}")
  else()
    string(FIND "${scan}" "\n{" top REVERSE)
    if(top GREATER -1)
      math(EXPR top "${top} + 1")
      _resume_line_at("${scan}" ${top} block)
      if(x MATCHES "^\t{")
        set(inner "${x}")
      else()
        string(SUBSTRING "${scan}" ${top} -1 body)
        string(FIND "${body}" "\n\t{" second REVERSE)
        if(second GREATER -1)
          math(EXPR second "${second} + 1")
          _resume_line_at("${body}" ${second} inner)
        endif()
      endif()
    endif()
  endif()
  string(STRIP "${inner}" inner)
  string(STRIP "${x}" x)
  string(STRIP "${y}" y)
  if(block MATCHES "^{entity ")
    string(SUBSTRING "${block}" 1 -1 entity)
    set(where "the ${entity}")
  else()
    set(where "the block ${block}")
  endif()
  if(inner)
    string(APPEND where ", in its block ${inner}")
  endif()
  set(${result} "${where}, at line ${line}:\n  expected: ${x}\n  actual:   ${y}" PARENT_SCOPE)
endfunction()

# The host arguments that run the console commands of the list `commands` in turn
# (--exec "<command>" each), in `result`.
function(exec_arguments commands result)
  set(args "")
  foreach(command IN LISTS commands)
    list(APPEND args --exec "${command}")
  endforeach()
  set(${result} "${args}" PARENT_SCOPE)
endfunction()

# The folder of the save named `name` (its info.sav holds {name "<name>"}) in the scenario's
# profile folders (${WORK}/profile, and ${WORK}/inprocess where it plays one), or in the profile
# folder given after the variable.
function(save_folder name result)
  if(ARGC GREATER 2)
    file(GLOB_RECURSE infos ${ARGV2}/profiles/*/info.sav)
  else()
    file(GLOB_RECURSE infos ${WORK}/profile/profiles/*/info.sav ${WORK}/inprocess/profiles/*/info.sav)
  endif()
  foreach(info IN LISTS infos)
    file(READ ${info} text)
    if(text MATCHES "{name \"${name}\"}")
      get_filename_component(folder ${info} DIRECTORY)
      set(${result} ${folder} PARENT_SCOPE)
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "no save named ${name} under ${WORK}/profile")
endfunction()

function(save_difference expected actual result)
  foreach(file IN LISTS RESUME_SAVE_FILES)
    set(left ${expected}/${file})
    set(right ${actual}/${file})
    if(NOT EXISTS ${left} AND NOT EXISTS ${right})
      continue()
    endif()
    if(NOT EXISTS ${left} OR NOT EXISTS ${right})
      set(${result} "${file} is in one save only (${left}, ${right})" PARENT_SCOPE)
      return()
    endif()
    if(NOT file MATCHES "\\.sav$")
      file(SHA256 ${left} a)
      file(SHA256 ${right} b)
      if(NOT a STREQUAL b)
        set(${result} "${file} differs (${left} and ${right})" PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    file(READ ${left} a)
    file(READ ${right} b)
    if(a STREQUAL b)
      continue()
    endif()
    _resume_comparable("${a}" a)
    _resume_comparable("${b}" b)
    if(a STREQUAL b)
      continue()
    endif()
    _resume_text_difference("${a}" "${b}" where)
    set(${result} "${file} differs, first in ${where}\n(${left} and ${right})" PARENT_SCOPE)
    return()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()

# The player profile file of a run's profile folder (the first profile's, as the runs make one).
function(_resume_profile_file folder result)
  file(GLOB files ${folder}/profiles/*/*.profile)
  list(SORT files)
  list(LENGTH files n)
  if(n EQUAL 0)
    set(${result} "" PARENT_SCOPE)
  else()
    list(GET files 0 file)
    set(${result} ${file} PARENT_SCOPE)
  endif()
endfunction()

# Where the profiles of two runs first part, the campaign entries' ids and the last saves' names
# aside.
function(profile_difference expected actual result)
  _resume_profile_file(${expected} left)
  _resume_profile_file(${actual} right)
  if(NOT left OR NOT right)
    set(${result} "the profile is in one run only (${expected}, ${actual})" PARENT_SCOPE)
    return()
  endif()
  file(READ ${left} a)
  file(READ ${right} b)
  foreach(side a b)
    string(REGEX REPLACE "\n\t\t{id \"[^\"\n]*\"}" "\n\t\t{id \"(a fresh one)\"}" text "${${side}}")
    _resume_part("${text}" "\n{last_saves" "\n}" last)
    if(last_found)
      string(REGEX REPLACE "\n\t{(single|campaign) \"[^\"\n]*\"}" "\n\t{\\1 \"(a run's own)\"}" inside "${last_inside}")
      set(text "${last_before}${inside}${last_after}")
    endif()
    set(${side} "${text}")
  endforeach()
  if(a STREQUAL b)
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  _resume_text_difference("${a}" "${b}" where)
  set(${result} "the profile differs, first in ${where}\n(${left} and ${right})" PARENT_SCOPE)
endfunction()

# What the host reported in `text` after the line `anchor` (the first that begins so) to the text's
# end, or to the first line after it that begins with one of the list `ends` when given: the game
# minute lines, the event log's entries under them, the result line, the tables and the line that no minutes are
# played any more. The other lines (a load's console lines) are no report.
function(report_from text anchor result)
  set(ends "")
  if(ARGC GREATER 3)
    set(ends "${ARGV3}")
  endif()
  string(FIND "\n${text}" "\n${anchor}" at)
  if(at EQUAL -1)
    set(${result} "(no \"${anchor}\" in the run's output)" PARENT_SCOPE)
    return()
  endif()
  string(SUBSTRING "${text}" ${at} -1 text)
  string(FIND "${text}" "\n" at)
  set(report "")
  set(keep FALSE)
  while(at GREATER -1)
    math(EXPR at "${at} + 1")
    string(SUBSTRING "${text}" ${at} -1 text)
    string(FIND "${text}" "\n" at)
    if(at EQUAL -1)
      set(line "${text}")
    else()
      string(SUBSTRING "${text}" 0 ${at} line)
    endif()
    set(ended FALSE)
    foreach(end IN LISTS ends)
      string(FIND "${line}" "${end}" start)
      if(start EQUAL 0)
        set(ended TRUE)
      endif()
    endforeach()
    if(ended)
      break()
    endif()
    if(line MATCHES "^(minute |result: |kingdom |the mission is over)")
      set(keep TRUE)
      string(APPEND report "${line}\n")
    elseif(keep AND line MATCHES "^ ")
      string(APPEND report "${line}\n")
    else()
      set(keep FALSE)
    endif()
  endwhile()
  set(${result} "${report}" PARENT_SCOPE)
endfunction()

# The event log's warnings that opening the main window re-arms, as the report shows them.
set(RESUME_REARMED_WARNINGS "  Our castle is under attack!" "  The treasury is running low")

# The report without the re-armed warnings' lines.
function(_resume_without_warnings text result)
  set(text "\n${text}")
  foreach(warning IN LISTS RESUME_REARMED_WARNINGS)
    # Until none is left: a replacement takes the line break that begins the next line.
    string(FIND "${text}" "\n${warning}\n" at)
    while(at GREATER -1)
      string(REPLACE "\n${warning}\n" "\n" text "${text}")
      string(FIND "${text}" "\n${warning}\n" at)
    endwhile()
  endforeach()
  string(SUBSTRING "${text}" 1 -1 text)
  set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(report_difference expected actual result)
  # The warnings' days are re-armed at the load, so the resumed game logs them on days of its own.
  _resume_without_warnings("${expected}" expected)
  _resume_without_warnings("${actual}" actual)
  if(expected STREQUAL actual)
    set(${result} "" PARENT_SCOPE)
    return()
  endif()
  _resume_common_prefix("${expected}" "${actual}" common)
  string(SUBSTRING "${expected}" 0 ${common} prefix)
  string(FIND "${prefix}" "\n" last REVERSE)
  math(EXPR start "${last} + 1")
  _resume_line_at("${expected}" ${start} x)
  _resume_line_at("${actual}" ${start} y)
  # The game minute the line belongs to.
  string(SUBSTRING "${expected}" 0 ${start} before)
  set(minute "")
  if(x MATCHES "^minute ")
    set(minute "${x}")
  else()
    string(FIND "\n${before}" "\nminute " at REVERSE)
    if(at GREATER -1)
      _resume_line_at("${before}" ${at} minute)
    endif()
  endif()
  if(minute)
    string(REGEX REPLACE ":.*" "" minute "${minute}")
    set(minute " (in ${minute})")
  endif()
  set(${result} "the report differs${minute}:\n  expected: ${x}\n  actual:   ${y}" PARENT_SCOPE)
endfunction()

# Two changes a load makes by the game's own rules are no part of the comparison, yet a resumed game
# may go on otherwise from them (docs/resume-sweep.md): a point whose save met one is told apart,
# with its cause, and only the saves below say so.
# - A party call's candidates are saved without the empty places heroes left, so after a load the
#   next hero to answer goes last instead of into the first empty place, and the call's order (which
#   the random fill draws from) is another. `calls` is the dump the saving game wrote just before
#   the save (zqDumpPartyCalls: "<definition> <id>: <entry> ...", "-" an empty place); an empty
#   place before a candidate is such a call (one after the last candidate changes no order).
# - The camera control is made anew at a load and derives the tilt again: a command given after the
#   load that places at the eye (a crowd, a cast) places from another tilt once the loaded game's
#   first quantum has derived it. `saved` and `loaded` are the outputs of the saving and the
#   loading run, each with the line zqDumpCameraAngles wrote after what it played past the save
#   point ("... View angle == ..."), `commands` the console commands the loading run gave there.
# The causes go to `result` ("; " between them), "" when the save met neither.
set(RESUME_EYE_COMMANDS zqSpawnCrowd zqBeginCastSpell zqEndCastSpell)

# The commands of the list `commands` that place at the eye, in their order.
function(eye_commands commands result)
  set(placing "")
  foreach(command IN LISTS commands)
    string(REGEX MATCH "^[^ ]+" name "${command}")
    list(FIND RESUME_EYE_COMMANDS "${name}" eye)
    if(eye GREATER -1)
      list(APPEND placing "${command}")
    endif()
  endforeach()
  set(${result} "${placing}" PARENT_SCOPE)
endfunction()

function(listed_load_changes calls saved loaded commands result)
  set(causes "")
  if(EXISTS "${calls}")
    file(STRINGS "${calls}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^[^:]+: (.*)$")
        if(" ${CMAKE_MATCH_1} " MATCHES " - (.* )?0x[0-9a-f]+ ")
          list(APPEND causes "a party call had empty places before a candidate at the save (${line}), which the save leaves out")
        endif()
      endif()
    endforeach()
  endif()
  eye_commands("${commands}" placing)
  list(JOIN placing "\", \"" placing)
  if(placing AND EXISTS "${saved}" AND EXISTS "${loaded}")
    file(STRINGS "${saved}" before REGEX "View angle == " LIMIT_COUNT 1)
    file(STRINGS "${loaded}" after REGEX "View angle == " LIMIT_COUNT 1)
    string(REGEX REPLACE ".*View angle == " "" before "${before}")
    string(REGEX REPLACE ".*View angle == " "" after "${after}")
    if(NOT before STREQUAL after)
      list(APPEND causes "the camera's tilt was derived again at the load (${before} saved, ${after} loaded) and \"${placing}\" placed from the eye after it")
    endif()
  endif()
  list(JOIN causes "; " causes)
  set(${result} "${causes}" PARENT_SCOPE)
endfunction()

# A save that met a listed change counts apart only where the two games are shown to part first in
# that change; what spreads from it goes with it. For a party call's empty places the sweep plays
# both games again from the save point, each dumping its calls every few quanta
# (zqDumpPartyCalls, `probe`/straight/calls/<quanta after the load>.txt and resumed/calls/ likewise),
# then a third time to save just before their calls part (before/, the save's files with the dump
# made just before it as calls.txt) and where they have (at/).

# A dump's calls as a save holds them: for each building whose call lists a hero, "<definition>
# <id>: <hero> ..." with the empty places left out (a load lists the heroes one after another).
function(_resume_saved_calls dump result)
  set(calls "")
  if(EXISTS "${dump}")
    file(STRINGS "${dump}" lines)
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^:]+):(.*)$")
        set(building "${CMAKE_MATCH_1}")
        string(REGEX MATCHALL "0x[0-9a-f]+" heroes "${CMAKE_MATCH_2}")
        if(heroes)
          list(JOIN heroes " " heroes)
          list(APPEND calls "${building}: ${heroes}")
        endif()
      endif()
    endforeach()
  endif()
  set(${result} "${calls}" PARENT_SCOPE)
endfunction()

# The heroes the calls `calls` (_resume_saved_calls) list for `building`, or "no hero".
function(_resume_call_of calls building result)
  foreach(call IN LISTS calls)
    string(FIND "${call}" "${building}: " at)
    if(at EQUAL 0)
      string(LENGTH "${building}: " n)
      string(SUBSTRING "${call}" ${n} -1 heroes)
      set(${result} "${heroes}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} "no hero" PARENT_SCOPE)
endfunction()

# Where the calls of two dumps part as saves hold them: the first building whose heroes differ,
# with both games' lists; "" when they agree.
function(call_difference straight resumed result)
  _resume_saved_calls("${straight}" a)
  _resume_saved_calls("${resumed}" b)
  set(buildings "")
  foreach(call IN LISTS a b)
    string(REGEX REPLACE ": .*" "" building "${call}")
    list(APPEND buildings "${building}")
  endforeach()
  list(REMOVE_DUPLICATES buildings)
  foreach(building IN LISTS buildings)
    _resume_call_of("${a}" "${building}" x)
    _resume_call_of("${b}" "${building}" y)
    if(NOT x STREQUAL y)
      set(${result} "${building}'s call (straight: ${x}; resumed: ${y})" PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} "" PARENT_SCOPE)
endfunction()

# The first dump of `probe` (above) whose calls part, in quanta after the load, into `result`, and
# the dump before it into `previous` ("" for none); `result` is "" when they never part, and
# "missing <n>" when one game left no dump where the other did.
function(first_call_parting probe result previous)
  file(GLOB dumps RELATIVE ${probe}/straight/calls ${probe}/straight/calls/*.txt)
  list(SORT dumps COMPARE NATURAL)
  set(before "")
  foreach(dump IN LISTS dumps)
    string(REGEX REPLACE "\\.txt$" "" quanta "${dump}")
    if(NOT EXISTS ${probe}/resumed/calls/${dump})
      set(${result} "missing ${quanta}" PARENT_SCOPE)
      set(${previous} "${before}" PARENT_SCOPE)
      return()
    endif()
    call_difference(${probe}/straight/calls/${dump} ${probe}/resumed/calls/${dump} difference)
    if(difference)
      set(${result} "${quanta}" PARENT_SCOPE)
      set(${previous} "${before}" PARENT_SCOPE)
      return()
    endif()
    set(before "${quanta}")
  endforeach()
  set(${result} "" PARENT_SCOPE)
  set(${previous} "${before}" PARENT_SCOPE)
endfunction()

# Whether the two games of `probe` (above) part first in a party call: `shown` gets where they first
# part, `why` why that is not shown (one of the two is "").
function(call_parting probe shown why)
  set(${shown} "" PARENT_SCOPE)
  first_call_parting(${probe} step previous)
  if(step STREQUAL "")
    set(${why} "the two games' calls never part (dumped to ${previous} quanta after the load)" PARENT_SCOPE)
    return()
  elseif(step MATCHES "^missing ")
    string(REGEX REPLACE "^missing " "" step "${step}")
    set(${why} "the resumed game left no dump of its calls at ${step} quanta after the load" PARENT_SCOPE)
    return()
  endif()
  call_difference(${probe}/straight/calls/${step}.txt ${probe}/resumed/calls/${step}.txt call)
  foreach(side straight resumed)
    foreach(moment before at)
      if((moment STREQUAL "at" OR NOT previous STREQUAL "") AND NOT EXISTS ${probe}/${side}/${moment}/state.sav)
        set(${why} "the ${side} game left no save where the calls part (${moment})" PARENT_SCOPE)
        return()
      endif()
    endforeach()
  endforeach()
  # Until the calls part, the games agree in all a save holds (at the save point itself, as
  # save -> load -> save holds).
  if(NOT previous STREQUAL "")
    save_difference(${probe}/straight/before ${probe}/resumed/before difference)
    if(difference)
      set(${why} "the two games part before their calls do, by ${previous} quanta after the load: ${difference}" PARENT_SCOPE)
      return()
    endif()
  else()
    set(previous 0)
  endif()
  # Where they have parted, they differ in the call's heroes alone.
  set(RESUME_LEAVE_OUT_CALL_HEROES TRUE)
  save_difference(${probe}/straight/at ${probe}/resumed/at difference)
  if(difference)
    set(${why} "when their calls part (${call}, ${previous} to ${step} quanta after the load), the two games differ in more: ${difference}" PARENT_SCOPE)
    return()
  endif()
  set(${why} "" PARENT_SCOPE)
  set(${shown} "shown where the two games first part: in ${call}, ${previous} to ${step} quanta after the load, all else they save alike" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE AND DEFINED OUT)
  if(DEFINED PARTING AND PARTING_STEP)
    first_call_parting(${PARTING} step previous)
    file(WRITE ${OUT} "${step}\n${previous}\n")
    return()
  elseif(DEFINED PARTING)
    call_parting(${PARTING} shown why)
    if(shown)
      file(WRITE ${OUT} "shown\n${shown}")
    else()
      file(WRITE ${OUT} "not shown\n${why}")
    endif()
    return()
  elseif(DEFINED EYE_OF)
    eye_commands("${EYE_OF}" commands)
    list(JOIN commands "\n" commands)
    file(WRITE ${OUT} "${commands}")
    return()
  endif()
  if(DEFINED CALLS)
    listed_load_changes("${CALLS}" "${EYE_SAVED}" "${EYE_LOADED}" "${AFTER}" difference)
  elseif(DEFINED ANCHOR)
    file(READ ${OUTPUT} text)
    if(DEFINED END)
      report_from("${text}" "${ANCHOR}" difference "${END}")
    else()
      report_from("${text}" "${ANCHOR}" difference)
    endif()
  elseif(PROFILES)
    profile_difference(${EXPECTED} ${ACTUAL} difference)
  elseif(REPORTS)
    file(READ ${EXPECTED} a)
    file(READ ${ACTUAL} b)
    report_difference("${a}" "${b}" difference)
  else()
    save_difference(${EXPECTED} ${ACTUAL} difference)
  endif()
  file(WRITE ${OUT} "${difference}")
endif()
