#!/usr/bin/env bash
# The resume sweep's save points "M+Q" played by the game's clock: the level's first quantum comes
# before the quanta of minute 0, so "0+3749" stands where minute 1 ends, and the minutes to the end
# and the route on to a later point count from there (the tower, seed 2, drawn at 0+3749, once
# played a minute past the end and took it for a save that changed the game).
set -u
# shellcheck source=../../scripts/resume-sweep.sh
source "$(dirname "$0")/../../scripts/resume-sweep.sh"

failed=0
check() {
  local what=$1 expected=$2 actual=$3
  if [ "$expected" != "$actual" ]; then
    echo "$what: expected \"$expected\", got \"$actual\""
    failed=1
  fi
}

# function | arguments | what it gives
while IFS='|' read -r fn args expected; do
  # shellcheck disable=SC2086
  check "$fn $args" "$expected" "$($fn $args)"
done <<'EOF_CASES'
on_clock|0+0|0+0
on_clock|0+3748|0+3748
on_clock|0+3749|1+0
on_clock|1+3749|1+3749
minutes_to|0+3469 2|2
minutes_to|0+3749 2|1
minutes_to|1+1667 2|1
minutes_to|1+3749 3|2
advance|0+3469 0+3749|--minutes 1
advance|0+3749 1+1667|--quanta 1667
advance|0+3749 2+10|--minutes 1 --quanta 10
advance|0+3639 0+3748|--quanta 109
advance|0+100 1+1667|--minutes 1 --quanta 1667
advance|1+100 1+3749|--quanta 3649
EOF_CASES

# Played, the point "0+3749" is "1+0": the same route from the start, the same minutes to the end.
check "advance from the start to 0+3749" "$(advance "" 1+0)" "$(advance "" 0+3749)"
exit $failed
