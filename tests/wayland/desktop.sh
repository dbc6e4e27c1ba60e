#!/usr/bin/env bash
# A real Wayland desktop from Debian's packages, private to its caller: sway headless (pixman,
# no input devices) with XWayland, a pipewire daemon, a D-Bus session, and the
# xdg-desktop-portal frontend with its wlr backend (grim, slurp) and its gtk backend, all in a
# private XDG_RUNTIME_DIR, with an invisible pointer. Sourced:
#   start_wayland_desktop [SCALE]   brings it up at 1280x800 device pixels and exports
#                                   WAYLAND_DISPLAY, DISPLAY (XWayland), SWAYSOCK,
#                                   DBUS_SESSION_BUS_ADDRESS, XDG_RUNTIME_DIR, DESKTOP_DIR and
#                                   DESKTOP_AS, the command prefix that runs as the desktop's user
#   stop_wayland_desktop            stops every process it started, and their children
# Executed, `desktop.sh [SCALE] -- COMMAND...` runs COMMAND in it and stops it afterwards.
# sway refuses to run as root, so under root the desktop and its clients run as an unprivileged
# user of their own (desktop_user); under another user, as that user.

DESKTOP_USER_NAME=rgb-desktop-test
DESKTOP_PIDS=()

# The user the desktop runs as: the caller, or under root a system user made for it.
desktop_user() {
    if [ "$(id -u)" -ne 0 ]; then
        id -un
        return
    fi
    if ! id -u "$DESKTOP_USER_NAME" >/dev/null 2>&1; then
        # Two runs may race to make it; the loser's useradd fails and the user is there.
        PATH=$PATH:/usr/sbin:/sbin useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin \
            "$DESKTOP_USER_NAME" 2>/dev/null || true
    fi
    id -u "$DESKTOP_USER_NAME" >/dev/null && echo "$DESKTOP_USER_NAME"
}

# Waits up to $1 seconds for the command after it to succeed.
desktop_wait() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# An Xcursor file with one fully transparent pixel: the headless compositor draws the cursor
# into what grim captures, and the picks read the pixel under it.
write_invisible_cursors() {
    local dir=$1/invisible/cursors name
    mkdir -p "$dir"
    printf '[Icon Theme]\nName=invisible\n' >"$1/invisible/index.theme"
    # header, one table entry (image, nominal size 24, at byte 28), the image chunk: 1x1 at (0,0)
    printf 'Xcur\x10\0\0\0\0\0\1\0\1\0\0\0\2\0\xfd\xff\x18\0\0\0\x1c\0\0\0' >"$dir/left_ptr"
    printf '\x24\0\0\0\2\0\xfd\xff\x18\0\0\0\1\0\0\0\1\0\0\0\1\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0' \
        >>"$dir/left_ptr"
    printf '\0\0\0\0' >>"$dir/left_ptr"
    for name in default arrow top_left_arrow crosshair cross tcross text xterm ibeam pointer \
        hand1 hand2 grabbing grab wait watch progress not-allowed forbidden help \
        size_hor size_ver size_bdiag size_fdiag fleur move all-scroll col-resize row-resize \
        ew-resize ns-resize nesw-resize nwse-resize sb_h_double_arrow sb_v_double_arrow \
        split_h split_v whats_this closedhand openhand copy dnd-copy dnd-move dnd-link \
        dnd-none left_side right_side top_side bottom_side top_left_corner top_right_corner \
        bottom_left_corner bottom_right_corner X_cursor; do
        ln -sf left_ptr "$dir/$name"
    done
}

# Runs a process as the desktop's user in the desktop's environment, in the background, and
# remembers it in the array named by $1.
desktop_spawn() {
    local list=$1 log=$2
    shift 2
    $DESKTOP_AS "$@" >>"$DESKTOP_DIR/$log.log" 2>&1 &
    eval "$list+=($!)"
}

# Every descendant of the given processes, deepest first.
desktop_descendants() {
    local pid child
    for pid in "$@"; do
        for child in $(ps -o pid= --ppid "$pid" 2>/dev/null); do
            desktop_descendants "$child"
            echo "$child"
        done
    done
}

# Ends the given processes and their children: TERM, then KILL after 5 s.
desktop_kill() {
    local pids
    pids=$(desktop_descendants "$@"; printf '%s\n' "$@")
    [ -n "${pids//[[:space:]]/}" ] || return 0
    # shellcheck disable=SC2086
    kill -TERM $pids 2>/dev/null || true
    desktop_wait 5 desktop_all_gone $pids || {
        # shellcheck disable=SC2086
        kill -KILL $pids 2>/dev/null || true
    }
    local pid
    for pid in "$@"; do
        wait "$pid" 2>/dev/null || true
    done
}

desktop_all_gone() {
    local pid
    for pid in "$@"; do
        # A zombie child of this shell counts as gone: wait collects it.
        if [ -e "/proc/$pid" ] && [ "$(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null)" != Z ]; then
            return 1
        fi
    done
}

# The wlr backend and the frontend, started here rather than by D-Bus so that they are
# ready before the first pick. The frontend offers Screenshot only beside a backend for its
# Access questions: xdg-desktop-portal-gtk, which D-Bus starts when the frontend asks.
start_portal() {
    desktop_spawn DESKTOP_PIDS portal-wlr /usr/libexec/xdg-desktop-portal-wlr
    desktop_wait 10 desktop_owned org.freedesktop.impl.portal.desktop.wlr ||
        { echo "desktop: the wlr portal backend did not start" >&2; return 1; }
    desktop_spawn DESKTOP_PIDS portal /usr/libexec/xdg-desktop-portal
    desktop_wait 10 desktop_owned org.freedesktop.portal.Desktop ||
        { echo "desktop: the portal frontend did not start" >&2; return 1; }
}

