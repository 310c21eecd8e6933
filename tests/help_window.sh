#!/usr/bin/env bash
# The help on a desktop with no CHM viewer and no browser (the program started with a PATH that
# has neither, nor xdg-utils), under a real X server and window manager: "帮助 › 软件帮助" opens
# the program's own help window, and no box asks for a package. The window is saved as a picture
# to look at. Usage: help_window.sh EXECUTABLE PICTURE
set -euo pipefail
executable="$1"
picture="$2"
source "$(dirname "$0")/XSession.sh"
for tool in xwd xwdtopnm pnmtopng; do
  command -v "$tool" >/dev/null || { echo "help_window: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
mkdir -p "$work/app/dat" "$work/nothing"
cp "$executable" "$work/app/chengxin"
cp -r "$(dirname "$executable")/dat/help" "$work/app/dat/help"
cp "$(dirname "$executable")/dat/help.chm" "$work/app/dat/help.chm" 2>/dev/null || printf 'ITSF' >"$work/app/dat/help.chm"
PATH="$work/nothing" "$work/app/chengxin" >"$work/app.log" 2>&1 &
app=$!
main=$(wait_for_window "$program_title")
[ -n "$main" ] || { echo "help_window: the main window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5
# The menu bar by keyboard: Alt opens it on its first menu, Left wraps round to the last, 帮助,
# whose first item is 软件帮助.
xdotool windowactivate --sync "$main" key --delay 150 alt Left Down Return
help=$(wait_for_window "澄心问道 帮助")
if [ -z "$help" ]; then
  wmctrl -l
  kill "$app"
  echo "help_window: no help window"
  exit 1
fi
sleep 1
xwd -silent -id "$help" -frame | xwdtopnm 2>/dev/null | pnmtopng >"$picture"
echo "help_window: the help window is open; its picture is $picture"
boxes=$(wmctrl -l | grep -c "软件帮助" || true)
wmctrl -c "澄心问道 帮助" || true
sleep 0.3
wmctrl -c "澄心问道v" || true
for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill "$app" 2>/dev/null || true
[ "$boxes" -eq 0 ] || { echo "help_window: a box asks for a package"; exit 1; }
