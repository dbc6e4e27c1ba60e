#!/usr/bin/python3
"""The tools on the preview read at a glance, off the real screen at scale 1, 1.5 and 2: with the
contrast readout and the marker of a simulated reader on (chosen with the real keyboard), each
chip lies inside the rounded rectangle clear of its border, the marker clear of the sample
text, the readout below the oval's middle, and the text of both, with room around it, is as
tall as the captions' beside the preview; the notice starts where the preview starts and ends
inside the window's margin, for a short message and for the longest, in letters as tall as the
captions'. Quit, which has the focus at start, shows the style's focus mark on its edge from
the first frame on.

Arguments: the program and the x11-grab tool.
"""
import os
import subprocess
import sys

from checks import (DEADLINE, check, failures, grab_pixels, shown_windows, wait_for,
                    window_place)

TITLE = "RGB Color selection"
# Logical pixels of the window: the rounded rectangle (its border 2 wide), the oval's middle,
# the sample text, the foreground's caption, the strip under the preview, and the window's
# margin (where its leftmost controls start).
PREVIEW = (219, 24, 240, 153)
OVAL_MIDDLE_Y = 118
SAMPLE_TEXT = (234, 40, 209, 17)
CAPTION = (507, 64, 133, 32)
STRIP = (0, 178, 678, 22)
MARGIN = 8
# A point of Quit's left edge, and the edge's color without the focus mark.
QUIT_EDGE = (232, 360)
QUIT_OUTLINE = (182, 160, 137)
BORDER = 2
BACK = (255, 240, 223)
FOREGROUND, BACKGROUND = "#C00000", "#F0E060"


