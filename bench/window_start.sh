#!/usr/bin/env bash
# Times, under Xvfb, the program from its start to its window's first paint against a minimal Qt
# Widgets program showing a main window of the same size with a tab widget of three empty pages
# (bench/minimal_window.cpp), and prints the medians and their ratio, for the window being mapped
# and for its first paint, with the goal for the paint: within 1.1 times the minimal program.
#
# Usage: bench/window_start.sh [BUILD_DIR] [PAIRS]   (a release build with the benchmarks)
#
# The program needs no hook for this: bench/window_shown starts each process and watches the
# display, which tells it when the process's first window is mapped and when pixels are first drawn
# into it (the Damage extension), with no polling. Each timed process runs pinned to one CPU
# (CPU=N, by default the last one); Xvfb and the watcher run on another (the one before it), so that
# neither takes turns with the timed process on its CPU. The two programs run as PAIRS interleaved
# pairs (40 by default), the first of each pair alternating, so that a change in the machine's load
# falls on both alike; the figures are the medians of the PAIRS times, and a ratio the median of
# the pairs' ratios. The environment passes on to both programs (CUPS_SERVER, say).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
pairs=${2:-40}
cpu=${CPU:-$(($(nproc) - 1))}
helper_cpu=$((cpu > 0 ? cpu - 1 : 0))
program=$build/program/ostrana
minimal=$build/bench/minimal_window
watch=$build/bench/window_shown
for f in "$program" "$minimal" "$watch"; do
  [ -x "$f" ] || { echo "no $f: build with -DOSTRANA_BENCHMARKS=ON" >&2; exit 2; }
done
[[ $pairs =~ ^[1-9][0-9]*$ ]] || { echo "PAIRS must be a whole number above 0, not $pairs" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed (make deps)" >&2; exit 2; }
# The window's caption, as the build that made the program generated it: the window timed must be
# the program's main window.
caption=$(sed -n 's/.*kWindowCaption = "\(.*\)";.*/\1/p' "$build/generated/ostrana/program.h" 2>/dev/null)
[ -n "$caption" ] || { echo "no window caption in $build/generated/ostrana/program.h" >&2; exit 2; }

# The script, the watcher and Xvfb run on the helper CPU.
if [ -z "${OSTRANA_BENCH_PINNED:-}" ]; then
  CPU=$cpu OSTRANA_BENCH_PINNED=1 exec taskset -c "$helper_cpu" "$0" "$build" "$pairs"
fi

source "$root/scripts/xvfb.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb "$work" 96
export QT_QPA_PLATFORM=xcb
# What the window remembers between runs starts empty, and stays out of the user's settings.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# One start of a command: prints the watcher's line, MAP_US PAINT_US WIDTH HEIGHT TITLE.
shown() {
  "$watch" "$cpu" 30 "$work/app.log" "$@" || {
    echo "failed: $*" >&2
    cat "$work/app.log" >&2
    exit 1
  }
}

# The program once first, to see that the window painted is its main window and to take its size.
first=$(shown "$program")
read -r _ _ width height title <<<"$first"
[ "$title" = "$caption" ] || { echo "the window painted is \"$title\", not \"$caption\"" >&2; exit 1; }
shown "$minimal" "$width" "$height" >/dev/null

ours_map=() ours_paint=() floor_map=() floor_paint=() map_ratios=() paint_ratios=()
for ((i = 0; i < pairs; i++)); do
  if ((i % 2 == 0)); then
    ours=$(shown "$program")
    floor=$(shown "$minimal" "$width" "$height")
  else
    floor=$(shown "$minimal" "$width" "$height")
    ours=$(shown "$program")
  fi
  read -r a_map a_paint _ <<<"$ours"
  read -r b_map b_paint _ <<<"$floor"
  ours_map+=("$a_map") ours_paint+=("$a_paint") floor_map+=("$b_map") floor_paint+=("$b_paint")
  map_ratios+=("$(awk -v a="$a_map" -v b="$b_map" 'BEGIN { printf "%.6f", a / b }')")
  paint_ratios+=("$(awk -v a="$a_paint" -v b="$b_paint" 'BEGIN { printf "%.6f", a / b }')")
done

median() {
  printf '%s\n' "$@" | sort -n |
    awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The line of one comparison; with a goal, whether the ratio is within it.
line() {
  local what=$1 a=$2 b=$3 r=$4 goal=${5:-}
  awk -v w="$what" -v a="$a" -v b="$b" -v r="$r" -v g="$goal" 'BEGIN {
    printf "%-30s ostrana %6.1f ms, minimal Qt %6.1f ms, ratio %.2f", w, a / 1000, b / 1000, r
    if (g != "") printf " (goal %.2f: %s)", g, (r <= g) ? "met" : "NOT met"
    printf "\n"
  }'
}

echo "timed on CPU $cpu, Xvfb and the watcher on CPU $helper_cpu, medians of $pairs interleaved pairs"
echo "window \"$caption\" ${width}x${height}, the minimal program's the same size"
line "start to window mapped" "$(median "${ours_map[@]}")" "$(median "${floor_map[@]}")" \
  "$(median "${map_ratios[@]}")"
line "start to first paint" "$(median "${ours_paint[@]}")" "$(median "${floor_paint[@]}")" \
  "$(median "${paint_ratios[@]}")" 1.10
