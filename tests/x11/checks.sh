# Sourced by the real-window shell tests: counts what fails and says what passes, and waits for
# states with a deadline instead of sleeping.
#   check WHAT EXPECTED ACTUAL   prints ok or FAIL for one comparison
#   await WHAT EXPECTED CMD...   runs CMD until it prints EXPECTED, then ok; FAIL once
#                                $RGB_WAIT_SECONDS (10) pass, with what CMD printed last
#   holds WHAT EXPECTED CMD...   await, then CMD must keep printing EXPECTED for half a second:
#                                for a state that must not change, where nothing shows that
#                                the event has been handled
#   wait_for WHAT EXPECTED CMD... await without the ok line: for a state a step needs first
#   $failures                    how many have failed; the test ends with [ "$failures" -eq 0 ]
#   keys KEY...                  types keys into the focused window
#   point_color X,Y              the color "R G B" at a point of the window (uses $grab, the
#                                x11-grab tool, and WIN_X ... WIN_H from start_program)
#   window_painted               waits for the window's first paint: its margin shows the back
#                                color
#   menu_open, tooltip_shown     yes while the program (PROGRAM_PID) shows a menu, or a
#                                tooltip, else no
failures=0
check() { # what expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: expected $2, got $3"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}
# Runs CMD until it prints EXPECTED or the deadline passes; AWAITED holds what it printed last.
poll() { # seconds expected cmd...
    local end=$((SECONDS + $1)) expected=$2
    shift 2
    while :; do
        AWAITED=$("$@" 2>/dev/null || true)
        [ "$AWAITED" = "$expected" ] && return 0
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}
wait_for() { # what expected cmd...
    local what=$1 expected=$2 seconds=${RGB_WAIT_SECONDS:-10}
    shift 2
    poll "$seconds" "$expected" "$@" && return 0
    echo "FAIL: $what: waited ${seconds}s for $expected, last saw $AWAITED"
    failures=$((failures + 1))
    return 1
}
await() { # what expected cmd...
    wait_for "$@" && echo "ok: $1"
    return 0
}
holds() { # what expected cmd...
    local what=$1 expected=$2 i
    wait_for "$@" || return 0
    shift 2
    for i in 1 2 3 4 5; do
        sleep 0.1
        AWAITED=$("$@" 2>/dev/null || true)
        if [ "$AWAITED" != "$expected" ]; then
            echo "FAIL: $what: $expected changed to $AWAITED"
            failures=$((failures + 1))
            return 0
        fi
    done
    echo "ok: $what"
}
keys() { xdotool key --clearmodifiers "$@"; }
# The program's windows shown besides its main window: one word a window, menu or tooltip.
shown_windows() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null || true); do
        case "$(xprop -id "$w" WM_NAME _NET_WM_WINDOW_TYPE 2>/dev/null)" in
        *"\"$WINDOW_TITLE\""*) ;;
        *_NET_WM_WINDOW_TYPE_TOOLTIP*) echo tooltip ;;
        *) echo menu ;;
        esac
    done
}
menu_open() { shown_windows | grep -qx menu && echo yes || echo no; }
tooltip_shown() { shown_windows | grep -qx tooltip && echo yes || echo no; }
point_color() { # x,y
    local shot
    shot=$(mktemp --suffix=.png)
    "$grab" "$shot" "$WIN_X" "$WIN_Y" "$WIN_W" "$WIN_H" "$1" | awk '{print $2, $3, $4}'
    rm -f "$shot"
}
window_painted() { wait_for "the window painted" "255 240 223" point_color 5,5; }
