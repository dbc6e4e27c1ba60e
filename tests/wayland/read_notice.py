#!/usr/bin/python3
"""Prints the text of the notice at the real program's preview, a tooltip, as a screen reader
finds it on the accessibility bus: waits up to SECONDS for one and prints nothing when none
shows. Run as the desktop's user, in its D-Bus session.
Usage: read_notice.py TITLE SECONDS
"""
import sys
import time

import pyatspi

title, seconds = sys.argv[1], float(sys.argv[2])


def tooltip():
    for app in pyatspi.Registry.getDesktop(0):
        if app is None or not any(w is not None and w.name == title for w in app):
            continue
        for win in app:
            if win is not None and win.getRole() == pyatspi.ROLE_TOOL_TIP and win.name:
                return win.name
    return ""


end = time.monotonic() + seconds
text = tooltip()
while not text and time.monotonic() < end:
    time.sleep(0.1)
    text = tooltip()
print(text)
