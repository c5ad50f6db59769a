#!/usr/bin/env bash
# The road of one picture through the real program in a real X window with a window manager,
# driven from outside: open a picture through the real file dialog (Ctrl+O), "Closest Color"
# from the Convert menu, check the palette suggestion and a result thumbnail on screen, open the
# result in the Design View, paint a cell (the title reads "Design View*"), click another
# result: the question about the changed design comes up and Cancel keeps it; keep it with
# Ctrl+K, export its chart through the real save dialog and read the PDF back with pdftotext;
# open a copy of the game's real town save through File, Open Game Save… (skipped, saying so,
# when the game's files are missing), put the design into slot 1:3, confirm, and check with
# --list-save and --chart --slot that the slot holds it and that a copy of the original was
# kept; open the collection window, save through the real save dialog (File, Save Collection
# As): Return on what it offers writes nothing and leaves the photo alone, a name without an
# extension gets ".acs"; check the bytes of the saved file. Then keep another design (a
# double-click on the little image), paint again and close with the close key: the question
# about the design comes up, Cancel keeps the program running; Ctrl+Q asks again, Discard, and
# Discard for the unsaved collection ends it. A second run starts with the saved collection and
# another picture named on the command line, closes the collection window with Escape, keeps
# two more designs, paints one more cell and is killed with SIGKILL; a third run offers the
# collection and the changed design back, a save writes the designs' exact bytes and the close
# asks about the design. A fourth run keeps one design and saves it over that file: the
# dialog's own question, then Tessilo's (the file holds designs this collection lacks), and
# "Add to It" writes both; a fifth run reaches the file through File, Open Recent. A sixth run
# starts with a made-up DS save named on the command line (skipped, saying so, without the
# tool that makes it): it asks to switch to the DS game, shows the town, opens a slot in the
# Design View and puts it into player 1's first blank slot; --list-save reads it back, a copy
# was kept and DeSmuME's footer is as it was. A seventh run starts with that save and a picture,
# makes a 2 x 2 mural (Picture, Make Mural…) and puts it into the save from the Mural window in
# one write: --list-save reads the four tiles back by their places, one more copy was kept.
# Every step checks its effect, so a broken step fails the run.
# Usage: road.sh path/to/tessilo [GAME_DATA_FOLDER] [MAKE_DS_SAVE]
set -euo pipefail
tessilo="$(realpath "$1")"
game_data="${2:-}"
make_ds_save="${3:-}"
convert=/usr/bin/convert
work="$(mktemp -d)"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/tessilo.log" ] && sed 's/^/tessilo: /' "$work/tessilo.log" >&2
  exit 1
}
step() { echo "-- $*"; }

# A free display number, chosen by Xvfb itself so that runs side by side never share one.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
display=":$(head -n 1 "$work/display")"
export DISPLAY="$display"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start"

# Without a window manager a close request destroys the window instead of asking it to close.
openbox --sm-disable >"$work/openbox.log" 2>&1 &
pids+=($!)
# A window mapped before the manager runs is not managed the same way: wait until it runs.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" || fail "openbox did not start"

# The program's settings (the folders its dialogs remember) and data (its recovery files) go
# to the run's own folders.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
  XDG_DATA_HOME="$work/data"
mkdir -m 700 "$XDG_RUNTIME_DIR"
recovery="$work/data/Tessilo/recovery"
printf 'leak:libdbus-1.so\n' >"$work/lsan.supp"
export LSAN_OPTIONS="suppressions=$work/lsan.supp"

