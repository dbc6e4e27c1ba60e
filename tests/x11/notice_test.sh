#!/usr/bin/env bash
# The notices at the preview in the real window, for commands that change nothing: a refused
# paste, and "Make readable (AAA)" out of reach, chosen from the menu with the mouse and with
# the keyboard. Each notice stands on the screen just under the rounded rectangle once the
# menu has closed (the window's focus coming back from the menu must not take it away), and
# it goes with the next change of color; a good paste replaces it with its own.
# Arguments: the program and the x11-grab tool.
set -euo pipefail
program=$1
grab=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tools/window-shot.sh"
source "$here/tests/x11/checks.sh"
source "$here/tests/x11/clipboard_offers.sh"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X server (DISPLAY is not set)"; exit 77; }
cleanup() {
    stop_program
    withdraw_offers
}
trap cleanup EXIT

# Whether a notice shows in the strip between the rounded rectangle and the top slider (logical
# pixels at scale 1), where the window's own back color is otherwise.
# A notice that comes is awaited; one that must stand is held for a while, as nothing else
# shows that the window's focus coming back from the menu has been handled.
notice() {
    local shot n
    shot=$(mktemp --suffix=.png)
    n=$("$grab" "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "0,178,$WIN_W,22" |
        awk '$2 " " $3 " " $4 != "255 240 223"' | wc -l)
    rm -f "$shot"
    [ "$n" -eq 0 ] && echo none || echo shown
}
# The strip's pixels, and whether a notice shows there other than the one they drew.
strip() {
    local shot
    shot=$(mktemp --suffix=.png)
    "$grab" "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "0,178,$WIN_W,22" | md5sum
    rm -f "$shot"
}
strip_other_than() { [ "$(notice)" = shown ] && [ "$(strip)" != "$1" ] && echo yes || echo no; }
# The rounded rectangle, in the background color.
background() { point_color 232,100; }

start_program "$program"
xdotool search --name "^$WINDOW_TITLE\$" windowfocus --sync
xdotool mousemove --sync "$((WIN_X + 5))" "$((WIN_Y + 5))"
window_painted
check "no notice at start" none "$(notice)"

offer 'not a color'
keys ctrl+shift+v
holds "a refused paste leaves its notice" shown notice
refused=$(strip)
offer '#777777'
keys ctrl+shift+v
await "the next paste shows its own" yes strip_other_than "$refused"

# Both colors mid-gray: no gray reaches 7:1 against the other.
xdotool mousemove --sync "$((WIN_X + 496))" "$((WIN_Y + 124))" click 1 # Background
keys F7 # the gray swatch
wait_for "the background set to gray" "128 128 128" background
await "a quick set takes the paste's notice away" none notice
xdotool mousemove "$((WIN_X + 5))" "$((WIN_Y + 5))"
# "Make readable (AAA)" is the second item from the bottom of the menu.
keys Menu
wait_for "the Menu key opens the menu" yes menu_open
keys Up Up Return
wait_for "the menu closes" no menu_open
holds "out of reach, from the Menu key's menu" shown notice
xdotool mousemove --sync "$((WIN_X + 339))" "$((WIN_Y + 48))" click 3
wait_for "the right-click opens the menu" yes menu_open
keys Up Up Return
wait_for "the menu closes" no menu_open
# The pointer stays put: leaving a widget hides any tooltip, as Qt always does.
holds "out of reach, from the right-click menu" shown notice
keys F6 # the black swatch
await "a quick set takes it away" none notice
kill -0 "$PROGRAM_PID"
[ "$failures" -eq 0 ]
