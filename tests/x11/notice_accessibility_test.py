#!/usr/bin/python3
"""What a screen reader hears of the preview menu and the notices in the real program, through
AT-SPI: walking the menu with Down from Shift+F10 it hears the contrast line first; choosing
it, a copy, a pick and every refusal of a paste each show one notice, an object with the
notification role whose name is the message, and an event for it reaches the client when it
appears. The
readout on the preview is a label named by its line.

Arguments: the program (the grab tool and the area filler, unused here). Runs in an X server
and a D-Bus session of its own when no session is there (atspi_client).
"""
import subprocess
import sys

from atspi_client import TITLE, check, failures, open_window, stop, text_of
from atspi_events import focused_item, hear, key, listen, notice
from checks import await_check, shown_windows, wait_for
from clipboard_offer import clipboard_owned, offer, withdraw
import pyatspi  # after atspi_client, which sets up the buses

def hear_notice(accept):
    """The name of the next notice that shows whose name accept takes."""
    event = hear(lambda e: e[0] == "object:state-changed:showing" and
                 e[1] == pyatspi.ROLE_NOTIFICATION and accept(e[2]))
    return event and event[2]


def notices_in(win):
    return [a.name for a in pyatspi.findAllDescendants(
        win, lambda a: a is not None and a.getRole() == pyatspi.ROLE_NOTIFICATION)]


def main():
    program, win = open_window([sys.argv[1]])
    try:
        if win is None:
            print(f"FAIL: no accessible window {TITLE!r}")
            return 1
        check("no notice before the first", [], notices_in(win))
        listen()
        subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$", "windowfocus", "--sync"],
                       check=True)
        hear(lambda e: False, timeout=0.5)  # what the start said

        key("shift+F10")
        wait_for("Shift+F10 opens the menu", True, lambda: "menu" in shown_windows(program.pid))
        key("Down")
        check("Down from Shift+F10: the contrast line heard first", "Contrast 21.00:1 — AAA",
              focused_item())
        key("Down")
        check("then the first copy", "Copy #000000", focused_item())
        key("Up")
        check("Up: the contrast line again", "Contrast 21.00:1 — AAA", focused_item())
        key("Return")
        verdict = ("Contrast 21.00:1. Normal text: passes AA (4.5:1) and AAA (7:1). "
                   "Large text: passes AA (3:1) and AAA (4.5:1).")
        check("choosing it announces the verdict", verdict, notice())
        check("the verdict is the window's one notice", [verdict], notices_in(win))

        key("ctrl+shift+c")
        check("a copy announces itself", "Copied #000000", notice())

        # Each refusal of a paste, with the clipboard as another program left it.
        refusals = [
            ("nothing on the clipboard", None, None, "The clipboard is empty"),
            ("an image", b"\x89PNG\r\n\x1a\n", "image/png", "The clipboard holds no text"),
            ("only blanks", b" \t ", None, "The clipboard is empty"),
            ("a misspelt name", b"tomatoe", None, "tomatoe is not a color name"),
            ("two values", b"rgb(1, 2)", None, "rgb() needs three values; this has 2"),
            ("five hex digits", b"#12345", None,
             "#12345 has 5 hex digits; a color has 3, 4, 6 or 8"),
        ]
        for what, data, target, reason in refusals:
            if data is None:
                # A clipboard nobody owns: an offer gone with the program that made it.
                offer(b"gone")
                withdraw()
                wait_for("the clipboard left without an owner", False, clipboard_owned)
            else:
                offer(data, target)
            key("ctrl+shift+v")
            check(f"{what}: announced", reason, notice())
            check(f"{what}: the one notice", [reason], notices_in(win))

        # A pick that lands, on the program's own red field (its middle in the window's
        # logical pixels).
        place = dict(line.split("=", 1) for line in subprocess.run(
            ["xdotool", "search", "--name", f"^{TITLE}$", "getwindowgeometry", "--shell"],
            check=True, capture_output=True, text=True).stdout.split())
        key("ctrl+shift+p")
        check("a pick tells its keys", "Pick from screen: arrows move, Enter picks, Esc cancels",
              notice())
        if wait_for("the pick starts", True, lambda: "loupe" in shown_windows(program.pid)):
            subprocess.run(["xdotool", "mousemove", "--sync", str(int(place["X"]) + 85),
                            str(int(place["Y"]) + 60)], check=True)
            # The loupe, a window of its own, is a label whose text is the color under it.
            await_check("the loupe reads the color under the pointer", ["#FF0000"],
                        lambda: [text_of(a) for a in pyatspi.findAllDescendants(
                            win.getApplication(), lambda a: a is not None and
                            a.name == "Color under the pointer" and
                            a.getRole() == pyatspi.ROLE_LABEL)])
            subprocess.run(["xdotool", "click", "1"], check=True)
            check("a pick announces its color", "Picked #FF0000",
                  hear_notice(lambda name: name.startswith("Picked")))

        # The readout on the preview, turned on from the menu (the fourth item from its
        # bottom), is read as a label named by the line it shows.
        key("Menu")
        wait_for("the Menu key opens the menu", True,
                 lambda: "menu" in shown_windows(program.pid))
        key("Up", "Up", "Up", "Up", "Return")
        await_check("the readout is read as its line", ["Contrast 4.00:1 — AA large only"],
                    lambda: [a.name for a in pyatspi.findAllDescendants(
                        win, lambda a: a is not None and a.getRole() == pyatspi.ROLE_LABEL and
                        a.name.startswith("Contrast ") and
                        a.getState().contains(pyatspi.STATE_SHOWING))])
    finally:
        withdraw()
        stop(program)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
