"""What the real-window tests that read the program through AT-SPI share: the checks they count,
finding the window and its controls by their accessible names, reading a text, and waiting for
the cascade to settle. Import it only once the D-Bus session bus is there (pyatspi needs it).
"""
import time

import pyatspi

from checks import check, failures  # noqa: F401  (for the tests that import them from here)

TITLE = "RGB Color selection"


def find_window(timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for win in app:
                if win is not None and win.name == TITLE:
                    return win
        time.sleep(0.2)
    return None


def find(root, name):
    found = pyatspi.findDescendant(root, lambda a: a is not None and a.name == name)
    if found is None:
        raise AssertionError(f"no accessible named {name!r}")
    return found


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def settle(predicate, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if predicate():
            return True
        time.sleep(0.05)
    return predicate()
