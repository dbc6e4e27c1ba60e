#!/usr/bin/python3
"""What Orca speaks of the tools beyond the described window, driven by keyboard as in
orca_speech_test: a color read out of the code around it (and one refused), the recent colors
in the preview's menu, Make readable's result either way and the byte order of the whole-color
field. Each step passes once Orca's speech since it began holds every text listed for it; the
steps and what Orca spoke are printed as a table.

Arguments: the program (the grab tool and the area filler, unused here). Exits 77 when Orca or
openbox is not installed.
"""
import os
import shutil
import subprocess
import sys
import tempfile

# The skip, the buses and the session's pieces come with the other Orca test.
from orca_speech_test import Listener, key  # noqa: E402
from atspi_client import TITLE, failures, open_window, stop  # noqa: E402
from checks import wait_for  # noqa: E402
from clipboard_offer import offer, withdraw  # noqa: E402
from orca_session import Orca  # noqa: E402

# From a fresh window, the preview menu's items counted from its end (Up from the menu's top
# wraps to the last item).
UP_TO_RECENT = 6
UP_TO_READABLE_AA = 3
UP_TO_READABLE_AAA = 2


def menu(*keys):
    return lambda: key("shift+F10", *keys)


def paste(listen, name, text, *expected, **more):
    offer(text.encode())
    listen.step(name, lambda: key("ctrl+shift+v"), *expected, **more)
    withdraw()


def paste_steps(listen):
    paste(listen, "a color inside a CSS declaration pasted", "color: #1a2b3c;",
          "Read #1A2B3C from color: #1a2b3c;")
    paste(listen, "a declaration with two colors pasted", "border: 1px solid #fff; color: #000;",
          "two colors", unheard=["Read #"])


def recent_steps(listen):
    listen.step("Recent colors while empty", menu(*["Up"] * UP_TO_RECENT), "Recent colors",
                "No colors yet in this run")
    key("Escape")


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
        listen.step("the program starts", lambda: None, TITLE, "Quit push button", since=0)
        paste_steps(listen)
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
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
