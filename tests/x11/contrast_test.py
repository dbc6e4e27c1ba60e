#!/usr/bin/python3
"""The contrast of the pair in the real window, at scale 1 and 2: "Show contrast on the
preview", chosen from the menu that the Menu key opens, draws its readout in the band between
the oval and the rounded rectangle's bottom border, and changes no pixel anywhere else on the
preview (the sample text, the oval and the border stay as they were). "Make readable (AAA)"
against a mid-gray that no color of the same hue reaches leaves its notice on the screen once
the menu has closed, just under the rounded rectangle.

Arguments: the program and the x11-grab tool. Needs DISPLAY.
"""
import os
import subprocess
import sys
import time

from x11_checks import check, failures, pixels

TITLE = "RGB Color selection"
WINDOW_BACK = (255, 240, 223)
# Logical pixels (15 twips each): the rounded rectangle, its border width, the oval's bottom.
RECT_LEFT, RECT_TOP, RECT_WIDTH, RECT_HEIGHT = 219, 24, 240, 153
BORDER = 2
OVAL_BOTTOM = 72 + 85


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True, capture_output=True)


def window_place(timeout=20.0):
    end = time.time() + timeout
    while time.time() < end:
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$",
                                "getwindowgeometry", "--shell"], capture_output=True, text=True)
        if found.returncode == 0 and "WIDTH" in found.stdout:
            place = dict(line.split("=", 1) for line in found.stdout.split())
            return int(place["X"]), int(place["Y"]), int(place["WIDTH"]), int(place["HEIGHT"])
        time.sleep(0.1)
    raise AssertionError(f"the window {TITLE!r} did not appear")


def choose_from_menu(steps_up):
    """Opens the preview menu with the Menu key and chooses the item steps_up from its end."""
    xdotool("key", "--clearmodifiers", "Menu")
    time.sleep(0.5)
    for _ in range(steps_up):
        xdotool("key", "Up")
    xdotool("key", "Return")
    time.sleep(0.6)


def start(program_path, scale, *colors):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
    program = subprocess.Popen([program_path, *colors], env=env,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    place = window_place()
    # With no window manager the window is given the input focus by hand; the pointer is
    # kept off the window so that no tooltip of its own shows.
    xdotool("mousemove", "0", "0")
    xdotool("search", "--name", f"^{TITLE}$", "windowfocus", "--sync")
    time.sleep(0.3)
    return program, place


def readout(program_path, grab, scale):
    program, place = start(program_path, scale, "--foreground", "#C00000")
    try:
        s = scale
        step = 1 if scale == 1 else 2
        box = [(x, y) for x in range(RECT_LEFT * s, (RECT_LEFT + RECT_WIDTH) * s, step)
               for y in range(RECT_TOP * s, (RECT_TOP + RECT_HEIGHT) * s, step)]
        before = pixels(grab, place, box)
        choose_from_menu(4)  # "Show contrast on the preview", above the two "Make readable"
        after = pixels(grab, place, box)
        changed = [p for p in box if before[p] != after[p]]
        check(f"scale {s}: the readout is drawn", True, len(changed) >= 30)

        def in_band(p):
            x, y = p
            return (OVAL_BOTTOM * s <= y < (RECT_TOP + RECT_HEIGHT - BORDER) * s and
                    (RECT_LEFT + BORDER) * s <= x < (RECT_LEFT + RECT_WIDTH - BORDER) * s)
        check(f"scale {s}: only the band below the oval changed", [],
              [p for p in changed if not in_band(p)][:5])
    finally:
        program.terminate()
        program.wait(timeout=10)


def unreachable_notice(program_path, grab):
    program, place = start(program_path, 1, "--foreground", "#777777", "--background", "#777777")
    try:
        under = (RECT_LEFT + 10, RECT_TOP + RECT_HEIGHT + 8)
        check("nothing under the rectangle at first", WINDOW_BACK,
              pixels(grab, place, [under])[under])
        choose_from_menu(2)  # "Make readable (AAA)", above the swap
        shown = pixels(grab, place, [under])[under]
        check("the notice shows under the rectangle once the menu is closed", True,
              shown != WINDOW_BACK)
    finally:
        program.terminate()
        program.wait(timeout=10)


def main():
    program_path, grab = sys.argv[1], sys.argv[2]
    for scale in (1, 2):
        readout(program_path, grab, scale)
    unreachable_notice(program_path, grab)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
