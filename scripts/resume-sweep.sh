#!/usr/bin/env bash
# The resume sweep: every level of the sample that plays, from its seeds, saved at its points; each
# save loaded in a fresh process and played to the same end as the straight game (the level's
# result where one comes), and loaded and saved again at once. docs/resume-sweep.md says
# what it checks, what it leaves out and why, and how long it takes.
#
#   bash scripts/resume-sweep.sh [-j N] [--tarvane PROGRAM] [--data DIR] [--work DIR] [--only REGEX]
#                                [--draw SEED [--points N]] [--chain]
#
# -j N        runs N games at once (default: half the cores, at least 1)
# --tarvane   the host to play with (default build/release/host/tarvane)
# --data      the resource tree (default data/sample)
# --work      where the runs keep their profiles and outputs (default build/resume-sweep; the
#             folders of the cases swept are emptied first)
# --only      sweeps only the cases whose name matches the extended regular expression
# --draw      saves at N points (--points, default 4) drawn at any quantum of each case's game, from
#             SEED, the case's name and its seed, instead of the case's own points: the same SEED
#             and N draw the same points again, with --only too
# --chain     also plays, for each case and seed, its first save loaded in a fresh process on to
#             the next save point, saved there, that save loaded in another fresh process, and so
#             on through every save point, then to the end
#
# It prints a table (level, seed, save point, resume = straight?, save -> load -> save identical?,
# the end, the first difference), its counts and its time, and exits with 1 on any difference
# (2 for a bad command line). A difference names the file, the entity and its block, and the line
# (tests/host/ResumeCompare.cmake, which the resume scenarios share).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
script="$root/scripts/$(basename "$0")"
compare="$root/tests/host/ResumeCompare.cmake"

# The cases, one a line, fields parted by "|":
#   name | how the level is reached (host arguments, after a profile exists) | how a fresh process
#   reaches it to load a save ("" for the same) | console commands run after its first quant ("; "
#   between them) | commands run just before the first save point (what the save does not hold
#   switched off, an order given) | seeds | the save points "M+Q" (M whole game minutes of the
#   level, then Q quanta), in order | the end: the game minute the runs play to (the level's first
#   minute is 1), the minute of its result where one comes | optionally, the point "M+Q" that drawn
#   save points stay below (by default the end), where the result comes early in the end's minute,
#   or "M+Q..M+Q", the first point they may take and the one they stay below, where the commands
#   before the save hold only from a moment of the game on (a hero dead, to be bought back) |
#   optionally, what is played right after the save point (host arguments: quanta, console
#   commands): by the straight game after its save, by the resumed game after its load (each
#   point's straight game plays it at its own point, so a case with it plays no chain, and its
#   straight games of one seed are not held to end alike)
# A level's minutes count from the minute it starts in (a campaign's second level goes on from the
# clock of the first).
cases() {
  cat <<'EOF'
town|--level single_missions/town||||1 2|1+1000 2+2500 4+700 5+1500|7
town_bot|--level single_missions/town||zqKingdomAI 1|zqKingdomAI 0|1 3|2+1800 3+100 4+2200 5+1000|16
town_match|--level single_missions/town||zqKingdomAI 1|zqKingdomAI 0|2 3 10|8+0 11+0 14+0 15+0|16
town_match_lost|--level single_missions/town||zqKingdomAI 1|zqKingdomAI 0|6|8+0 8+1200 8+2500 9+0|10
town_camera|--level single_missions/town||zqMoveCamera 32 16 0||13|0+300 1+100 2+2000 3+500|4
town_camera_crowd|--level single_missions/town||zqMoveCamera 32 16 0||13|0+300 1+100 2+2000 3+500|4||--quanta 1 --exec "zqSpawnCrowd bramblehog wild 12"
hero_life|--level single_missions/town:hero_life||||3 4|0+900 1+1700 2+2600 3+2000|5
hero_risen|--level single_missions/town:hero_life|||zqResurrectHero hero_rogue|3|3+0 3+2 3+1500 4+900|5|3+0..5+0
economy|--level single_missions/town:economy||||1 2|0+150 0+1900 1+2000 2+3300|4
world|--level single_missions/town:world||||1 2|0+30 0+150 0+1200 1+800|3
tower|--level single_missions/town:tower||||1 2|0+10 0+50 0+95 0+600|2
upgrade|--level single_missions/town:upgrade||||1 2|0+10 0+31 0+200 1+100|2
patch|--level single_missions/town:patch||||1 2|0+20 0+150 0+700 1+300|2
lair|--level single_missions/town:lair||||1 2|0+40 0+400 1+1000 2+2000|3
pocket|--level single_missions/town:pocket||||1 2|0+10 0+300 1+100 2+500|3
terms|--level single_missions/town:terms||||1 2|0+3 0+40 0+900 1+200|2
trade|--level single_missions/town:trade||||1 2|0+100 0+1500 1+900 2+100|3
build|--level single_missions/town:build||||1 2|0+100 0+1500 1+900 2+100|3
select|--level single_missions/town:select||||1 2|0+100 0+1500 1+900 2+100|3
sample|--level single_missions/sample||||1 2|0+50 0+700 1+1200 2+300|3
party|--level single_missions/sample:party||||1 2|0+50 0+700 1+1200 2+300|3
meadow|--level single_missions/sample:meadow||||1 2|0+37 0+400 1+1100 2+900|3
conditions|--level single_missions/sample:conditions||||1 2|0+5 0+120 0+1300 1+2000|3
presentation|--level single_missions/sample:presentation||||1 2|0+5 0+90 0+800 1+1500|3
scripted|--exec "zqLongDay 1" --level single_missions/sample:scripted||||1 2|0+20 0+70 0+110 0+125|2|0+126
spawn|--level single_missions/sample:spawn||||1 2|0+3 0+60 0+900 1+400|2
spawn_peers|--level single_missions/sample:spawn_peers||||1 2|0+3 0+60 0+900 1+400|2
world_script|--level single_missions/sample:world_script||||1 2|0+3 0+60 0+900 1+400|2
cutscene|--level single_missions/sample:cutscene||||1 2|0+20 0+300 0+1500 1+400|2
graveyard|--level single_missions/sample:graveyard||||1 2|0+20 0+300 1+100 1+2000|2
locked|--level single_missions/sample:locked||||1 2|0+20 0+300 1+100 1+2000|2
puppet|--level single_missions/sample:puppet||||1 2|0+5 0+60 0+500 1+200|2
combat|--level single_missions/combat||||1 2|0+5 0+30 0+300 1+100|2
duel|--level single_missions/combat:duel||||1 2|0+5 0+40 0+300 1+100|2
magic|--level single_missions/combat:magic||||1 2|0+5 0+40 0+300 1+100|2
orders|--level single_missions/combat:orders||||1 2|0+5 0+40 0+300 1+100|2
flags|--level single_missions/flags||||1 2|0+3 0+100 0+1600 1+900|3
fog|--level single_missions/fog||||1 2|0+10 0+300 1+200 1+2500|3
field|--level single_missions/field||||1 2|0+10 0+300 1+200 1+2500|3
walk|--level single_missions/walk||||1 2|0+10 0+300 1+200 1+2500|3
walk_hero|--level single_missions/walk:hero||||1 2|0+30 0+150 0+400 1+100|2
four_kings|--level multiplayer_missions/four_kings||zqKingdomAI 1|zqKingdomAI 0|1 2|1+500 1+1700 2+100 3+2900|4
landing|--campaign m01_landing||||1 2|0+40 0+150 0+300 0+440|1|0+480
river|--campaign m01_landing --quanta 300 --minutes 4 --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing"|--campaign m02_river|||12 6|0+200 0+1000 0+2000 0+3000|5
river_on_landing|--campaign m01_landing --quanta 300 --minutes 4 --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing"|--campaign m01_landing|||12 6|0+200 0+1000 0+2000 0+3000|5
landing_again_on_river|--campaign m01_landing --quanta 300 --minutes 4 --campaign m01_landing|--campaign m02_river|||1 2|0+40 0+150 0+300 0+440|1|0+480
EOF
}

