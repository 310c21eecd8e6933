#!/usr/bin/env bash
# A modal dialog under a real window manager cannot be minimised away: the draw dialog, minimised
# through the window manager, is back on the screen at once. Usage: modal_dialogs.sh EXECUTABLE
set -euo pipefail
executable="$1"
source "$(dirname "$0")/XSession.sh"
mkdir -p "$work/app/dat"
cp "$executable" "$work/app/chengxin"
"$work/app/chengxin" >"$work/app.log" 2>&1 &
app=$!
main=$(wait_for_window "$program_title")
[ -n "$main" ] || { echo "modal_dialogs: the main window did not appear"; exit 1; }
sleep 0.5
# "诚心求测" lies at 344, 477 (83 x 36) on the tab strip, below the menu bar.
xdotool mousemove --window "$main" 385 522 click 1
dialog=$(wait_for_window "关帝灵签")
[ -n "$dialog" ] || { echo "modal_dialogs: the draw dialog did not open"; exit 1; }
sleep 0.5
xdotool windowminimize "$dialog"
sleep 1
state=$(xwininfo -id "$dialog" | sed -n 's/.*Map State: //p')
echo "draw dialog after minimising: $state"
wmctrl -c "关帝灵签" || true
sleep 0.5
wmctrl -c "澄心问道v" || true
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill "$app" 2>/dev/null || true
[ "$state" = "IsViewable" ] || { echo "modal_dialogs: the minimised draw dialog stayed hidden"; exit 1; }
echo "modal_dialogs: the draw dialog stays on the screen"
