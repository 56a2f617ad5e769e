#!/usr/bin/env bash
# Counts, under callgrind and Xvfb, the instructions that the program and bench/minimal_window run
# from their start to their window's first paint (the first flush of a window's backing store to
# the display), prints both and their ratio, and where the program's go: loading the program and
# its shared libraries (before main), loading the desktop part, making the application, building
# the main window, and showing and painting it. Beside bench/window_start.sh, which times the same
# span: the count stays the same however busy the machine is, and tells the program's own costs
# from the window's.
#
# Usage: bench/window_instructions.sh [BUILD_DIR]   (a release build with the benchmarks)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
program=$build/program/ostrana
minimal=$build/bench/minimal_window
for f in "$program" "$minimal"; do
  [ -x "$f" ] || { echo "no $f: build with -DOSTRANA_BENCHMARKS=ON" >&2; exit 2; }
done
for tool in Xvfb valgrind callgrind_annotate; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (make deps)" >&2; exit 2; }
done

source "$root/scripts/xvfb.sh"
work=$(mktemp -d)
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb "$work" 96
export QT_QPA_PLATFORM=xcb
# What the window remembers between runs starts empty, and stays out of the user's settings.
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"

# Runs a command under callgrind until its first paint, then ends it; prints the annotated
# profile of that span, functions with their inclusive counts.
profile() {
  local name=$1
  shift
  local out=$work/$name.out
  valgrind --tool=callgrind --dump-after='QBackingStore::flush*' --callgrind-out-file="$out" \
    "$@" >"$work/$name.log" 2>&1 &
  local pid=$!
  # The first dump is written, its totals last, at the first flush.
  for _ in $(seq 1200); do
    grep -qs '^totals:' "$out.1" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -qs '^totals:' "$out.1" || { echo "$* did not paint its window" >&2; cat "$work/$name.log" >&2; exit 1; }
  callgrind_annotate --inclusive=yes --threshold=100 "$out.1"
}

# The inclusive count of the first function whose name holds the text; 0 for none.
count() {
  awk -v text="$2" 'index($0, text) > 0 && $1 ~ /^[0-9,]+$/ { gsub(/,/, "", $1); print $1; found = 1; exit }
                    END { if (!found) print 0 }' "$1"
}
total() {
  awk '/PROGRAM TOTALS/ { gsub(/,/, "", $1); print $1; exit }' "$1"
}

profile minimal "$minimal" 580 389 >"$work/minimal.txt"
profile ostrana "$program" >"$work/ostrana.txt"

m_total=$(total "$work/minimal.txt")
m_main=$(count "$work/minimal.txt" 'minimal_window.cpp:main ')
m_app=$(count "$work/minimal.txt" 'QApplication::QApplication(int&, char**, int)')
o_total=$(total "$work/ostrana.txt")
o_main=$(count "$work/ostrana.txt" 'program/main.cpp:main ')
o_part=$(count "$work/ostrana.txt" 'desktop_entry.cpp:(anonymous namespace)::RunWindow(')
o_app=$(count "$work/ostrana.txt" 'ostrana::Application::Application(int&, char**)')
o_window=$(count "$work/ostrana.txt" 'ostrana::MainWindow::MainWindow(QWidget*)')

awk -v mt="$m_total" -v mm="$m_main" -v ma="$m_app" -v ot="$o_total" -v om="$o_main" \
    -v op="$o_part" -v oa="$o_app" -v ow="$o_window" 'BEGIN {
  M = 1e6
  row = "%-46s %7.1f M %9.1f M\n"
  printf "instructions from the start to the first paint, under callgrind and Xvfb\n"
  printf "%-46s %9s %11s\n", "", "ostrana", "minimal Qt"
  printf row, "in all", ot / M, mt / M
  printf row, "  before main: the program and its libraries", (ot - om) / M, (mt - mm) / M
  printf "%-46s %7.1f M %11s\n", "  the display checked, the desktop part loaded", (om - op) / M, "-"
  printf row, "  the application made", oa / M, ma / M
  printf row, "  the window built, shown and painted", (op - oa) / M, (mm - ma) / M
  printf "%-46s %7.1f M\n", "    of which the main window built", ow / M
  printf "ratio %.2f\n", ot / mt
}'
