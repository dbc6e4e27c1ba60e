# Sourced: starts the real program on the X server in DISPLAY and finds its window.
#   start_program PROGRAM      starts it (QT_SCALE_FACTOR and the like pass through) and
#                              sets PROGRAM_PID, WIN_X, WIN_Y, WIN_W, WIN_H, SCREEN_W, SCREEN_H
#   stop_program               ends it
WINDOW_TITLE="RGB Color selection"

start_program() {
    QT_QPA_PLATFORM=xcb "$1" >/dev/null 2>&1 &
    PROGRAM_PID=$!
    local info=""
    for _ in $(seq 200); do
        info=$(xwininfo -name "$WINDOW_TITLE" 2>/dev/null || true)
        if grep -q 'Map State: IsViewable' <<<"$info"; then
            break
        fi
        sleep 0.05
    done
    if ! grep -q 'Map State: IsViewable' <<<"$info"; then
        echo "the window \"$WINDOW_TITLE\" did not appear" >&2
        return 1
    fi
    sleep 0.3 # let the first paint land
    WIN_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    WIN_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    WIN_W=$(awk '/^ *Width:/ {print $2}' <<<"$info")
    WIN_H=$(awk '/^ *Height:/ {print $2}' <<<"$info")
    local root
    root=$(xwininfo -root)
    SCREEN_W=$(awk '/^ *Width:/ {print $2}' <<<"$root")
    SCREEN_H=$(awk '/^ *Height:/ {print $2}' <<<"$root")
}

stop_program() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
}
