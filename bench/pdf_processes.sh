#!/usr/bin/env bash
# Times, as whole processes, the program writing a set of cards to PDF against a minimal Qt
# program that writes the same number of pages, texts and shapes, and prints the medians and their
# ratio. Usage: bench/pdf_processes.sh [BUILD_DIR] [RUNS]   (a release build with the benchmarks)
set -euo pipefail

build=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/release}
runs=${2:-20}
program=$build/program/ostrana
minimal=$build/bench/minimal_pdf
for f in "$program" "$minimal"; do
  [ -x "$f" ] || { echo "no $f: build with -DOSTRANA_BENCHMARKS=ON" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The median wall time of a command over $runs runs, in milliseconds.
median_ms() {
  local times=() start end
  for _ in $(seq "$runs"); do
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$((runs / 2 + 1))p"
}

# Each set with what one card draws: the 7-table Howell card (13 rounds) carries 75 texts, its
# ruled box and two arrows; the Mitchell card 14 texts and two arrows.
compare() {
  local what=$1 pages=$2 texts=$3 boxes=$4
  shift 4
  local ours floor
  ours=$(median_ms "$program" "$@" --pdf "$work/ours.pdf")
  floor=$(median_ms "$minimal" "$work/floor.pdf" "$pages" "$texts" "$boxes")
  awk -v w="$what" -v a="$ours" -v b="$floor" \
    'BEGIN { printf "%-34s ostrana %4d ms, minimal Qt %4d ms, ratio %.2f\n", w, a, b, a / b }'
}

compare "howell 7 (7 cards) to PDF" 7 75 1 howell 7
compare "mitchell 18 (18 cards) to PDF" 18 14 0 mitchell 18
