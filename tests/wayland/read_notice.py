#!/usr/bin/python3
"""Reads the real program through AT-SPI, as a screen reader does. Run as the desktop's user, in
its D-Bus session.
  read_notice.py TITLE SECONDS          prints the text of the notice at the preview, a notification
                                        shown in the window TITLE, once one shows, or nothing
                                        when none shows in SECONDS
  read_notice.py TITLE SECONDS window   waits up to SECONDS for the window TITLE on the bus
Exits with 3 when the window TITLE is not on the bus.
"""
import sys
import time

import pyatspi

title, seconds = sys.argv[1], float(sys.argv[2])
only_window = sys.argv[3:] == ["window"]


def window():
    for app in pyatspi.Registry.getDesktop(0):
        for win in app or []:
            if win is not None and win.name == title:
                return win
    return None


def shown_notice(win):
    notice = pyatspi.findDescendant(
        win, lambda a: a is not None and a.getRole() == pyatspi.ROLE_NOTIFICATION and
        a.getState().contains(pyatspi.STATE_SHOWING))
    return notice.name if notice is not None and notice.name else ""


end = time.monotonic() + seconds
while True:
    win = window()
    text = shown_notice(win) if win is not None and not only_window else ""
    if (win is not None and (only_window or text)) or time.monotonic() >= end:
        break
    time.sleep(0.1)
if win is None:
    sys.exit(3)
print(text)
