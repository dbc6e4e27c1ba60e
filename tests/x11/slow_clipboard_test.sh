#!/usr/bin/env bash
# The real window stays responsive while another program is slow to hand over the clipboard:
# owners that hang or die, with or without answering TARGETS, a 10 MB text sent by INCR, an
# owner that dies mid-transfer. For each, a click on the white swatch during the paste is
# drawn within 100 ms (read through X damage; the deadline is generous for a repaint that
# takes a few milliseconds, and what is checked is that the window never waits for the owner),
# the paste changes nothing and its notice shows. The preview menu opens within 100 ms with a
# hung owner, a 3-byte color text sent by INCR is pasted, and Quit during a read ends at once.
# The text fields alike: with an owner that hangs or dies, Ctrl+V and a middle click (the
# selection's owner) in txtR leave the next click drawn within 100 ms, and the field's menu is
# drawn within 100 ms of the right click.
# Arguments: the program, the x11-grab tool, clipboard-owner and click-repaint.
set -euo pipefail
program=$1
grab=$2
owner=$3
clicker=$4
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tools/window-shot.sh"
source "$here/tests/x11/checks.sh"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X server (DISPLAY is not set)"; exit 77; }
owner_pid=
scratch=$(mktemp -d)
cleanup() {
    stop_program
    [ -z "$owner_pid" ] || kill "$owner_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Logical pixels at scale 1: the oval, the white and black swatches, under the preview.
oval_color() {
    "$grab" "$scratch/shot.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" 339,118 |
        awk '{print $2, $3, $4}'
}
# Anything but the window's back color in the strip under the preview, where the notice is.
notice_shown() {
    local n
    n=$("$grab" "$scratch/shot.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "0,178,$WIN_W,22" |
        awk '$2 " " $3 " " $4 != "255 240 223"' | wc -l)
    [ "$n" -gt 0 ]
}
alive() { kill -0 "$PROGRAM_PID" 2>/dev/null && echo yes || echo no; }
# Waits up to 5 s (the read gives up after 2 s) for the notice.
wait_notice() {
    for _ in $(seq 50); do
        notice_shown && { echo shown; return; }
        sleep 0.1
    done
    echo none
}
# Another program takes the clipboard and behaves as MODE says.
own() { # mode [text]
    [ -z "$owner_pid" ] || kill "$owner_pid" 2>/dev/null || true
    "$owner" "$@" >"$scratch/owner" &
    owner_pid=$!
    for _ in $(seq 100); do
        grep -q owned "$scratch/owner" && return
        sleep 0.05
    done
    echo "clipboard-owner $1 did not take the clipboard" >&2
    exit 1
}

start_program "$program"
white_x=$((WIN_X + 600))
black_x=$((WIN_X + 78))
swatch_y=$((WIN_Y + 326))
xdotool search --name "^$WINDOW_TITLE\$" windowfocus --sync
window_painted

for mode in stall-targets stall-silent dead-targets dead-silent incr-big incr-dies; do
    xdotool mousemove --sync "$black_x" "$swatch_y" click 1
    own "$mode" '#123456'
    # Away from the preview, so that leaving it hides no notice.
    xdotool mousemove --sync "$((WIN_X + 5))" "$((WIN_Y + 5))"
    xdotool key --clearmodifiers ctrl+shift+v
    if [ "$mode" = incr-big ]; then
        # Refused at the first chunk: the notice is there before any click, which takes it away.
        check "$mode: the notice shows" shown "$(wait_notice)"
    fi
    ms=$("$clicker" "$white_x" "$swatch_y" 1 "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" || true)
    fast=$(awk -v ms="$ms" 'BEGIN { print (ms != "none" && ms < 100) ? "yes" : "no" }')
    check "$mode: a click during the read is drawn within 100 ms ($ms ms)" yes "$fast"
    xdotool mousemove "$((WIN_X + 5))" "$((WIN_Y + 5))"
    [ "$mode" = incr-big ] || check "$mode: the notice shows" shown "$(wait_notice)"
    check "$mode: the paste changes nothing" "255 255 255" "$(oval_color)"
done

# Each within 100 ms: the click after Ctrl+V or the middle click in txtR, and txtR's menu.
field_x=$((WIN_X + 104))
field_y=$((WIN_Y + 70))
fast_click() { # what x y button [rectangle... | --new-window]
    local what=$1 ms fast
    shift
    ms=$("$clicker" "$@" || true)
    fast=$(awk -v ms="$ms" 'BEGIN { print (ms != "none" && ms < 100) ? "yes" : "no" }')
    check "$what within 100 ms ($ms ms)" yes "$fast"
}
for mode in stall-targets dead-targets; do
    xdotool mousemove --sync "$field_x" "$field_y" click 1
    own "$mode" '77'
    keys ctrl+v
    fast_click "$mode: the click after Ctrl+V in a field is drawn" \
        "$white_x" "$swatch_y" 1 "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H"
    check "$mode: Ctrl+V in a field: the notice shows" shown "$(wait_notice)"

    own "$mode" '77' 0 PRIMARY
    xdotool mousemove --sync "$field_x" "$field_y" click 2
    fast_click "$mode: the click after a middle click in a field is drawn" \
        "$white_x" "$swatch_y" 1 "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H"

    own "$mode" '77'
    fast_click "$mode: a field's menu is drawn" "$field_x" "$field_y" 3 --new-window
    keys Escape
    wait_for "$mode: Esc closes the field's menu" no menu_open
done

own incr red
keys ctrl+shift+v
await "a 3-byte color text sent by INCR is pasted" "255 0 0" oval_color

own stall-targets '#123456'
ms=$("$clicker" "$((WIN_X + 339))" "$((WIN_Y + 48))" 3 --new-window || true)
fast=$(awk -v ms="$ms" 'BEGIN { print (ms != "none" && ms < 100) ? "yes" : "no" }')
check "with a hung owner the menu is drawn within 100 ms ($ms ms)" yes "$fast"
keys Escape
wait_for "Esc closes the menu" no menu_open
holds "Esc leaves the program running" yes alive

# Closing the window ends a pending read: the program ends well before the read would.
xdotool key --clearmodifiers ctrl+shift+v
xdotool key --clearmodifiers Escape
RGB_WAIT_SECONDS=1 await "Quit during a pending read ends the program within 1 s" no alive
[ "$failures" -eq 0 ]
