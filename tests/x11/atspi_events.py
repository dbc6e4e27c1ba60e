"""What a screen reader hears of the real program, for the tests that read it through AT-SPI:
the focus and showing events in order, the menu item the focus moves to, the notice that shows,
and keys pressed as a user does. Import it after atspi_client, which sets up the buses.
"""
import subprocess

from checks import DEADLINE, poll_until
import pyatspi
from gi.repository import GLib

heard = []  # (kind, role, name, source) of each event, in order


def on_event(event):
    if event.detail1 != 1:
        return
    try:
        source = event.source
        heard.append((event.type, source.getRole(), source.name, source))
    except Exception:  # an object gone before its event is read
        pass


def listen():
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                           "object:state-changed:showing")


def hear(predicate, timeout=DEADLINE):
    """The first event heard from now on that predicate accepts, or None by the deadline."""
    def accepted():
        while GLib.MainContext.default().iteration(False):
            pass
        while heard:
            event = heard.pop(0)
            if predicate(event):
                return event
        return None
    return poll_until(accepted, timeout=timeout, every=0.02)
    return None


def forget():
    """Drops what was heard so far."""
    while GLib.MainContext.default().iteration(False):
        pass
    heard.clear()


def focused_event():
    """The next focus event of a menu item."""
    return hear(lambda e: e[0] == "object:state-changed:focused" and
                e[1] == pyatspi.ROLE_MENU_ITEM)


def focused_item():
    """The name of the menu item the focus moves to next."""
    event = focused_event()
    return event and event[2]


def notice():
    """The name of the next notice that shows: an object of the notification role."""
    event = hear(lambda e: e[0] == "object:state-changed:showing" and
                 e[1] == pyatspi.ROLE_NOTIFICATION)
    return event and event[2]


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)
