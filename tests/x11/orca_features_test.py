#!/usr/bin/python3
"""What Orca speaks of the tools beyond the described window, driven by keyboard as in
orca_speech_test: a color read out of the code around it (and one refused), the recent colors
in the preview's menu, Make readable's result either way and the byte order of the whole-color
field. Each step passes once Orca's speech since it began holds every text listed for it; the
steps and what Orca spoke are printed as a table.

Arguments: the program (the grab tool and the area filler, unused here). Exits 77 when Orca or
openbox is not installed.
"""
import sys

from orca_listener import Listener, key  # noqa: E402  (first: it skips without Orca)
from atspi_client import TITLE  # noqa: E402
from clipboard_offer import offer, withdraw  # noqa: E402
from orca_session import hear  # noqa: E402

# The preview menu's items counted from its end (Up from the menu's top wraps to the last):
# Swap, Make readable (AAA), Make readable (AA), Show contrast, Show as seen with, Recent colors.
UP_TO_RECENT = ["Up"] * 6
UP_TO_READABLE_AA = ["Up"] * 3
UP_TO_READABLE_AAA = ["Up"] * 2
BYTE_ORDER = "Red + 256 × green + 65536 × blue: 1715004 is red 60, green 43, blue 26"


def menu(*keys):
    return lambda: key("shift+F10", *keys)


def recent(*keys):
    """Into the Recent colors submenu, then keys."""
    return menu(*UP_TO_RECENT, "Right", *keys)


def paste(listen, name, text, *expected, **more):
    offer(text.encode())
    listen.step(name, lambda: key("ctrl+shift+v"), *expected, **more)
    withdraw()


def decimal_steps(listen):
    listen.step("Shift+Tab into the whole-color field", lambda: key("shift+Tab"),
                "Decimal color value", BYTE_ORDER)
    listen.step("Tab back to Quit", lambda: key("Tab"), "Quit")


def paste_steps(listen):
    paste(listen, "a color inside a CSS declaration pasted", "color: #1a2b3c;",
          "Read #1A2B3C from color: #1a2b3c;")
    paste(listen, "a declaration with two colors pasted", "border: 1px solid #fff; color: #000;",
          "This holds two colors; paste one", unheard=["Read #"])
    paste(listen, "a color in a JSON line pasted", '"primary": "#cccccc",',
          'Read #CCCCCC from "primary": "#cccccc",')
    listen.step("copy (Ctrl+Shift+C)", lambda: key("ctrl+shift+c"), "Copied #CCCCCC")


def recent_steps(listen):
    listen.step("into Recent colors", recent(), "Recent colors", "#CCCCCC — copied")
    listen.step("down the recent colors", lambda: key("Down", "Down", "Down"), "#1A2B3C — pasted",
                "Copy all as CSS custom properties", "Copy all as a GIMP palette")
    key("Escape", "Escape")
    listen.step("a recent color chosen", recent("Down", "Return"), "Applied #1A2B3C")
    listen.step("Copy all as CSS custom properties chosen", recent("Up", "Up", "Return"),
                "Copied 2 colors as CSS custom properties")
    listen.step("the light gray chosen again", recent("Down", "Return"), "Applied #CCCCCC")


def readable_steps(listen):
    listen.step("Make readable (AA) chosen", menu(*UP_TO_READABLE_AA, "Return"),
                "Made readable: #", ":1 (AA)")
    # A middle gray behind: no text color of any lightness reaches 7:1 on it.
    listen.step("the background chosen", lambda: key("Tab", "Down"), "Background")
    listen.step("the background set to gray (F7)", lambda: key("F7"), "128")
    listen.step("Make readable (AAA) chosen, out of reach", menu(*UP_TO_READABLE_AAA, "Return"),
                "No color of this hue and saturation reaches 7:1; the best, #", "gives ")


def steps(listen, win):
    listen.step("the program starts", lambda: None, TITLE, "Quit push button", since=0)
    decimal_steps(listen)
    paste_steps(listen)
    recent_steps(listen)
    readable_steps(listen)


if __name__ == "__main__":
    sys.exit(hear(sys.argv[1], steps, Listener))
