#!/usr/bin/python3
"""Reads the real program through AT-SPI, as a screen reader does. Run as the desktop's user, in
its D-Bus session.
  read_notice.py TITLE SECONDS          prints the text of the notice at the preview (a tooltip)
                                        once one shows, or nothing when none shows in SECONDS
  read_notice.py TITLE SECONDS window   waits up to SECONDS for the window TITLE on the bus
Exits with 3 when the window TITLE is not on the bus.
"""
import sys
import time

import pyatspi

title, seconds = sys.argv[1], float(sys.argv[2])
only_window = sys.argv[3:] == ["window"]


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and any(w is not None and w.name == title for w in app):
            return app
    return None


def tooltip(app):
    for win in app:
        if win is not None and win.getRole() == pyatspi.ROLE_TOOL_TIP and win.name:
            return win.name
    return ""


end = time.monotonic() + seconds
while True:
    app = program()
    text = tooltip(app) if app is not None and not only_window else ""
    if (app is not None and (only_window or text)) or time.monotonic() >= end:
        break
    time.sleep(0.1)
if app is None:
    sys.exit(3)
print(text)
