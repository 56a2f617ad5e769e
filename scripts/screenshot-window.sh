#!/usr/bin/env bash
# Takes screenshots of the real window under Xvfb at 96 and at 120 dots per inch: the Mitchell
# page as it opens, then the Howell page after a click on its tab.
# Usage: screenshot-window.sh OUTPUT-FOLDER [PATH-TO-OSTRANA]
# Needs Xvfb, xdotool and ImageMagick's import.
set -euo pipefail

out=${1:?usage: screenshot-window.sh OUTPUT-FOLDER [PATH-TO-OSTRANA]}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
program=${2:-$here/../build/release/window/ostrana}
for tool in Xvfb xdotool import; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }
mkdir -p "$out"

work=$(mktemp -d)
xvfb_pid=
app_pid=
stop() {
  if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  app_pid= xvfb_pid=
}
trap 'stop; rm -rf "$work"' EXIT

shoot() {
  local dpi=$1
  rm -f "$work/display"
  Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi "$dpi" -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  local display
  display=$(head -n 1 "$work/display")
  [ -n "$display" ] || { echo "Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 2; }

  DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_FONT_DPI="$dpi" ASAN_OPTIONS=detect_leaks=0 \
    "$program" >"$work/app.log" 2>&1 &
  app_pid=$!
  local window
  window=$(DISPLAY=":$display" timeout 30 xdotool search --sync --onlyvisible --name \
    '^Ostrana Generator$' | head -n 1)
  [ -n "$window" ] || { echo "the window did not appear" >&2; cat "$work/app.log" >&2; exit 2; }
  sleep 1  # let the first frame be painted
  DISPLAY=":$display" import -window "$window" "$out/window-${dpi}dpi-mitchell.png"

  # The Howell tab is the first: its middle lies 40 design pixels (at 120 dpi) from the left.
  local x y
  x=$(( (40 * dpi + 60) / 120 + 2 ))
  y=$(( (12 * dpi + 60) / 120 ))
  DISPLAY=":$display" xdotool mousemove --window "$window" "$x" "$y" click 1
  sleep 1
  DISPLAY=":$display" import -window "$window" "$out/window-${dpi}dpi-howell.png"
  echo "$out/window-${dpi}dpi-mitchell.png $out/window-${dpi}dpi-howell.png"
  stop
}

shoot 96
shoot 120
