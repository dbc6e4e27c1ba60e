#!/usr/bin/python3
"""A screen-reader client against the real program: through AT-SPI it finds the window, reads
the names, roles and values of the controls, changes values through the accessible
interfaces and reads the cascade's result back. Real pointer clicks (xdotool) at the far end
of the option buttons' boxes select them, as the screen reader then reads.

Arguments: the program (the grab tool and the area filler, unused here). Runs in an X server
and a D-Bus session of its own when no session is there (atspi_client).
"""
import subprocess
import sys

from atspi_client import (TITLE, check, failures, find, open_window, settle, stop,
                          text_of)
import pyatspi  # after atspi_client, which sets up the buses


def main():
    program, win = open_window([sys.argv[1]])
    try:
        if win is None:
            print(f"FAIL: no accessible window {TITLE!r}")
            return 1
        check("window role", pyatspi.ROLE_FRAME, win.getRole())

        red_dec = find(win, "Red decimal value")
        green_hex = find(win, "Green hexadecimal value")
        red_slider = find(win, "Red")
        green_slider = find(win, "Green")
        foreground = find(win, "Foreground")
        check("red field role", pyatspi.ROLE_TEXT, red_dec.getRole())
        check("red field value", "0", text_of(red_dec))
        check("slider role", pyatspi.ROLE_SLIDER, red_slider.getRole())
        check("slider value", 0.0, red_slider.queryValue().currentValue)
        check("slider range", (0.0, 255.0), (red_slider.queryValue().minimumValue,
                                              red_slider.queryValue().maximumValue))
        check("option button role", pyatspi.ROLE_RADIO_BUTTON, foreground.getRole())
        check("Foreground selected", True, foreground.getState().contains(pyatspi.STATE_CHECKED))

        sample = find(win, "This is what text will look like")
        check("sample text read as its caption", pyatspi.ROLE_LABEL, sample.getRole())
        check("sample text says what it is for",
              "Sample text in the foreground color on the background color", sample.description)

        # The preview says its color and the contrast of the pair.
        preview = find(win, "Background preview")
        check("the preview's description at start",
              "Red 255, green 255, blue 255. Contrast 21.00:1. Normal text: passes AA and AAA. "
              "Large text: passes AA and AAA", preview.description)

        caption = find(win, "RGB ( 0, 0, 0 )\nDEC ( 0 )")
        check("foreground summary read as its caption", pyatspi.ROLE_LABEL, caption.getRole())

        for name in ("Set to black", "Set to gray", "Set to white",
                     "Round red down to nearest hex", "Round blue up to nearest hex"):
            acc = find(win, name)
            check(f"{name}: a button", pyatspi.ROLE_PUSH_BUTTON, acc.getRole())
            action = acc.queryAction()
            check(f"{name}: one action", 1, action.nActions)

        # A real click at the right end of each box (left 7320, width 2400 twips), far from
        # circle and caption: at 9700 twips, 15 to a pixel, from the window's inner corner.
        background = find(win, "Background")
        geometry = subprocess.run(["xdotool", "search", "--name", TITLE, "getwindowgeometry",
                                   "--shell"], check=True, capture_output=True, text=True).stdout
        place = dict(line.split("=", 1) for line in geometry.split())
        for button, other, top in ((background, foreground, 1680), (foreground, background, 600)):
            x = int(place["X"]) + round(9700 / 15)
            y = int(place["Y"]) + round((top + 180) / 15)
            subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)
            settle(lambda: button.getState().contains(pyatspi.STATE_CHECKED))
            check(f"{button.name} selected by a click at its right end", (True, False),
                  (button.getState().contains(pyatspi.STATE_CHECKED),
                   other.getState().contains(pyatspi.STATE_CHECKED)))
        check("the foreground's channels back after both clicks", "0", text_of(red_dec))

        # A value set through the slider's accessible interface runs the whole cascade.
        green_slider.queryValue().currentValue = 128
        settle(lambda: text_of(green_hex) == "80")
        check("green hex after the slider moved", "80", text_of(green_hex))
        settle(lambda: find(win, "RGB ( 0, 128, 0 )\nDEC ( 32768 )") is not None)
        check("summary caption after the slider moved", pyatspi.ROLE_LABEL,
              find(win, "RGB ( 0, 128, 0 )\nDEC ( 32768 )").getRole())

        # Text set through the field's editable-text interface does the same.
        red_dec.queryEditableText().setTextContents("200")
        settle(lambda: red_slider.queryValue().currentValue == 200.0)
        check("red slider after the field changed", 200.0, red_slider.queryValue().currentValue)
        check("red hex after the field changed", "C8", text_of(find(win, "Red hexadecimal value")))

        # Pressing the white swatch through its action sets all three channels.
        find(win, "Set to white").queryAction().doAction(0)
        settle(lambda: text_of(green_hex) == "FF")
        check("white swatch pressed", ("255", "FF"), (text_of(red_dec), text_of(green_hex)))
        # A hex step pressed through its action.
        find(win, "Round red down to nearest hex").queryAction().doAction(0)
        settle(lambda: text_of(red_dec) == "240")
        check("red stepped down", "240", text_of(red_dec))

        # The gray swatch pressed: the preview's description follows the new pair, and the
        # sample text keeps its own.
        find(win, "Set to gray").queryAction().doAction(0)
        gray_pair = ("Red 255, green 255, blue 255. Contrast 3.95:1. Normal text: fails AA and "
                     "AAA. Large text: passes AA, fails AAA")
        settle(lambda: preview.description == gray_pair)
        check("the preview's description after the gray swatch", gray_pair, preview.description)
        check("the sample text's description unchanged",
              "Sample text in the foreground color on the background color", sample.description)
    finally:
        stop(program)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
