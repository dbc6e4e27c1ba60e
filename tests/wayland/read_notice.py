#!/usr/bin/python3
"""Prints the text of the notice at the real program's preview, an alert in its window, as a
screen reader finds it on the accessibility bus: waits up to SECONDS for one and prints nothing when none
shows. Run as the desktop's user, in its D-Bus session.
Usage: read_notice.py TITLE SECONDS
"""
import sys
import time

import pyatspi

title, seconds = sys.argv[1], float(sys.argv[2])


def shown_alert():
    for app in pyatspi.Registry.getDesktop(0):
        for win in app or []:
            if win is None or win.name != title:
                continue
            alert = pyatspi.findDescendant(
                win, lambda a: a is not None and a.getRole() == pyatspi.ROLE_ALERT and
                a.getState().contains(pyatspi.STATE_SHOWING))
            if alert is not None and alert.name:
                return alert.name
    return ""


end = time.monotonic() + seconds
text = shown_alert()
while not text and time.monotonic() < end:
    time.sleep(0.1)
    text = shown_alert()
print(text)
