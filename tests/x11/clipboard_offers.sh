# Sourced, after checks.sh, by the real-window tests that put text on the real X clipboard
# through xclip.
#   offer TEXT       another program (xclip) offers TEXT as the clipboard, and waits until the
#                    clipboard serves it
#   offer_as TYPE BYTES  the same with BYTES (printf escapes) as the only target TYPE
#   withdraw_offers  ends every xclip started; xclip serves what it offers until another
#                    program owns the clipboard, so none may outlive the test
#   clipboard [ARG...] what the clipboard holds (xclip -o's arguments, such as -t TARGETS)
offers=()
clipboard() { timeout 5 xclip -o -selection clipboard "$@" 2>/dev/null || true; }
offer() {
    printf '%s' "$1" | xclip -i -selection clipboard -quiet >/dev/null 2>&1 &
    offers+=($!)
    wait_for "the clipboard offers '$1'" "$(printf '%s' "$1")" clipboard
}
# What the clipboard serves as target TYPE, in hexadecimal.
served_as() { clipboard -t "$1" | od -An -tx1 | tr -d ' \n'; }
offer_as() {
    printf "$2" | xclip -i -selection clipboard -t "$1" -quiet >/dev/null 2>&1 &
    offers+=($!)
    wait_for "the clipboard offers $1 '$2'" "$(printf "$2" | od -An -tx1 | tr -d ' \n')" \
        served_as "$1"
}
withdraw_offers() {
    for pid in "${offers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