# Left half pure red, right half pure blue: in palette 1 of "Brasswick's New" these are
# colours 1 (FF0000) and 11 (1000FF).
"$convert" -size 32x64 xc:'#FF0000' -size 32x64 xc:'#0000FF' +append "BMP3:$work/picture.bmp"
saved="$work/road.acs"
photo_sum="$(md5sum <"$work/picture.bmp")"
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
# The program's question box is titled "Tessilo" too: the main window is the tall one (its
# title ends in the game's name while another game than the GameCube's is in use).
main_window() {  # main_window: the id of the visible main window
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name '^Tessilo( — .*)?$' 2>/dev/null || true); do
      [ "$(xwininfo -id "$id" | awk '/Height:/ {print $2}')" -gt 500 ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
question() {  # question [TRIES]: the id of a visible "Tessilo" window that is not the main one
  local id
  for _ in $(seq "${1:-100}"); do
    for id in $(xdotool search --onlyvisible --name '^Tessilo$' 2>/dev/null || true); do
      [ "$id" != "${main:-}" ] && { echo "$id"; return 0; }
    done
    sleep 0.1
  done
  return 1
}
# A window just activated may not hold the keyboard yet: hence the short pause after it.
activate() {  # activate ID: raises the window and gives it the focus
  xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1" || true
  sleep 0.3
}
answer() {  # answer ID KEY: gives the box the focus and presses KEY
  activate "$1"
  xdotool key "$2"
}
gone() {  # gone ID: waits until the window is no longer viewable
  for _ in $(seq 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" || return 0
    sleep 0.1
  done
  return 1
}
file_appears() {  # file_appears PATH: waits until the file is there and not empty
  for _ in $(seq 50); do
    [ -s "$1" ] && return 0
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
# Polls until more than MIN pixels of the area are dark (text may take a moment to be drawn).
dark_pixels_over() {  # dark_pixels_over ID X Y W H MIN
  for _ in $(seq 50); do
    [ "$(dark_pixels "$1" "$2" "$3" "$4" "$5")" -gt "$6" ] && return 0
    sleep 0.1
  done
  return 1
}
type_path() {  # type_path DIALOG_ID PATH: types a full path into a file dialog and confirms
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  sleep 0.3
  xdotool key --window "$1" ctrl+a
  xdotool type --delay 20 "$2"
  sleep 0.2
  xdotool key Return
}

start_tessilo() {  # start_tessilo [FILE...]: a run of the program; sets tpid, main and top
  "$tessilo" "$@" >>"$work/tessilo.log" 2>&1 &
  tpid=$!
  pids+=("$tpid")
  main="$(main_window)" || fail "the main window did not appear"
  sleep 0.5
  # The layout's 385 x 517 area lies under the menu bar: y below is in the area.
  local height
  height="$(xwininfo -id "$main" | awk '/Height:/ {print $2}')"
  top=$((height - 517))
  [ "$top" -gt 10 ] || fail "no menu bar above the area (window height $height)"
}
area() { echo $(($1 + top)); }  # area Y: the window's y of the area's y
focus_main() { activate "$main"; }
ended() {  # ended: waits for the run to end by itself
  for _ in $(seq 100); do kill -0 "$tpid" 2>/dev/null || return 0; sleep 0.1; done
  return 1
}
open_picture() {  # open_picture: Ctrl+O, the picture, and its check on screen
  local before
  before="$(pixel "$main" 40 "$(area 56)")"
  focus_main
  xdotool key ctrl+o
  dialog="$(window 'Open' || true)"
  [ -n "$dialog" ] || fail "the open dialog did not appear"
  type_path "$dialog" "$work/picture.bmp"
  gone "$dialog" || fail "the open dialog did not close"
  seen="$(pixel_becomes "$main" 30 "$(area 56)" 255,0,0)" || fail "source thumbnail left half is $seen, not red (was $before)"
  seen="$(pixel_becomes "$main" 52 "$(area 56)" 0,0,255)" || fail "source thumbnail right half is $seen, not blue"
}
closest_color() {  # closest_color: Convert, Closest Color, and the results on screen
  [ "$(dark_pixels "$main" 16 "$(area 176)" 97 49)" -eq 0 ] || fail "the suggestion is not empty at start"
  focus_main
  xdotool key alt+n
  sleep 0.5
  xdotool key c
  dark_pixels_over "$main" 16 "$(area 176)" 97 49 30 || fail "no palette suggestion shown"
  seen="$(pixel_becomes "$main" 142 "$(area 56)" 255,0,0)" || fail "result 1 left half is $seen, not colour 1 (FF0000)"
  seen="$(pixel_becomes "$main" 162 "$(area 56)" 16,0,255)" || fail "result 1 right half is $seen, not colour 11 (1000FF)"
}
open_result() {  # open_result: result 1 in the Design View; sets design
  click "$main" 152 "$(area 56)"
  design="$(window 'Design View')" || fail "the Design View did not open"
  xdotool windowmove --sync "$design" 400 0 || true
  seen="$(pixel_becomes "$design" 14 14 255,0,0)" || fail "cell (1, 1) is $seen, not colour 1"
}
keep() {  # keep: a double-click on the little image keeps the design
  click "$design" 507 444 1 2
  sleep 0.5
}
paint() {  # paint Y: a click on the cell of column 1 at window y Y paints it in colour 15
  click "$design" 20 "$1"
  seen="$(pixel_becomes "$design" 14 "$(($1 - 6))" 255,255,255)" || fail "the cell at y $1 is $seen, not painted in colour 15"
  window 'Design View\*' >/dev/null || fail "the title does not mark the changed design (Design View*)"
}
answer_next() {  # answer_next KEY WHAT: the next question comes up, KEY answers it, it goes
  local box
  box="$(question)" || fail "$2: no question came up"
  answer "$box" "$1"
  gone "$box" || fail "$2: the question did not go on $1"
  sleep 0.3
}
save_dialog() {  # save_dialog: File, Save Collection As; sets dialog
  focus_main
  xdotool key alt+f
  sleep 0.5
  xdotool key a
  dialog="$(window 'Save As' || true)"
  [ -n "$dialog" ] || fail "the save dialog did not appear"
}
save_as() {  # save_as PATH_TYPED: File, Save Collection As; Return on what it offers, then PATH
  save_dialog
  # Accepted as offered: the dialog offers no name (never a picture's), so nothing happens.
  xdotool windowfocus --sync "$dialog" 2>/dev/null || true
  sleep 0.3
  xdotool key Return
  sleep 0.5
  xwininfo -id "$dialog" 2>/dev/null | grep -q IsViewable ||
    fail "the save dialog closed on the name it offered"
  [ "$(md5sum <"$work/picture.bmp")" = "$photo_sum" ] || fail "the photo was written over"
  type_path "$dialog" "$1"
  gone "$dialog" || fail "the save dialog did not close"
}
recovery_file() {  # recovery_file BYTES: waits for this run's recovery file of BYTES bytes
  local file
  for _ in $(seq 100); do
    for file in "$recovery"/collection-"$tpid"-*.acs; do
      [ -f "$file" ] && [ "$(stat -c %s "$file")" -eq "$1" ] && { echo "$file"; return 0; }
    done
    sleep 0.1
  done
  return 1
}

step "start Tessilo"
start_tessilo

step "open the picture through the file dialog (Ctrl+O)"
open_picture
grep -qx "Pictures=$work" "$work/config/Tessilo/Tessilo.conf" ||
  fail "the picture folder is not remembered for the next run"

step "Closest Color from the Convert menu"
closest_color

step "open result 1 in the Design View and paint cell (1, 1)"
open_result
window 'Design View' >/dev/null || fail "an unchanged design's title is not \"Design View\""
paint 20

step "another result asks about the changed design; Cancel keeps it"
focus_main  # the Design View lies over the results
click "$main" 212 "$(area 56)"
answer_next Escape "opening another result over a changed design"
seen="$(pixel_becomes "$design" 14 14 255,255,255)" || fail "Cancel dropped the painted cell: it is $seen"
window 'Design View\*' >/dev/null || fail "after Cancel the design is no longer marked changed"

step "keep the design with Ctrl+K"
activate "$design"
xdotool key ctrl+k
window 'Design View' >/dev/null || fail "Ctrl+K did not keep the design (the title still marks it changed)"

step "Export Chart… through the real save dialog, read the PDF back"
click "$design" 614 322  # "Export Chart…", under "Refresh"
dialog="$(window 'Export Chart' || true)"
[ -n "$dialog" ] || fail "the export dialog did not appear"
type_path "$dialog" "$work/chart"  # no extension: the dialog adds the PDF's
gone "$dialog" || fail "the export dialog did not close"
file_appears "$work/chart.pdf" || fail "no chart.pdf was exported"
pdftotext -layout "$work/chart.pdf" "$work/chart.txt" || fail "pdftotext cannot read the chart"
rows="$(awk 'NF == 34 && $1 == $34' "$work/chart.txt" | wc -l)"
[ "$rows" -eq 32 ] || fail "the chart reads as $rows rows of numbers, not 32"
row1="$(awk 'NF == 34 && $1 == 1' "$work/chart.txt" | tr -s ' ' | sed 's/^ //')"
expected="1 15$(printf ' 1%.0s' $(seq 15))$(printf ' 11%.0s' $(seq 16)) 1"
[ "$row1" = "$expected" ] || fail "row 1 of the chart reads \"$row1\""

step "File, Open Game Save…: the design into slot 1:3 of a copy of the real town save"
real_gci="$game_data/01-GAFE-DobutsunomoriP_MURA.gci.gz"
if [ -n "$game_data" ] && [ -f "$real_gci" ]; then
  save="$work/01-GAFE-DobutsunomoriP_MURA.gci"
  gzip -dc "$real_gci" >"$save"
  save_sum="$(md5sum <"$save")"
  focus_main
  xdotool key alt+f
  sleep 0.5
  xdotool key g
  dialog="$(window 'Open Game Save' || true)"
  [ -n "$dialog" ] || fail "the game save dialog did not appear"
  type_path "$dialog" "$save"
  gone "$dialog" || fail "the game save dialog did not close"
  game="$(window 'Game Save: Duckland')" || fail "the Game Save window did not open"
  activate "$game"
  xdotool key Left Left  # from 1:5, the first blank slot, selected at first
  xdotool key alt+p
  put="$(window 'Put Design into Slot 1:3')" || fail "Put Design Here… did not open its dialog for 1:3"
  activate "$put"
  xdotool type --delay 20 "Road test"
  xdotool key Return
  box="$(question)" || fail "no question before the slot is replaced"
  answer "$box" alt+y
  gone "$box" || fail "the question did not go on Yes"
  box="$(question)" || fail "no message said what was written"
  answer "$box" Return
  gone "$box" || fail "the message did not go"
  listed="$("$tessilo" --list-save "$save" | grep '^1:3	')"
  [ "$listed" = "$(printf '1:3\t1\tRoad test')" ] || fail "--list-save says \"$listed\" for slot 1:3"
  "$tessilo" --chart "$work/slot.pdf" --slot 1:3 "$save" || fail "the slot cannot be charted"
  pdftotext -layout "$work/slot.pdf" "$work/slot.txt" || fail "pdftotext cannot read the slot's chart"
  row1="$(awk 'NF == 34 && $1 == 1' "$work/slot.txt" | tr -s ' ' | sed 's/^ //')"
  [ "$row1" = "$expected" ] || fail "row 1 of the slot reads \"$row1\""
  kept=("$work"/data/Tessilo/save-backups/01-GAFE-DobutsunomoriP_MURA-*.gci)
  [ "${#kept[@]}" -eq 1 ] && [ -f "${kept[0]}" ] || fail "no copy of the save was kept"
  [ "$(md5sum <"${kept[0]}")" = "$save_sum" ] || fail "the kept copy is not the save as it was"
  activate "$game"
  xdotool key Escape
  gone "$game" || fail "Escape did not close the Game Save window"
else
  echo "-- skipped: the game's real files are not in \"$game_data\" (a clone without ../shared/data/game)"
fi

step "Show ACS Form: its title marks the unsaved design"
click "$main" 212 "$(area 312)"
acs="$(window 'ACS\*')" || fail "the collection window did not open, marked unsaved (ACS*)"
xdotool windowmove --sync "$acs" 0 600 || true

step "File, Save Collection As: Return on the name offered writes nothing; \"road\" is saved as road.acs"
save_as "$work/road"
file_appears "$saved" || fail "no file was saved"
[ ! -e "$work/road" ] || fail "saved without the extension"
[ "$(md5sum <"$work/picture.bmp")" = "$photo_sum" ] || fail "the photo was written over"
window ACS >/dev/null || fail "the collection window's title still marks unsaved changes"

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

step "keep another design, paint again; closing asks: Cancel keeps the program running, Discard ends it"
keep
window 'ACS\*' >/dev/null || fail "the title does not mark the new unsaved design"
recovery_file 1060 >/dev/null || fail "no recovery file of the two designs"
paint 34
focus_main
xdotool key alt+F4
answer_next Escape "closing with a changed design"
kill -0 "$tpid" 2>/dev/null || fail "Cancel ended the program"
xwininfo -id "$main" | grep -q IsViewable || fail "Cancel closed the main window"
window 'Design View\*' >/dev/null || fail "Cancel dropped the changed design"
focus_main
xdotool key ctrl+q
answer_next alt+d "quitting (Ctrl+Q) with a changed design"
answer_next alt+d "quitting (Ctrl+Q) with an unsaved collection"
ended || fail "Discard did not end the program"
[ -z "$(ls "$recovery")" ] || fail "the discarded collection left files: $(ls "$recovery")"

step "start with the saved collection and a picture on the command line: nothing to restore"
start_tessilo "$saved" "$work/second.png"
acs="$(window ACS)" || fail "the collection named on the command line was not shown"
! question 10 >/dev/null || fail "a question came up although nothing was left unsaved"
xdotool windowmove --sync "$acs" 0 600 || true
seen="$(pixel_becomes "$main" 40 "$(area 44)" 0,255,0)" || fail "source top is $seen, not green"
seen="$(pixel_becomes "$main" 40 "$(area 70)" 255,255,0)" || fail "source bottom is $seen, not yellow"
dark_pixels_over "$acs" 8 8 185 20 10 || fail "the collection's list shows no name"

step "Escape closes the collection window"
activate "$acs"
xdotool key Escape
gone "$acs" || fail "Escape did not close the collection window"

step "two more designs kept, unsaved, a cell painted, then SIGKILL"
open_picture
closest_color
open_result
keep
keep
kept="$(recovery_file 1590)" || fail "no recovery file of the collection with two kept designs"
cp "$kept" "$work/kept.acs"
paint 20
unkept=""
for _ in $(seq 100); do
  for file in "$recovery"/collection-"$tpid"-*.design; do
    [ -f "$file" ] && [ "$(stat -c %s "$file")" -eq 530 ] && unkept="$file"
  done
  [ -n "$unkept" ] && break
  sleep 0.1
done
[ -n "$unkept" ] || fail "no recovery file of the changed design"
kill -9 "$tpid"
wait "$tpid" 2>/dev/null || true

step "a third run offers them back, the changed design too; a save writes their exact bytes"
start_tessilo
answer_next alt+y "the designs of the killed run"
answer_next alt+y "the changed design of the killed run"
design="$(window 'Design View\*')" || fail "the changed design did not come back marked changed"
xdotool windowmove --sync "$design" 400 0 || true
seen="$(pixel_becomes "$design" 14 14 255,255,255)" || fail "the restored cell (1, 1) is $seen, not the colour 15 painted"
seen="$(pixel_becomes "$design" 28 14 255,0,0)" || fail "the restored cell (1, 2) is $seen, not colour 1"
click "$main" 212 "$(area 312)"
acs="$(window 'ACS\*')" || fail "the restored designs are not marked unsaved"
save_as "$work/restored"
file_appears "$work/restored.acs" || fail "no restored.acs was saved"
cmp -s "$work/restored.acs" "$work/kept.acs" || fail "the restored designs were saved with other bytes"
saved="$work/restored.acs"
[ "$(stat -c %s "$saved")" -eq 1590 ] || fail "restored file is $(stat -c %s "$saved") bytes, not 1590"
[ "$(bytes 18 1)" = "f1" ] || fail "the first record is not the design saved before"
for record in 530 1060; do
  [ "$(bytes "$record" 4)" = "74656d70" ] || fail "record at $record is not named temp"
  [ "$(bytes $((record + 18)) 8)" = "1111111111111111" ] || fail "record at $record: red half is $(bytes $((record + 18)) 8)"
  [ "$(bytes $((record + 26)) 8)" = "bbbbbbbbbbbbbbbb" ] || fail "record at $record: blue half is $(bytes $((record + 26)) 8)"
done
focus_main
xdotool key alt+F4
answer_next alt+d "closing with the restored design unkept"
ended || fail "closing a saved collection did not end the program"
[ -z "$(ls "$recovery")" ] || fail "the run left files: $(ls "$recovery")"

step "a fourth run keeps one design and saves it over restored.acs: asked, \"Add to It\" keeps all"
start_tessilo
open_picture
closest_color
open_result
keep
click "$main" 212 "$(area 312)"
acs="$(window 'ACS\*')" || fail "the kept design is not marked unsaved"
before_sum="$(md5sum <"$saved")"
save_dialog
type_path "$dialog" "$saved"
# The dialog's own "already exists" box comes first, titled as the dialog; Yes (not its default).
replace=""
for _ in $(seq 50); do
  for id in $(xdotool search --onlyvisible --name '^Save As$' 2>/dev/null || true); do
    [ "$id" != "$dialog" ] && replace="$id"
  done
  [ -n "$replace" ] && break
  sleep 0.1
done
[ -n "$replace" ] || fail "the dialog did not ask before replacing restored.acs"
answer "$replace" alt+y
gone "$dialog" || fail "the save dialog did not close"
[ "$(md5sum <"$saved")" = "$before_sum" ] || fail "restored.acs changed before the question"
# The file's painted design and its second copy of the one kept today are not in this collection.
answer_next alt+a "saving over a file with 2 designs this collection lacks"
for _ in $(seq 50); do [ "$(stat -c %s "$saved")" -eq 1590 ] && break; sleep 0.1; done
[ "$(stat -c %s "$saved")" -eq 1590 ] || fail "restored.acs is $(stat -c %s "$saved") bytes, not 1590"
[ "$(bytes 18 1)" = "11" ] || fail "the first record is not the design kept today: $(bytes 18 1)"
[ "$(bytes 548 1)" = "f1" ] || fail "the file's painted design is not kept: $(bytes 548 1)"
[ "$(bytes 1060 4)" = "74656d70" ] || fail "the file's third design is not kept"
window ACS >/dev/null || fail "the collection is not marked saved after the save"
focus_main
xdotool key ctrl+q
ended || fail "closing a saved collection did not end the program"

step "a fifth run reaches the file through File, Open Recent: it is the first item"
start_tessilo
focus_main
xdotool key alt+f
sleep 0.5
xdotool key r
sleep 0.5
xdotool key 1
acs="$(window ACS)" || fail "Open Recent, 1 did not open the collection"
dark_pixels_over "$acs" 8 8 185 60 30 || fail "the collection's list shows no names"
focus_main
xdotool key ctrl+q
ended || fail "closing an unchanged collection did not end the program"
[ -z "$(ls "$recovery")" ] || fail "the run left files: $(ls "$recovery")"

step "a sixth run with a DS save named at start: switch to the DS game, a slot's design into 1:2"
if [ -n "$make_ds_save" ] && [ -x "$make_ds_save" ]; then
  ds="$work/Testtown.dsv"
  "$make_ds_save" "$ds" || fail "the DS save cannot be made"
  ds_sum="$(md5sum <"$ds")"
  ds_footer="$(tail -c 122 "$ds" | md5sum)"
  start_tessilo "$ds"
  answer_next alt+y "a DS save while the GameCube game is in use"
  game="$(window 'Game Save: Testtown — Wild World \(DS\)')" ||
    fail "the Game Save window did not open on the DS save"
  activate "$game"
  xdotool key Left  # from 1:2, the first blank slot, to 1:1
  xdotool key alt+d
  design="$(window 'Design View — Wild World \(DS\)')" || fail "1:1 did not open in the Design View"
  activate "$game"
  xdotool key Right
  xdotool key alt+p
  put="$(window 'Put Design into Slot 1:2')" || fail "Put Design Here… did not open its dialog for 1:2"
  activate "$put"
  xdotool key ctrl+a
  xdotool type --delay 20 "Road DS"
  xdotool key Return
  answer_next alt+y "the question before the blank slot 1:2 is written"
  answer_next Return "the message of what was written"
  listed="$("$tessilo" --list-save "$ds" | grep '^1:[12]	')"
  [ "$listed" = "$(printf '1:1\t2\tmade 1:1\n1:2\t2\tRoad DS')" ] ||
    fail "--list-save says \"$listed\" for slots 1:1 and 1:2"
  [ "$(tail -c 122 "$ds" | md5sum)" = "$ds_footer" ] || fail "the .dsv footer changed"
  kept=("$work"/data/Tessilo/save-backups/Testtown-*.dsv)
  [ "${#kept[@]}" -eq 1 ] && [ -f "${kept[0]}" ] || fail "no copy of the DS save was kept"
  [ "$(md5sum <"${kept[0]}")" = "$ds_sum" ] || fail "the kept copy is not the DS save as it was"
  focus_main
  xdotool key ctrl+q
  ended || fail "closing with nothing unsaved did not end the program"

  step "a seventh run with the DS save and a picture: a 2 x 2 mural written into its slots at once"
  start_tessilo "$ds" "$work/second.png"
  game="$(window 'Game Save: Testtown — Wild World \(DS\)')" ||
    fail "the DS save named at start did not open in the DS game remembered"
  focus_main
  xdotool key alt+i
  sleep 0.5
  xdotool key m
  order="$(window 'Make Mural')" || fail "Picture, Make Mural… did not ask for the mural"
  answer "$order" Return
  mural="$(window 'Mural: Mural .* — Wild World \(DS\)')" || fail "the Mural window did not open"
  activate "$mural"
  xdotool key alt+g
  plan="$(window 'Put Mural Into Game Save')" || fail "Put Into Game Save… did not show the plan"
  # From the first blank slot, 1:4, row by row: over the designs of 1:5 and 1:7.
  answer "$plan" alt+w
  gone "$plan" || fail "the plan did not go on Write"
  answer_next Return "the message of the mural written"
  listed="$("$tessilo" --list-save "$ds" | grep '^1:[4-7]	' | cut -f 1,3)"
  [ "$listed" = "$(printf '1:4\tMural 1-1\n1:5\tMural 1-2\n1:6\tMural 2-1\n1:7\tMural 2-2')" ] ||
    fail "--list-save says \"$listed\" for slots 1:4 to 1:7"
  [ "$("$tessilo" --list-save "$ds" | grep '^1:2	' | cut -f 3)" = "Road DS" ] ||
    fail "the mural's write changed slot 1:2"
  [ "$(tail -c 122 "$ds" | md5sum)" = "$ds_footer" ] || fail "the .dsv footer changed"
  kept=("$work"/data/Tessilo/save-backups/Testtown-*.dsv)
  [ "${#kept[@]}" -eq 2 ] || fail "the mural's write did not keep one copy: ${#kept[@]} copies"
  focus_main
  xdotool key ctrl+q
  ended || fail "closing after the mural's write did not end the program"
else
  echo "-- skipped: no tool to make a DS save was given"
fi
echo "road: all steps passed"
