#!/usr/bin/env bash
# The contrast readout in the real window, at scale 1 and 2: turned on from the preview menu
# with the real keyboard, it is read back off the screen. Its text lies inside the rounded
# rectangle below the oval, in the foreground color on the background (anti-aliased pixels
# are blends of the two, nothing else), uncut; the rest of the window stays pixel for pixel
# as it was, so no described control is moved or covered. It follows a drag while the thumb
# is held, a quick set, a target switch, and it goes away when turned off.
# Arguments: the program and the x11-grab tool.
set -euo pipefail
program=$1
grab=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tools/window-shot.sh"
source "$here/tests/x11/checks.sh"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X server (DISPLAY is not set)"; exit 77; }
scratch=$(mktemp -d)
cleanup() {
    stop_program
    rm -rf "$scratch"
}
trap cleanup EXIT

# Logical pixels of the window at scale 1 to device pixels.
s() { echo $(($1 * scale)); }
point_at() { xdotool mousemove --sync $((WIN_X + $(s "$1"))) $((WIN_Y + $(s "$2"))); }
# Off every control, until no tooltip shows.
park() {
    point_at 5 5
    wait_for "no tooltip off the controls" no tooltip_shown
}
# Where the readout may draw, in logical pixels: from the row below the oval down to just
# above the rounded rectangle's bottom border, and clear of its rounded corners (an eighth of
# its height, 19, from either side).
band() { echo "$(s 239),$(s 157),$(s 200),$(s 17)"; }
# The color "R G B" at a logical point.
color_at() {
    "$grab" "$scratch/point.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$(s "$1"),$(s "$2")" |
        awk '{print $2, $3, $4}'
}
# Every device pixel of the band, "x,y R G B".
band_pixels() { "$grab" "$scratch/band.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$(band)"; }
# What the band shows against the background "R G B" and the foreground "R G B":
#   <pixels (nearly) in the foreground color> <pixels that are no blend of the two>
#   <leftmost, rightmost, top, bottom device column/row of the text, relative to the band>
#   <a digest of the text's pixels>
read_band() { # bg fg
    local stats
    stats=$(band_pixels | awk -v bg="$1" -v fg="$2" -v bx="$(s 239)" -v by="$(s 157)" \
        -v out="$scratch/text" '
        BEGIN { split(bg, b, " "); split(fg, f, " "); x0 = y0 = x1 = y1 = -1; printf "" > out }
        {
            split($1, xy, ",")
            p[1] = $2; p[2] = $3; p[3] = $4
            if (p[1] == b[1] && p[2] == b[2] && p[3] == b[3]) next
            # A blend t*fg + (1-t)*bg with one t for all channels, within rounding.
            lo = -0.02; hi = 1.02
            for (c = 1; c <= 3; c++) {
                d = f[c] - b[c]
                if (d == 0) { if (p[c] != b[c]) lo = 2; continue }
                t = (p[c] - b[c]) / d; e = 3 / (d < 0 ? -d : d)
                if (t - e > lo) lo = t - e
                if (t + e < hi) hi = t + e
            }
            if (lo > hi) odd++
            else if (hi >= 0.8) strong++
            x = xy[1] - bx; y = xy[2] - by
            if (x0 < 0 || x < x0) x0 = x
            if (x > x1) x1 = x
            if (y0 < 0 || y < y0) y0 = y
            if (y > y1) y1 = y
            print x "," y > out
        }
        END { printf "%d %d %d %d %d %d\n", strong, odd, x0, x1, y0, y1 }')
    echo "$stats $(md5sum <"$scratch/text" | cut -c1-32)"
}
# The window outside the band, as four PNG files named with prefix.
grab_outside() { # prefix
    local bx by bw bh
    IFS=, read -r bx by bw bh <<<"$(band)"
    "$grab" "$scratch/$1-top.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$by"
    "$grab" "$scratch/$1-bottom.png" "$WIN_X" $((WIN_Y + by + bh)) "$WIN_W" $((WIN_H - by - bh))
    "$grab" "$scratch/$1-left.png" "$WIN_X" $((WIN_Y + by)) "$bx" "$bh"
    "$grab" "$scratch/$1-right.png" $((WIN_X + bx + bw)) $((WIN_Y + by)) $((WIN_W - bx - bw)) "$bh"
}
same_outside() { # prefix prefix
    local part
    for part in top bottom left right; do
        cmp -s "$scratch/$1-$part.png" "$scratch/$2-$part.png" || { echo "differs ($part)"; return; }
    done
    echo same
}
# The readout's text of a "bg" and "fg" pair: all of it drawn in fg on bg, inside the band
# with a margin all round, so not cut; prints the digest of its pixels.
# Waits until the band shows text in fg on bg only (or the deadline passes), then checks it.
readout_check() { # what bg fg
    local strong odd x0 x1 y0 y1 digest
    readout_drawn() {
        read -r strong odd x0 x1 y0 y1 digest <<<"$(read_band "$1" "$2")"
        [ "$strong" -gt $((10 * scale)) ] && [ "$odd" -eq 0 ] && echo yes || echo no
    }
    poll "${RGB_WAIT_SECONDS:-10}" yes readout_drawn "$2" "$3" || true
    read -r strong odd x0 x1 y0 y1 digest <<<"$(read_band "$2" "$3")"
    check "$1: text in the foreground color" yes \
        "$([ "$strong" -gt $((10 * scale)) ] && echo yes || echo "only $strong pixels")"
    check "$1: nothing but the two colors and their blends" 0 "$odd"
    check "$1: text clear of the band's edges" yes \
        "$([ "$x0" -ge 2 ] && [ "$x1" -le $(($(s 200) - 3)) ] && [ "$y0" -ge 1 ] &&
            [ "$y1" -le $(($(s 17) - 2)) ] && echo yes || echo "columns $x0-$x1, rows $y0-$y1")"
    DIGEST=$digest
}
toggle_readout() {
    # The focus is on a control without a menu of its own: the Menu key opens the preview
    # menu, and "Show contrast on the preview" is the fourth item from the bottom.
    keys Menu
    wait_for "the Menu key opens the menu" yes menu_open
    keys Up Up Up Up Return
    wait_for "the menu closes" no menu_open
}

