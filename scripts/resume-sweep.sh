#!/usr/bin/env bash
# The resume sweep: every level of the sample that plays, from two seeds or more, saved at four
# points; each save loaded in a fresh process and played to the same end as the straight game, and
# loaded and saved again at once. docs/resume-sweep.md says what it checks, what it leaves out and
# why, and how long it takes.
#
#   bash scripts/resume-sweep.sh [-j N] [--tarvane PROGRAM] [--data DIR] [--work DIR] [--only REGEX]
#
# -j N        runs N games at once (default: half the cores, at least 1)
# --tarvane   the host to play with (default build/release/host/tarvane)
# --data      the resource tree (default data/sample)
# --work      where the runs keep their profiles and outputs (default build/resume-sweep; the
#             folders of the cases swept are emptied first)
# --only      sweeps only the cases whose name matches the extended regular expression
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
#   switched off, an order given) | seeds | four save points "M+Q" (M whole game minutes of the
#   level, then Q quanta) | the end: the game minute the runs play to (the level's first minute is 1)
# A level's minutes count from the minute it starts in (a campaign's second level goes on from the
# clock of the first).
cases() {
  cat <<'EOF'
town|--level single_missions/town||||1 2|1+1000 2+2500 4+700 5+1500|7
town_bot|--level single_missions/town||zqKingdomAI 1|zqKingdomAI 0|1 3|2+1800 3+100 4+2200 5+1000|7
hero_life|--level single_missions/town:hero_life||||3 4|0+900 1+1700 2+2600 3+2000|5
hero_risen|--level single_missions/town:hero_life|||zqResurrectHero hero_rogue|3|3+0 3+2 3+1500 4+900|5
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
scripted|--exec "zqLongDay 1" --level single_missions/sample:scripted||||1 2|0+20 0+70 0+110 0+125|2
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
landing|--campaign m01_landing||||1 2|0+40 0+150 0+300 0+440|1
river|--campaign m01_landing --quanta 300 --minutes 4 --campaign m02_river --quanta 5 --exec "zqSummonLord m01_landing"|--campaign m02_river|||12 6|0+200 0+1000 0+2000 0+3000|3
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

# The arguments that play from the save point "M+Q" $1 on to $2 (or from the start when $1 is empty):
# whole minutes first, then quanta.
advance() {
  local from=${1:-0+0} to=$2
  local fm=${from%+*} fq=${from#*+} tm=${to%+*} tq=${to#*+}
  if ((tm > fm)); then
    echo "--minutes $((tm - fm))$( ((tq > 0)) && echo " --quanta $tq")"
  elif ((tq > fq)); then
    echo "--quanta $((tq - fq))"
  fi
}

# How a run that asked for the end save ended: "saved", "refused" (the mission ended first, and the
# save was refused as it must be) or what went wrong.
ending() {
  local base=$1 profile=$2 anchor=$3 rc
  rc=$(cat "$base.rc")
  # Only a result after the save point ends this game (a campaign's run passes the level before).
  if awk -v anchor="$anchor" 'index($0, anchor) == 1 { on = 1 } on && /^result: / { found = 1 } END { exit !found }' "$base.out"; then
    if [ "$rc" = 1 ] && grep -qx 'Cannot save game end: the mission is over' "$base.err" && [ -z "$(save_of "$profile" end)" ]; then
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

# What the host reported in the output $1 after its line that begins with $2, into the file $3.
report_after() {
  cmake -DOUTPUT="$1" -DANCHOR="$2" -DOUT="$3" -P "$compare" >/dev/null 2>&1 || echo "(no report: the comparison failed)" >"$3"
}

one_point() {
  local name=$1 seed=$2 index=$3
  local line start resume setup unsaved seeds points end
  line=$(cases | grep "^$name|")
  IFS='|' read -r _ start resume setup unsaved seeds points end <<<"$line"
  [ -n "$resume" ] || resume=$start
  local -a start_args resume_args setup_args=() unsaved_args=() point_list
  eval "start_args=($start)"
  eval "resume_args=($resume)"
  local command
  IFS=';' read -ra commands <<<"$setup"
  for command in "${commands[@]}"; do [ -n "${command// /}" ] && setup_args+=(--exec "${command# }"); done
  IFS=';' read -ra commands <<<"$unsaved"
  for command in "${commands[@]}"; do [ -n "${command// /}" ] && unsaved_args+=(--exec "${command# }"); done
  read -ra point_list <<<"$points"
  local first=${point_list[0]} point=${point_list[$((index - 1))]}
  local minutes=$((end - ${point%+*}))
  local dir=$work/$name/$seed/$index
  rm -rf "$dir"
  mkdir -p "$dir/straight" "$dir/fresh" "$dir/again"

  # Straight: to the first save point, what the save does not hold switched off, on to this point,
  # saved, and played to the end.
  local -a to_first to_point
  read -ra to_first <<<"$(advance "" "$first")"
  read -ra to_point <<<"$(advance "$first" "$point")"
  play "$dir/straight" "$dir/straight/run" --seed "$seed" --exec "zqAddProfile Tester 0" "${start_args[@]}" --quanta 1 \
    "${setup_args[@]}" "${to_first[@]}" "${unsaved_args[@]}" "${to_point[@]}" --exec "zqSaveGame p$index" \
    --minutes "$minutes" --exec "zqSaveGame end"
  # A campaign's profile records a level won after the save point, and a won level is no longer
  # reached as the save's level: the resumed runs start from the profile of a run that stopped at
  # the save point.
  local from=$dir/straight
  if [[ " ${start_args[*]} " == *" --campaign "* ]]; then
    from=$dir/prefix
    mkdir -p "$from"
    play "$from" "$from/run" --seed "$seed" --exec "zqAddProfile Tester 0" "${start_args[@]}" --quanta 1 \
      "${setup_args[@]}" "${to_first[@]}" "${unsaved_args[@]}" "${to_point[@]}" --exec "zqSaveGame p$index"
  fi
  local straight_end saved
  straight_end=$(ending "$dir/straight/run" "$dir/straight" "Saved game p$index")
  saved=$(save_of "$from" "p$index")
  local resumed="-" again="-" endnote="$straight_end" difference=""
  if [ -z "$saved" ]; then
    endnote="no save at the point: $(grep -v '^$' "$from/run.err" | tail -n 1)"
    resumed=error
    again=error
  else
    # The save loaded in a fresh process and saved again at once.
    cp -a "$from/." "$dir/again/"
    play "$dir/again" "$dir/again/run" --seed "$seed" "${resume_args[@]}" --quanta 1 --exec "zqLoadGame p$index" \
      --exec "zqSaveGame again"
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
      --minutes "$minutes" --exec "zqSaveGame end"
    local fresh_end
    fresh_end=$(ending "$dir/fresh/run" "$dir/fresh" "quanta: 1 ")
    report_after "$dir/straight/run.out" "Saved game p$index" "$dir/straight/report"
    report_after "$dir/fresh/run.out" "quanta: 1 " "$dir/fresh/report"
    local why=""
    if [ "$straight_end" != saved ] && [ "$straight_end" != refused ]; then
      why="the straight run: $straight_end"
    elif [ "$fresh_end" != "$straight_end" ]; then
      why="the end: straight $straight_end, resumed $fresh_end"
    elif ! differ "$dir/straight/report" "$dir/fresh/report" "$dir/fresh/report-difference" ON; then
      why=$(cat "$dir/fresh/report-difference")
    elif [ "$straight_end" = saved ] &&
      ! differ "$(save_of "$dir/straight" end)" "$(save_of "$dir/fresh" end)" "$dir/fresh/difference"; then
      why="the end save: $(cat "$dir/fresh/difference")"
    fi
    if [ -z "$why" ]; then
      resumed=yes
    else
      resumed=no
      difference="resumed: $why${difference:+; $difference}"
    fi
  fi
  # One line of the table, its fields parted by tabs; a difference on one line.
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$seed" "p$index $point" "$resumed" "$again" "$endnote" \
    "$(tr '\n' ' ' <<<"$difference" | sed 's/  */ /g')" >"$dir/row"
}

if [ "${1:-}" = --point ]; then
  shift
  tarvane=$1 data=$2 work=$3
  shift 3
  one_point "$@"
  exit 0
fi

# --- The sweep.

jobs=$(($(nproc) / 2))
((jobs >= 1)) || jobs=1
tarvane=$root/build/release/host/tarvane
data=$root/data/sample
work=$root/build/resume-sweep
only=""
while (($#)); do
  case "$1" in
    -j) jobs=${2:-}; shift 2 || usage ;;
    -j*) jobs=${1#-j}; shift ;;
    --tarvane) tarvane=${2:-}; shift 2 || usage ;;
    --data) data=${2:-}; shift 2 || usage ;;
    --work) work=${2:-}; shift 2 || usage ;;
    --only) only=${2:-}; shift 2 || usage ;;
    *) usage ;;
  esac
