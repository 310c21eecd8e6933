#!/usr/bin/env bash
# The main window under a real X server and window manager: started and closed through the window
# manager 50 times on one settings file, its frame (as the X server has it) is where it was each
# time, with its title bar on the screen; a stored place that leaves the title bar above the screen
# comes back with it on the screen. Usage: window_position.sh EXECUTABLE
set -euo pipefail
executable="$1"
source "$(dirname "$0")/XSession.sh"
mkdir -p "$work/app/dat"
cp "$executable" "$work/app/chengxin"

title="澄心问道v"  # wmctrl matches a part of the title
# One start and close: "FRAME-LEFT FRAME-TOP | left=… top=…", the frame while the window was shown
# and the place the settings file kept.
run() {
  "$work/app/chengxin" >"$work/app.log" 2>&1 &
  local app=$!
  local id
  id=$(wait_for_window "$program_title")
  [ -n "$id" ] || { echo "window_position: the window did not appear"; cat "$work/app.log"; exit 1; }
  sleep 0.5
  local client extents
  client=$(xwininfo -id "$id" | sed -n 's/.*Absolute upper-left [XY]: *\(-*[0-9]*\)/\1/p' | tr '\n' ' ')
  extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
  wmctrl -c "$title"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then echo "window_position: the window did not close"; kill "$app"; exit 1; fi
  read -r x y <<<"$client"
  read -r left _ top _ <<<"$extents"
  echo "$((x - left)) $((y - top)) | $(tr -d '\r' <"$work/app/dat/DizOz.ini" | grep -E '^(left|top)=' | tr '\n' ' ')"
}

first=$(run)
echo "first start: $first"
[ "$first" = "10 10 | left=10 top=10 " ] || { echo "window_position: a first start should frame the window at 10, 10"; exit 1; }
for restart in $(seq 2 50); do
  again=$(run)
  [ "$again" = "$first" ] || { echo "start $restart: $again"; echo "window_position: the window moved"; exit 1; }
done
echo "50 starts: the frame at 10, 10 each time"

# The title bar (20 pixels of openbox's frame) wholly above the screen, and the left edge just off.
printf '[window]\r\nleft=-1\r\ntop=-20\r\n' >"$work/app/dat/DizOz.ini"
edge=$(run)
echo "stored left -1, top -20: $edge"
[ "$edge" = "0 0 | left=0 top=0 " ] || { echo "window_position: the title bar stayed above the screen"; exit 1; }
echo "window_position: the window stays where it was, its title bar on the screen"
