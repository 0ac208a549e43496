#!/usr/bin/env bash
# Counts how the areas of Game/ depend on each other, from their #include lines:
#   - pairs of areas that include each other (an area is a folder directly under Game/);
#   - includes of interface and shell headers (gui, GameStates, engine_control) from world areas.
# docs/architecture.md names the layers and every two-way link that remains. With --max-pairs N
# and --max-shell N the script fails when a figure grows past N, so a new upward include is seen
# when it is made. --list prints the pairs and the shell includes.
set -euo pipefail
cd "$(dirname "$0")/.."
max_pairs=""
max_shell=""
list=0
while (($#)); do
  case "$1" in
    --max-pairs) max_pairs="$2"; shift 2 ;;
    --max-shell) max_shell="$2"; shift 2 ;;
    --list) list=1; shift ;;
    *) echo "usage: $0 [--max-pairs N] [--max-shell N] [--list]" >&2; exit 2 ;;
  esac
done
# The interface and shell areas, and the areas above the world model that may include them.
shell='^(gui|GameStates|engine_control)$'
upper='^(gui|GameStates|engine_control|guiInterfacesImpl|CameraControl|EntitySelect|CSS|TriggersSystem|user|KingdomAI)$'
edges=$(grep -rEo --include='*.h' --include='*.cpp' --include='*.inl' '^\s*#\s*include\s+"Game/[^/"]+/[^"]*"' Game |
  sed -E 's#^Game/([^/]+)/[^:]*:.*"(Game/([^/]+)/[^"]*)"#\1 \3 \2#')
pairs=$(awk '$1 != $2 { n[$1 " " $2]++ }
  END { for (k in n) { split(k, a, " "); r = a[2] " " a[1];
        if ((r in n) && a[1] < a[2]) printf "%s <-> %s %d/%d\n", a[1], a[2], n[k], n[r] } }' <<<"$edges" | sort)
shell_includes=$(awk -v shell="$shell" -v upper="$upper" '$2 ~ shell && $1 !~ upper' <<<"$edges" | sort)
npairs=$(grep -c . <<<"$pairs" || true)
nshell=$(grep -c . <<<"$shell_includes" || true)
if ((list)); then
  echo "$pairs"
  echo "$shell_includes"
fi
echo "pairs of areas that include each other: $npairs"
echo "interface and shell includes from world areas: $nshell"
status=0
if [ -n "$max_pairs" ] && ((npairs > max_pairs)); then
  echo "more than $max_pairs pairs of areas include each other: see docs/architecture.md" >&2
  status=1
fi
if [ -n "$max_shell" ] && ((nshell > max_shell)); then
  echo "more than $max_shell interface or shell includes from world areas: see docs/architecture.md" >&2
  status=1
fi
exit $status
