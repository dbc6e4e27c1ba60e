#!/usr/bin/python3
"""What Orca, the screen reader, speaks of a color paste while a text field has the focus: the
paste's notice, which names the color it applied ("Pasted #1A2B3C"), and not only the field's
text changing under the caret.

Orca runs in the test's own X server and D-Bus session with an accessibility bus, a window
manager (openbox) and a private HOME (orca_session); another program (xclip) owns the
clipboard. Arguments: the program (the grab tool and the area filler, unused here). Exits 77
when Orca or openbox is not installed.
"""
import sys

from orca_listener import Listener, key  # noqa: E402  (first: it skips without Orca)
from clipboard_offer import offer  # noqa: E402
from orca_session import hear  # noqa: E402


def steps(listen, win):
    listen.step("the program starts", lambda: None, "Quit push button", since=0)
    # Foreground, the three sliders, then the first text field.
    listen.step("Tab into the Red decimal field", lambda: key("Tab", "Tab", "Tab", "Tab", "Tab"),
                "Red decimal value")
    offer(b"#1a2b3c")
    listen.step("a color pasted (Ctrl+Shift+V) with the field focused",
                lambda: key("ctrl+shift+v"), "Pasted #1A2B3C")


if __name__ == "__main__":
    sys.exit(hear(sys.argv[1], steps, Listener))
