#!/usr/bin/env bash
# Takes screenshots of the real window under Xvfb at 96 and at 120 dots per inch: the Mitchell
# page as it opens, then the Howell page after a click on its tab.
# Usage: screenshot-window.sh OUTPUT-FOLDER [PATH-TO-OSTRANA]
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail

out=${1:?usage: screenshot-window.sh OUTPUT-FOLDER [PATH-TO-OSTRANA]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${2:-$here/../build/release/program/ostrana}
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
mkdir -p "$out"

source "$here/xvfb.sh"
work=$(mktemp -d)
app_pid=
stop() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  app_pid=
  stop_xvfb
}
trap 'stop; rm -rf "$work"' EXIT

shoot() {
  local dpi=$1
  start_xvfb "$work" "$dpi" || exit 2

  QT_QPA_PLATFORM=xcb QT_FONT_DPI="$dpi" ASAN_OPTIONS=detect_leaks=0 \
    "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  local window
  window=$(timeout 30 xdotool search --sync --onlyvisible --name \
    '^Ostrana Generator$' | head -n 1)
  [ -n "$window" ] || { echo "the window did not appear" >&2; cat "$work/app.log" >&2; exit 2; }
  sleep 1  # let the first frame be painted
  import -window "$window" "$out/window-${dpi}dpi-mitchell.png"

  # The Howell tab is the first: its middle lies 40 design pixels (at 120 dpi) from the left.
  local x y
  x=$(( (40 * dpi + 60) / 120 + 2 ))
  y=$(( (12 * dpi + 60) / 120 ))
  xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 1
  import -window "$window" "$out/window-${dpi}dpi-howell.png"
  echo "$out/window-${dpi}dpi-mitchell.png $out/window-${dpi}dpi-howell.png"
  stop
}

shoot 96
shoot 120