for scale in 1 2; do
    export QT_SCALE_FACTOR=$scale
    start_program "$program"
    unset QT_SCALE_FACTOR
    xdotool search --name "^$WINDOW_TITLE\$" windowfocus --sync
    window_painted
    park
    grab_outside off
    check "scale $scale: no readout at start" "0 0 -1 -1 -1 -1" \
        "$(read_band "255 255 255" "0 0 0" | cut -d' ' -f1-6)"

    toggle_readout
    grab_outside on
    readout_check "scale $scale, black on white" "255 255 255" "0 0 0"
    black=$DIGEST
    check "scale $scale: the rest of the window as it was" same "$(same_outside off on)"

    # The red thumb, at 0, dragged and still held: the readout shows the color being edited.
    point_at 72 216
    xdotool mousedown 1
    point_at 150 216
    point_at 200 216
    # Where the drag ends has no known value: the oval is read once it is red and has kept its
    # color for a moment.
    red_oval() {
        local c
        c=$(color_at 339 118)
        [[ $c == [1-9]*" 0 0" ]] && [ "$c" = "$(cat "$scratch/red")" ] && echo yes || echo "$c"
        echo "$c" >"$scratch/red"
        sleep 0.1
    }
    : >"$scratch/red"
    await "scale $scale: the drag made the oval red" yes red_oval
    red=$(cat "$scratch/red")
    readout_check "scale $scale, during the drag" "255 255 255" "$red"
    check "scale $scale: the readout's text changed with the drag" yes \
        "$([ "$DIGEST" != "$black" ] && echo yes || echo no)"
    xdotool mouseup 1
    park

    keys F7 # the gray swatch's key: a quick set of the foreground
    await "scale $scale: gray oval" "128 128 128" color_at 339 118
    readout_check "scale $scale, gray on white" "255 255 255" "128 128 128"

    point_at 496 124 # Background
    xdotool click 1
    park
    keys F6 # black
    readout_check "scale $scale, gray on black" "0 0 0" "128 128 128"
    # Each channel of the background stepped up to 64: the longest verdict, uncut too.
    keys shift+F2 shift+F2 shift+F2 shift+F2 shift+F3 shift+F3 shift+F3 shift+F3 \
        shift+F4 shift+F4 shift+F4 shift+F4
    readout_check "scale $scale, gray on dark gray, failing" "64 64 64" "128 128 128"
    grab_outside shown

    toggle_readout
    band_stats() { read_band "$@" | cut -d' ' -f1-6; }
    await "scale $scale: turned off, the band is the background again" "0 0 -1 -1 -1 -1" \
        band_stats "64 64 64" "128 128 128"
    grab_outside hidden
    check "scale $scale: turning it off left the rest as it was" same "$(same_outside shown hidden)"
    kill -0 "$PROGRAM_PID"
    stop_program
done
[ "$failures" -eq 0 ]
