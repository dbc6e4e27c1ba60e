#!/usr/bin/python3
"""What Orca, the screen reader, speaks of a color paste while a text field has the focus: the
paste's notice, which names the color it applied ("Pasted #1A2B3C"), and not only the field's
text changing under the caret.

Orca runs in the test's own X server and D-Bus session with an accessibility bus, a window
manager (openbox) and a private HOME (orca_session); another program (xclip) owns the
clipboard. Arguments: the program (the grab tool and the area filler, unused here). Exits 77
when Orca or openbox is not installed.
"""
import importlib.util
import shutil
import subprocess
import sys

if not shutil.which("openbox") or importlib.util.find_spec("orca") is None:
    print("skipped: Orca or openbox is not installed (tools/setup installs them)")
    sys.exit(77)

from atspi_client import check  # noqa: E402
from checks import wait_for  # noqa: E402
from clipboard_offer import offer  # noqa: E402
from orca_session import hear  # noqa: E402


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "100", *names], check=True)


class Listener:
    """Presses keys and waits for Orca to speak a text; prints what it spoke at each step."""

    def __init__(self, orca):
        self.orca = orca
        self.rows = []

    def hears(self, what, keys, text, since=None):
        """Presses keys, then waits for Orca to speak text (from utterance since on, by
        default from now)."""
        if since is None:
            since = len(self.orca.spoken())
        keys()
        heard = wait_for(what, True, lambda: any(text in s for s in self.orca.spoken()[since:])
                         or not self.orca.running())
        self.rows.append(f"{what}: Orca spoke {' / '.join(self.orca.spoken()[since:])}")
        check(f"{what}: Orca says {text!r}", True, heard and self.orca.running())

    def table(self):
        print("\n".join(self.rows))


def steps(listen, win):
    listen.hears("the program starts", lambda: None, "Quit push button", since=0)
    # Foreground, the three sliders, then the first text field.
    listen.hears("Tab into the Red decimal field", lambda: key("Tab", "Tab", "Tab", "Tab", "Tab"),
                 "Red decimal value")
    offer(b"#1a2b3c")
    listen.hears("a color pasted (Ctrl+Shift+V) with the field focused",
                 lambda: key("ctrl+shift+v"), "Pasted #1A2B3C")


if __name__ == "__main__":
    sys.exit(hear(sys.argv[1], steps, Listener))
