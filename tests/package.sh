#!/usr/bin/env bash
# The Debian package: built with cpack, unpacked into a scratch root, and the installed program
# started as a user who cannot write its folder, under a real X server and window manager. Closed
# through the window manager, it keeps its settings in that user's config folder, with no error
# box. Usage: package.sh BUILD_FOLDER
set -euo pipefail
build="$1"
# Running the program as another user needs root; ctest counts exit code 77 as skipped.
[ "$(id -u)" -eq 0 ] || { echo "package: needs root to start the program as another user"; exit 77; }
source "$(dirname "$0")/XSession.sh"
command -v setpriv >/dev/null || { echo "package: setpriv is missing"; exit 1; }
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/*.deb)
dpkg-deb --field "$deb" Depends | grep -q libqt6widgets6 || { echo "package: no Qt 6 dependency"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
program="$work/root/usr/lib/chengxin/chengxin"
[ -x "$program" ] || { echo "package: the program is not installed under usr/lib/chengxin"; exit 1; }
[ -L "$work/root/usr/bin/chengxin" ] || { echo "package: no usr/bin/chengxin link"; exit 1; }
[ -f "$work/root/usr/share/applications/chengxin.desktop" ] || { echo "package: no desktop entry"; exit 1; }

# A user of its own kind: not root, owning only its home.
home="$work/home"
mkdir -p "$home"
chmod 755 "$work"
chown nobody:nogroup "$home"
as_user() { env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" setpriv --reuid=nobody --regid=nogroup --clear-groups "$@"; }

as_user "$program" >"$work/app.log" 2>&1 &
app=$!
main=$(wait_for_window "$program_title")
[ -n "$main" ] || { echo "package: the window did not appear"; cat "$work/app.log"; exit 1; }
sleep 0.5
wmctrl -c "澄心问道v"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then
  echo "package: the program did not close (an error box?):"
  wmctrl -l
  kill "$app"
  exit 1
fi
settings="$home/.config/chengxin/DizOz.ini"
[ -f "$settings" ] || { echo "package: no settings in the user's config folder"; ls -laR "$home"; exit 1; }
grep -q '^left=' "$settings" || { echo "package: the settings file holds no window position"; exit 1; }
[ ! -e "$work/root/usr/lib/chengxin/dat/DizOz.ini" ] || { echo "package: settings written into the program folder"; exit 1; }
echo "package: installed and run as a user; settings in $settings"
