#!/usr/bin/env bash
# The road of one picture through the real program in a real X window, driven from outside:
# open a picture through the real file dialog (Ctrl+O), "Closest Color" from the Convert menu,
# check the palette suggestion and a result thumbnail on screen, open the result in the Design
# View, paint a cell, keep the design, export its chart through the real save dialog and read
# the PDF back with pdftotext, open the collection window, save through the real save dialog
# (File, Save Collection As), and check the bytes of the saved file; then quit (Ctrl+Q) and
# start again with the saved collection and another picture named on the command line, and
# close the collection window with Escape. Every step checks its effect, so a broken step fails
# the run.
# Usage: road.sh path/to/tessilo
set -euo pipefail
tessilo="$(realpath "$1")"
convert=/usr/bin/convert
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
step() { echo "-- $*"; }

# A free display number.
display=""
for n in $(seq 140 199); do
  if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || fail "no free X display"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY="$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# The program's settings (the folders its dialogs remember) go to the run's own folder.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp"

# Left half pure red, right half pure blue: in palette 1 of "Brasswick's New" these are
# colours 1 (FF0000) and 11 (1000FF).
"$convert" -size 32x64 xc:'#FF0000' -size 32x64 xc:'#0000FF' +append "BMP3:$work/picture.bmp"
saved="$work/road.acs"
# Green over yellow, for the second start.
"$convert" -size 64x16 xc:'#00FF00' -size 64x16 xc:'#FFFF00' -append "PNG24:$work/second.png"

