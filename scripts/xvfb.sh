# Sourced by the scripts that run the real window under a virtual screen.
#   start_xvfb WORK_DIR DPI   starts Xvfb on a free display and exports DISPLAY; sets xvfb_pid
#   stop_xvfb                 stops it again (safe to call twice, and from an EXIT trap)
# Needs Xvfb.

xvfb_pid=

start_xvfb() {
  local work=$1 dpi=$2
  rm -f "$work/display"
  # Xvfb picks a free display and writes its number to descriptor 3. It must not reset when its
  # last client leaves: a reset cuts off a client that is still connecting, and the callers poll
  # with xdotool, one short-lived client after another, while the program connects.
  Xvfb -displayfd 3 -screen 0 1280x800x24 -dpi "$dpi" -nolisten tcp -noreset 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  local display
  display=$(head -n 1 "$work/display" 2>/dev/null || true)
  if [ -z "$display" ]; then
    echo "Xvfb did not start" >&2
    cat "$work/xvfb.log" >&2
    return 2
  fi
  export DISPLAY=":$display"
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  xvfb_pid=
}
