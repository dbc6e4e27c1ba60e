#!/usr/bin/python3
"""Picking from the screen in the real program, at scale 1 and 2: areas of known colors painted by
another process, the pick started by Ctrl+Shift+P inside a text field and by the preview menu's
"Pick from screen", the pointer moved and clicked with xdotool. The picked color lands in every
view, the focus stays where it was, a pick over the program's own window works, and Esc cancels
the pick without quitting the program.

Arguments: the program, the screen grabber (unused) and the area filler. Runs in an X server and
a D-Bus session of its own when no session is there (atspi_client), to read the window through
AT-SPI.
"""
import subprocess
import sys

from atspi_client import (TITLE, check, failures, find, open_window, settle, stop,
                          text_of)
from checks import holds, shown_windows, wait_for
import pyatspi  # after atspi_client, which sets up the buses

program_path, _, fill_path = sys.argv[1:4]
RAMP = (100, 100)  # the ramp's top-left; (x, y) in it is (x, y, 0x5A)
FIELDS = ("Red decimal value", "Green decimal value", "Blue decimal value",
          "Red hexadecimal value", "Green hexadecimal value", "Blue hexadecimal value")
SLIDERS = ("Red", "Green", "Blue")


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def move(x, y):
    xdotool("mousemove", "--sync", x, y)


def menu_open(program):
    return "menu" in shown_windows(program.pid)


def picking(program):
    return "loupe" in shown_windows(program.pid)


def views(win):
    """Every view of the edited color: six fields, three sliders, the whole-color field and the
    foreground's summary caption."""
    fields = tuple(text_of(find(win, name)) for name in FIELDS)
    sliders = tuple(int(find(win, name).queryValue().currentValue) for name in SLIDERS)
    decimal = text_of(find(win, "Decimal color value"))
    r, g, b = sliders
    caption = find(win, f"RGB ( {r}, {g}, {b} )\nDEC ( {r + 256 * g + 65536 * b} )")
    return fields, sliders, decimal, caption is not None


def expected_views(r, g, b):
    """The hex fields show a channel as the window's handlers write it: 0 is "0"."""
    return ((str(r), str(g), str(b), f"{r:X}", f"{g:X}", f"{b:X}"), (r, g, b), "", True)


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def run(setting, scale):
    name, value = setting.split("=")
    program, win = open_window([program_path], **{name: value})
    try:
        if win is None:
            check(f"{setting}: the window appears", True, False)
            return
        place = dict(line.split("=", 1) for line in xdotool(
            "search", "--name", TITLE, "getwindowgeometry", "--shell").split())
        left, top = int(place["X"]), int(place["Y"])
        xdotool("windowfocus", "--sync", place["WINDOW"])

        # Ctrl+Shift+P inside a text field; the pick ends on a click over another program.
        green_hex = find(win, "Green hexadecimal value")
        green_hex.queryComponent().grabFocus()
        settle(lambda: focused(green_hex))
        xdotool("key", "ctrl+shift+p")
        wait_for(f"{setting}: Ctrl+Shift+P starts the pick", True, lambda: picking(program))
        move(RAMP[0] + 37, RAMP[1] + 91)
        xdotool("click", 1)
        settle(lambda: text_of(find(win, "Red decimal value")) == "37")
        check(f"{setting}: the picked color lands in every view", expected_views(37, 91, 90),
              views(win))
        check(f"{setting}: the focus stays in the field", True, focused(green_hex))

        # "Pick from screen" in the preview menu, then a click on the program's own red field.
        # The menu's items, from the top: the contrast line, "Copy #...", "Copy as", "Paste
        # color" (disabled with nothing on the clipboard), "Pick from screen".
        # The sample text on the preview, in the window's logical pixels.
        move(left + 339 * scale, top + 48 * scale)
        xdotool("click", 3)
        wait_for(f"{setting}: the right-click opens the menu", True, lambda: menu_open(program))
        xdotool("key", "Down", "Down", "Down", "Down", "Return")
        wait_for(f"{setting}: the menu starts the pick", True, lambda: picking(program))
        move(left + 85 * scale, top + 60 * scale)
        xdotool("click", 1)
        settle(lambda: text_of(find(win, "Red decimal value")) == "255")
        check(f"{setting}: the menu's pick, over the program's own window",
              expected_views(255, 0, 0), views(win))
        # The click went to the pick, not to the field under it.
        check(f"{setting}: the field under the click did not take the focus", False,
              focused(find(win, "Red decimal value")))

        # Esc belongs to the pick: nothing changes and the program keeps running.
        before = views(win)
        xdotool("key", "ctrl+shift+p")
        wait_for(f"{setting}: Ctrl+Shift+P starts the pick again", True, lambda: picking(program))
        move(RAMP[0] + 5, RAMP[1] + 5)
        xdotool("key", "Escape")
        wait_for(f"{setting}: Esc ends the pick", False, lambda: picking(program))
        holds(f"{setting}: Esc cancels and the program keeps running", True,
              lambda: program.poll() is None)
        check(f"{setting}: a cancelled pick changes nothing", before, views(win))
    finally:
        stop(program)


def main():
    filler = subprocess.Popen([fill_path, f"{RAMP[0]},{RAMP[1]},256,256,ramp"],
                              stdout=subprocess.PIPE, text=True)
    filler.stdout.readline()
    try:
        for setting, scale in (("QT_SCALE_FACTOR=1", 1), ("QT_SCALE_FACTOR=2", 2)):
            run(setting, scale)
    finally:
        filler.kill()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
