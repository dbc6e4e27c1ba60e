# Sourced by the real-window tests that put text on the real X clipboard through xclip.
#   offer TEXT       another program (xclip) offers TEXT as the clipboard
#   offer_as TYPE BYTES  the same with BYTES (printf escapes) as the only target TYPE
#   withdraw_offers  ends every xclip started; xclip serves what it offers until another
#                    program owns the clipboard, so none may outlive the test
offers=()
offer() {
    printf '%s' "$1" | xclip -i -selection clipboard -quiet >/dev/null 2>&1 &
    offers+=($!)
    sleep 0.3
}
offer_as() {
    printf "$2" | xclip -i -selection clipboard -t "$1" -quiet >/dev/null 2>&1 &
    offers+=($!)
    sleep 0.3
}
withdraw_offers() {
    for pid in "${offers[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
}
