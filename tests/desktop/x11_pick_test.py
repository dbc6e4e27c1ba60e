#!/usr/bin/python3
"""Screen picks in a real X server, at scale 1 and 2 (the latter also from a logical DPI of
192): areas of known colors painted by another process, the pointer moved and clicked with
xdotool. The picked color is that of the device pixel under the pointer; the arrow keys move it
by one device pixel (ten with Shift); keys 1, 3 and 5 pick one device pixel or the mean of the
square around it; the loupe shows the device pixels around the pointer and never covers the one
picked, and on a screen too small for that it does not show; Esc, a right click and another
window taking the focus cancel, and Esc never reaches the window's own Esc; a pick the program
gives up tells nothing.

Arguments: the pick driver, the area filler and the screen grabber. Needs DISPLAY.
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
from checks import Lines, check, failures, holds, poll, shown_windows, wait_for  # noqa: E402

driver_path, fill_path, grab_path = sys.argv[1:4]
RAMP = (1200, 300)           # the ramp's top-left; (x, y) in it is (x, y, 0x5A)
CORNER_COLOR = (0xC0, 0xFF, 0xEE)
CHECKER = (1700, 300)        # its top-left; white where x + y is even, black elsewhere
LOUPE_CELLS, LOUPE_ZOOM = 15, 10


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def ramp(x, y):
    return f"picked {x - RAMP[0]} {y - RAMP[1]} 90"


# How long the driver may take to say what became of a pick.
OUTCOME_SECONDS = 5


class Driver:
    def __init__(self, env):
        self.proc = subprocess.Popen([driver_path], env=env, stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = Lines(self.proc.stdout, "the driver ended")
        line = self.line(15).split()
        if not line or line[0] != "ready":
            raise RuntimeError(f"the driver did not start: {line!r}")
        self.window = int(line[1])

    def line(self, seconds):
        """The driver's next line, or what says that none came within the seconds."""
        return self.lines.line(seconds)

    def pick(self, loupe=True):
        if not self.running():
            raise RuntimeError("the driver has quit")
        self.proc.stdin.write("pick\n")
        line = self.line(OUTCOME_SECONDS)
        if line != "picking":
            raise RuntimeError(f"the pick did not start: {line!r}")
        if loupe:
            wait_for("the loupe shows", ["loupe"], lambda: shown_windows(self.proc.pid))

    def abandon(self):
        self.proc.stdin.write("abandon\n")

    def outcome(self):
        return self.line(OUTCOME_SECONDS)

    def running(self):
        return self.proc.poll() is None

    def stop(self):
        self.proc.kill()
        self.proc.wait()


def screen_colors(points):
    out = subprocess.run([grab_path, "/dev/null", "0", "0", str(width), str(height),
                          *[f"{x},{y}" for x, y in points]],
                         check=True, capture_output=True, text=True).stdout
    return [tuple(int(v) for v in line.split()[1:]) for line in out.splitlines()]


def move(x, y):
    xdotool("mousemove", "--sync", x, y)


width, height = map(int, xdotool("getdisplaygeometry").split())
filler = subprocess.Popen(
    [fill_path, f"{RAMP[0]},{RAMP[1]},256,256,ramp",
     f"{CHECKER[0]},{CHECKER[1]},64,64,checker",
     f"{width - 40},{height - 40},40,40,{'%02X%02X%02X' % CORNER_COLOR}"],
    stdout=subprocess.PIPE, text=True)
ramp_window = int(filler.stdout.readline().split()[0])

