#!/usr/bin/env bash
# The real program in a real X server: its window is centred on the screen, has the
# described inner size, and shows the start colors where they belong.
# Arguments: the program and the x11-grab tool.
set -euo pipefail
program=$1
grab=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tools/window-shot.sh"
[ -n "${DISPLAY:-}" ] || { echo "no X server: DISPLAY is not set" >&2; exit 1; }
trap stop_program EXIT
start_program "$program"

failures=0
check() { # what expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: expected $2, got $3"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}

check "inner size" "678x395" "${WIN_W}x${WIN_H}"
check "centred horizontally" $(((SCREEN_W - WIN_W) / 2)) "$WIN_X"
check "centred vertically" $(((SCREEN_H - WIN_H) / 2)) "$WIN_Y"

# Places in logical pixels (15 twips each): window margin, oval centre, inside the rounded
# rectangle, inside the red field beside its digit, black swatch centre.
shot=$(mktemp --suffix=.png)
colors=$("$grab" "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" \
    5,5 339,118 232,100 85,60 78,326)
color_at() { awk -v p="$1" '$1 == p {print $2, $3, $4}' <<<"$colors"; }
check "window back color" "255 240 223" "$(color_at 5,5)"
check "black oval" "0 0 0" "$(color_at 339,118)"
check "white rounded rectangle" "255 255 255" "$(color_at 232,100)"
check "red field" "255 0 0" "$(color_at 85,60)"
check "black swatch" "0 0 0" "$(color_at 78,326)"
rm -f "$shot"

# Still running: nothing above made it quit.
kill -0 "$PROGRAM_PID"
[ "$failures" -eq 0 ]