def luminance(c):
    def linear(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = map(linear, c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def dark(c):
    return luminance(c) < 0.2


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def menu(pid, *path):
    keys("Menu")
    wait_for("the Menu key opens the menu", ["menu"], lambda: shown_windows(pid))
    keys(*path)
    wait_for("the menus close", [], lambda: shown_windows(pid))


def line_heights(rows):
    """The heights of the runs of consecutive rows: one a line of text."""
    runs, start, last = [], None, None
    for y in sorted(rows):
        if start is None or y != last + 1:
            if start is not None:
                runs.append(last - start + 1)
            start = y
        last = y
    if start is not None:
        runs.append(last - start + 1)
    return runs


class Screen:
    def __init__(self, tool, place, scale):
        self.tool, self.place, self.scale = tool, place, scale

    def pixels(self, logical):
        area = ",".join(str(round(v * self.scale)) for v in logical)
        return grab_pixels(self.tool, self.place, [area])


def check_chip(s, what, fill, pixels, caption, clear_top):
    """A chip whose white fill covers the device pixels fill (and so reaches into its
    anti-aliased border): inside the rectangle clear of its border, its top below clear_top,
    its text as tall as the caption's with room around."""
    x0, x1 = min(x for x, _ in fill), max(x for x, _ in fill)
    y0, y1 = min(y for _, y in fill), max(y for _, y in fill)
    px, py, pw, ph = (v * s for v in PREVIEW)
    inner = (px + (BORDER + 1) * s, py + (BORDER + 1) * s, px + pw - 1 - (BORDER + 1) * s,
             py + ph - 1 - (BORDER + 1) * s)
    box = (x0 - s, y0 - s, x1 + s, y1 + s)
    check(f"{what}: inside the rectangle, clear of its border", True,
          box[0] >= inner[0] and box[1] >= inner[1] and box[2] <= inner[2]
          and box[3] <= inner[3])
    check(f"{what}: below {clear_top[0]}", True, box[1] > clear_top[1])
    text = [(x, y) for (x, y), c in pixels.items()
            if x0 + s <= x <= x1 - s and y0 + s <= y <= y1 - s and dark(c)]
    check(f"{what}: text drawn", True, len(text) > 100 * s * s)
    if not text:
        return
    rows = {y for _, y in text}
    columns = {x for x, _ in text}
    check(f"{what}: room around the text (rows {min(rows)}-{max(rows)} in {y0}-{y1}, columns "
          f"{min(columns)}-{max(columns)} in {x0}-{x1})", True,
          min(rows) >= y0 + 2 * s and max(rows) <= y1 - 2 * s and min(columns) >= x0 + 3 * s
          and max(columns) <= x1 - 3 * s)
    tallest = max(line_heights(rows))
    check(f"{what}: letters as tall as the caption's ({tallest} against {caption})", True,
          tallest >= caption - s)


def check_notice(screen, s, what, caption=None):
    """The notice in the strip: from the preview's left edge to inside the window's margin."""
    strip = screen.pixels(STRIP)
    shown = [(x, y) for (x, y), c in strip.items() if c != BACK]
    check(f"{what}: shown", True, bool(shown))
    if not shown:
        return
    left, right = min(x for x, _ in shown), max(x for x, _ in shown)
    check(f"{what}: starts where the preview starts ({left})", True,
          PREVIEW[0] * s <= left <= (PREVIEW[0] + 3) * s)
    check(f"{what}: ends inside the window's margin ({right})", True,
          right < (STRIP[2] - MARGIN) * s)
    if caption is not None:
        tallest = max(line_heights({y for (x, y), c in strip.items() if dark(c)}))
        check(f"{what}: letters as tall as the caption's ({tallest} against {caption})", True,
              tallest >= caption - s)


def run(program, tool, scale):
    s = scale
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
    process = subprocess.Popen([program, "--foreground", FOREGROUND, "--background", BACKGROUND],
                               env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    try:
        place = window_place()
        subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$", "windowfocus", "--sync"],
                       check=True, timeout=DEADLINE)
        subprocess.run(["xdotool", "mousemove", "--sync", str(place[0] + 5),
                        str(place[1] + 5)], check=True)
        screen = Screen(tool, place, scale)
        wait_for(f"scale {s}: the caption drawn", True,
                 lambda: any(dark(c) for c in screen.pixels(CAPTION).values()))
        # Drawn by now: Quit's edge is its outline, marked.
        quit_edge = screen.pixels((*QUIT_EDGE, 1, 1))[(round(QUIT_EDGE[0] * s),
                                                      round(QUIT_EDGE[1] * s))]
        check(f"scale {s}: Quit shows its focus mark at start ({quit_edge})", True,
              quit_edge not in (QUIT_OUTLINE, BACK, (0, 0, 0)))
        # "RGB ( 192, 0, 0 )": its parentheses are its tallest letters.
        caption = line_heights({y for (x, y), c in screen.pixels(CAPTION).items()
                                if dark(c)})[0]

        menu(process.pid, "Up", "Up", "Up", "Up", "Return")  # Show contrast on the preview
        menu(process.pid, *(["Up"] * 5), "Right", "Down", "Down", "Return")  # deuteranopia
        white = (255, 255, 255)

        def chips():
            pixels = screen.pixels(PREVIEW)
            fill = [p for p, c in pixels.items() if c == white]
            return pixels, [p for p in fill if p[1] < OVAL_MIDDLE_Y * s], \
                [p for p in fill if p[1] > OVAL_MIDDLE_Y * s]

        wait_for(f"scale {s}: both chips drawn", True,
                 lambda: all(len(part) > 200 * s * s for part in chips()[1:]))
        pixels, marker, readout = chips()
        text_rows = [y for (x, y), c in pixels.items()
                     if SAMPLE_TEXT[0] * s <= x < (SAMPLE_TEXT[0] + SAMPLE_TEXT[2]) * s
                     and y < min(y for _, y in marker) - s and luminance(c) < 0.1]
        text_bottom = max(text_rows) if text_rows else SAMPLE_TEXT[1] * s
        check_chip(s, f"scale {s}: the marker", marker, pixels, caption,
                   ("the sample text", text_bottom))
        check_chip(s, f"scale {s}: the readout", readout, pixels, caption,
                   ("the oval's middle", OVAL_MIDDLE_Y * s))

        keys("ctrl+shift+c")
        wait_for(f"scale {s}: the notice of a copy", True,
                 lambda: any(c != BACK for c in screen.pixels(STRIP).values()))
        check_notice(screen, s, f"scale {s}: a short notice")
        copied = screen.pixels(STRIP)
        # The menu's first line, chosen: the full verdict for the reader shown, the longest.
        menu(process.pid, "Down", "Return")
        wait_for(f"scale {s}: the verdict replaces it", True,
                 lambda: screen.pixels(STRIP) != copied)
        check_notice(screen, s, f"scale {s}: the longest notice", caption)
    finally:
        process.terminate()
        process.wait()


def main():
    program, tool = sys.argv[1], sys.argv[2]
    for scale in (1, 1.5, 2):
        run(program, tool, scale)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
