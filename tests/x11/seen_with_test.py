#!/usr/bin/python3
"""The preview shown as a reader with deuteranopia and with achromatopsia sees it, chosen with
the real keyboard from the preview menu's "Show as seen with" and read off the real screen at
scale 1 and 2: every pixel of the oval, the rectangle and the sample text that had one of the
two colors has that color as the reader sees it, every pixel outside the rectangle is as it
was, and the marker naming the simulation reads clearly in its band just under the sample text.
Typical color vision draws the preview as at first.

Arguments: the program and the x11-grab tool.
"""
import os
import subprocess
import sys
import tempfile

from checks import (DEADLINE, check, failures, grab_pixels, poll, shown_windows, wait_for,
                    window_place)

TITLE = "RGB Color selection"
# Logical pixels: the rounded rectangle, and the band just under the sample text, over the
# oval's tip, where the marker draws.
PREVIEW = (219, 24, 240, 153)
MARKER_BAND = (244, 59, 190, 23)
# The top slider's top: between it and the rectangle lies the notice, which says the choice.
SLIDERS_TOP = 200
OVAL_CENTER = (339, 118)

# sRGB and the severity 1.0 deuteranopia matrix of Machado, Oliveira and Fernandes (2009),
# on their own here so that the test does not use the program's arithmetic.
DEUTERANOPIA = ((0.367322, 0.860646, -0.227968),
                (0.280085, 0.672501, 0.047413),
                (-0.011820, 0.042940, 0.968881))


def linear(v):
    c = v / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def encoded(x):
    x = min(max(x, 0.0), 1.0)
    s = 12.92 * x if x <= 0.0031308 else 1.055 * x ** (1 / 2.4) - 0.055
    return int(s * 255 + 0.5)