done
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || usage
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
list=$(cases | while IFS='|' read -r name _ _ _ _ seeds points _; do
  [ -n "$only" ] && ! [[ "$name" =~ $only ]] && continue
  for seed in $seeds; do
    for index in 1 2 3 4; do echo "$name $seed $index"; done
  done
done)
[ -n "$list" ] || { echo "$0: no case matches \"$only\"" >&2; exit 2; }
count=$(wc -l <<<"$list")
echo "resume sweep: $count save points on $jobs jobs ($tarvane, $work)"
# Only what this sweep writes is cleared: the folders of its cases and the table.
rm -f "$work/table.tsv"
for name in $(cut -d' ' -f1 <<<"$list" | sort -u); do rm -rf "${work:?}/$name"; done
# shellcheck disable=SC2086
xargs -P "$jobs" -L 1 bash "$script" --point "$tarvane" "$data" "$work" <<<"$list"

# The four straight games of one seed end alike: a save changes nothing of the game it is made in.
while read -r name seed index; do
  ((index == 1)) && continue
  row=$work/$name/$seed/$index/row
  [ -f "$row" ] || continue
  IFS=$'\t' read -r _ _ _ resumed again endnote difference <"$row"
  [ "$endnote" = saved ] || continue
  first=$(save_of "$work/$name/$seed/1/straight" end)
  this=$(save_of "$work/$name/$seed/$index/straight" end)
  [ -n "$first" ] && [ -n "$this" ] || continue
  if ! differ "$first" "$this" "$work/$name/$seed/$index/straight-difference"; then
    resumed=no
    difference="the save itself changed the game (the straight game saved here ends otherwise than the one saved at p1): $(tr '\n' ' ' <"$work/$name/$seed/$index/straight-difference")${difference:+; $difference}"
    printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$seed" "$(cut -f3 "$row")" "$resumed" "$again" "$endnote" "$difference" >"$row"
  fi
