#!/usr/bin/env bash
# The windows of 查阅 under a real X server and window manager: the journal window (Ctrl+H) and the
# search window (Ctrl+F), opened, closed and the program restarted four times on one settings
# file, come back each time exactly where they first opened, over the main window, with their
# title bars on the screen. Usage: lookup_windows.sh EXECUTABLE
set -euo pipefail
executable="$1"
source "$(dirname "$0")/XSession.sh"
mkdir -p "$work/app/dat"
cp "$executable" "$work/app/chengxin"

# The absolute position of a window's client area, "X,Y".
client_position() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} END {print x "," y}'
}

# Opens a window with a key on the main window and prints where it came up.
open_with() {
  local main="$1" key="$2" title="$3"
  xdotool windowactivate --sync "$main" >/dev/null 2>&1 || true
  xdotool key --window "$main" "$key"
  local id
  id=$(wait_for_window "$title")
  [ -n "$id" ] || { echo "lookup_windows: $title did not open" >&2; exit 1; }
  sleep 0.5
  client_position "$id"
}

run() {
  "$work/app/chengxin" >"$work/app.log" 2>&1 &
  local app=$!
  local main
  main=$(wait_for_window "$program_title")
  [ -n "$main" ] || { echo "lookup_windows: the main window did not appear" >&2; cat "$work/app.log" >&2; exit 1; }
  sleep 0.5
  local journal search
  journal=$(open_with "$main" ctrl+h "求签记录")
  search=$(open_with "$main" ctrl+f "全文搜索")
  wmctrl -c "求签记录"
  wmctrl -c "全文搜索"
  sleep 0.3
  wmctrl -c "澄心问道v"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then echo "lookup_windows: the program did not close" >&2; kill "$app"; exit 1; fi
  echo "journal $journal search $search"
}

first=$(run)
echo "first start: $first"
# A first opening lies whole on the 1280 x 1024 screen.
for position in $(echo "$first" | awk '{print $2, $4}'); do
  [ "${position%,*}" -ge 0 ] && [ "${position#*,}" -ge 0 ] || { echo "lookup_windows: a window opened off the screen"; exit 1; }
done
settings=$(tr -d '\r' <"$work/app/dat/DizOz.ini")
for section in journal search; do
  top=$(echo "$settings" | sed -n "/^\[$section\]/,/^\[/p" | sed -n 's/^top=//p')
  [ -n "$top" ] && [ "$top" -ge 0 ] || { echo "lookup_windows: no place kept for $section"; echo "$settings"; exit 1; }
done
for restart in 1 2 3; do
  again=$(run)
  echo "restart $restart: $again"
  [ "$again" = "$first" ] || { echo "lookup_windows: a window moved"; exit 1; }
done
echo "lookup_windows: the windows of 查阅 stay where they were"
