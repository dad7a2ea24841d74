#!/usr/bin/env bash
# Draws the first frame of every level of a chapter as numbered thumbnails on one
# picture: docs/images/chapter1-levels.png and docs/images/chapter2-levels.png.
#
# usage: scripts/contact-sheet.sh [1|2]...     (no argument: both chapters)
#
# It plays each level headless in a fresh profile, in English, past the main menu as a
# player comes, and takes its picture after one second (the question typed, the banner
# not yet up); then the game's contact-sheet tool lays the pictures out ten a row.
# Set BUILD_DIR to use another build than build/default (it is built first).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build/default}"
game="$build/game/game"
chapters=("$@")
[ ${#chapters[@]} -eq 0 ] && chapters=(1 2)

cmake --build "$build" --target game -j 4 >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

for chapter in "${chapters[@]}"; do
  case "$chapter" in
    1|2) ;;
    *) echo "error: no chapter '$chapter' (1 or 2)" >&2; exit 2 ;;
  esac
  script="$work/chapter$chapter.txt"
  {
    echo "lang en"
    echo "scene MainMenu"
    echo "frames 1"
    for n in $(seq 1 100); do
      if [ "$chapter" = 1 ]; then
        echo "pref-set CurrentLevel int $((n - 1))"
        echo "pref-set HeartsLeft int 5"
        echo "scene GamePlay"
      else
        echo "scene $n"
      fi
      echo "seconds 1"
      printf 'screenshot level%03d.png\n' "$n"
    done
  } >"$script"
  if ! (cd "$work" && "$game" --headless --profile "$work/profile$chapter" --script "$script" >"$work/log" 2>&1); then
    cat "$work/log" >&2
    exit 1
  fi
  pictures=()
  for n in $(seq 1 100); do pictures+=("$work/$(printf 'level%03d.png' "$n")"); done
  "$game" --tool contact-sheet "$root/docs/images/chapter$chapter-levels.png" "${pictures[@]}"
  rm -f "$work"/level*.png
done
