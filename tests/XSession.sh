# Sourced by the tests that need a real X server and window manager: starts Xvfb on a display of
# its own and openbox on it, exports DISPLAY, and stops both when the test ends. $work is the
# test's scratch folder.
for tool in Xvfb openbox wmctrl xdotool xwininfo; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
work=$(mktemp -d)
stop_session() {
  [ -n "${wm:-}" ] && kill "$wm" 2>/dev/null || true
  [ -n "${xserver:-}" ] && kill "$xserver" 2>/dev/null || true
  rm -rf "$work"
}
trap stop_session EXIT
exec 3<> "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xserver=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
openbox >"$work/wm.log" 2>&1 &
wm=$!
sleep 1
export QT_QPA_PLATFORM=xcb

# The main window's title, whatever the version.
program_title='澄心问道v[0-9.]+'

# The id of the first shown window whose name is $1, waiting up to ten seconds; empty if none.
wait_for_window() {
  for _ in $(seq 100); do
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
}
