#!/usr/bin/python3
"""Start colors given on the command line, shown in every view of the real window: read by a
screen-reader client (AT-SPI) from the sliders, the six channel fields, the whole-color field,
both previews, both captions, the option buttons and the focus, and as pixels on the screen
in the oval, the rounded rectangle and the sample text. Switching to the background and back
shows each color's channels.

Arguments: the program and the x11-grab tool. Runs in an X server and a D-Bus session of its
own when no session is there (atspi_client).
"""
import subprocess
import sys

from atspi_client import (TITLE, check, failures, find, open_window, settle, stop,
                          text_of)
from checks import grab_pixels, poll, window_place
import pyatspi  # after atspi_client, which sets up the buses

FOREGROUND = (26, 43, 60)  # given as rgb(26 43 60)
BACKGROUND = (255, 99, 71)  # given as tomato


def caption(c):
    return f"RGB ( {c[0]}, {c[1]}, {c[2]} )\nDEC ( {c[0] + 256 * c[1] + 65536 * c[2]} )"


def channels_shown(win):
    """The sliders, the decimal and the hexadecimal fields, red to blue."""
    names = ("Red", "Green", "Blue")
    sliders = tuple(int(find(win, n).queryValue().currentValue) for n in names)
    decimal = tuple(text_of(find(win, f"{n} decimal value")) for n in names)
    hexadecimal = tuple(text_of(find(win, f"{n} hexadecimal value")) for n in names)
    return sliders, decimal, hexadecimal


def expected_channels(c):
    return c, tuple(str(v) for v in c), tuple(f"{v:X}" for v in c)


def pixels(grab, place, points):
    """The colors at window-relative points, as {(x, y): (r, g, b)}."""
    return grab_pixels(grab, place, [f"{x},{y}" for x, y in points])


def main():
    program_path, grab = sys.argv[1], sys.argv[2]
    program, win = open_window([program_path, "--foreground", "rgb(26 43 60)",
                                "--background", "tomato"], QT_SCALE_FACTOR=None)
    try:
        if win is None:
            print(f"FAIL: no accessible window {TITLE!r}")
            return 1
        foreground = find(win, "Foreground")
        background = find(win, "Background")
        check("opens on the foreground", (True, False),
              (foreground.getState().contains(pyatspi.STATE_CHECKED),
               background.getState().contains(pyatspi.STATE_CHECKED)))
        # With no window manager the window is given the input focus by hand.
        subprocess.run(["xdotool", "search", "--name", TITLE, "windowfocus", "--sync"],
                       check=True)
        settle(lambda: find(win, "Quit").getState().contains(pyatspi.STATE_FOCUSED))
        check("the focus on Quit", True,
              find(win, "Quit").getState().contains(pyatspi.STATE_FOCUSED))
        check("sliders and channel fields show the foreground", expected_channels(FOREGROUND),
              channels_shown(win))
        check("the whole-color field is empty", "", text_of(find(win, "Decimal color value")))
        # A preview's description begins with its color; more may follow it.
        check("foreground preview", "Red 26, green 43, blue 60",
              find(win, "Foreground preview").description.split(".")[0])
        check("background preview", "Red 255, green 99, blue 71",
              find(win, "Background preview").description.split(".")[0])
        for name, c in (("foreground", FOREGROUND), ("background", BACKGROUND)):
            acc = pyatspi.findDescendant(win, lambda a, n=caption(c): a is not None and a.name == n)
            check(f"{name} caption", caption(c), acc.name if acc is not None else None)

        # On the screen: the oval's centre and a point inside the rounded rectangle, and the
        # sample text (logical box 3518, 600, 3135 x 255 twips) drawn in the foreground color.
        place = window_place()
        text_box = [(x, y) for x in range(235, 444) for y in range(40, 57)]
        # Read once the oval and the rounded rectangle show their colors: painted.
        poll(lambda: pixels(grab, place, [(339, 118), (232, 100)]),
             {(339, 118): FOREGROUND, (232, 100): BACKGROUND})
        shot = pixels(grab, place, [(339, 118), (232, 100)] + text_box)
        check("oval in the foreground color", FOREGROUND, shot[(339, 118)])
        check("rounded rectangle in the background color", BACKGROUND, shot[(232, 100)])
        text_pixels = sum(1 for p in text_box if shot[p] == FOREGROUND)
        check("sample text drawn in the foreground color", True, text_pixels >= 20)
        check("sample text on the background color", True,
              sum(1 for p in text_box if shot[p] == BACKGROUND) > len(text_box) // 2)

        # The background's channels come back from its saved color, and the foreground's after.
        x, y = place[0], place[1]
        for button, c in ((background, BACKGROUND), (foreground, FOREGROUND)):
            top = 1680 if button is background else 600
            subprocess.run(["xdotool", "mousemove", str(x + round(9700 / 15)),
                            str(y + round((top + 180) / 15)), "click", "1"], check=True)
            settle(lambda b=button: b.getState().contains(pyatspi.STATE_CHECKED))
            settle(lambda c=c: channels_shown(win) == expected_channels(c))
            check(f"{button.name} selected shows its channels", expected_channels(c),
                  channels_shown(win))
        for name, c in (("foreground", FOREGROUND), ("background", BACKGROUND)):
            acc = pyatspi.findDescendant(win, lambda a, n=caption(c): a is not None and a.name == n)
            check(f"{name} caption after both switches", caption(c),
                  acc.name if acc is not None else None)
    finally:
        stop(program)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
