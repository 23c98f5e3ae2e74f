#!/usr/bin/env bash
# tools/desktop_session.sh COMMAND …
# Runs the command on a fresh X server (Xvfb) with a window manager
# (openbox), as on a user's desktop, and ends both afterwards. The command's
# exit status is the script's.
set -euo pipefail
display=""
for n in $(seq 90 140); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free X display number" >&2; exit 1; }

# -noreset: the server must not reset when its first client (xdpyinfo below)
# disconnects, or the window manager may find no display during the reset.
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/tmp/xvfb$display.log 2>&1 &
xvfb=$!
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start" >&2; cat "/tmp/xvfb$display.log" >&2; exit 1; }
: >"/tmp/openbox$display.log"
# The window manager is up once it has announced itself on the root window;
# one that ended before that is started again (at most three times).
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in 1 2 3; do
  openbox >>/tmp/openbox$display.log 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    wm_up && break
    kill -0 "$wm" 2>/dev/null || break
    sleep 0.1
  done
  wm_up && break
done
wm_up || { echo "openbox did not start" >&2; cat "/tmp/openbox$display.log" >&2; exit 1; }
"$@"
