#!/usr/bin/env bash
# A large import in the window of a first start under a real X server and window manager: 25 MB
# of text go into the 134-pixel pane through 导入文件, and the window goes on answering while it
# lays them out: a menu of the menu bar opens, the pane is saved whole through 另存为, and the window
# closes through the window manager. Usage: big_import.sh EXECUTABLE
set -euo pipefail
executable="$1"
source "$(dirname "$0")/XSession.sh"
mkdir -p "$work/app/dat"
cp "$executable" "$work/app/chengxin"

# 262,144 lines of "天地玄黄" twelve times over in GBK: 25,690,112 bytes.
printf '\xcc\xec\xb5\xd8\xd0\xfe\xbb\xc6%.0s' $(seq 12) >"$work/big.txt"
printf '\r\n' >>"$work/big.txt"
for _ in $(seq 18); do cat "$work/big.txt" "$work/big.txt" >"$work/double.txt"; mv "$work/double.txt" "$work/big.txt"; done

"$work/app/chengxin" >"$work/app.log" 2>&1 &
app=$!
main=$(wait_for_window "$program_title")
[ -n "$main" ] || { echo "big_import: the main window did not appear"; exit 1; }
sleep 0.5

# The program's windows that are shown: the main window, and a menu while one is open.
shown_windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }

# The pane's popup menu, its n-th item (撤销 is the first, 导入文件 the eighth, 另存为 the ninth).
pane_command() {
  xdotool mousemove --window "$main" 520 300 click 3
  sleep 0.5
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  sleep 1
}

pane_command 8
xdotool type --delay 20 "$work/big.txt"
xdotool key Return
sleep 1

# 民间预言 lies at the left of the menu bar.
before=$(shown_windows)
xdotool mousemove --window "$main" 30 10 click 1
opened=no
for _ in $(seq 30); do
  [ "$(shown_windows)" -gt "$before" ] && { opened=yes; break; }
  sleep 0.1
done
xdotool key Escape
echo "menu opened while the import was laid out: $opened"
[ "$opened" = yes ] || { echo "big_import: the window did not answer"; kill "$app"; exit 1; }

pane_command 9
xdotool type --delay 20 "$work/saved"
xdotool key Return
# The save dialog closes, the pane is written whole (the file appears only then), and "已保存！"
# shows: one window more than the main one.
for _ in $(seq 1800); do [ -e "$work/saved.rtf" ] && break; sleep 0.1; done
shown=no
for _ in $(seq 300); do
  [ "$(shown_windows)" -gt 1 ] && { shown=yes; break; }
  sleep 0.1
done
[ "$shown" = yes ] || { echo "big_import: no word that the pane was saved"; kill "$app"; exit 1; }
sleep 0.5
xdotool key Return  # 已保存！
for _ in $(seq 100); do [ "$(shown_windows)" -le 1 ] && break; sleep 0.1; done
wmctrl -c "澄心问道v"
for _ in $(seq 300); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$app" 2>/dev/null; then echo "big_import: the window did not close"; kill "$app"; exit 1; fi

saved=$(stat -c %s "$work/saved.rtf" 2>/dev/null || echo 0)
echo "saved: $saved bytes of RTF"
# The RTF holds the text's 25,165,824 bytes of GBK as \'hh escapes, four bytes for each.
[ "$saved" -gt 100000000 ] || { echo "big_import: the pane did not hold the whole file"; exit 1; }
echo "big_import: the window answers while it shows 25 MB"
