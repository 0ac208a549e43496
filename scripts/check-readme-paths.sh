#!/usr/bin/env bash
# Checks that every source path README.md names in backticks exists: a word with a "/" or a file
# name with an extension. Paths under build/, in the home or profile folders, and patterns
# ("<area>", "*", "...", "$VAR") are not sources and are skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
readme="${1:-README.md}"
missing=0
checked=0
while IFS= read -r path; do
  case "$path" in
    *' '* | *'<'* | *'*'* | *'...'* | *'$'* | '~'* | build/* | -*) continue ;;
  esac
  case "$path" in
    */* | *.cpp | *.h | *.md | *.sh | *.cmake | *.txt | *.xml) ;;
    *) continue ;;
  esac
  checked=$((checked + 1))
  if [ ! -e "$path" ]; then
    echo "$readme names $path, which does not exist" >&2
    missing=$((missing + 1))
  fi
done < <(grep -o '`[^`]*`' "$readme" | tr -d '`' | sort -u)
echo "$checked paths checked, $missing missing"
[ "$missing" -eq 0 ]
