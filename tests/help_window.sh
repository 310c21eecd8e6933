#!/usr/bin/env bash
# The help under a real X server and window manager, the program started with a PATH of our
# choosing. With no CHM viewer and no browser on it, nor xdg-utils, "帮助 › 软件帮助" opens the
# program's own help window and no box asks for a package; the window is saved as a picture to
# look at, and closing the main window ends the program with the help still open. With a CHM
# viewer on it, that viewer is handed dat/help.chm and no window of ours opens.
# Usage: help_window.sh EXECUTABLE PICTURE
set -euo pipefail
executable="$1"
picture="$2"
source "$(dirname "$0")/XSession.sh"
for tool in xwd xwdtopnm pnmtopng; do
  command -v "$tool" >/dev/null || { echo "help_window: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
fail() { echo "help_window: $*"; exit 1; }
app_folder="$work/app"
mkdir -p "$app_folder/dat" "$work/nothing" "$work/viewer"
cp "$executable" "$app_folder/chengxin"
cp -r "$(dirname "$executable")/dat/help" "$app_folder/dat/help"
printf 'ITSF' >"$app_folder/dat/help.chm"
# A stand-in CHM viewer that notes what it was given.
printf '#!/bin/sh\nprintf "%%s" "$1" >"%s"\n' "$work/viewer.opened" >"$work/viewer/xchm"
chmod +x "$work/viewer/xchm"

# Starts the program with PATH $1, chooses 软件帮助 and waits for the help window: its id in
# $help, empty when none came. The program is left running as $app.
choose_help() {
  PATH="$1" "$app_folder/chengxin" >"$work/app.log" 2>&1 &
  app=$!
  local main
  main=$(wait_for_window "$program_title")
  [ -n "$main" ] || { cat "$work/app.log"; fail "the main window did not appear"; }
  sleep 0.5
  # The menu bar by keyboard: Alt opens it on its first menu, Left wraps round to the last, 帮助,
  # whose first item is 软件帮助.
  xdotool windowactivate --sync "$main" key --delay 150 alt Left Down Return
  help=$(wait_for_window "澄心问道 帮助")
}
# Closes the main window, help or no help: the program ends.
close_program() {
  wmctrl -c "澄心问道v" || true
  for _ in $(seq 50); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    wmctrl -l
    kill "$app"
    fail "the program went on after its main window was closed"
  fi
}

choose_help "$work/nothing"
[ -n "$help" ] || { wmctrl -l; close_program; fail "no help window without a viewer"; }
sleep 1
xwd -silent -id "$help" | xwdtopnm 2>/dev/null | pnmtopng >"$picture"
boxes=$(wmctrl -l | grep -c "软件帮助" || true)
close_program
[ "$boxes" -eq 0 ] || fail "a box asks for a package"
echo "help_window: without a viewer the help window opens; its picture is $picture"

choose_help "$work/viewer"
close_program
[ -z "$help" ] || fail "the help window opened although a CHM viewer was on the PATH"
[ "$(cat "$work/viewer.opened" 2>/dev/null)" = "$app_folder/dat/help.chm" ] || fail "the CHM viewer was not handed the help"
echo "help_window: a CHM viewer on the PATH is handed the help document"
