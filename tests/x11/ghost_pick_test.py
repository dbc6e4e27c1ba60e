#!/usr/bin/python3
"""A pick never outlives the window: Ctrl+Shift+P followed, in the same batch of input, by Esc
or by the close box, as input that queued up while the program was busy. Each time the window
closes, no pick is left holding the pointer or showing the loupe, the program ends within a
second and --print has printed the colors.

Arguments: the program and x11-batch. Needs DISPLAY, on which the program picks through X11.
"""
import os
import subprocess
import sys

from checks import check, failures, poll, shown_windows

program_path, batch_path = sys.argv[1:3]
ROUNDS = int(os.environ.get("RGB_GHOST_ROUNDS", "20"))
env = dict(os.environ, QT_QPA_PLATFORM="xcb")
env.pop("WAYLAND_DISPLAY", None)


def window_of(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            "RGB Color selection"], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


def round_(closing):
    """One program, the pick and the closing sent in one batch: "ends" when it ended within a
    second, with what it printed; "split" when the window stayed with no loupe, the input having
    come in two reads (the pick started, and Esc or the close box then only ended the pick);
    "ghost" when the program stayed with a loupe or without its window."""
    program = subprocess.Popen([program_path, "--print", "--foreground", "#102030"], env=env,
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    try:
        if poll(lambda: window_of(program.pid) is not None, True) is not True:
            return "no window", ""
        window = window_of(program.pid)
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
        subprocess.run([batch_path, window, "ctrl+shift+p", closing], check=True)
        try:
            out, _ = program.communicate(timeout=1)
            return "ends", out.decode()
        except subprocess.TimeoutExpired:
            shown = shown_windows(program.pid)
            open_ = window_of(program.pid) is not None
            split = open_ and "loupe" not in shown
            return ("split" if split else "ghost"), f"window open: {open_}, shown: {shown}"
    finally:
        program.kill()
        program.wait()


for how, closing in (("Esc", "Escape"), ("the close box", "close")):
    batches = tries = 0
    while batches < ROUNDS and tries < 3 * ROUNDS:
        tries += 1
        outcome, seen = round_(closing)
        if outcome == "split":
            print(f"note: {how}: the input came in two reads; this round is no batch")
            continue
        batches += 1
        if outcome != "ends":
            check(f"{how}, batch {batches}: the program ends within a second", "ends",
                  f"{outcome} {seen}")
            break
        if not seen.startswith("#102030\n"):
            check(f"{how}, batch {batches}: --print prints", "#102030\n...", seen)
            break
    else:
        check(f"{how} right after Ctrl+Shift+P in one batch, {ROUNDS} times: the program ends "
              "within a second and --print prints", ROUNDS, batches)

sys.exit(1 if failures else 0)
