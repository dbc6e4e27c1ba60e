#!/usr/bin/env bash
# Whole colors through the real X clipboard and the real keyboard and mouse: another process
# (xclip) puts a color on the clipboard, Ctrl+Shift+V pastes it, Ctrl+Shift+C and the preview
# menu's first command copy it back for that process to read; the right-click and the Menu key
# open the menu, and once it is closed Esc reaches Quit again.
# Arguments: the program and the x11-grab tool.
set -euo pipefail
program=$1
grab=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tools/window-shot.sh"
source "$here/tests/x11/checks.sh"
source "$here/tests/x11/clipboard_offers.sh"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X server (DISPLAY is not set)"; exit 77; }
other=
cleanup() {
    stop_program
    [ -z "$other" ] || kill "$other" 2>/dev/null || true
    withdraw_offers
}
trap cleanup EXIT

alive() { kill -0 "$PROGRAM_PID" 2>/dev/null && echo yes || echo no; }
# "Copy as" hsl(...) from the preview menu, the focus on Quit. (The menu: the contrast line,
# "Copy #...", "Copy as"; its submenu opens on the hex digits, then rgb(r, g, b), rgb(r g b),
# then hsl(...).)
copy_as_hsl() {
    keys Menu
    wait_for "the Menu key opens the menu" yes menu_open
    keys Down Down Down Right Down Down Down Return
    wait_for "the menu closes" no menu_open
}
# The oval's centre, in the window's logical pixels at scale 1.
oval_color() { point_color 339,118; }

start_program "$program"
wid=$(xdotool search --name "^$WINDOW_TITLE\$" | head -1)
xdotool windowfocus --sync "$wid"
window_painted

offer $' \trgb(26 43 60) \n'
keys ctrl+shift+v
await "Ctrl+Shift+V pastes another program's text" "26 43 60" oval_color

# Nothing shows that a refused paste has been handled: the color must stay for a while.
offer 'not a color'
keys ctrl+shift+v
holds "a refused paste changes nothing" "26 43 60" oval_color

# A color inside the code it was copied with, as editors and browsers' inspectors copy it.
offer 'background-color: #0d0e0f !important;'
keys ctrl+shift+v
await "a CSS declaration pastes its color" "13 14 15" oval_color
offer 'Color(0xFF1A2B3C)'
keys ctrl+shift+v
await "Flutter's Color(0xAARRGGBB) pastes, the opacity first" "26 43 60" oval_color

keys ctrl+shift+c
await "Ctrl+Shift+C copies for another program" "#1A2B3C" clipboard
check "the copy offers the color itself" "application/x-color" \
    "$(clipboard -t TARGETS | grep -x application/x-color || true)"

# "Copy as" hsl(210, 39.5%, 16.9%) pastes back exactly, through the color data beside the text
# and through the text alike.
copy_as_hsl
await "Copy as hsl copies the hsl text" "hsl(210, 39.5%, 16.9%)" clipboard
keys F8 # the white swatch
wait_for "the white swatch sets white" "255 255 255" oval_color
keys ctrl+shift+v
await "the hsl copy pastes back exactly" "26 43 60" oval_color

offer '#0a0b0c'
keys ctrl+shift+v
wait_for "#0a0b0c pasted" "10 11 12" oval_color
# A right-click on the sample text, then the menu's first command, below the contrast line:
# Copy #0A0B0C.
xdotool mousemove "$((WIN_X + 339))" "$((WIN_Y + 48))" click 3
wait_for "the right-click opens the menu" yes menu_open
keys Down Down Return
await "the right-click menu's first command copies" "#0A0B0C" clipboard

# Color data alone from another program: exactly 8 bytes, four 16-bit channels, are a color;
# a color's name in it is none, and with no text beside it the paste is refused.
offer_as application/x-color '\x05\x05\x06\x06\x07\x07\xff\xff'
keys ctrl+shift+v
await "8 bytes of color data paste" "5 6 7" oval_color
offer_as application/x-color 'white'
keys ctrl+shift+v
holds "a name as color data pastes nothing" "5 6 7" oval_color

# The focus is on Quit: the Menu key opens the preview menu, Esc closes only the menu.
offer 'tomato'
keys Menu
wait_for "the Menu key opens the menu" yes menu_open
keys Escape
wait_for "Esc closes the menu" no menu_open
holds "Esc closes the menu and leaves the program running" yes alive
keys Menu
wait_for "the Menu key opens the menu again" yes menu_open
# Past the contrast line and the copy items to "Paste color".
keys Down Down Down Down Return
await "the Menu key's menu pastes" "255 99 71" oval_color
# No second menu is left open: Esc now reaches Quit.
keys Escape
await "with the menu closed Esc quits" no alive

# The same through X from another program: a second window copies hsl(210, 39.5%, 16.9%) with
# its color data, and the paste in the first gets the color back exactly.
start_program "$program"
mine=$PROGRAM_PID
wid=$(xdotool search --all --pid "$mine" --name "^$WINDOW_TITLE\$" | head -1)
window_painted
QT_QPA_PLATFORM=xcb "$program" --foreground '#1A2B3C' >/dev/null 2>&1 &
other=$!
other_wid=$(xdotool search --all --sync --onlyvisible --pid "$other" --name "^$WINDOW_TITLE\$" | head -1)
# Out of the way of the first window, which then draws itself again where it was covered.
xdotool windowmove --sync "$other_wid" 0 0
PROGRAM_PID=$other
xdotool windowfocus --sync "$other_wid"
copy_as_hsl
PROGRAM_PID=$mine
await "the other program copies the hsl text" "hsl(210, 39.5%, 16.9%)" clipboard
xdotool windowfocus --sync "$wid"
wait_for "the first window uncovered" "0 0 0" oval_color
keys ctrl+shift+v
await "another program's hsl copy pastes back exactly" "26 43 60" oval_color

[ "$failures" -eq 0 ]