def luminance(c):
    r, g, b = map(linear, c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def seen(vision, c):
    if vision == "achromatopsia":
        gray = encoded(luminance(c))
        return (gray, gray, gray)
    lin = [linear(v) for v in c]
    return tuple(encoded(sum(m * x for m, x in zip(row, lin))) for row in DEUTERANOPIA)


def between(c, a, b):
    """Whether every channel of c lies between those of a and b: their blend at an edge."""
    return all(min(x, y) - 1 <= v <= max(x, y) + 1 for v, x, y in zip(c, a, b))


def ratio(a, b):
    la, lb = sorted((luminance(a), luminance(b)))
    return (lb + 0.05) / (la + 0.05)


class Screen:
    def __init__(self, tool, place, scale, scratch):
        self.tool, self.place, self.scale, self.scratch = tool, place, scale, scratch

    def area(self, logical):
        return tuple(v * self.scale for v in logical)

    def pixels(self, logical):
        """The device pixels of a logical rectangle of the window, {(x, y): (r, g, b)}."""
        return grab_pixels(self.tool, self.place, [",".join(map(str, self.area(logical)))])

    def outside(self):
        """The window around the rectangle but for the notice's strip below it, as the bytes
        of four shots."""
        wx, wy, ww, wh = self.place
        x, y, w, h = self.area(PREVIEW)
        below = SLIDERS_TOP * self.scale
        parts = ((wx, wy, ww, y), (wx, wy + below, ww, wh - below), (wx, wy + y, x, h),
                 (wx + x + w, wy + y, ww - x - w, h))
        shots = []
        for i, part in enumerate(parts):
            name = os.path.join(self.scratch, f"outside{i}.png")
            subprocess.run([self.tool, name, *map(str, part)], check=True, capture_output=True)
            with open(name, "rb") as f:
                shots.append(f.read())
        return shots

    def color(self, logical_point):
        x, y = logical_point
        return self.pixels((x, y, 1, 1))[(x * self.scale, y * self.scale)]


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def show_as(pid, downs):
    """Chooses the item downs below "Typical color vision" in "Show as seen with", the fifth
    item from the menu's bottom, with the keyboard; the focus is on Quit, which has no menu."""
    keys("Menu")
    wait_for("the Menu key opens the menu", ["menu"], lambda: shown_windows(pid))
    keys(*(["Up"] * 5), "Right")
    wait_for("the submenu opens", ["menu", "menu"], lambda: shown_windows(pid))
    keys(*(["Down"] * downs), "Return")
    wait_for("the menus close", [], lambda: shown_windows(pid))


def check_marker(screen, before, what):
    """The marker in its band, over the rectangle as the reader sees it: enough
    pixels far (4.5:1 or more) from what they lie on, the chip's fill, or the background where
    the chip is of the background's own tone, to be letters."""
    band = screen.pixels(MARKER_BAND)
    counts = {}
    for c in band.values():
        counts[c] = counts.get(c, 0) + 1
    check(f"{what}: the marker shows", True, band != before)
    ground = max(counts, key=counts.get)
    text = sum(n for c, n in counts.items() if ratio(c, ground) >= 4.5)
    check(f"{what}: the marker's text stands out from its chip", True,
          text >= 40 * screen.scale ** 2)


def run(program, tool, scale, scratch, foreground, background):
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
    given = ["#{:02X}{:02X}{:02X}".format(*c) for c in (foreground, background)]
    process = subprocess.Popen([program, "--foreground", given[0], "--background", given[1]],
                               env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        place = window_place()
        subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$", "windowfocus", "--sync"],
                       check=True, timeout=DEADLINE)
        subprocess.run(["xdotool", "mousemove", "--sync", str(place[0] + 5),
                        str(place[1] + 5)], check=True)
        screen = Screen(tool, place, scale, scratch)
        wait_for(f"scale {scale}: the oval", foreground, lambda: screen.color(OVAL_CENTER))
        typical = screen.pixels(PREVIEW)
        outside = screen.outside()
        start_band = screen.pixels(MARKER_BAND)
        check(f"scale {scale}: no marker at start: the band shows the oval on the rectangle", [],
              [c for c in set(start_band.values()) if not between(c, foreground, background)])

        x0, y0, _, _ = screen.area(MARKER_BAND)
        x1, y1 = x0 + MARKER_BAND[2] * scale, y0 + MARKER_BAND[3] * scale
        for vision, downs in (("deuteranopia", 2), ("achromatopsia", 4)):
            what = f"scale {scale}, {given[0]} on {given[1]}, {vision}"
            show_as(process.pid, downs)
            wait_for(f"{what}: the oval simulated", seen(vision, foreground),
                     lambda: screen.color(OVAL_CENTER))
            shown = screen.pixels(PREVIEW)
            wrong, mapped = [], {foreground: 0, background: 0}
            for p, was in typical.items():
                in_band = x0 <= p[0] < x1 and y0 <= p[1] < y1
                if was in mapped and not in_band:
                    mapped[was] += 1
                    if shown[p] != seen(vision, was):
                        wrong.append(p)
            check(f"{what}: oval, text and rectangle in the simulated colors", [], wrong[:5])
            check(f"{what}: the oval and the sample text found", True,
                  mapped[foreground] > 4000 * scale ** 2)
            check(f"{what}: the rectangle found", True, mapped[background] > 10000 * scale ** 2)
            check(f"{what}: the window outside the preview as it was", True,
                  screen.outside() == outside)
            check_marker(screen, {p: seen(vision, c) for p, c in start_band.items()}, what)

        show_as(process.pid, 0)
        check(f"scale {scale}: typical vision draws the preview as at first", True,
              poll(lambda: screen.pixels(PREVIEW) == typical, True))
    finally:
        process.terminate()
        process.wait()


def main():
    program, tool = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as scratch:
        for scale in (1, 2):
            # Red on green, which both readers see as near browns or grays; white on black,
            # where the marker's chip is a dark one.
            run(program, tool, scale, scratch, (255, 0, 0), (0, 255, 0))
            run(program, tool, scale, scratch, (255, 255, 255), (0, 0, 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
