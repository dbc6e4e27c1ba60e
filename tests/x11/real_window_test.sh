#!/usr/bin/env bash
# The real program in a real X server, at scale 1, 1.25, 1.5 and 2 and at a logical DPI of
# 192: its window is centred on the screen, grows with the scale from the described inner
# size, and shows the start colors where they belong, with the swatches and the oval round.
# Then, at scale 1, the preview is read back off the screen after each kind of change made with
# real mouse and keys (xdotool): a quick set, a typed whole color, a drag, a target switch.
# The Quit button's face shows its own back color, hovered or not, with the focus or not.
# Start-up loads the xcb platform plugin ahead of QApplication, and QApplication uses that
# very library instead of opening it again.
# Arguments: the program and the x11-grab tool.
set -euo pipefail
program=$1
grab=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tools/window-shot.sh"
source "$here/tests/x11/checks.sh"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X server (DISPLAY is not set)"; exit 77; }
trap stop_program EXIT

scaled() { awk -v v="$1" -v s="$2" 'BEGIN { printf "%d", v * s + 0.5 }'; }
near() { # expected actual: within one device pixel
    local d=$(($1 - $2))
    [ "${d#-}" -le 1 ] && echo "$1" || echo "$2"
}
near_color() { # "R G B" "R G B": the expected color when each channel is within 2
    local -a e=($1) a=($2)
    local i d
    for i in 0 1 2; do
        d=$((${e[i]:-0} - ${a[i]:-999}))
        [ "${d#-}" -le 2 ] || { echo "$2"; return; }
    done
    echo "$1"
}

# Each run: the setting, and the scale it stands for.
for run in QT_SCALE_FACTOR=1:1 QT_SCALE_FACTOR=1.25:1.25 QT_SCALE_FACTOR=1.5:1.5 \
    QT_SCALE_FACTOR=2:2 QT_FONT_DPI=192:2; do
    setting=${run%:*}
    scale=${run##*:}
    export "${setting?}"
    start_program "$program"
    unset "${setting%%=*}"
    w=$(scaled 678 "$scale")
    h=$(scaled 395 "$scale")
    check "$setting: inner size" "${w}x${h}" "$(near "$w" "$WIN_W")x$(near "$h" "$WIN_H")"
    cx=$(((SCREEN_W - WIN_W) / 2))
    cy=$(((SCREEN_H - WIN_H) / 2))
    check "$setting: centred" "$cx,$cy" "$(near "$cx" "$WIN_X"),$(near "$cy" "$WIN_Y")"

    # Logical places (15 twips each) scaled to device pixels: window margin, oval centre and
    # its left and right ends, inside the rounded rectangle, inside the red field beside its
    # digit, the black swatch's centre and a point just outside its round edge.
    points=()
    for p in 5,5 339,118 275,118 403,118 232,100 85,60 78,326 72,319; do
        points+=("$(scaled "${p%,*}" "$scale"),$(scaled "${p#*,}" "$scale")")
    done
    grab_points() {
        local shot
        shot=$(mktemp --suffix=.png)
        "$grab" "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$@"
        rm -f "$shot"
    }
    window_painted
    colors=$(grab_points "${points[@]}")
    color_at() { awk -v p="${points[$1]}" '$1 == p {print $2, $3, $4}' <<<"$colors"; }
    check "$setting: window back color" "255 240 223" "$(color_at 0)"
    check "$setting: black oval centre" "0 0 0" "$(color_at 1)"
    check "$setting: oval's left end" "0 0 0" "$(color_at 2)"
    check "$setting: oval's right end" "0 0 0" "$(color_at 3)"
    check "$setting: white rounded rectangle" "255 255 255" "$(color_at 4)"
    check "$setting: red field" "255 0 0" "$(color_at 5)"
    check "$setting: black swatch centre" "0 0 0" "$(color_at 6)"
    check "$setting: round swatch corner shows the frame" "255 240 223" "$(color_at 7)"

    # The Quit face left and right of its caption, as it opens (the focus on it), with the
    # pointer on it, and with the focus brought back to it by the keyboard.
    quit=()
    for p in 252,364 429,364; do
        quit+=("$(scaled "${p%,*}" "$scale"),$(scaled "${p#*,}" "$scale")")
    done
    # Both points of the face, each as the face's color when within 2 of it.
    face() {
        local c
        while read -r c; do
            near_color "255 224 192" "$c"
        done < <(grab_points "${quit[@]}" | awk '{print $2, $3, $4}')
    }
    both_face=$'255 224 192\n255 224 192'
    check "$setting: Quit face not hovered" "$both_face" "$(face)"
    # Nothing on the screen shows that hovering or the focus has been handled: the face must
    # keep its color for a while.
    xdotool mousemove --sync "$((WIN_X + $(scaled 340 "$scale")))" \
        "$((WIN_Y + $(scaled 375 "$scale")))"
    holds "$setting: Quit face hovered" "$both_face" face
    # Off the button; with no window manager the window is given the input focus by hand.
    xdotool mousemove "$((WIN_X + 5))" "$((WIN_Y + 5))"
    xdotool search --name "$WINDOW_TITLE" windowfocus --sync key shift+Tab Tab
    holds "$setting: Quit face with the focus" "$both_face" face
    # Still running: nothing above made it quit.
    kill -0 "$PROGRAM_PID"
    stop_program
done

# Colors "R G B" on screen at logical points "x,y" of the window at scale 1, one a line.
screen_colors() {
    local shot out
    shot=$(mktemp --suffix=.png)
    out=$("$grab" "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$@")
    rm -f "$shot"
    awk '{print $2, $3, $4}' <<<"$out"
}
# Moves the pointer to a logical point of the window.
point_at() { xdotool mousemove --sync $((WIN_X + $1)) $((WIN_Y + $2)); }
click_at() {
    point_at "$1" "$2"
    xdotool click 1
}
# The oval's centre and a point of the rounded rectangle beside it, once the change has been
# painted.
preview() { screen_colors 339,118 232,100 | paste -sd/; }
preview_after() { # what oval rectangle
    await "$1: oval/rounded rectangle" "$2/$3" preview
}

start_program "$program"
window_painted
click_at 600 326 # the white swatch
preview_after "white swatch clicked" "255 255 255" "255 255 255"
click_at 136 161 # into the whole-color field
xdotool type --delay 20 65280
xdotool key Return
preview_after "65280 typed and Enter" "0 255 0" "255 255 255"
# The red thumb, at 0, dragged past the right end of its slider.
point_at 72 216
xdotool mousedown 1
for x in 200 400 640; do
    point_at "$x" 216
done
xdotool mouseup 1
preview_after "red dragged to 255" "255 255 0" "255 255 255"
click_at 496 124 # Background
click_at 66 326  # the black swatch
preview_after "Background, then the black swatch" "255 255 0" "0 0 0"
kill -0 "$PROGRAM_PID"
stop_program

# The dynamic loader's log of the files it opens: the plugin is opened once.
loader_log=$(mktemp)
LD_DEBUG=files LD_DEBUG_OUTPUT="$loader_log" start_program "$program"
stop_program
check "xcb plugin opened once" 1 \
    "$(cat "$loader_log".* | grep -c 'opening file=.*/platforms/libqxcb\.so ' || true)"
rm -f "$loader_log" "$loader_log".*
[ "$failures" -eq 0 ]
