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
cleanup() {
    stop_program
    withdraw_offers
}
trap cleanup EXIT

clipboard() { timeout 5 xclip -o -selection clipboard "$@" 2>/dev/null || true; }
# The oval's centre, in the window's logical pixels at scale 1.
oval_color() {
    local shot
    shot=$(mktemp --suffix=.png)
    "$grab" "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" 339,118 | awk '{print $2, $3, $4}'
    rm -f "$shot"
}

start_program "$program"
wid=$(xdotool search --name "^$WINDOW_TITLE\$" | head -1)
xdotool windowfocus --sync "$wid"
sleep 0.3

offer $' \trgb(26 43 60) \n'
keys ctrl+shift+v
check "Ctrl+Shift+V pastes another program's text" "26 43 60" "$(oval_color)"

offer 'not a color'
keys ctrl+shift+v
check "a refused paste changes nothing" "26 43 60" "$(oval_color)"

keys ctrl+shift+c
check "Ctrl+Shift+C copies for another program" "#1A2B3C" "$(clipboard)"
check "the copy offers the color itself" "application/x-color" \
    "$(clipboard -t TARGETS | grep -x application/x-color || true)"

offer '#0a0b0c'
keys ctrl+shift+v
# A right-click on the sample text, then the menu's first command, below the contrast line:
# Copy #0A0B0C.
xdotool mousemove "$((WIN_X + 339))" "$((WIN_Y + 48))" click 3
sleep 0.5
keys Down Down Return
check "the right-click menu's first command copies" "#0A0B0C" "$(clipboard)"

# The focus is on Quit: the Menu key opens the preview menu, Esc closes only the menu.
offer 'tomato'
keys Menu
keys Escape
kill -0 "$PROGRAM_PID" 2>/dev/null && alive=yes || alive=no
check "Esc closes the menu and leaves the program running" yes "$alive"
keys Menu
# Past the contrast line and the copy items to "Paste color".
keys Down Down Down Down Return
check "the Menu key's menu pastes" "255 99 71" "$(oval_color)"
# No second menu is left open: Esc now reaches Quit.
keys Escape
sleep 0.5
kill -0 "$PROGRAM_PID" 2>/dev/null && alive=yes || alive=no
check "with the menu closed Esc quits" no "$alive"

[ "$failures" -eq 0 ]
