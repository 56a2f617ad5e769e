#!/usr/bin/env bash
# Starts the real window under Xvfb, in a private D-Bus session with accessibility on, and checks
# through AT-SPI what a screen reader finds in it: the window as a frame with its caption, the
# keyboard focus at start, the labels' texts and the spin edits' values. Fails when Xvfb, xdotool
# or the AT-SPI Python bindings are missing.
# Usage: atspi-check.sh PATH-TO-OSTRANA
set -euo pipefail

program=${1:?usage: atspi-check.sh PATH-TO-OSTRANA}
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3  # the system's interpreter, which has Debian's python3-pyatspi

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "FAIL: $tool is not installed" >&2
    exit 1
  fi
done
if ! "$python" -c 'import pyatspi' 2>/dev/null; then
  echo "FAIL: python3-pyatspi is not installed" >&2
  exit 1
fi
[ -x "$program" ] || { echo "no program at $program" >&2; exit 2; }

source "$here/xvfb.sh"
work=$(mktemp -d)
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb "$work" 96
export QT_QPA_PLATFORM=xcb
export QT_ACCESSIBILITY=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
export XDG_RUNTIME_DIR="$work"
# The window's settings of a folder of its own: it opens on its first-run choices.
export XDG_CONFIG_HOME="$work/config"
dbus-run-session -- "$python" "$here/atspi_check.py" "$program"
