#!/usr/bin/env bash
# What the built scenes cost, side by side: a still frame headless (CPU time and
# instructions), the worst frame and peak memory, the out-of-hearts panel fading in,
# the CPU an idle window takes under a virtual display, and the windowed start.
#
#   scripts/bench-scenes.sh [BUILD_DIR]        (default build/default, built beforehand)
#
# CPU time and instruction counts are used rather than wall time: they hardly move
# when other work loads the machine. IDLE_SECONDS (default 20) sets the idle window.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/default}
game=$build/game/game
idle_seconds=${IDLE_SECONDS:-20}
scenes=(GamePlay MainMenu 38 4 1)

[ -x "$game" ] || { echo "no game at $game: build it first" >&2; exit 2; }

# The virtual display and the instruction counter.
need=()
command -v Xvfb >/dev/null || need+=(xvfb)
command -v valgrind >/dev/null || need+=(valgrind)
if [ ${#need[@]} -gt 0 ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# One field of the --frame-stats line: the number after `key`.
stat_field() { sed -n "s/.*$2 \([0-9.]*\).*/\1/p" "$1" | tail -1; }

profile() { local d="$work/profile-$RANDOM$RANDOM"; mkdir -p "$d"; echo "$d"; }

headless_stats() {  # scene frames -> stats file
  local out="$work/headless-$1-$2.txt"
  "$game" --headless --scene "$1" --frames "$2" --frame-stats --profile "$(profile)" >/dev/null 2>"$out" || true
  echo "$out"
}

# Instructions per frame once the scene is up: the difference of two runs.
instructions_per_frame() {
  local counts=()
  for frames in 60 180; do
    counts+=("$(valgrind --tool=callgrind --callgrind-out-file=/dev/null "$game" --headless --scene "$1" \
      --frames "$frames" --profile "$(profile)" 2>&1 | sed -n 's/.*Collected : \([0-9]*\).*/\1/p')")
  done
  echo $(( (counts[1] - counts[0]) / 120 ))
}

start_display() {
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
}

# CPU seconds (user + system) of a process, from /proc.
cpu_seconds() {
  awk -v hz="$(getconf CLK_TCK)" '{ sub(/.*\) /, ""); print ($12 + $13) / hz }' "/proc/$1/stat"
}

idle_cpu_percent() {  # scene
  "$game" --scene "$1" --profile "$(profile)" >/dev/null 2>&1 &
  local pid=$!
  sleep 5
  local before after
  before=$(cpu_seconds "$pid")
  sleep "$idle_seconds"
  after=$(cpu_seconds "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$before" -v b="$after" -v s="$idle_seconds" 'BEGIN { printf "%.2f", (b - a) * 100 / s }'
}

windowed_start() {  # scene -> "wall-s cpu-s peak-mb"
  /usr/bin/time -f "%e %U %S %M" -o "$work/time" "$game" --scene "$1" --frames 1 --profile "$(profile)" \
    >/dev/null 2>&1 || true
  awk '{ printf "%.3f %.3f %.1f", $1, $2 + $3, $4 / 1024 }' "$work/time"
}

echo "== headless, 1080 x 1920, 600 frames of each scene (CPU of the main thread)"
printf "%-10s %13s %12s %9s %11s %12s %8s\n" scene "unchanged-ms" "instr/frame" "max-ms" "start-ms" "changed/600" "peak-MB"
for s in "${scenes[@]}"; do
  f=$(headless_stats "$s" 600)
  printf "%-10s %13s %12s %9s %11s %12s %8s\n" "$s" "$(stat_field "$f" unchanged-mean)" "$(instructions_per_frame "$s")" \
    "$(stat_field "$f" ' max')" "$(stat_field "$f" scene-start-max)" "$(stat_field "$f" changed)" "$(stat_field "$f" peak-rss-mb)"
done

echo
echo "== headless, the out-of-hearts panel fading in after a time-out (chapter 1)"
"$game" --headless --script "$root/benchmarks/scripts/out_of_hearts_fade.txt" --frame-stats --profile "$(profile)" \
  >/dev/null 2>"$work/fade" || echo "(the fade run failed: see below)"
printf "worst frame %s ms (scene starts apart; worst start %s ms), peak memory %s MB\n" "$(stat_field "$work/fade" " max")" "$(stat_field "$work/fade" scene-start-max)" "$(stat_field "$work/fade" peak-rss-mb)"

echo
echo "== headless, every scene of the scene list, 120 frames each: the worst of them"
worst_max=0 worst_max_scene= worst_still=0 worst_still_scene=
while read -r s; do
  f=$(headless_stats "$s" 120)
  m=$(stat_field "$f" " max"); u=$(stat_field "$f" unchanged-mean)
  [ -z "$m" ] && { echo "scene $s did not run"; continue; }
  awk -v a="$m" -v b="$worst_max" 'BEGIN { exit !(a > b) }' && { worst_max=$m; worst_max_scene=$s; }
  awk -v a="$u" -v b="$worst_still" 'BEGIN { exit !(a > b) }' && { worst_still=$u; worst_still_scene=$s; }
done < <(python3 -c "import json,sys; [print(s['name']) for s in json.load(open(sys.argv[1]))['scenes']]" \
  "$root/content/scenes/build.json")
echo "worst frame (scene starts apart): $worst_max ms in scene $worst_max_scene"
echo "worst unchanged frame on average: $worst_still ms in scene $worst_still_scene"

echo
start_display
echo "== window under a virtual display ($DISPLAY)"
printf "%-10s %16s %14s %12s %12s\n" scene "idle-cpu-%" "start-wall-s" "start-cpu-s" "start-MB"
for s in GamePlay MainMenu 38; do
  read -r wall cpu mb <<<"$(windowed_start "$s")"
  printf "%-10s %16s %14s %12s %12s\n" "$s" "$(idle_cpu_percent "$s")" "$wall" "$cpu" "$mb"
done
echo "(idle: CPU seconds over ${idle_seconds} s after 5 s of settling, as a share of one core;"
echo " start: the whole run of --frames 1, so an upper bound of the time to the first frame)"
