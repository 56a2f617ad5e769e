#!/usr/bin/env bash
# Times, as whole processes, the program writing a set of cards to PDF against the toolkit floor: a
# minimal Qt program (bench/minimal_pdf.cpp) writing a one-page PDF with one text through
# QPdfWriter and QPainter, the least that any program writing a PDF with Qt does; the goal is a
# ratio within 1.0. Then against the same minimal program writing the same number of pages, texts
# and shapes in the faces the cards embed, which leaves only what the program does beyond drawing
# them; and the fixed cost of starting: `ostrana --version` against the minimal program writing
# one empty page. Prints the medians and their ratio for each. Before timing, it checks with
# poppler-utils that the two PDF files of a same-work comparison have as many pages and embed the
# same faces.
#
# Usage: bench/pdf_processes.sh [BUILD_DIR] [PAIRS]   (a release build with the benchmarks)
#
# Every process runs pinned to one CPU (CPU=N, by default the last one), so that the scheduler
# neither moves it nor runs it beside its own threads on another core. The two commands of a
# comparison run as PAIRS interleaved pairs (40 by default), the first of each pair alternating,
# so that a change in the machine's load falls on both alike; the figures are the medians of the
# PAIRS times, and the ratio is the median of the pairs' ratios.
set -euo pipefail

build=${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/build/release}
pairs=${2:-40}
cpu=${CPU:-$(($(nproc) - 1))}
program=$build/program/ostrana
minimal=$build/bench/minimal_pdf
for f in "$program" "$minimal"; do
  [ -x "$f" ] || { echo "no $f: build with -DOSTRANA_BENCHMARKS=ON" >&2; exit 2; }
done
[[ $pairs =~ ^[1-9][0-9]*$ ]] || { echo "PAIRS must be a whole number above 0, not $pairs" >&2; exit 2; }

# The script itself runs on the one CPU, and with it every process it starts.
if [ -z "${OSTRANA_BENCH_PINNED:-}" ]; then
  CPU=$cpu OSTRANA_BENCH_PINNED=1 exec taskset -c "$cpu" "$0" "$build" "$pairs"
fi

# The files go to memory, not to a disk: what is timed is the processes, not how long the disk
# takes to flush the file that the program syncs before it renames it into place.
work=$(mktemp -d -p "$([ -d /dev/shm ] && [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")
trap 'rm -rf "$work"' EXIT

# The wall time of one run of a command, in microseconds.
time_us() {
  local start=$EPOCHREALTIME
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; exit 1; }
  local end=$EPOCHREALTIME
  echo $((${end/./} - ${start/./}))
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The pages of a PDF file and the faces it embeds, one a line.
pdf_shape() {
  pdfinfo "$1" | sed -n 's/^Pages: */pages /p'
  pdffonts "$1" | awk 'NR > 2 { print "face " $1 }' | sort
}

# Runs `ours` and `floor` (two commands, each one word list in the arrays named) as interleaved
# pairs and prints the line of the comparison; with a goal, whether the ratio is within it. The
# shapes of the files are compared when the floor is to draw what the program draws; otherwise
# the floor's file must hold one page in one face.
compare() {
  local what=$1 goal=${4:-} same_work=${5:-yes}
  local -n ours_cmd=$2 floor_cmd=$3
  local ours=() floor=() ratios=() a b i
  rm -f "$work"/*.pdf
  "${ours_cmd[@]}" >/dev/null 2>&1 || { echo "failed: ${ours_cmd[*]}" >&2; exit 1; }
  "${floor_cmd[@]}" >/dev/null 2>&1 || { echo "failed: ${floor_cmd[*]}" >&2; exit 1; }
  if [ "$same_work" = yes ] && [ -e "$work/ours.pdf" ] &&
    [ "$(pdf_shape "$work/ours.pdf")" != "$(pdf_shape "$work/floor.pdf")" ]; then
    echo "$what: the minimal program does not write the pages the program writes:" >&2
    diff <(pdf_shape "$work/ours.pdf") <(pdf_shape "$work/floor.pdf") >&2
    exit 1
  fi
  if [ "$same_work" = no ] && [ "$(pdf_shape "$work/floor.pdf" | wc -l)" != 2 ]; then
    echo "$what: the floor does not write one page with one face:" >&2
    pdf_shape "$work/floor.pdf" >&2
    exit 1
  fi
  for ((i = 0; i < pairs; i++)); do
    if ((i % 2 == 0)); then
      a=$(time_us "${ours_cmd[@]}")
      b=$(time_us "${floor_cmd[@]}")
    else
      b=$(time_us "${floor_cmd[@]}")
      a=$(time_us "${ours_cmd[@]}")
    fi
    ours+=("$a")
    floor+=("$b")
    ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.6f", a / b }')")
  done
  awk -v w="$what" -v a="$(printf '%s\n' "${ours[@]}" | median)" \
    -v b="$(printf '%s\n' "${floor[@]}" | median)" \
    -v r="$(printf '%s\n' "${ratios[@]}" | median)" -v g="$goal" 'BEGIN {
      printf "%-34s ostrana %6.1f ms, minimal Qt %6.1f ms, ratio %.2f", w, a / 1000, b / 1000, r
      if (g != "") printf " (goal %.2f: %s)", g, (r <= g) ? "met" : "NOT met"
      printf "\n"
    }'
}

echo "pinned to CPU $cpu, medians of $pairs interleaved pairs"
# Each set with what one card draws: the 7-table Howell card (13 rounds) carries 75 texts in four
# faces, its ruled box and two arrows; the Mitchell card 14 texts in three faces and two arrows.
# shellcheck disable=SC2034  # the arrays are read through compare's namerefs
{
  howell=("$program" howell 7 --pdf "$work/ours.pdf")
  howell_floor=("$minimal" "$work/floor.pdf" 7 75 1
    "Arial,Arial Bold,Times New Roman,Times New Roman Bold")
  mitchell=("$program" mitchell 18 --pdf "$work/ours.pdf")
  mitchell_floor=("$minimal" "$work/floor.pdf" 18 14 0
    "Arial Bold,Times New Roman,Times New Roman Bold")
  one_text=("$minimal" "$work/floor.pdf" 1 1 0 Arial)
  version=("$program" --version)
  empty_page=("$minimal" "$work/floor.pdf" 1 0 0 Arial)
}
echo "against the toolkit floor, one page with one text:"
compare "howell 7 (7 cards) to PDF" howell one_text 1.00 no
compare "mitchell 18 (18 cards) to PDF" mitchell one_text 1.00 no
echo "against the same pages, texts and faces drawn by the minimal program:"
compare "howell 7 (7 cards) to PDF" howell howell_floor
compare "mitchell 18 (18 cards) to PDF" mitchell mitchell_floor
echo "starting:"
compare "--version, one empty page" version empty_page
