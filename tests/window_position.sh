#!/usr/bin/env bash
# The main window under a real X server and window manager: started and closed through the window
# manager six times on one settings file, it comes back where it was each time, with its title bar
# on the screen. Usage: window_position.sh EXECUTABLE
set -euo pipefail
executable="$1"
source "$(dirname "$0")/XSession.sh"
mkdir -p "$work/app/dat"
cp "$executable" "$work/app/chengxin"

title="澄心问道v"  # wmctrl matches a part of the title
run() {
  "$work/app/chengxin" >"$work/app.log" 2>&1 &
  local app=$!
  for _ in $(seq 100); do wmctrl -l | grep -q "$title" && break; sleep 0.1; done
  wmctrl -l | grep -q "$title" || { echo "window_position: the window did not appear"; cat "$work/app.log"; exit 1; }
  sleep 0.5
  wmctrl -c "$title"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then echo "window_position: the window did not close"; kill "$app"; exit 1; fi
  tr -d '\r' <"$work/app/dat/DizOz.ini" | grep -E '^(left|top)=' | tr '\n' ' '
}

first=$(run)
echo "first start: $first"
[ "$first" = "left=10 top=10 " ] || { echo "window_position: a first start should give left=10 top=10"; exit 1; }
for restart in 1 2 3 4 5; do
  again=$(run)
  echo "restart $restart: $again"
  [ "$again" = "$first" ] || { echo "window_position: the window moved"; exit 1; }
done
echo "window_position: the window stays where it was"
