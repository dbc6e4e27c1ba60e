# Sourced by the real-window shell tests: counts what fails and says what passes.
#   check WHAT EXPECTED ACTUAL   prints ok or FAIL for one comparison
#   $failures                    how many have failed; the test ends with [ "$failures" -eq 0 ]
#   keys KEY...                  types keys into the focused window and lets them take effect
failures=0
check() { # what expected actual
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1: expected $2, got $3"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}
keys() { xdotool key --clearmodifiers "$@"; sleep 0.4; }