done <<<"$list"

elapsed=$(($(date +%s) - started))
total=0 straight=0 identical=0 refused=0 failed=0
{
  printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' level seed "save point" "resume = straight" "save->load->save" end "first difference"
  while read -r name seed index; do
    row=$work/$name/$seed/$index/row
    total=$((total + 1))
    if [ ! -f "$row" ]; then
      printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "$seed" "p$index" error error - "the job left no result"
      failed=$((failed + 1))
      continue
    fi
    IFS=$'\t' read -r _ _ _ resumed again endnote _ <"$row"
    [ "$resumed" = yes ] && straight=$((straight + 1))
    [ "$again" = yes ] && identical=$((identical + 1))
    [ "$endnote" = refused ] && refused=$((refused + 1))
    { [ "$resumed" = yes ] && [ "$again" = yes ]; } || failed=$((failed + 1))
    cat "$row"
  done <<<"$list"
} >"$work/table.tsv"
column -t -s $'\t' -o ' | ' "$work/table.tsv" 2>/dev/null || cat "$work/table.tsv"
echo
echo "save points: $total; resumed as the straight game: $straight; saved, loaded and saved again identically: $identical"
echo "ended before the end save (and that save refused): $refused; differing: $failed"
echo "time: ${elapsed} s on $jobs jobs; the table is in $work/table.tsv, each run under $work/<level>/<seed>/<point>/"
if ((${#missing[@]})); then
  echo "levels of the data that no case sweeps: ${missing[*]}"
  failed=$((failed + 1))
fi
((failed == 0))
