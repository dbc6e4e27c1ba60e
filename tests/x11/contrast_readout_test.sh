#!/usr/bin/env bash
# The contrast readout in the real window, at scale 1 and 2: turned on from the preview menu
# with the real keyboard, it is read back off the screen. It lies inside the rounded rectangle
# below the oval's middle, on a chip of its own standing on the band under the oval and clear of
# its sides and the rectangle's border, its text at least 7:1 against
# the chip at every pair: black on white (21:1), both colors the same (1.00:1, light, mid and
# dark), #EEEEEE on white (1.16:1) and the pairs between. The rest of the window stays pixel for
# pixel as it was, so no described control is moved or covered, and the oval's middle stays. It follows a drag while the
# thumb is held, a quick set, a target switch, a paste, and it goes away when turned off.
# Arguments: the program and the x11-grab tool.
set -euo pipefail
program=$1
grab=$2
here=$(cd "$(dirname "$0")/../.." && pwd)
source "$here/tools/window-shot.sh"
source "$here/tests/x11/checks.sh"
source "$here/tests/x11/clipboard_offers.sh"
[ -n "${DISPLAY:-}" ] || { echo "skipped: no X server (DISPLAY is not set)"; exit 77; }
scratch=$(mktemp -d)
cleanup() {
    stop_program
    withdraw_offers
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
# A chip of a line wrapped, or taller than the band, rises from it over the oval's lower half.
reach() { echo "$(s 239),$(s 119),$(s 200),$(s 55)"; }
# The color "R G B" at a logical point.
color_at() {
    "$grab" "$scratch/point.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$(s "$1"),$(s "$2")" |
        awk '{print $2, $3, $4}'
}
# Every device pixel of the band, "x,y R G B".
band_pixels() { "$grab" "$scratch/band.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$(band)"; }
# What the band shows on the background "R G B": the chip is the box of every pixel that is
# not the background (its border is drawn in its text color, which is never the background's);
# its fill is the commonest color inside its border, and its text the pixels at least 7:1
# against the fill.
#   <text pixels at 7:1 or more> <the chip's left, right, top, bottom device column/row,
#   relative to the band> <a digest of the text's pixels>
read_band() { # bg
    local stats
    stats=$(band_pixels | awk -v bg="$1" -v bx="$(s 239)" -v by="$(s 157)" -v inset="$(s 2)" \
        -v out="$scratch/text" '
        function lin(v) { v /= 255; return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ^ 2.4 }
        function lum(c,   p) { split(c, p, " "); return 0.2126 * lin(p[1]) + 0.7152 * lin(p[2]) + 0.0722 * lin(p[3]) }
        function ratio(a, b) { return a > b ? (a + 0.05) / (b + 0.05) : (b + 0.05) / (a + 0.05) }
        BEGIN { x0 = y0 = x1 = y1 = -1; printf "" > out }
        {
            split($1, xy, ","); x = xy[1] - bx; y = xy[2] - by
            color[x, y] = $2 " " $3 " " $4
            if (color[x, y] == bg) next
            if (x0 < 0 || x < x0) x0 = x
            if (x > x1) x1 = x
            if (y0 < 0 || y < y0) y0 = y
            if (y > y1) y1 = y
        }
        END {
            strong = 0
            if (x0 >= 0) {
                for (k in color) {
                    split(k, xy, SUBSEP)
                    if (xy[1] >= x0 + inset && xy[1] <= x1 - inset && xy[2] >= y0 + inset && xy[2] <= y1 - inset)
                        if (++seen[color[k]] > most) { most = seen[color[k]]; fill = color[k] }
                }
                lf = lum(fill)
                for (y = y0 + inset; y <= y1 - inset; y++)
                    for (x = x0 + inset; x <= x1 - inset; x++)
                        if (ratio(lum(color[x, y]), lf) >= 7) { strong++; print x - x0 "," y - y0 > out }
            }
            printf "%d %d %d %d %d\n", strong, x0, x1, y0, y1
        }')
    echo "$stats $(md5sum <"$scratch/text" | cut -c1-32)"
}
# The window outside the band, as four PNG files named with prefix.
grab_outside() { # prefix
    local bx by bw bh
    IFS=, read -r bx by bw bh <<<"$(reach)"
    "$grab" "$scratch/$1-top.png" "$WIN_X" "$WIN_Y" "$WIN_W" "$by"
    # Below the band down to the rectangle's bottom, and from the top slider on: the strip
    # between them is the notice's, which says the readout was turned on or off.
    "$grab" "$scratch/$1-bottom.png" "$WIN_X" $((WIN_Y + by + bh)) "$WIN_W" $(($(s 177) - by - bh))
    "$grab" "$scratch/$1-below.png" "$WIN_X" $((WIN_Y + $(s 200))) "$WIN_W" $((WIN_H - $(s 200)))
    "$grab" "$scratch/$1-left.png" "$WIN_X" $((WIN_Y + by)) "$bx" "$bh"
    "$grab" "$scratch/$1-right.png" $((WIN_X + bx + bw)) $((WIN_Y + by)) $((WIN_W - bx - bw)) "$bh"
}
same_outside() { # prefix prefix
    local part
    for part in top bottom below left right; do
        cmp -s "$scratch/$1-$part.png" "$scratch/$2-$part.png" || { echo "differs ($part)"; return; }
    done
    echo same
}
# The readout on a "bg" background: a chip clear of the band's sides and bottom (its top may
# rise above the band), so not cut, with enough
# text at 7:1 or more against the chip to read; prints the digest of the text's pixels.
# Waits until the band shows such a chip (or the deadline passes), then checks it.
readout_check() { # what bg
    local strong x0 x1 y0 y1 digest
    chip_drawn() {
        read -r strong x0 x1 y0 y1 digest <<<"$(read_band "$1")"
        [ "$strong" -gt $((20 * scale)) ] && [ "$x0" -ge 1 ] && echo yes || echo no
    }
    poll "${RGB_WAIT_SECONDS:-10}" yes chip_drawn "$2" || true
    read -r strong x0 x1 y0 y1 digest <<<"$(read_band "$2")"
    check "$1: a chip clear of the band's sides and bottom" yes \
        "$([ "$x0" -ge 1 ] && [ "$x1" -le $(($(s 200) - 2)) ] && [ "$y0" -ge 0 ] &&
            [ "$y1" -le $(($(s 17) - 2)) ] && echo yes || echo "columns $x0-$x1, rows $y0-$y1")"
    check "$1: text at 7:1 or more against the chip" yes \
        "$([ "$strong" -gt $((20 * scale)) ] && echo yes || echo "only $strong pixels")"
    DIGEST=$digest
}
# Pastes "#RRGGBB" into the color being edited, and waits for the preview at x,y to show it
# as "R G B".
paste_color() { # color x,y rgb
    offer "$1"
    keys ctrl+shift+v
    wait_for "$1 pasted" "$3" color_at "${2%,*}" "${2#*,}"
}
# Clicks an option button by its circle: Foreground or Background.
select_target() { # Foreground|Background
    [ "$1" = Foreground ] && point_at 496 52 || point_at 496 124
    xdotool click 1
    park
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
    check "scale $scale: no readout at start" "0 -1 -1 -1 -1" \
        "$(read_band "255 255 255" | cut -d' ' -f1-5)"

    toggle_readout
    grab_outside on
    readout_check "scale $scale, black on white, 21:1" "255 255 255"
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
    readout_check "scale $scale, during the drag" "255 255 255"
    check "scale $scale: the readout's text changed with the drag" yes \
        "$([ "$DIGEST" != "$black" ] && echo yes || echo no)"
    xdotool mouseup 1
    park

    keys F7 # the gray swatch's key: a quick set of the foreground
    await "scale $scale: gray oval" "128 128 128" color_at 339 118
    readout_check "scale $scale, gray on white" "255 255 255"

    select_target Background
    keys F6 # black
    wait_for "a black background" "0 0 0" color_at 232 100
    readout_check "scale $scale, gray on black" "0 0 0"
    # Each channel of the background stepped up to 64: the longest verdict, uncut too.
    keys shift+F2 shift+F2 shift+F2 shift+F2 shift+F3 shift+F3 shift+F3 shift+F3 \
        shift+F4 shift+F4 shift+F4 shift+F4
    wait_for "a dark gray background" "64 64 64" color_at 232 100
    readout_check "scale $scale, gray on dark gray, failing" "64 64 64"

    # Where a line in the foreground color would vanish: both colors the same, and 1.16:1.
    paste_color '#FFFFFF' 232,100 "255 255 255" # the background
    select_target Foreground
    paste_color '#FFFFFF' 339,118 "255 255 255"
    readout_check "scale $scale, white on white, 1.00:1" "255 255 255"
    paste_color '#EEEEEE' 339,118 "238 238 238"
    readout_check "scale $scale, #EEEEEE on white, 1.16:1" "255 255 255"
    paste_color '#777777' 339,118 "119 119 119"
    select_target Background
    paste_color '#777777' 232,100 "119 119 119"
    readout_check "scale $scale, mid gray on mid gray, 1.00:1" "119 119 119"
    paste_color '#000000' 232,100 "0 0 0"
    select_target Foreground
    paste_color '#000000' 339,118 "0 0 0"
    readout_check "scale $scale, black on black, 1.00:1" "0 0 0"
    grab_outside shown

    toggle_readout
    band_stats() { read_band "$@" | cut -d' ' -f1-5; }
    await "scale $scale: turned off, the band is the background again" "0 -1 -1 -1 -1" \
        band_stats "0 0 0"
    grab_outside hidden
    check "scale $scale: turning it off left the rest as it was" same "$(same_outside shown hidden)"
    kill -0 "$PROGRAM_PID"
    stop_program
done
[ "$failures" -eq 0 ]
