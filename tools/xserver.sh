# Sourced by scripts that need a real X server: starts Xvfb on a free display, exports DISPLAY
# and stops the server when the calling script exits. Optional argument: the screen size.
start_xvfb() {
    local size=${1:-1280x1024}
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    # Xvfb picks a free display itself and writes its number, so two servers started at the
    # same moment never share one.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset -dpi 96 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
    local n=""
    read -r -t 10 n <"$fifo" || true
    rm -f "$fifo"
    if [ -z "$n" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    export DISPLAY=":$n"
}