desktop_owned() {
    $DESKTOP_AS dbus-send --session --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null |
        grep -q 'boolean true'
}

start_wayland_desktop() {
    local scale=${1:-1} user
    user=$(desktop_user) || { echo "desktop: no user to run the desktop as" >&2; return 1; }
    DESKTOP_AS=""
    if [ "$(id -u)" -eq 0 ]; then
        DESKTOP_AS="setpriv --reuid=$user --regid=$(id -g "$user") --init-groups --"
    fi
    export DESKTOP_AS
    DESKTOP_DIR=$(mktemp -d /tmp/wayland-desktop.XXXXXX)
    export DESKTOP_DIR
    chmod 755 "$DESKTOP_DIR"
    mkdir -p "$DESKTOP_DIR/run" "$DESKTOP_DIR/home/.config" "$DESKTOP_DIR/icons"
    chmod 700 "$DESKTOP_DIR/run"
    write_invisible_cursors "$DESKTOP_DIR/icons"
    cat >"$DESKTOP_DIR/sway.conf" <<EOF
swaybg_command -
swaynag_command -
output HEADLESS-1 mode 1280x800 position 0 0 scale $scale
seat seat0 xcursor_theme invisible 24
xwayland force
default_border none
default_floating_border none
focus_follows_mouse no
for_window [title=".*"] floating enable
exec env >$DESKTOP_DIR/sway.env
EOF
    chown -R "$user" "$DESKTOP_DIR"

    unset WAYLAND_DISPLAY DISPLAY SWAYSOCK
    export XDG_RUNTIME_DIR=$DESKTOP_DIR/run HOME=$DESKTOP_DIR/home
    export XDG_CONFIG_HOME=$DESKTOP_DIR/home/.config XDG_CURRENT_DESKTOP=sway
    export XCURSOR_PATH=$DESKTOP_DIR/icons XCURSOR_THEME=invisible XCURSOR_SIZE=24
    export WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    unset XDG_SESSION_TYPE XDG_SESSION_DESKTOP QT_QPA_PLATFORM

    desktop_spawn DESKTOP_PIDS dbus dbus-daemon --session --nofork --nopidfile \
        --address="$DBUS_SESSION_BUS_ADDRESS"
    desktop_wait 10 test -S "$XDG_RUNTIME_DIR/bus" ||
        { echo "desktop: the D-Bus session did not start" >&2; return 1; }
    # The wlr portal backend exits at start unless a pipewire daemon runs.
    desktop_spawn DESKTOP_PIDS pipewire pipewire
    desktop_wait 10 test -S "$XDG_RUNTIME_DIR/pipewire-0" ||
        { echo "desktop: pipewire did not start" >&2; return 1; }
    desktop_spawn DESKTOP_PIDS sway sway -c "$DESKTOP_DIR/sway.conf"
    desktop_wait 20 grep -qs '^DISPLAY=' "$DESKTOP_DIR/sway.env" ||
        { echo "desktop: sway did not start; its log:" >&2; cat "$DESKTOP_DIR/sway.log" >&2; return 1; }
    WAYLAND_DISPLAY=$(sed -n 's/^WAYLAND_DISPLAY=//p' "$DESKTOP_DIR/sway.env")
    DISPLAY=$(sed -n 's/^DISPLAY=//p' "$DESKTOP_DIR/sway.env")
    SWAYSOCK=$(sed -n 's/^SWAYSOCK=//p' "$DESKTOP_DIR/sway.env")
    export WAYLAND_DISPLAY DISPLAY SWAYSOCK
    # XWayland is up once sway has started it and it answers.
    desktop_wait 20 $DESKTOP_AS xdpyinfo >/dev/null 2>&1 ||
        { echo "desktop: XWayland did not start" >&2; return 1; }
    $DESKTOP_AS dbus-update-activation-environment WAYLAND_DISPLAY DISPLAY SWAYSOCK \
        XDG_CURRENT_DESKTOP XCURSOR_PATH XCURSOR_THEME XCURSOR_SIZE
    start_portal
}

# Processes of this desktop that are no longer children of what it started: a D-Bus
# service that detached. They carry its XDG_RUNTIME_DIR.
desktop_strays() {
    local environ pid
    for environ in /proc/[0-9]*/environ; do
        pid=${environ#/proc/}
        pid=${pid%/environ}
        [ "$pid" != $$ ] && [ "$pid" != "$BASHPID" ] || continue
        if { tr '\0' '\n' <"$environ"; } 2>/dev/null | grep -qxF "XDG_RUNTIME_DIR=$DESKTOP_DIR/run"; then
            echo "$pid"
        fi
    done
}

stop_wayland_desktop() {
    [ ${#DESKTOP_PIDS[@]} -eq 0 ] || desktop_kill "${DESKTOP_PIDS[@]}"
    if [ -n "${DESKTOP_DIR:-}" ]; then
        local strays
        mapfile -t strays < <(desktop_strays)
        [ ${#strays[@]} -eq 0 ] || desktop_kill "${strays[@]}"
    fi
    DESKTOP_PIDS=()
    [ -z "${DESKTOP_DIR:-}" ] || rm -rf "$DESKTOP_DIR"
    DESKTOP_DIR=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    scale=1
    if [ "${1:-}" != -- ]; then
        scale=$1
        shift
    fi
    [ "${1:-}" = -- ] && shift
    trap stop_wayland_desktop EXIT
    trap 'exit 143' TERM INT HUP # and so through the EXIT trap, also when ctest times out
    start_wayland_desktop "$scale"
    "$@"
fi
