#!/usr/bin/python3
"""What Orca, the screen reader, really speaks of the program driven by keyboard: each step's
keys go through xdotool, and the step passes once Orca's speech since the step began holds
every text a listener must hear there. The steps and what Orca spoke are printed as a table.

Orca runs in the test's own X server and D-Bus session with an accessibility bus, a window
manager (openbox) and a private HOME (orca_session). Arguments: the program (the grab tool and
the area filler, unused here). Exits 77 when Orca or openbox is not installed.
"""
import subprocess
import sys

from orca_listener import Listener, key  # noqa: E402  (first: it skips without Orca)
from atspi_client import TITLE, find  # noqa: E402
from clipboard_offer import offer  # noqa: E402
from orca_session import hear  # noqa: E402
import pyatspi  # noqa: E402  (after atspi_client, which sets up the buses)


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


def steps(listen, win):
    run_steps(listen)
    pick_steps(listen, win)
    menu_steps(listen)


if __name__ == "__main__":
    sys.exit(hear(sys.argv[1], steps, Listener))
