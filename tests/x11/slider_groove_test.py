#!/usr/bin/python3
"""The sliders' grooves read off the real window at scale 1 and 2: with the thumbs at 0, 128
and 255, each row of a groove has one color along its whole length, the same left of the
thumb as right of it, with the pointer away and over a slider.

Arguments: the program and the x11-grab tool.
"""
import os
import subprocess
import sys
import time

from checks import check, failures, grab_pixels, window_place

BACK = (255, 240, 223)
# Logical pixels: the sliders' left edge, width and tops, their height and the thumb's length.
LEFT, WIDTH, TOPS, HEIGHT, THUMB = 66, 547, (200, 240, 280), 32, 15
DEADLINE = 10.0


def grab(tool, place, scale):
    """The device pixels of the three sliders, as {(x, y): (r, g, b)} in window coordinates."""
    area = f"{LEFT * scale},{TOPS[0] * scale},{WIDTH * scale},{(TOPS[2] + HEIGHT - TOPS[0]) * scale}"
    return grab_pixels(tool, place, [area])


def groove_rows(pixels, top, scale, column):
    """The rows of a slider's groove: those in its upper part (above the tick marks) that are
    not the window's back color at a column away from the thumb."""
    rows = range(top * scale, (top + HEIGHT * 6 // 10) * scale)
    return [y for y in rows if pixels.get((column, y), BACK) != BACK]


def settled(tool, place, scale):
    """The sliders once two grabs in a row agree and every groove is drawn."""
    deadline = time.monotonic() + DEADLINE
    last = None
    while time.monotonic() < deadline:
        pixels = grab(tool, place, scale)
        drawn = all(groove_rows(pixels, top, scale, (LEFT + WIDTH // 4) * scale)
                    for top in TOPS)
        if drawn and pixels == last:
            return pixels
        last = pixels
        time.sleep(0.05)
    return last


def check_grooves(pixels, values, scale, what):
    for name, top, value in zip(("sldR", "sldG", "sldB"), TOPS, values):
        # Far from the thumb, and clear of the thumb and the groove's round ends.
        column = (LEFT + (WIDTH * 3 // 4 if value < 128 else WIDTH // 4)) * scale
        thumb = LEFT + (value * (WIDTH - THUMB) + 127) // 255
        away = range((thumb - 3) * scale, (thumb + THUMB + 3) * scale)
        middle = (LEFT + WIDTH // 2) * scale
        ends = 4 * scale
        rows = groove_rows(pixels, top, scale, column)
        check(f"{what}: {name} at {value}: the groove found", True, len(rows) >= 3)
        for y in rows:
            def colors(xs):
                return {pixels[(x, y)] for x in xs if x not in away}
            left = colors(range(LEFT * scale + ends, middle))
            right = colors(range(middle, (LEFT + WIDTH) * scale - ends))
            row = y - top * scale
            check(f"{what}: {name} at {value}, groove row {row}: one color", 1, len(right))
            check(f"{what}: {name} at {value}, groove row {row}: left half as the right half",
                  right, left)


def main():
    program, tool = sys.argv[1], sys.argv[2]
    # Each slider at each of the three values over the three runs.
    for scale in (1, 2):
        for values in ((0, 128, 255), (128, 255, 0), (255, 0, 128)):
            color = "rgb({} {} {})".format(*values)
            environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
            process = subprocess.Popen([program, "--foreground", color], env=environment,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                place = window_place()
                what = f"scale {scale}"
                check_grooves(settled(tool, place, scale), values, scale, what)
                # The pointer on the green groove, away from its thumb.
                x = place[0] + (LEFT + (WIDTH * 3 // 4 if values[1] < 128 else WIDTH // 4)) * scale
                y = place[1] + (TOPS[1] + HEIGHT // 3) * scale
                subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)
                check_grooves(settled(tool, place, scale), values, scale, f"{what}, hovered")
                subprocess.run(["xdotool", "mousemove", "--sync", "0", "0"], check=True)
            finally:
                process.terminate()
                process.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
