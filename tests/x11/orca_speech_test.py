#!/usr/bin/python3
"""What Orca, the screen reader, really speaks of the program driven by keyboard: each step's
keys go through xdotool, and the step passes once Orca's speech since the step began holds
every text a listener must hear there. The steps and what Orca spoke are printed as a table.

Orca runs in the test's own X server and D-Bus session with an accessibility bus, a window
manager (openbox) and a private HOME (orca_session). Arguments: the program (the grab tool and
the area filler, unused here). Exits 77 when Orca or openbox is not installed.
"""
import importlib.util
import os
import shutil
import subprocess
import sys
import tempfile
import time

if not shutil.which("openbox") or importlib.util.find_spec("orca") is None:
    print("skipped: Orca or openbox is not installed (tools/setup installs them)")
    sys.exit(77)

from atspi_client import TITLE, check, failures, find, open_window, stop  # noqa: E402
from checks import DEADLINE, wait_for  # noqa: E402
from clipboard_offer import offer, withdraw  # noqa: E402
from orca_session import Orca  # noqa: E402
import pyatspi  # noqa: E402  (after atspi_client, which sets up the buses)

def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "100", *names], check=True)


class Listener:
    """Runs the steps against one Orca and keeps what it spoke during each."""

    def __init__(self, orca):
        self.orca = orca
        self.rows = []

    def step(self, name, keys, *expected, unheard=(), since=None, timeout=DEADLINE):
        """Presses keys, then waits for Orca to speak each of expected (from utterance since
        on, by default from now); none of its utterances until then may hold a text of
        unheard."""
        if since is None:
            since = len(self.orca.spoken())
        keys()
        end = time.monotonic() + timeout
        while True:
            said = self.orca.spoken()[since:]
            heard = all(any(e in s for s in said) for e in expected) and \
                not any(u in s for u in unheard for s in said)
            if heard or time.monotonic() >= end or not self.orca.running():
                break
            time.sleep(0.05)
        self.rows.append((name, said, heard))
        told = f"Orca says {' … '.join(map(repr, expected))}"
        if unheard:
            told += f", never {' or '.join(map(repr, unheard))}"
        check(f"{name}: {told}", True, heard)
        return said

    def table(self):
        print("\n| step | heard | what Orca spoke |\n| --- | --- | --- |")
        for name, said, heard in self.rows:
            print(f"| {name} | {'yes' if heard else 'NO'} | {' / '.join(said)} |")


def run_steps(listen):
    listen.step("the program starts", lambda: None, TITLE, "Quit push button", since=0)
    listen.step("Tab to Foreground", lambda: key("Tab"), "Foreground")
    for name in ("Red", "Green", "Blue"):
        # The role once, after the name.
        listen.step(f"Tab to the {name} slider", lambda: key("Tab"), f"{name} slider 0",
                    unheard=["slider slider"])
    for name in ("Red decimal value", "Green decimal value", "Blue decimal value",
                 "Red hexadecimal value", "Green hexadecimal value", "Blue hexadecimal value"):
        # The name, then the value, which the field selects.
        listen.step(f"Tab into {name}", lambda: key("Tab"), f"{name} text", "0 selected")
    listen.step("Tab into the whole-color field", lambda: key("Tab"), "Decimal color value")
    listen.step("Tab back to Quit", lambda: key("Tab"), "Quit")
    listen.step("copy (Ctrl+Shift+C)", lambda: key("ctrl+shift+c"), "Copied #000000")
    offer(b"rgb(1, 2)")
    listen.step("a refused paste (Ctrl+Shift+V)", lambda: key("ctrl+shift+v"),
                "rgb() needs three values; this has 2")
    listen.step("the menu's contrast line chosen", lambda: key("shift+F10", "Down", "Return"),
                "Contrast 21.00:1. Normal text: passes AA (4.5:1) and AAA (7:1). Large text: "
                "passes AA (3:1) and AAA (4.5:1).")


def pick_steps(listen, win):
    """A pick with the pointer over the program's own red field, ended by Enter, and one ended
    by Esc."""
    field = find(win, "Red decimal value").queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(field.x + 4),  # clear of the digit
                    str(field.y + field.height // 2)], check=True)
    instructions = "Pick from screen: arrows move, Enter picks, Esc cancels"
    listen.step("a pick started (Ctrl+Shift+P)", lambda: key("ctrl+shift+p"), instructions)
    listen.step("the pointer moved (Right), then rests", lambda: key("Right"), "#FF0000")
    listen.step("the pick ended by Enter", lambda: key("Return"), "Picked #FF0000")
    listen.step("another pick started", lambda: key("ctrl+shift+p"), instructions)
    listen.step("the pick ended by Esc", lambda: key("Escape"), "Pick cancelled")


def menu_steps(listen):
    """Choices of the preview menu that change only what the preview draws, red on white: the
    readout turned on (the fourth item from the bottom) and a simulation (the fifth, a
    submenu); then Make readable (AA), the third, which changes the color being edited."""
    listen.step("Show contrast on the preview chosen", lambda: key("Menu", "Up", "Up", "Up", "Up",
                                                                  "Return"),
                # Walked past on the way: an item's shortcut after its name.
                "Swap foreground and background Ctrl+Shift+X",
                "Contrast shown on the preview: 4.00:1 — AA large only")
    listen.step("Show as seen with: Deuteranopia chosen",
                lambda: key("Menu", *["Up"] * 5, "Right", "Down", "Down", "Return"),
                "Show as seen with collapsed",  # a submenu, closed
                "Showing the preview as seen with deuteranopia; contrast ")
    listen.step("Make readable (AA) chosen", lambda: key("Menu", "Up", "Up", "Up", "Return"),
                "Made readable")


def main():
    home = tempfile.mkdtemp(prefix="orca-home-")
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, HOME=home),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(home)
    listen = Listener(orca)
    program = None
    try:
        if not wait_for("Orca starts", True, lambda: orca.ready() or not orca.running(), 30) \
                or not orca.running():
            print(f"FAIL: Orca did not start; see {home}")
            return 1
        program, win = open_window([sys.argv[1]], HOME=home)
        if win is None:
            print(f"FAIL: no accessible window {TITLE!r}")
            return 1
        run_steps(listen)
        pick_steps(listen, win)
        menu_steps(listen)
    finally:
        withdraw()
        if program is not None:
            stop(program)
        orca.stop()
        wm.terminate()
        wm.wait()
        listen.table()
    if failures or os.environ.get("RGB_ORCA_DEBUG"):
        print(f"Orca's log and settings: {home}")
    else:
        shutil.rmtree(home, ignore_errors=True)
    if failures:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