usage() {
  echo "usage: $0 [-j N] [--tarvane PROGRAM] [--data DIR] [--work DIR] [--only REGEX]" >&2
  exit 2
}

# --- One save point of one case: the straight game, the resumed one, the save loaded and saved again.

# The folder of the save named $2 in the profile folder $1 (empty when there is none).
save_of() {
  local info
  for info in "$1"/profiles/*/saves/*/*/info.sav; do
    [ -f "$info" ] && grep -qF "{name \"$2\"}" "$info" && { dirname "$info"; return; }
  done
}

# Runs the host in the profile folder $1, its output to $2.out and $2.err, its exit code to $2.rc.
play() {
  local profile=$1 base=$2
  shift 2
  TARVANE_PROFILE_DIR=$profile timeout 1800 "$tarvane" --data "$data" "$@" >"$base.out" 2>"$base.err"
  echo $? >"$base.rc"
}

# The save point "M+Q" $1 as the game's clock stands there. The level plays its first quantum before
# any point, so the quanta of minute 0 count after it: "0+3749" closes the first minute, the moment
# "1+0" names, and game minutes (--minutes) played from there begin with the second.
on_clock() {
  local m=${1%+*} q=${1#*+}
  if ((m == 0 && q + 1 >= 3750)); then
    m=$(((q + 1) / 3750))
    q=$(((q + 1) % 3750))
  fi
  echo "$m+$q"
}

# The game minutes (--minutes) that play from the save point $1 on to the end of the minute $2.
minutes_to() {
  local at
  at=$(on_clock "$1")
  echo $(($2 - ${at%+*}))
}

# The arguments that play from the save point "M+Q" $1 on to $2 (or from the start when $1 is empty):
# whole minutes first, then quanta.
advance() {
  local from to
  from=$(on_clock "${1:-0+0}")
  to=$(on_clock "$2")
  local fm=${from%+*} fq=${from#*+} tm=${to%+*} tq=${to#*+}
  if ((tm > fm)); then
    echo "--minutes $((tm - fm))$( ((tq > 0)) && echo " --quanta $tq")"
  elif ((tq > fq)); then
    echo "--quanta $((tq - fq))"
  fi
}

# Whether the file $2 refuses the save named $1 because the level's result came: the mission is
# over, or (a campaign's level, which a win leaves for the campaign's map) no game is played.
refused_after_result() {
  local causes='the mission is over'
  [[ " ${start_args[*]} " == *" --campaign "* ]] && causes+='|no game is being played'
  grep -qxE "Cannot save game $1: ($causes)" "$2"
}

# How a run that asked for the end save ended: "saved", "refused" (the mission ended first, and the
# save was refused as it must be) or what went wrong.
ending() {
  local base=$1 profile=$2 anchor=$3 rc
  rc=$(cat "$base.rc")
  # Only a result after the save point ends this game (a campaign's run passes the level before).
  if awk -v anchor="$anchor" 'index($0, anchor) == 1 { on = 1 } on && /^result: / { found = 1 } END { exit !found }' "$base.out"; then
    if [ "$rc" = 1 ] && refused_after_result end "$base.err" && [ -z "$(save_of "$profile" end)" ]; then
      echo refused
    else
      echo "the save after the result was not refused (exit $rc)"
    fi
  elif [ "$rc" = 0 ] && grep -qx 'Saved game end' "$base.out"; then
    echo saved
  else
    echo "exit $rc: $(grep -v '^$' "$base.err" | tail -n 1)"
  fi
}

# Writes the difference of two save folders (or, with REPORTS, report files) to $3; true when none.
differ() {
  local expected=$1 actual=$2 out=$3 reports=${4:-OFF}
  if [ "$reports" = OFF ]; then
    local same=1 file
    for file in mission.sav state.sav map.sav kingdoms.fogmap.tga; do
      [ -e "$expected/$file" ] || [ -e "$actual/$file" ] || continue
      cmp -s "$expected/$file" "$actual/$file" || same=0
    done
    if ((same)); then : >"$out"; return 0; fi
  elif cmp -s "$expected" "$actual"; then
    : >"$out"
    return 0
  fi
  cmake -DEXPECTED="$expected" -DACTUAL="$actual" -DOUT="$out" -DREPORTS="$reports" -P "$compare" >/dev/null 2>&1 ||
    echo "the comparison itself failed" >"$out"
  [ ! -s "$out" ]
}

# The straight game's report $1 cut to what a link that stopped at its next point owes, given the
# link's own report $2: the straight game goes on printing the events of the quanta after that point
# until its next minute line, and a link that saves there never plays them. So the report's lines
# past the link's own count are left out when none of them is a minute, result or table line (a
# link that stopped short of a minute still differs); the saves at the point are compared byte for
# byte all the same.
owed_by_link() {
  local expected=$1 actual=$2 lines
  lines=$(wc -l <"$actual")
  if ! tail -n +"$((lines + 1))" "$expected" | grep -q '^[^ ]'; then
    head -n "$lines" "$expected" >"$expected.owed" && mv "$expected.owed" "$expected"
  fi
}

# What the host reported in the output $1 after its line that begins with $2, into the file $3; up
# to a line that begins with one of $4 (parted by ";"), when given.
report_after() {
  cmake -DOUTPUT="$1" -DANCHOR="$2" -DOUT="$3" ${4:+"-DEND=$4"} -P "$compare" >/dev/null 2>&1 ||
    echo "(no report: the comparison failed)" >"$3"
}

# The fields of the case $1, into the caller's variables: the arrays start_args, resume_args,
# setup_args, unsaved_args and then_args (host arguments), and seeds, points, end, bound (where
# drawn points may fall: the case's own, else below the end) and then (the console commands among
# then_args, ";" between them).
read_case() {
  local line start resume setup unsaved command commands
  line=$(cases | grep "^$1|")
  IFS='|' read -r _ start resume setup unsaved seeds points end bound then <<<"$line"
  [ -n "$resume" ] || resume=$start
  eval "start_args=($start)"
  eval "resume_args=($resume)"
  setup_args=()
  unsaved_args=()
  IFS=';' read -ra commands <<<"$setup"
  for command in "${commands[@]}"; do [ -n "${command// /}" ] && setup_args+=(--exec "${command# }"); done
  IFS=';' read -ra commands <<<"$unsaved"
  for command in "${commands[@]}"; do [ -n "${command// /}" ] && unsaved_args+=(--exec "${command# }"); done
  eval "then_args=($then)"
  then=""
  local k
  for ((k = 0; k + 1 < ${#then_args[@]}; k++)); do
    [ "${then_args[$k]}" = --exec ] && then+="${then:+;}${then_args[$((k + 1))]}"
  done
  bound=${bound:-$end+0}
}

# The quanta of the game at "M+Q".
quanta_of() { echo $(( ${1%+*} * 3750 + ${1#*+} )); }

# The host arguments that play the case (read_case) from seed $1 to the save point $3, the first
# save point $2 switching off what saves do not hold, into the caller's array run_args.
path_to() {
  local -a to_first to_point
  read -ra to_first <<<"$(advance "" "$2")"
  read -ra to_point <<<"$(advance "$2" "$3")"
  run_args=(--seed "$1" --exec "zqAddProfile Tester 0" "${start_args[@]}" --quanta 1 "${setup_args[@]}"
    "${to_first[@]}" "${unsaved_args[@]}" "${to_point[@]}")
}

# A campaign's profile records a level won after the save point, and a won level is no longer
# reached as the save's level: the runs that load a save start from the profile of a run that
# stopped at the save point ($1/prefix) instead of the straight run's ($1/straight).
loads_from() {
  if [[ " ${start_args[*]} " == *" --campaign "* ]]; then echo "$1/prefix"; else echo "$1/straight"; fi
}

# The buildings that waited for their place at a save: the building spawn place finder holds each
# request with a probe, an unseen entity of the building's type that no save holds. The host counts
# the scene's entities by type (zqDumpEntitiesStatistics, into dumps/ of the profile) in the profile
# folder $1 just before the save (dumps/$2.txt) and in the folder $3 just after the load
# (dumps/$4.txt): a building type (its definition holds the building extender) that the save point
# counts more of is one. The other entities no save holds are the local effects of this peer
# (selection marks, blood splashes), of no building type.
waiting_buildings() {
  local saved loaded type
  saved=$(find "$1" -path '*/dumps/*' -name "$2.txt" | head -n 1)
  loaded=$(find "$3" -path '*/dumps/*' -name "$4.txt" | head -n 1)
  [ -n "$saved" ] && [ -n "$loaded" ] || return 0
  awk -F ' == ' 'NR == FNR { loaded[$1] = $2; next } $2 > loaded[$1] + 0 { print $1 }' "$loaded" "$saved" |
    while read -r type; do
      find "$data" -name "$type.def" -exec grep -q '{"building"' {} \; -print | grep -q . && echo "$type"
    done | paste -sd ' '
}

# The changes a load makes by the game's own rules (docs/resume-sweep.md lists them) that the save
# named $2 met, made in the profile folder $1: a party call with an empty place before a candidate
# (the dump zqDumpPartyCalls wrote there just before the save, dumps/calls-$2.txt), and, where the
# console commands $5 (";" between them) given after the load place at the eye, a tilt the loading
# game's camera control derived otherwise than the saving game had it (the camera lines in the
# outputs $3 and $4, written when each had played what comes after the save point). Their causes on
# one line; nothing for none.
load_changes() {
  local calls="" out
  [ -n "$1" ] && calls=$(find "$1" -path '*/dumps/*' -name "calls-$2.txt" | head -n 1)
  out=$(mktemp)
  cmake -DCALLS="${calls:-none}" -DEYE_SAVED="$3" -DEYE_LOADED="$4" "-DAFTER=$5" -DOUT="$out" -P "$compare" >/dev/null 2>&1 ||
    echo "(the causes could not be read)" >"$out"
  cat "$out"
  rm -f "$out"
}

# --- A listed change counts apart only where the difference is shown to start at it: the two games
# part first in that change, or the point played without the command at the eye resumes as the
# straight game (docs/resume-sweep.md). What spreads from a change so shown goes with it.

# The quanta between the dumps of the calls when two games are played again to find where they part.
probe_every=50

# Appends to the array named $2 the arguments that play on to $1 quanta after the load in steps of
# probe_every, each step's end (and the load) dumping the calls ("part-<quanta>").
probe_steps() {
  local -n into=$2
  local done=0 step
  into+=(--exec "zqDumpPartyCalls part-0")
  while ((done < $1)); do
    step=$(($1 - done < probe_every ? $1 - done : probe_every))
    done=$((done + step))
    into+=(--quanta "$step" --exec "zqDumpPartyCalls part-$done")
  done
}

# Plays the straight game (the host arguments in the array named $2, up to its save and what it
# plays after it) and the resumed one (the array named $4, in a copy of the profile folder $3) again
# into the folder $1, on for $5 quanta, dumping their calls every probe_every quanta; then once
# more each to save where the calls first part and just before (tests/host/ResumeCompare.cmake,
# call_parting). Prints "shown" or "not shown", then a line that says where they first parted or
# why that is not shown.
call_probe() {
  local probe=$1 from=$3 span=$5 side folder dump out
  local -n probe_straight=$2 probe_resumed=$4
  rm -rf "$probe"
  local -a steps=()
  probe_steps "$span" steps
  for side in straight resumed; do
    folder=$probe/$side/play
    mkdir -p "$folder" "$probe/$side/calls"
    if [ "$side" = straight ]; then
      play "$folder" "$folder/run" "${probe_straight[@]}" "${steps[@]}"
    else
      cp -a "$from/." "$folder/"
      play "$folder" "$folder/run" "${probe_resumed[@]}" "${steps[@]}"
    fi
    find "$folder" -path '*/dumps/*' -name 'part-*.txt' | while read -r dump; do cp "$dump" "$probe/$side/calls/${dump##*/part-}"; done
  done
  out=$probe/parting
  cmake -DPARTING="$probe" -DPARTING_STEP=ON -DOUT="$out" -P "$compare" >/dev/null 2>&1 || : >"$out"
  local step previous
  { read -r step; read -r previous; } <"$out"
  if [[ "$step" =~ ^[0-9]+$ ]]; then
    # Again, to save just before the calls part and where they have.
    local -a to_parting=()
    if [ -n "$previous" ]; then
      probe_steps "$previous" to_parting
      to_parting+=(--exec "zqDumpPartyCalls before" --exec "zqSaveGame before" --quanta "$((step - previous))")
    fi
    to_parting+=(--exec "zqDumpPartyCalls at" --exec "zqSaveGame at")
    local moment saved
    for side in straight resumed; do
      folder=$probe/$side/again
      mkdir -p "$folder"
      if [ "$side" = straight ]; then
        play "$folder" "$folder/run" "${probe_straight[@]}" "${to_parting[@]}"
      else
        cp -a "$from/." "$folder/"
        play "$folder" "$folder/run" "${probe_resumed[@]}" "${to_parting[@]}"
      fi
      for moment in before at; do
        [ "$moment" = before ] && [ -z "$previous" ] && continue
        saved=$(save_of "$folder" "$moment")
        if [ -z "$saved" ]; then
          printf 'not shown\nthe %s game made no save where the calls part: %s\n' "$side" "$(grep -v '^$' "$folder/run.err" | tail -n 1)"
          return
        fi
        mkdir -p "$probe/$side/$moment"
        cp "$saved"/* "$probe/$side/$moment/"
        dump=$(find "$folder" -path '*/dumps/*' -name "$moment.txt" | head -n 1)
        [ -n "$dump" ] && cp "$dump" "$probe/$side/$moment/calls.txt"
      done
    done
  fi
  cmake -DPARTING="$probe" -DOUT="$out" -P "$compare" >/dev/null 2>&1 || printf 'not shown\nthe comparison itself failed\n' >"$out"
  cat "$out"
}

# The change $1, a party call's empty places, with where the two games first part (call_probe, with
# the rest of the arguments) into the caller's variable shown, or why that is not shown added to its
# variable unshown.
call_shown() {
  local cause=$1 verdict
  shift
  verdict=$(call_probe "$@")
  if [ "$(head -n 1 <<<"$verdict")" = shown ]; then
    shown="$cause, $(tail -n +2 <<<"$verdict")"
  else
    unshown="${unshown:+$unshown; }$cause, but $(tail -n +2 <<<"$verdict")"
  fi
}

# The point's game of one_point (its variables) played again without the commands it gives after
# the save point that place at the eye, straight and resumed, into the folder $1: true when it
# resumes as the straight game; why not into $1/why.
resumes_without_eye() {
  local probe=$1 out k
  rm -rf "$probe"
  mkdir -p "$probe/straight" "$probe/fresh"
  out=$probe/eye
  cmake "-DEYE_OF=$then" -DOUT="$out" -P "$compare" >/dev/null 2>&1 || : >"$out"
  local -a without=()
  for ((k = 0; k < ${#then_args[@]}; k++)); do
    if [ "${then_args[$k]}" = --exec ] && ((k + 1 < ${#then_args[@]})) && grep -qxF -- "${then_args[$((k + 1))]}" "$out"; then
      k=$((k + 1))
      continue
    fi
    without+=("${then_args[$k]}")
  done
  play "$probe/straight" "$probe/straight/run" "${run_args[@]}" --exec "zqDumpEntitiesStatistics p$index" \
    --exec "zqDumpPartyCalls calls-p$index" --exec "zqSaveGame p$index" "${without[@]}" --exec zqDumpCameraAngles \
    --minutes "$minutes" --exec "zqSaveGame end"
  cp -a "$from/." "$probe/fresh/"
  play "$probe/fresh" "$probe/fresh/run" --seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame p$index" \
    "${without[@]}" --exec zqDumpCameraAngles --minutes "$minutes" --exec "zqSaveGame end"
  local ended
  ended=$(ending "$probe/straight/run" "$probe/straight" "Saved game p$index")
  resumed_otherwise "$probe/straight" "Saved game p$index" "$ended" "$probe/straight" "$probe/fresh" >"$probe/why"
  [ ! -s "$probe/why" ]
}

# One line of the table, its fields parted by tabs; a difference on one line.
row() {
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$1" "$2" "$3" "$4" "$5" "$6" "$(tr '\n' ' ' <<<"$7" | sed 's/  */ /g')"
}

one_point() {
  local name=$1 seed=$2 index=$3
  local -a start_args resume_args setup_args unsaved_args then_args run_args point_list
  local seeds points end bound then
  read_case "$name"
  IFS=',' read -ra point_list <<<"$4"
  local first=${point_list[0]} point=${point_list[$((index - 1))]}
  local minutes
  minutes=$(minutes_to "$point" "$end")
  local dir=$work/$name/$seed/$index
  rm -rf "$dir"
  mkdir -p "$dir/straight" "$dir/fresh" "$dir/again"

  # Straight: to the first save point, what the save does not hold switched off, on to this point,
  # saved, and played to the end.
  path_to "$seed" "$first" "$point"
  play "$dir/straight" "$dir/straight/run" "${run_args[@]}" --exec "zqDumpEntitiesStatistics p$index" \
    --exec "zqDumpPartyCalls calls-p$index" --exec "zqSaveGame p$index" "${then_args[@]}" --exec zqDumpCameraAngles \
    --minutes "$minutes" --exec "zqSaveGame end"
  local from
  from=$(loads_from "$dir")
  if [ "$from" != "$dir/straight" ]; then
    mkdir -p "$from"
    play "$from" "$from/run" "${run_args[@]}" --exec "zqDumpEntitiesStatistics p$index" \
      --exec "zqDumpPartyCalls calls-p$index" --exec "zqSaveGame p$index"
  fi
  local straight_end saved
  straight_end=$(ending "$dir/straight/run" "$dir/straight" "Saved game p$index")
  saved=$(save_of "$from" "p$index")
  local resumed="-" again="-" endnote="$straight_end" difference=""
  if [ -z "$saved" ] && refused_after_result "p$index" "$from/run.err"; then
    # A drawn point may fall after the level's result, when no game is saved any more.
    resumed=over
    again=over
    endnote="the mission was over before the save point"
  elif [ -z "$saved" ]; then
    endnote="no save at the point: $(grep -v '^$' "$from/run.err" | tail -n 1)"
    resumed=error
    again=error
  else
    # The save loaded in a fresh process and saved again at once.
    cp -a "$from/." "$dir/again/"
    play "$dir/again" "$dir/again/run" --seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame p$index" \
      --exec "zqDumpEntitiesStatistics loaded" --exec "zqSaveGame again"
    local copy
    copy=$(save_of "$dir/again" again)
    if [ -z "$copy" ]; then
      again=error
      difference="save->load->save: $(grep -v '^$' "$dir/again/run.err" | tail -n 1)"
    elif differ "$saved" "$copy" "$dir/again/difference"; then
      again=yes
    else
      again=no
      difference="save->load->save: $(cat "$dir/again/difference")"
    fi
    # The save resumed in a fresh process and played to the same end.
    cp -a "$from/." "$dir/fresh/"
    play "$dir/fresh" "$dir/fresh/run" --seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame p$index" \
      "${then_args[@]}" --exec zqDumpCameraAngles --minutes "$minutes" --exec "zqSaveGame end"
    local why
    why=$(resumed_otherwise "$dir/straight" "Saved game p$index" "$straight_end" "$dir/straight" "$dir/fresh")
    if [ -z "$why" ]; then
      resumed=yes
    else
      local waiting
      waiting=$(waiting_buildings "$from" "p$index" "$dir/again" loaded)
      if [ -n "$waiting" ]; then
        # A request of the place finder is no part of a save: the loaded game never places it.
        resumed=lost
        why="a building waited for its place at the save ($waiting), and a load loses it; then $why"
      else
        # A change the load makes by the game's own rules, which the comparison leaves out, and
        # which this save met: the resumed game goes on otherwise from it only where that is shown.
        local eye call shown="" unshown=""
        eye=$(load_changes "" "p$index" "$dir/straight/run.out" "$dir/fresh/run.out" "$then")
        call=$(load_changes "$from" "p$index" "" "" "")
        if [ -n "$eye" ]; then
          if resumes_without_eye "$dir/without"; then
            shown="$eye, shown by the same point played without it, which resumes as the straight game"
          else
            unshown="$eye, but the same point played without it resumes otherwise too: $(cat "$dir/without/why")"
          fi
        fi
        if [ -z "$shown" ] && [ -n "$call" ]; then
          # shellcheck disable=SC2034 # the routes go to call_probe by name
          local -a straight_route=("${run_args[@]}" --exec "zqDumpEntitiesStatistics p$index" --exec "zqDumpPartyCalls calls-p$index"
            --exec "zqSaveGame p$index" "${then_args[@]}")
          # shellcheck disable=SC2034
          local -a resumed_route=(--seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame p$index" "${then_args[@]}")
          call_shown "$call" "$dir/parting" straight_route "$from" resumed_route "$((end * 3750 - $(quanta_of "$(on_clock "$point")")))"
        fi
        if [ -n "$shown" ]; then
          resumed=listed
          why="a load changes it by the game's own rules: $shown; then $why"
        else
          resumed=no
          [ -n "$unshown" ] && why="$why; not from a change a load makes by the game's own rules: $unshown"
        fi
      fi
      difference="resumed: $why${difference:+; $difference}"
    fi
  fi
  row "$name" "$seed" "p$index $point" "$resumed" "$again" "$endnote" "$difference" >"$dir/row"
}

# --- A campaign's profile: the run that loaded a save of a campaign case leaves the straight game's
# profile, its levels' results, crowns and stored lords (a campaign entry's id and the last saves'
# names aside: a new run of the campaign gives its entry a fresh id).

# Writes where the profiles the runs of the profile folders $1 and $2 left first part to $3; true
# when they agree, and always for a case that plays no campaign.
profiles_agree() {
  : >"$3"
  [[ " ${start_args[*]} " == *" --campaign "* ]] || return 0
  cmake -DEXPECTED="$1" -DACTUAL="$2" -DOUT="$3" -DPROFILES=ON -P "$compare" >/dev/null 2>&1 ||
    echo "the comparison itself failed" >"$3"
  [ ! -s "$3" ]
}

# ---

# Why the run in the folder $5, which loaded a save and played to the end, is not the straight game
# of the folder $1 from its line $2 on (its end $3, its end save in the folder $4, and for a
# campaign case the profile it leaves); nothing when it is. The resumed run's output is $5/run.*, its report from its load on.
resumed_otherwise() {
  local straight=$1 anchor=$2 straight_end=$3 expected=$4 fresh=$5 fresh_end
  fresh_end=$(ending "$fresh/run" "$fresh" "quanta: 1 ")
  report_after "$straight/run.out" "$anchor" "$straight/report-${anchor##* }"
  report_after "$fresh/run.out" "quanta: 1 " "$fresh/report"
  if [ "$straight_end" != saved ] && [ "$straight_end" != refused ]; then
    echo "the straight run: $straight_end"
  elif [ "$fresh_end" != "$straight_end" ]; then
    echo "the end: straight $straight_end, resumed $fresh_end"
  elif ! differ "$straight/report-${anchor##* }" "$fresh/report" "$fresh/report-difference" ON; then
    cat "$fresh/report-difference"
  elif [ "$straight_end" = saved ] && ! differ "$(save_of "$expected" end)" "$(save_of "$fresh" end)" "$fresh/difference"; then
    echo "the end save: $(cat "$fresh/difference")"
  elif ! profiles_agree "$straight" "$fresh" "$fresh/profile-difference"; then
    echo "its profile: $(cat "$fresh/profile-difference")"
  fi
}

# The game's clock (ms) where the save in the folder $1 was made: the {clock} at the top of its
# state.sav (empty without one).
clock_of() { sed -n '1s/^{clock \([0-9]*\)}$/\1/p' "$1/state.sav" 2>/dev/null; }

# A link plays from one point to the next by the game's clock, as the straight game reached both
# from its first point: whole game minutes, then quanta of 16 ms. A campaign's second level goes
# on with the clock of the first, so its minutes end elsewhere than its points' own count ("M+Q"
# from the level's start) says. Into the caller's array to_next the arguments that play from the
# clock $1 to the clock $2, and into its variable upto the minute line the straight game prints
# next after $2; without both clocks, by the points' count from $3 to $4.
link_route() {
  local from=$1 to=$2
  if [ -z "$from" ] || [ -z "$to" ]; then
    read -ra to_next <<<"$(advance "$3" "$4")"
    local at
    at=$(on_clock "$4")
    upto="minute $(( ${at%+*} + 1 )) ("
    return
  fi
  if ((to / 60000 > from / 60000)); then
    read -ra to_next <<<"--minutes $((to / 60000 - from / 60000))$( ((to % 60000 > 0)) && echo " --quanta $((to % 60000 / 16))")"
  elif ((to > from)); then
    read -ra to_next <<<"--quanta $(((to - from) / 16))"
  else
    to_next=()
  fi
  upto="minute $((to / 60000 + 1)) ("
}

# The chain of one case and seed: the save at the first point loaded in a fresh process, played to
# the next point and saved there ("cK" at the point pK), that save loaded in another fresh process,
# and so on; the last link plays to the end. Each link's save is the straight game's at its point,
# byte for byte, each link reports the minutes the straight game reports from its point to the
# next, and the last link ends as the straight game.
one_chain() {
  local name=$1 seed=$2
  local -a start_args resume_args setup_args unsaved_args then_args point_list
  local seeds points end bound then
  read_case "$name"
  IFS=',' read -ra point_list <<<"$3"
  local dir=$work/$name/$seed/chain
  rm -rf "$dir"
  # The points where the straight game saved (a drawn point may lie after the result).
  local -a at=()
  local k
  for ((k = 1; k <= ${#point_list[@]}; k++)); do
    [ -n "$(save_of "$(loads_from "$work/$name/$seed/$k")" "p$k")" ] && at+=("$k")
  done
  if ((${#at[@]} == 0)); then
    # Drawn points may all fall after the result: no chain to play, and no fault.
    local ends
    ends=$(cut -f4 "$work/$name/$seed"/*/row 2>/dev/null)
    if [ -n "$ends" ] && ! grep -qvx over <<<"$ends"; then
      row "$name" "$seed" chain over - "the mission was over before every save point" - >"$work/$name/$seed/chain.row"
    else
      row "$name" "$seed" chain error - - "no straight save to start from" >"$work/$name/$seed/chain.row"
    fi
    return
  fi
  local label="chain p${at[0]}..p${at[-1]}" resumed=no endnote="-" difference=""
  local previous profile link=0 loaded="p${at[0]}"
  previous=$(loads_from "$work/$name/$seed/${at[0]}")
  for ((k = 1; k <= ${#at[@]}; k++)); do
    link=$k
    profile=$dir/link$link
    mkdir -p "$profile"
    cp -a "$previous/." "$profile/"
    local here=${at[$((k - 1))]}
    local point=${point_list[$((here - 1))]} straight=$work/$name/$seed/$here/straight
    if ((k < ${#at[@]})); then
      local next=${at[$k]}
      local -a to_next
      local upto
      link_route "$(clock_of "$(save_of "$(loads_from "$work/$name/$seed/$here")" "p$here")")" \
        "$(clock_of "$(save_of "$(loads_from "$work/$name/$seed/$next")" "p$next")")" "$point" "${point_list[$((next - 1))]}"
      play "$profile" "$profile/run" --seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame $loaded" \
        "${to_next[@]}" --exec "zqDumpPartyCalls calls-c$next" --exec "zqSaveGame c$next"
      local copy expected
      copy=$(save_of "$profile" "c$next")
      expected=$(save_of "$(loads_from "$work/$name/$seed/$next")" "p$next")
      if [ -z "$copy" ]; then
        difference="link $link (p$here to p$next): no save: $(grep -v '^$' "$profile/run.err" | tail -n 1)"
        break
      fi
      # The minutes the straight game reports from this point to the next one's minute (its
      # result comes after the next point, where it saved).
      report_after "$straight/run.out" "Saved game p$here" "$profile/expected-report" "$upto;result: "
      # (--minutes closes with the kingdoms' tables, which the straight game shows only at its end.)
      report_after "$profile/run.out" "quanta: 1 " "$profile/report" "kingdom ;Saved game c$next"
      owed_by_link "$profile/expected-report" "$profile/report"
      if ! differ "$profile/expected-report" "$profile/report" "$profile/report-difference" ON; then
        difference="link $link (p$here to p$next): $(cat "$profile/report-difference")"
        break
      fi
      if ! differ "$expected" "$copy" "$profile/difference"; then
        difference="link $link (p$here to p$next): its save at p$next is not the straight game's: $(cat "$profile/difference")"
        break
      fi
      loaded=c$next
      previous=$profile
    else
      # The last link: to the end, as the straight game of this point.
      play "$profile" "$profile/run" --seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame $loaded" \
        --minutes "$(minutes_to "$point" "$end")" --exec "zqSaveGame end"
      local straight_end why
      straight_end=$(ending "$straight/run" "$straight" "Saved game p$here")
      endnote=$straight_end
      why=$(resumed_otherwise "$straight" "Saved game p$here" "$straight_end" "$work/$name/$seed/${at[0]}/straight" "$profile")
      if [ -z "$why" ]; then
        resumed=yes
      else
        difference="link $link (p$here to the end): $why"
      fi
    fi
  done
  # A building waiting for its place at a point the chain loaded is lost at that load.
  if [ "$resumed" = no ]; then
    for ((k = 1; k <= link; k++)); do
      [ "$(cut -f4 "$work/$name/$seed/${at[$((k - 1))]}/row" 2>/dev/null)" = lost ] && resumed=lost
    done
  fi
  # A change a load makes by the game's own rules counts only at the link whose load met it, the one
  # where the difference showed, and only where the difference is shown to start at it. The link
  # loaded the straight game's save at its point (a link's save is that save byte for byte), so the
  # change is read from the straight game there: its calls just before that save, and the tilt at
  # the eye of what the link played after the load (a case that plays anything after its save point
  # plays no chain, so that never holds here).
  if [ "$resumed" = no ]; then
    local here=${at[$((link - 1))]} eye call shown="" unshown=""
    local point=${point_list[$((here - 1))]} straight=$work/$name/$seed/$here/straight
    eye=$(load_changes "" "$loaded" "$straight/run.out" "$dir/link$link/run.out" "$then")
    call=$(load_changes "$(loads_from "$work/$name/$seed/$here")" "p$here" "" "" "")
    [ -n "$eye" ] && unshown="$eye, but a chain has no run without it"
    if [ -n "$call" ]; then
      local -a run_args
      path_to "$seed" "${point_list[0]}" "$point"
      # shellcheck disable=SC2034 # the routes go to call_probe by name
      local -a straight_route=("${run_args[@]}" --exec "zqDumpEntitiesStatistics p$here" --exec "zqDumpPartyCalls calls-p$here"
        --exec "zqSaveGame p$here")
      # shellcheck disable=SC2034
      local -a resumed_route=(--seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame $loaded")
      # On to where the link went: the next point by the straight game's clock, or the end.
      local span from_clock to_clock
      span=$((end * 3750 - $(quanta_of "$(on_clock "$point")")))
      if ((link < ${#at[@]})); then
        local next=${at[$link]}
        from_clock=$(clock_of "$(save_of "$(loads_from "$work/$name/$seed/$here")" "p$here")")
        to_clock=$(clock_of "$(save_of "$(loads_from "$work/$name/$seed/$next")" "p$next")")
        if [ -n "$from_clock" ] && [ -n "$to_clock" ]; then
          span=$(((to_clock - from_clock) / 16))
        else
          span=$(($(quanta_of "$(on_clock "${point_list[$((next - 1))]}")") - $(quanta_of "$(on_clock "$point")")))
        fi
      fi
      call_shown "$call" "$dir/parting" straight_route "$previous" resumed_route "$span"
    fi
    if [ -n "$shown" ]; then
      resumed=listed
      difference="a load changes it by the game's own rules at link $link ($loaded): $shown; then $difference"
    elif [ -n "$unshown" ]; then
      difference="$difference; not from a change a load makes by the game's own rules at link $link ($loaded): $unshown"
    fi
  fi
  row "$name" "$seed" "$label, $link loads" "$resumed" - "$endnote" "$difference" >"$work/$name/$seed/chain.row"
}

# The N save points (N = $4) drawn for the case $1 and seed $2, below the quantum $3, from the
# draw's seed: distinct quanta in order, as "M+Q" parted by commas. The draw's own generator (a
# linear congruential one) seeded from the three, so any shell draws them alike.
draw_points() {
  local name=$1 seed=$2 window=$3 n=$4 x q low=0 bound
  if [[ "$window" == *..* ]]; then low=$(quanta_of "${window%..*}"); window=${window#*..}; fi
  bound=$(($(quanta_of "$window") - low))
  x=$(printf '%s %s %s' "$draw" "$name" "$seed" | cksum | cut -d' ' -f1)
  local -A taken=()
  local -a quanta=()
  while ((${#quanta[@]} < n)); do
    x=$(((x * 1103515245 + 12345) % 2147483648))
    q=$((low + (x >> 8) % bound))
    [ -n "${taken[$q]:-}" ] && continue
    taken[$q]=1
    quanta+=("$q")
  done
  printf '%s\n' "${quanta[@]}" | sort -n | awk '{ printf "%s%d+%d", (NR > 1 ? "," : ""), $1 / 3750, $1 % 3750 }'
}

# Sourced (tests/scripts/ResumeSweepPointsTest.sh), it only defines the functions above.
[[ "${BASH_SOURCE[0]}" == "$0" ]] || return 0

if [ "${1:-}" = --point ] || [ "${1:-}" = --chain-of ]; then
  mode=$1
  tarvane=$2 data=$3 work=$4
  shift 4
  if [ "$mode" = --point ]; then one_point "$@"; else one_chain "$@"; fi
  exit 0
fi

# --- The sweep.

jobs=$(($(nproc) / 2))
((jobs >= 1)) || jobs=1
tarvane=$root/build/release/host/tarvane
data=$root/data/sample
work=$root/build/resume-sweep
only=""
draw=""
drawn=4
chain=0
while (($#)); do
  case "$1" in
    -j) jobs=${2:-}; shift 2 || usage ;;
    -j*) jobs=${1#-j}; shift ;;
    --tarvane) tarvane=${2:-}; shift 2 || usage ;;
    --data) data=${2:-}; shift 2 || usage ;;
    --work) work=${2:-}; shift 2 || usage ;;
    --only) only=${2:-}; shift 2 || usage ;;
    --draw) draw=${2:-}; shift 2 || usage ;;
    --points) drawn=${2:-}; shift 2 || usage ;;
    --chain) chain=1; shift ;;
    *) usage ;;
  esac
done
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] && [[ "$drawn" =~ ^[1-9][0-9]*$ ]] || usage
[ -z "$draw" ] || [[ "$draw" =~ ^[0-9]+$ ]] || usage
[ -x "$tarvane" ] || { echo "$0: no host at $tarvane (cmake --build build/release --target tarvane)" >&2; exit 2; }
tarvane=$(cd "$(dirname "$tarvane")" && pwd)/$(basename "$tarvane")
data=$(cd "$data" && pwd)
mkdir -p "$work" && work=$(cd "$work" && pwd)

# Every mission of the data is a case, or is named here as no level to resume.
missing=()
for mission in "$data"/map/*/*/*.mi; do
  level=${mission#"$data/map/"}
  folder=${level%/*}
  base=$(basename "$mission" .mi)
  leaf=${folder##*/}
  [ "$base" = "$leaf" ] && location=$folder || location="$folder:$base"
  # The campaign's levels are reached as a player reaches them (--campaign).
  [[ "$location" == sample_main/* ]] && continue
  cases | cut -d'|' -f2,3 | grep -qE -- "--level $location( |\$|\|)" || missing+=("$location")
done

started=$(date +%s)
# The seeds of the cases swept with their save points: "name seed points".
games=$(cases | while IFS='|' read -r name _ _ _ _ seeds points end bound _; do
  [ -n "$only" ] && ! [[ "$name" =~ $only ]] && continue
  for seed in $seeds; do
    if [ -n "$draw" ]; then
      echo "$name $seed $(draw_points "$name" "$seed" "${bound:-$end+0}" "$drawn")"
    else
      echo "$name $seed ${points// /,}"
    fi
  done
done)
[ -n "$games" ] || { echo "$0: no case matches \"$only\"" >&2; exit 2; }
list=$(while read -r name seed points; do
  count=$(tr ',' '\n' <<<"$points" | wc -l)
  for ((index = 1; index <= count; index++)); do echo "$name $seed $index $points"; done
done <<<"$games")
count=$(wc -l <<<"$list")
echo "resume sweep: $count save points on $jobs jobs ($tarvane, $work)"
if [ -n "$draw" ]; then
  echo "the save points drawn from $draw, $drawn a game (again with --draw $draw --points $drawn):"
  while read -r name seed points; do echo "  $name $seed: ${points//,/ }"; done <<<"$games"
fi
# Only what this sweep writes is cleared: the folders of its cases and the table.
rm -f "$work/table.tsv"
for name in $(cut -d' ' -f1 <<<"$list" | sort -u); do rm -rf "${work:?}/$name"; done
# shellcheck disable=SC2086
xargs -P "$jobs" -L 1 bash "$script" --point "$tarvane" "$data" "$work" <<<"$list"
# The commands a case gives after its save point ("" for none).
then_of() { cases | grep "^$1|" | cut -d'|' -f10; }
# The chains start from the straight games' saves; a case that gives commands after its save point
# has none (its straight games give them each at its own point).
chained=$(while read -r name seed points; do
  [ -z "$(then_of "$name")" ] && echo "$name $seed $points"
done <<<"$games")
((chain)) && [ -n "$chained" ] && xargs -P "$jobs" -L 1 bash "$script" --chain-of "$tarvane" "$data" "$work" <<<"$chained"

# The straight games of one seed end alike: a save changes nothing of the game it is made in.
while read -r name seed index _; do
  ((index == 1)) && continue
  [ -z "$(then_of "$name")" ] || continue
  row=$work/$name/$seed/$index/row
  [ -f "$row" ] || continue
  IFS=$'\t' read -r _ _ point resumed again endnote difference <"$row"
  [ "$endnote" = saved ] || continue
  first=$(save_of "$work/$name/$seed/1/straight" end)
  this=$(save_of "$work/$name/$seed/$index/straight" end)
  [ -n "$first" ] && [ -n "$this" ] || continue
  if ! differ "$first" "$this" "$work/$name/$seed/$index/straight-difference"; then
    row "$name" "$seed" "$point" no "$again" "$endnote" \
      "the save itself changed the game (the straight game saved here ends otherwise than the one saved at p1): $(cat "$work/$name/$seed/$index/straight-difference")${difference:+; $difference}" >"$row"
  fi
done <<<"$list"

elapsed=$(($(date +%s) - started))
total=0 straight=0 identical=0 refused=0 failed=0 lost=0 listed=0 over=0 chains=0 chainsstraight=0 chainlost=0 chainlisted=0
# How each listed point and chain was shown to start at its change.
parted=0 without=0
rows=$(sed 's|^\([^ ]*\) \([^ ]*\) \([^ ]*\) .*|\1/\2/\3/row|' <<<"$list")
((chain)) && [ -n "$chained" ] && rows+=$'\n'$(while read -r name seed _; do echo "$name/$seed/chain.row"; done <<<"$chained")
{
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' level seed "save point" "resume = straight" "save->load->save" end "first difference"
  while read -r path; do
    row=$work/$path
    if [ ! -f "$row" ]; then
      IFS=/ read -r name seed index <<<"$path"
      row "$name" "$seed" "${index%.row}" error error - "the job left no result"
      failed=$((failed + 1))
      continue
    fi
    IFS=$'\t' read -r _ _ _ resumed again endnote shown <"$row"
    cat "$row"
    if [ "$resumed" = listed ]; then
      case "$shown" in
        *"shown where the two games first part"*) parted=$((parted + 1)) ;;
        *"shown by the same point played without it"*) without=$((without + 1)) ;;
      esac
    fi
    if [[ "$path" == *chain.row ]]; then
      chains=$((chains + 1))
      case "$resumed" in
        yes) chainsstraight=$((chainsstraight + 1)) ;;
        lost) chainlost=$((chainlost + 1)) ;;
        listed) chainlisted=$((chainlisted + 1)) ;;
        over) over=$((over + 1)); [ -n "$draw" ] || failed=$((failed + 1)) ;;
        *) failed=$((failed + 1)) ;;
      esac
      continue
    fi
    total=$((total + 1))
    case "$resumed" in
      yes) straight=$((straight + 1)) ;;
      lost) lost=$((lost + 1)) ;;
      listed) listed=$((listed + 1)) ;;
      # Only a drawn point may fall there: a case's own points save before the result.
      over) over=$((over + 1)); [ -n "$draw" ] || failed=$((failed + 1)); continue ;;
    esac
    [ "$again" = yes ] && identical=$((identical + 1))
    [ "$endnote" = refused ] && refused=$((refused + 1))
    { [[ "$resumed" =~ ^(yes|lost|listed)$ ]] && [ "$again" = yes ]; } || failed=$((failed + 1))
  done <<<"$rows"
} >"$work/table.tsv"
column -t -s $'\t' -o ' | ' "$work/table.tsv" 2>/dev/null || cat "$work/table.tsv"
echo
echo "save points: $total; resumed as the straight game: $straight; saved, loaded and saved again identically: $identical"
echo "ended before the end save (and that save refused): $refused; a building waiting for its place lost at the load: $lost"
echo "gone otherwise from a change the load makes by the game's own rules (listed, with its cause and how it was shown): $listed"
((over)) && echo "drawn after the level's result (no save there): $over"
((chain)) && echo "chains: $chains; played on through every load as the straight game: $chainsstraight; a building waiting for its place lost at a load: $chainlost; gone otherwise from a listed change a load makes: $chainlisted"
((listed + chainlisted)) && echo "listed points and chains shown where the two games first parted: $parted; by the point played without the command at the eye: $without"
echo "differing: $failed"
echo "time: ${elapsed} s on $jobs jobs; the table is in $work/table.tsv, each run under $work/<level>/<seed>/<point>/"
[ -n "$draw" ] && echo "drawn from $draw, $drawn points a game: bash $0 --draw $draw --points $drawn${only:+ --only '$only'} plays them again"
if ((${#missing[@]})); then
  echo "levels of the data that no case sweeps: ${missing[*]}"
  failed=$((failed + 1))
fi
((failed == 0))