window() {  # window NAME: the id of the visible top-level window named exactly NAME
  local id=""
  for _ in $(seq 100); do
    id="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)"
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
gone() {  # gone ID: waits until the window is no longer viewable
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.1
  done
  return 1
}
click() {  # click ID X Y [BUTTON] [REPEAT]
  xdotool mousemove --sync --window "$1" "$2" "$3"
  sleep 0.1
  xdotool click --repeat "${5:-1}" --delay 80 "${4:-1}"
  sleep 0.3
}
pixel() {  # pixel ID X Y: "r,g,b" of a window pixel on screen
  "$convert" "x:$1" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}
# Polls until the pixel reads EXPECTED (a loaded machine may take a moment to repaint).
pixel_becomes() {  # pixel_becomes ID X Y EXPECTED
  local seen=""
  for _ in $(seq 50); do
    seen="$(pixel "$1" "$2" "$3")"
    [ "$seen" = "$4" ] && return 0
    sleep 0.1
  done
  echo "$seen"
  return 1
}
dark_pixels() {  # dark_pixels ID X Y W H: how many pixels of the area are dark (text)
  "$convert" "x:$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -threshold 50% \
    -negate -format '%[fx:int(mean*w*h+0.5)]' info:
}
type_path() {  # type_path DIALOG_ID PATH: types a full path into a file dialog and confirms
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key --window "$1" ctrl+a
  xdotool type --delay 20 "$2"
  sleep 0.2
  xdotool key Return
}

step "start Tessilo"
"$tessilo" >"$work/tessilo.log" 2>&1 &
first=$!
pids+=("$first")
main="$(window Tessilo)" || fail "the main window did not appear"
sleep 0.5
# The layout's 385 x 517 area lies under the menu bar: y below is in the area.
height="$(xwininfo -id "$main" | awk '/Height:/ {print $2}')"
top=$((height - 517))
[ "$top" -gt 10 ] || fail "no menu bar above the area (window height $height)"
area() { echo $(($1 + top)); }  # area Y: the window's y of the area's y

step "open the picture through the file dialog (Ctrl+O)"
before="$(pixel "$main" 40 "$(area 56)")"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key ctrl+o
dialog="$(window 'Open' || true)"
[ -n "$dialog" ] || fail "the open dialog did not appear"
type_path "$dialog" "$work/picture.bmp"
gone "$dialog" || fail "the open dialog did not close"
sleep 0.3
seen="$(pixel_becomes "$main" 30 "$(area 56)" 255,0,0)" || fail "source thumbnail left half is $seen, not red (was $before)"
seen="$(pixel_becomes "$main" 52 "$(area 56)" 0,0,255)" || fail "source thumbnail right half is $seen, not blue"
grep -qx "Pictures=$work" "$work/config/Tessilo/Tessilo.conf" ||
  fail "the picture folder is not remembered for the next run"

step "Closest Color from the Convert menu"
[ "$(dark_pixels "$main" 16 "$(area 176)" 97 49)" -eq 0 ] || fail "the suggestion is not empty at start"
xdotool windowfocus --sync "$main" 2>/dev/null || true
xdotool key alt+n
sleep 0.5
xdotool key c
for _ in $(seq 50); do [ "$(dark_pixels "$main" 16 "$(area 176)" 97 49)" -gt 30 ] && break; sleep 0.1; done
[ "$(dark_pixels "$main" 16 "$(area 176)" 97 49)" -gt 30 ] || fail "no palette suggestion shown"
seen="$(pixel_becomes "$main" 142 "$(area 56)" 255,0,0)" || fail "result 1 left half is $seen, not colour 1 (FF0000)"
seen="$(pixel_becomes "$main" 162 "$(area 56)" 16,0,255)" || fail "result 1 right half is $seen, not colour 11 (1000FF)"

step "open result 1 in the Design View and paint cell (1, 1)"
click "$main" 152 "$(area 56)"
design="$(window 'Design View')" || fail "the Design View did not open"
xdotool windowmove --sync "$design" 400 0 || true
sleep 0.5
seen="$(pixel_becomes "$design" 14 14 255,0,0)" || fail "cell (1, 1) is $seen, not colour 1"
click "$design" 20 20
seen="$(pixel_becomes "$design" 14 14 255,255,255)" || fail "cell (1, 1) is $seen, not painted in colour 15"

step "keep the design (double-click on the little image)"
click "$design" 507 444 1 2

step "Export Chart… through the real save dialog, read the PDF back"
click "$design" 614 322  # "Export Chart…", under "Refresh"
dialog="$(window 'Export Chart' || true)"
[ -n "$dialog" ] || fail "the export dialog did not appear"
type_path "$dialog" "$work/chart"  # no extension: the dialog adds the PDF's
gone "$dialog" || fail "the export dialog did not close"
for _ in $(seq 50); do [ -s "$work/chart.pdf" ] && break; sleep 0.1; done
[ -s "$work/chart.pdf" ] || fail "no chart.pdf was exported"
pdftotext -layout "$work/chart.pdf" "$work/chart.txt" || fail "pdftotext cannot read the chart"
rows="$(awk 'NF == 34 && $1 == $34' "$work/chart.txt" | wc -l)"
[ "$rows" -eq 32 ] || fail "the chart reads as $rows rows of numbers, not 32"
row1="$(awk 'NF == 34 && $1 == 1' "$work/chart.txt" | tr -s ' ' | sed 's/^ //')"
expected="1 15$(printf ' 1%.0s' $(seq 15))$(printf ' 11%.0s' $(seq 16)) 1"
[ "$row1" = "$expected" ] || fail "row 1 of the chart reads \"$row1\""

step "Show ACS Form, then File, Save Collection As through the save dialog"
click "$main" 212 "$(area 312)"
acs="$(window ACS)" || fail "the collection window did not open"
xdotool windowmove --sync "$acs" 0 600 || true
sleep 0.5
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" || true
xdotool key alt+f
sleep 0.5
xdotool key a
dialog="$(window 'Save As' || true)"
[ -n "$dialog" ] || fail "the save dialog did not appear"
type_path "$dialog" "$saved"
gone "$dialog" || fail "the save dialog did not close"
for _ in $(seq 50); do [ -s "$saved" ] && break; sleep 0.1; done

step "check the saved file"
[ -f "$saved" ] || fail "no file was saved"
size="$(stat -c %s "$saved")"
[ "$size" -eq 530 ] || fail "saved file is $size bytes, not 530"
bytes() { od -An -tx1 -j "$1" -N "$2" "$saved" | tr -d ' \n'; }
[ "$(bytes 0 4)" = "74656d70" ] || fail "name does not start with temp: $(bytes 0 16)"
[ "$(bytes 16 2)" = "0100" ] || fail "palette is $(bytes 16 2), not 1"
[ "$(bytes 18 1)" = "f1" ] || fail "first data byte is $(bytes 18 1), not f1 (painted 15, then 1)"
[ "$(bytes 19 7)" = "11111111111111" ] || fail "rest of the red half of row 1 is $(bytes 19 7)"
[ "$(bytes 26 8)" = "bbbbbbbbbbbbbbbb" ] || fail "blue half of row 1 is $(bytes 26 8)"
step "quit (Ctrl+Q)"
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main" || true
xdotool key ctrl+q
for _ in $(seq 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$first" 2>/dev/null || fail "Ctrl+Q did not end the program"

step "start with the saved collection and a picture on the command line"
"$tessilo" "$saved" "$work/second.png" >"$work/tessilo2.log" 2>&1 &
pids+=($!)
acs="$(window ACS)" || fail "the collection named on the command line was not shown"
main="$(window Tessilo)" || fail "the main window did not appear"
xdotool windowmove --sync "$acs" 0 600 || true
sleep 0.5
seen="$(pixel_becomes "$main" 40 "$(area 44)" 0,255,0)" || fail "source top is $seen, not green"
seen="$(pixel_becomes "$main" 40 "$(area 70)" 255,255,0)" || fail "source bottom is $seen, not yellow"
[ "$(dark_pixels "$acs" 8 8 185 20)" -gt 10 ] || fail "the collection's list shows no name"

step "Escape closes the collection window"
xdotool windowactivate --sync "$acs" 2>/dev/null || xdotool windowfocus --sync "$acs" || true
xdotool key Escape
gone "$acs" || fail "Escape did not close the collection window"
echo "road: all steps passed"
