#!/usr/bin/env bash
# The Debian package: built with cpack, judged by lintian, installed with dpkg into a scratch root
# and its program started there under a real X server and window manager, then removed. Whoever
# runs the installed program — a user who owns its folder, or root — its settings go to that
# user's config folder and never into the program folder; removing the package leaves nothing
# under usr/. Usage: package.sh BUILD_FOLDER
set -euo pipefail
build="$1"
# Running the program as another user needs root; ctest counts exit code 77 as skipped.
[ "$(id -u)" -eq 0 ] || { echo "package: needs root to start the program as another user"; exit 77; }
source "$(dirname "$0")/XSession.sh"
for tool in setpriv lintian dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "package: $tool is missing (scripts/bootstrap installs it)"; exit 1; }
done
fail() { echo "package: $*"; exit 1; }
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/chengxin_*.deb)
ls "$work"/package/chengxin-dbgsym_*.ddeb >/dev/null 2>&1 || fail "no package of debug symbols"

# lintian's default profile: nothing above information.
lintian --display-info "$deb" >"$work/lintian.log" 2>&1 || true
grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian has errors or warnings (above)"
grep -q '^I: ' "$work/lintian.log" && { echo "package: lintian says, for information:"; grep '^I: ' "$work/lintian.log"; }

# The control fields: dependencies with versions, as dpkg-shlibdeps finds them in the binary, and
# Installed-Size as large as the files it installs (KiB, each file rounded up).
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6widgets6; do
  [[ "$depends" == *"$library (>= "* ]] || fail "Depends names no version of $library: $depends"
done
[[ "$(dpkg-deb --field "$deb" Maintainer)" == *@chengxinwendao.org'>' ]] || fail "maintainer is not ours"
size=$(dpkg-deb --field "$deb" Installed-Size)
files=$(dpkg-deb --contents "$deb" | awk '{ total += int(($3 + 1023) / 1024) } END { print total }')
entries=$(dpkg-deb --contents "$deb" | wc -l)
((size >= files && size <= files + entries)) || fail "Installed-Size $size KiB for $files KiB of files"

root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
# The scratch root has none of the libraries; the program runs on the machine's own.
dpkg --root="$root" --force-depends --install "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
folder="$root/usr/lib/chengxin"
program="$folder/chengxin"
[ -x "$program" ] || fail "the program is not installed under usr/lib/chengxin"
[ "$(readlink "$root/usr/bin/chengxin")" = "../lib/chengxin/chengxin" ] || fail "no usr/bin/chengxin link"
[ -f "$root/usr/share/applications/org.chengxinwendao.Chengxin.desktop" ] || fail "no desktop entry"
file "$program" | grep -q ', stripped' || fail "the installed program is not stripped"
changelog=$(gzip -dc "$root/usr/share/doc/chengxin/changelog.gz" | head -1)
[[ "$changelog" == "chengxin ($(dpkg-deb --field "$deb" Version))"* ]] || fail "the changelog begins $changelog"

# Starts the installed program as $1 with the home $2, closes it through the window manager and
# checks that its settings are in that home's config folder.
run_as() {
  local user="$1" home="$2"
  mkdir -p "$home"
  chown "$user" "$home"
  env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$home" \
    setpriv --reuid="$user" --regid="$(id -g "$user")" --clear-groups "$program" >"$work/app.log" 2>&1 &
  local app=$!
  [ -n "$(wait_for_window "$program_title")" ] || { cat "$work/app.log"; fail "the window did not appear for $user"; }
  sleep 0.5
  wmctrl -c "澄心问道v"
  for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$app" 2>/dev/null; then
    wmctrl -l
    kill "$app"
    fail "the program did not close for $user (an error box?)"
  fi
  local settings="$home/.config/chengxin/DizOz.ini"
  [ -f "$settings" ] || { ls -laR "$home"; fail "no settings in the config folder of $user"; }
  grep -q '^left=' "$settings" || fail "the settings file of $user holds no window position"
  [ ! -e "$folder/dat/DizOz.ini" ] || fail "$user wrote settings into the program folder"
  echo "package: run as $user; settings in $settings"
}
chmod 755 "$work"
# A user who owns the program folder, as after an install into a prefix of one's own; then root.
chown -R nobody "$folder"
run_as nobody "$work/home"
chown -R root "$folder"
run_as root "$work/roothome"

dpkg --root="$root" --remove chengxin >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
left=$(find "$root/usr" -mindepth 1 2>/dev/null || true)
[ -z "$left" ] || fail "removing the package left under usr/: $left"
echo "package: lintian accepts it; removed, it leaves nothing under usr/"