try:
    for setting, scale in (("QT_SCALE_FACTOR=1", 1), ("QT_SCALE_FACTOR=2", 2),
                           ("QT_SCREEN_SCALE_FACTORS=2", 2), ("QT_FONT_DPI=192", 2)):
        name, value = setting.split("=")
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", **{name: value})
        env.pop("WAYLAND_DISPLAY", None)
        driver = Driver(env)
        try:
            move(1237, 391)
            driver.pick()
            move(1238, 391)
            move(1237, 391)
            # The loupe, below right of the pointer: its middle cell shows the pixel under the
            # pointer and the next cell the next device pixel.
            gap = 16 * scale + 1
            cell = LOUPE_ZOOM * scale
            centre = LOUPE_CELLS // 2 * cell + cell // 2
            middle = (1237 + gap + scale + centre, 391 + gap + scale + centre)
            shown = poll(lambda: screen_colors([middle, (middle[0] + cell, middle[1])]),
                         [(37, 91, 90), (38, 91, 90)])
            check(f"{setting}: the loupe shows the pixel under the pointer", (37, 91, 90), shown[0])
            check(f"{setting}: the loupe's next cell is the next device pixel", (38, 91, 90),
                  shown[1])
            xdotool("click", 1)
            check(f"{setting}: a click picks the device pixel", ramp(1237, 391), driver.outcome())

            move(1300, 500)
            driver.pick()
            xdotool("key", "Right", "Right", "Down", "shift+Right", "Up", "Up", "Left")
            xdotool("key", "Return")
            check(f"{setting}: arrow keys move by one device pixel, ten with Shift",
                  ramp(1300 + 2 + 10 - 1, 500 + 1 - 2), driver.outcome())

            move(1400, 420)
            driver.pick()
            xdotool("key", "space")
            check(f"{setting}: Space picks", ramp(1400, 420), driver.outcome())

            move(width - 1, height - 1)
            driver.pick()
            move(width - 2, height - 1)
            move(width - 1, height - 1)
            xdotool("click", 1)
            check(f"{setting}: at the screen's corner the loupe keeps clear of the pixel",
                  "picked %d %d %d" % CORNER_COLOR, driver.outcome())

            geometry = dict(line.split("=") for line in
                            xdotool("getwindowgeometry", "--shell", driver.window).split())
            move(int(geometry["X"]) + 10, int(geometry["Y"]) + 10)
            driver.pick()
            xdotool("click", 1)
            check(f"{setting}: a pick over the program's own window", "picked 12 34 56",
                  driver.outcome())

            # Keys 1, 3 and 5 pick one device pixel or the mean of 3 x 3 or 5 x 5 around it, on
            # a checkerboard of device pixels, the pointer's white: 5 of 9 white is 141.7, 13 of
            # 25 is 132.6. A choice holds for the picks after it.
            for n, (keys, mean) in enumerate((("3", 142), ("", 142), ("5", 133), ("1", 255))):
                move(CHECKER[0] + 20 + 2 * n, CHECKER[1] + 30)
                driver.pick()
                if keys:
                    xdotool("key", keys)
                xdotool("click", 1)
                check(f"{setting}: key {keys or 'none'}: the mean of the chosen square",
                      f"picked {mean} {mean} {mean}", driver.outcome())

            # Given up by the program (as when the target switches), a pick lets go of the
            # screen at once and tells no color, not even for a click that follows.
            move(1260, 460)
            driver.pick()
            driver.abandon()
            check(f"{setting}: an abandoned pick", "abandoned", driver.outcome())
            wait_for(f"{setting}: the loupe goes with it", [],
                     lambda: shown_windows(driver.proc.pid))
            xdotool("click", 1)
            check(f"{setting}: a click after it picks nothing", "nothing within 1s",
                  driver.line(1))

            move(1250, 450)
            driver.pick()
            xdotool("key", "Escape")
            check(f"{setting}: Esc cancels", "cancelled", driver.outcome())
            driver.pick()
            xdotool("click", 3)
            check(f"{setting}: a right click cancels", "cancelled", driver.outcome())
            driver.pick()
            xdotool("windowfocus", ramp_window)
            check(f"{setting}: another window taking the focus cancels", "cancelled",
                  driver.outcome())
            holds(f"{setting}: the program keeps running, Esc never reached it", True,
                  driver.running)
        finally:
            driver.stop()
finally:
    filler.kill()


def small_screen():
    """An X server of a screen too small to keep the loupe clear of the pixels it shows."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "200x150x24",
                               "-nolisten", "tcp"], pass_fds=[write_end],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    if not number:
        server.kill()
        raise RuntimeError("the small screen's X server did not start")
    return server, f":{number}"


# There no loupe shows, and the pick still reads the pixel under the pointer.
small, os.environ["DISPLAY"] = small_screen()
try:
    filler = subprocess.Popen([fill_path, "0,0,200,150,3366CC", "10,20,1,1,C0FFEE"],
                              stdout=subprocess.PIPE, text=True)
    filler.stdout.readline()
    for scale, x, color in ((1, 10, "192 255 238"), (2, 12, "51 102 204")):
        env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
        env.pop("WAYLAND_DISPLAY", None)
        driver = Driver(env)
        try:
            move(x, 20)
            driver.pick(loupe=False)
            holds(f"a 200 x 150 screen at scale {scale}: no loupe", [],
                  lambda: shown_windows(driver.proc.pid))
            xdotool("click", 1)
            check(f"a 200 x 150 screen at scale {scale}: the pick reads the screen",
                  f"picked {color}", driver.outcome())
        finally:
            driver.stop()
    filler.kill()
finally:
    small.kill()

sys.exit(1 if failures else 0)
