#!/usr/bin/python3
"""The real program on a real Wayland desktop that no one here wrote (desktop.sh: sway headless,
XWayland, pipewire, xdg-desktop-portal with its wlr backend, grim and slurp), driven by the
project's own virtual pointer and keyboard (wl-input):

- Qt runs it natively whenever WAYLAND_DISPLAY is set, also with DISPLAY beside it and no
  XDG_SESSION_TYPE (as when sway is started from a console);
- the program's own picker on this wlroots desktop (through the pick driver, and the program
  itself natively and through XWayland): a pattern of distinct device pixels (wl-pattern) is
  picked exactly at scale 1, 1.5 and 2, on turned and mirrored outputs and on two outputs of
  different scales, by pointer and arrow keys, as one pixel or the mean of 3 x 3 or 5 x 5; Esc
  and a right click cancel (the notice says only "Pick cancelled", as on X11); the overlay is
  gone after every ending; the overlay shows the frozen picture pixel for pixel at each scale;
  at an output's corner the loupe keeps clear of the pixels it shows;
  the portal's slurp never shows; its loupe is pixel for pixel the
  X11 picker's loupe over the same pattern;
- where the program sees no wlroots protocols (wl-hide hides them from its display, as GNOME or
  KDE would not offer them), Ctrl+Shift+P picks through the portal a color another process
  paints (#3366CC, an XWayland window), natively and through XWayland; Ctrl+Shift+C then puts
  it on the Wayland clipboard; Esc in the desktop's picker ends the pick without a color and
  without a notice; a click more than a minute after the pick began still lands; a portal
  that offers no Screenshot interface gets its own message;
- at scale 2, where the program's own picker cannot serve (no layer shell), the wlr backend
  0.7 fails every pick (grim hands it 2 x 2 pixels for its 1 x 1 region) and the notice says
  the desktop could not read the screen at this scale;
- the native window at scale 1 and 2 looks as it does on X11 (a private Xvfb).

Arguments: the program, wl-input, image-diff, fill-areas, x11-grab, wl-hide, wl-pattern and the
pick driver. Exits with 77 when the
desktop's packages are not installed (tools/setup test installs them).
"""
import contextlib
import json
import math
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (AS, DESKTOP, HERE, OUTPUT, ROOT, TITLE, Input, in_desktop,  # noqa: E402
                             install, run, wait_for, windows)

sys.path.insert(0, os.path.join(ROOT, "tests", "x11"))
from checks import Lines, check, failures  # noqa: E402

KNOWN = "#3366CC"
FILL = (40, 40, 200, 150)  # where the known color is painted, in logical pixels
MIDDLE = (FILL[0] + FILL[2] // 2, FILL[1] + FILL[3] // 2)

program_path, input_path, diff_path, fill_path, grab_path, hide_path, pattern_path, \
    driver_path = sys.argv[1:9]
program_path, input_path, fill_path, notice_path, hide_path, pattern_path, driver_path = map(
    install, (program_path, input_path, fill_path, os.path.join(HERE, "read_notice.py"),
              hide_path, pattern_path, driver_path))
# Displays of the same desktop for programs that should not see wlroots' protocols: none of the
# two (as on GNOME or KDE), or no layer shell (where the program's own picker cannot serve).
NO_WLROOTS = "wayland-no-wlroots"
NO_LAYERS = "wayland-no-layers"
HIDERS = []


class Program:
    """The real program in the desktop, its window focused and on the accessibility bus;
    --print's lines are read once it has ended."""

    def __init__(self, *arguments, **environment):
        self.start(arguments, environment)
        if self.on_bus():
            return
        # Qt's bridge registers the program in an asynchronous call of its own, and a lost
        # registration says nothing about what the program shows.
        print("the window did not reach the accessibility bus; the program is started once more")
        self.stop()
        self.start(arguments, environment)
        if not self.on_bus():
            raise RuntimeError("the window did not reach the accessibility bus")

    def start(self, arguments, environment):
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **environment)
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen(AS + [program_path, "--print", *arguments], env=env,
                                        stdout=subprocess.PIPE, stderr=self.errors, text=True)
        # Through a display that hides globals, sway knows the hiding process for the client.
        pids = {self.process.pid} | {h.pid for h in HIDERS}
        self.window = wait_for(lambda: next((w for w in windows()
                                             if w["pid"] in pids and w["focused"]),
                                            None), 20)
        if self.window is None:
            self.errors.seek(0)
            raise RuntimeError("the window did not show: "
                               + self.errors.read().decode(errors="replace")[-2000:])

    def on_bus(self):
        return run(sys.executable, notice_path, TITLE, "10", "window", timeout=60).returncode == 0

    def printed(self, keys):
        """Quits with Esc and gives what --print printed."""
        keys.key("Escape")
        try:
            out, _ = self.process.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            self.stop()
            return None
        return out.split()

    def stop(self):
        if self.process.poll() is None:
            self.process.terminate()
            self.process.wait(timeout=10)


def clipboard():
    return run("wl-paste", "--no-newline", "--type", "text/plain", timeout=10).stdout


def copied(keys, expected, timeout):
    """Ctrl+Shift+C until the Wayland clipboard holds expected: the state a pick's answer
    reaches some moments after the click. Gives what the clipboard held last."""
    def attempt():
        keys.key("ctrl+shift+c")
        return clipboard() == expected
    wait_for(attempt, timeout)
    return clipboard()


def notice(seconds):
    """The text of the notice at the preview (a notification), read through AT-SPI as the desktop's
    user, waiting up to seconds for one; empty when none shows."""
    return run(sys.executable, notice_path, TITLE, str(seconds),
               timeout=seconds + 30).stdout.strip()


def notice_becomes(expected, seconds):
    """The notice's text once it is expected, or the last one read in the seconds: a pick that
    holds the keyboard tells how to pick and the color under the pointer before its end."""
    seen = []
    def read():
        seen.append(notice(1))
        return seen[-1] == expected
    wait_for(read, seconds)
    return seen[-1] if seen else ""


def screen_color(x, y):
    """The color grim reads at (x, y), as #RRGGBB."""
    ppm = subprocess.run(AS + ["grim", "-g", f"{x},{y} 1x1", "-t", "ppm", "-"],
                         capture_output=True).stdout
    return "#" + ppm[-3:].hex().upper() if len(ppm) >= 3 else ""


def start_pick(keys):
    """Ctrl+Shift+P, until the desktop's picker is on the screen: slurp veils the known color
    once it shows, and from then on it has the keyboard."""
    keys.key("ctrl+shift+p")
    # The portal takes a screenshot before slurp starts; on a loaded machine that took over 10 s.
    return wait_for(lambda: in_desktop("slurp") and screen_color(*MIDDLE) not in ("", KNOWN), 30)


@contextlib.contextmanager
def picking(keys, label, *arguments, **environment):
    """The program, with the desktop's picker on the screen from Ctrl+Shift+P (where the
    program sees no wlroots protocols, so that the portal's is used)."""
    environment.setdefault("WAYLAND_DISPLAY", NO_WLROOTS)
    program = Program(*arguments, **environment)
    try:
        keys.move(OUTPUT[0] - 1, OUTPUT[1] - 1)  # away from the window and the known color
        check(f"{label}: the desktop's picker shows", True, start_pick(keys))
        yield program
    finally:
        program.stop()


def pick_case(keys, label, **environment):
    with picking(keys, label, **environment) as program:
        check(f"{label}: the window's shell",
              "xwayland" if "QT_QPA_PLATFORM" in environment else "xdg_shell",
              program.window.get("shell"))
        keys.click(*MIDDLE)
        check(f"{label}: the notice", f"Picked {KNOWN}", notice(10))
        check(f"{label}: Ctrl+Shift+C puts the pick on the clipboard", KNOWN,
              copied(keys, KNOWN, 10))
        check(f"{label}: --print prints the pick", KNOWN,
              (program.printed(keys) or [None])[0])


def escape_case(keys):
    with picking(keys, "Esc", "--color", "#102030"):
        keys.key("Escape")
        check("Esc: the picker ends", True, wait_for(lambda: not in_desktop("slurp"), 10))
        # A failure notice shows within moments of the portal's answer.
        check("Esc: no notice", "", notice(3))
        check("Esc: the color stays", "#102030", copied(keys, "#102030", 5))
        check("Esc: a new pick can start", True, start_pick(keys))
        keys.key("Escape")
        check("Esc: that one ends too", True, wait_for(lambda: not in_desktop("slurp"), 10))


def slow_click_case(keys):
    with picking(keys, "slow click", "--color", "#102030"):
        # The user takes longer than a minute: the pick lasts as long as the picker does.
        time.sleep(70)
        check("slow click: the picker is still there after 70 s", True, in_desktop("slurp"))
        keys.click(FILL[0] + 10, FILL[1] + 10)
        check("slow click: the pick lands", KNOWN, copied(keys, KNOWN, 10))


def no_screenshot_case(keys):
    """The frontend without any backend offers no Screenshot interface; it replaces the running
    frontend on the bus, and the one desktop.sh started ends."""
    empty = os.path.join(DESKTOP, "no-portals")
    os.makedirs(empty, exist_ok=True)
    frontend = subprocess.Popen(AS + ["env", f"XDG_DESKTOP_PORTAL_DIR={empty}",
                                      "/usr/libexec/xdg-desktop-portal", "--replace"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        def replaced():
            reply = run("dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                        "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                        "string:org.freedesktop.portal.Desktop").stdout
            return f"uint32 {frontend.pid}" in reply
        check("no Screenshot: the bare frontend owns the portal's name", True,
              wait_for(replaced, 10))
        program = Program("--color", "#102030", WAYLAND_DISPLAY=NO_WLROOTS)
        try:
            keys.key("ctrl+shift+p")
            check("no Screenshot: its message",
                  "The desktop portal offers no screen color picker", notice(10))
            check("no Screenshot: the color stays", "#102030", copied(keys, "#102030", 5))
        finally:
            program.stop()
    finally:
        frontend.terminate()
        frontend.wait(timeout=10)


def set_scale(scale):
    """The same logical size at each scale: the window fits whole."""
    run("swaymsg", "output", "HEADLESS-1", "mode", f"{OUTPUT[0] * scale}x{OUTPUT[1] * scale}",
        "scale", str(scale))
    wait_for(lambda: json.loads(run("swaymsg", "-t", "get_outputs").stdout)[0]["scale"] == scale,
             10)


def x11_shots(scales):
    """The window's inner area on X11 (a private Xvfb), focused, as tools/screenshot makes it."""
    shots = {scale: os.path.join(DESKTOP, f"x11@{scale}.png") for scale in scales}
    script = f"""
        set -e
        source '{ROOT}/tools/xserver.sh'
        start_xvfb 2800x1800
        source '{ROOT}/tools/window-shot.sh'
        trap 'stop_program; kill $XVFB_PID' EXIT
        grab='{grab_path}'
        source '{ROOT}/tests/x11/checks.sh'
        for scale in {' '.join(map(str, scales))}; do
            QT_SCALE_FACTOR=$scale start_program '{program_path}'
            # Focused, as the desktop focuses its window: Quit shows its focus mark.
            xdotool search --name "^$WINDOW_TITLE\$" windowfocus --sync
            wait_for "Quit's focus mark" "38 112 158" point_color $((232 * scale)),$((360 * scale))
            '{grab_path}' '{DESKTOP}/x11@'$scale.png $WIN_X $WIN_Y $WIN_W $WIN_H >/dev/null
            stop_program
        done"""
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "DISPLAY")}
    with tempfile.TemporaryDirectory() as runtime:
        subprocess.run(["bash", "-c", script], env=dict(env, XDG_RUNTIME_DIR=runtime), check=True)
    return shots


def drawing_case(keys):
    x11 = x11_shots((1, 2))
    for scale in (1, 2):
        set_scale(scale)
        program = Program()
        try:
            # The pointer away from the window: a hovered control is drawn otherwise.
            keys.move(0, 0)
            rect = program.window["rect"]
            shot = os.path.join(DESKTOP, f"wayland@{scale}.png")
            geometry = f"{rect['x']},{rect['y']} {rect['width']}x{rect['height']}"
            run("grim", "-g", geometry, shot, check=True)
            sizes_a, sizes_b, differing, largest = subprocess.run(
                [diff_path, x11[scale], shot], capture_output=True, text=True,
                check=True).stdout.split()
            check(f"scale {scale}: the native window's size in device pixels", sizes_a, sizes_b)
            print(f"scale {scale}: {differing} pixels differ from X11, by at most {largest}")
            # The same Qt raster painter and the same fonts draw both, so every pixel is
            # the same: no tolerance (through XWayland at scale 2, 51729 pixels differ).
            check(f"scale {scale}: the native window looks as on X11", "0", differing)
        finally:
            program.stop()
    set_scale(1)


# The program's own picker on this wlroots desktop. A pattern of distinct device pixels lies on
# every output: the device pixel (x, y) of the N-th output is PATTERN(N, x, y).
def pattern(output, x, y):
    return (x % 256, y % 256, 200 - 40 * output if (x + y) % 2 else 40 + 40 * output)


def pattern_mean(output, x, y, size):
    """The rounded mean of the size x size square around (x, y), as the picker takes it."""
    half = size // 2
    cells = [pattern(output, x + i, y + j) for i in range(-half, half + 1)
             for j in range(-half, half + 1)]
    return tuple((sum(c[k] for c in cells) + len(cells) // 2) // len(cells) for k in range(3))


def outputs():
    """sway's outputs in the compositor's order, each with its logical rect and scale."""
    return json.loads(run("swaymsg", "-t", "get_outputs").stdout or "[]")


def layout_size():
    rects = [o["rect"] for o in outputs()]
    return (max(r["x"] + r["width"] for r in rects), max(r["y"] + r["height"] for r in rects))


def shot(name):
    """The output's device pixels as grim reads them: (width, height, bytes of RGB)."""
    ppm = subprocess.run(AS + ["grim", "-o", name, "-t", "ppm", "-"], capture_output=True).stdout
    parts = ppm.split(maxsplit=4)
    if len(parts) < 5 or parts[0] != b"P6":
        return (0, 0, b"")
    return (int(parts[1]), int(parts[2]), parts[4])


def shot_pixel(picture, x, y):
    width, height, data = picture
    if not (0 <= x < width and 0 <= y < height):
        return None
    at = 3 * (y * width + x)
    return tuple(data[at:at + 3])


class Target:
    """A device pixel of an output, and where the pointer goes to be on it."""
    STEPS = 8  # the pointer is placed to an eighth of a logical pixel

    def __init__(self, output_index, x, y):
        out = outputs()[output_index]
        self.index, self.name, self.x, self.y = output_index, out["name"], x, y
        self.scale = out["scale"]
        self.origin = (out["rect"]["x"], out["rect"]["y"])

    def pointer(self, nudge=0):
        """wl-input's move, to the middle of the device pixel."""
        w, h = layout_size()
        lx = self.origin[0] + (self.x + 0.5) / self.scale
        ly = self.origin[1] + (self.y + 0.5) / self.scale
        return (f"move {round(lx * self.STEPS) + nudge} {round(ly * self.STEPS)} "
                f"{w * self.STEPS} {h * self.STEPS}")

    def loupe_spot(self):
        """A device pixel inside the loupe where it stands below right of the pointer."""
        gap = math.ceil(16 * self.scale) + 1
        return (self.x + gap + int(20 * self.scale), self.y + gap + int(20 * self.scale))

    def loupe_shown(self):
        spot = self.loupe_spot()
        shown = shot_pixel(shot(self.name), *spot)
        return shown is not None and shown != pattern(self.index, *spot)

    def expected(self, size=1, dx=0, dy=0):
        return "picked {} {} {}".format(*pattern_mean(self.index, self.x + dx, self.y + dy, size))


class Driver:
    """The pick driver (tests/desktop/pick_driver.cpp) in the desktop, native or through
    XWayland: a window, and a pick on each "pick" line."""

    def __init__(self, **environment):
        env = dict(os.environ, QT_QPA_PLATFORM="wayland", **environment)
        self.process = subprocess.Popen(AS + [driver_path], env=env, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True, bufsize=1)
        self.lines = Lines(self.process.stdout, "the driver ended")
        if not self.line(20).startswith("ready"):
            raise RuntimeError("the pick driver did not start")

    def line(self, seconds):
        return self.lines.line(seconds)

    def pick(self, keys, target):
        """Starts a pick with the pointer on target, until the loupe shows there."""
        self.process.stdin.write("pick\n")
        started = self.line(10)
        if started != "picking":
            raise RuntimeError(f"the pick did not start: {started}")
        def moved():
            keys.send(target.pointer(nudge=-1))  # a motion the overlay hears, once it is there
            keys.send(target.pointer())
            return target.loupe_shown()
        return wait_for(moved, 20)

    def stop(self):
        self.process.kill()
        self.process.wait(timeout=10)


def restart_pattern(previous=None):
    if previous is not None:
        previous.stdin.close()
        previous.wait(timeout=10)
    drawn = subprocess.Popen(AS + [pattern_path], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True)
    if drawn.stdout.readline().strip() != "ready":
        raise RuntimeError("the pattern did not show")
    return drawn


def overlay_gone(target):
    """The pattern shows again where the loupe stood: the frozen overlay and its loupe are
    gone."""
    spot = target.loupe_spot()
    return wait_for(lambda: shot_pixel(shot(target.name), *spot) == pattern(target.index, *spot),
                    10)


def own_picks(keys, driver, label, target):
    """Pointer, arrows, averages, Esc and right click on one device pixel of the pattern."""
    check(f"{label}: the loupe shows beside the pointer", True, driver.pick(keys, target))
    keys.send("click")
    check(f"{label}: a click picks the device pixel", target.expected(), driver.line(10))
    check(f"{label}: the overlay is gone after the pick", True, overlay_gone(target))

    driver.pick(keys, target)
    for key in ("Right", "Right", "Down", "shift+Right", "Up", "Up", "Left", "Return"):
        keys.key(key)
    check(f"{label}: arrow keys move by one device pixel, ten with Shift",
          target.expected(dx=11, dy=-1), driver.line(10))

    for size in (3, 5, 1):
        driver.pick(keys, target)
        keys.key(str(size))
        keys.key("Return")
        check(f"{label}: key {size} picks the mean of {size} x {size}", target.expected(size),
              driver.line(10))

    for ending, action in (("Esc", lambda: keys.key("Escape")),
                           ("a right click", lambda: keys.send("click right"))):
        driver.pick(keys, target)
        action()
        check(f"{label}: {ending} cancels", "cancelled", driver.line(10))
        check(f"{label}: the overlay is gone after {ending}", True, overlay_gone(target))

    # Given up by the program (a target switch, the window's close, the program's end), and
    # replaced by another pick: each overlay goes with its pick.
    driver.pick(keys, target)
    driver.process.stdin.write("abandon\n")
    check(f"{label}: a pick given up", "abandoned", driver.line(10))
    check(f"{label}: the overlay is gone once the pick is given up", True, overlay_gone(target))
    driver.pick(keys, target)
    check(f"{label}: another pick over one under way shows", True, driver.pick(keys, target))
    keys.key("Escape")
    check(f"{label}: Esc ends the second pick alone", "cancelled", driver.line(10))
    check(f"{label}: both overlays are gone", True, overlay_gone(target))


def corner_pick(keys, driver, label):
    """At the output's bottom right corner the loupe stands above left of the pointer, clear of
    the 15 x 15 device pixels it shows, and the pick is still exact."""
    width, height, _ = shot("HEADLESS-1")
    target = Target(0, width - 3, height - 4)
    gap = math.ceil(16 * target.scale) + 1
    spot = (target.x - gap - int(5 * target.scale), target.y - gap - int(5 * target.scale))
    driver.process.stdin.write("pick\n")
    driver.line(10)
    def shown():
        keys.send(target.pointer(nudge=-1))
        keys.send(target.pointer())
        picture = shot(target.name)
        return shot_pixel(picture, *spot) != pattern(0, *spot) and picture
    picture = wait_for(shown, 20)
    check(f"{label}: the loupe shows above left of the pointer", True, bool(picture))
    covered = [(x, y) for x in range(target.x - 7, min(target.x + 8, width))
               for y in range(target.y - 7, min(target.y + 8, height))
               if picture and shot_pixel(picture, x, y) != pattern(0, x, y)]
    check(f"{label}: the loupe covers none of the pixels it shows", [], covered)
    keys.key("Return")
    check(f"{label}: the pick at the corner", target.expected(), driver.line(10))


def set_mode(name, scale, transform="normal"):
    """The output at 1280 x 800 logical pixels at scale."""
    run("swaymsg", "output", name, "mode", f"{round(OUTPUT[0] * scale)}x{round(OUTPUT[1] * scale)}",
        "scale", str(scale), "transform", transform)
    wait_for(lambda: any(o["name"] == name and o["scale"] == scale and o["transform"] == transform
                         for o in outputs()), 10)


SHOWN_PATTERN = []  # the pattern's client in_modes started last


def in_modes(modes):
    """Each (scale, transform) of the first output in turn, with the pattern drawn anew and a
    pick driver started in it; the output back at scale 1 afterwards."""
    drawn = driver = None
    try:
        for scale, transform in modes:
            set_mode("HEADLESS-1", scale, transform)
            drawn = restart_pattern(drawn)
            SHOWN_PATTERN[:] = [drawn]
            driver = Driver()
            yield scale, transform, driver
            driver.stop()
            driver = None
    finally:
        if driver is not None:
            driver.stop()
        set_mode("HEADLESS-1", 1)
        if drawn is not None:
            drawn.stdin.close()
            drawn.wait(timeout=10)


def frozen_picture_case(keys):
    """The overlay shows the picture frozen when the pick began, one copied pixel on one device
    pixel: the pattern still shows, pixel for pixel, once the client that drew it has gone."""
    for scale, _, driver in in_modes((s, "normal") for s in (1, 1.5, 2)):
        target = Target(0, 301, 171)
        driver.pick(keys, target)
        # The client that drew the pattern ends; the overlay stays.
        SHOWN_PATTERN[0].stdin.close()
        SHOWN_PATTERN[0].wait(timeout=10)
        width, height, _ = picture = shot(target.name)
        # Away from the loupe below right of the pointer.
        wrong = [(x, y) for x in range(0, width, 7) for y in range(0, height, 11)
                 if not (x >= target.x and y >= target.y)
                 and shot_pixel(picture, x, y) != pattern(0, x, y)]
        check(f"scale {scale}: the frozen picture, pixel for pixel", [], wrong[:5])
        keys.key("Escape")
        driver.line(10)


def own_picker_case(keys):
    for scale, _, driver in in_modes((s, "normal") for s in (1, 1.5, 2)):
        # Odd device pixels, between logical ones at scales above 1.
        own_picks(keys, driver, f"scale {scale}", Target(0, 301, 171))
        corner_pick(keys, driver, f"scale {scale}: corner")


def transformed_case(keys):
    """Turned and mirrored outputs: the copy lies in the output's own orientation, the pick in
    the user's."""
    modes = ((1, "90"), (2, "180"), (1, "270"), (2, "flipped"), (1, "flipped-90"),
             (2, "flipped-180"), (1.5, "flipped-270"))
    for scale, transform, driver in in_modes(modes):
        label = f"scale {scale}, transform {transform}"
        target = Target(0, 301, 171)
        check(f"{label}: the loupe shows", True, driver.pick(keys, target))
        keys.send("click")
        check(f"{label}: a click picks the device pixel", target.expected(), driver.line(10))
        driver.pick(keys, target)
        for key in ("Right", "Down", "Down", "Return"):
            keys.key(key)
        check(f"{label}: the arrows move as the user sees the output",
              target.expected(dx=1, dy=2), driver.line(10))


def wayland_loupe(target, picture, path):
    """Saves the loupe standing below right of the pointer as a PPM; gives its device size.
    It ends where the pattern shows again."""
    gap = math.ceil(16 * target.scale) + 1
    left, top = target.x + gap, target.y + gap
    def extent(along):
        n = 0
        while True:
            x, y = (left + n, top + 5) if along == 0 else (left + 5, top + n)
            shown = shot_pixel(picture, x, y)
            if shown is None or shown == pattern(target.index, x, y):
                return n
            n += 1
    width, height = extent(0), extent(1)
    rows = b"".join(bytes(v for x in range(left, left + width)
                          for v in shot_pixel(picture, x, y))
                    for y in range(top, top + height))
    with open(path, "wb") as out:
        out.write(b"P6\n%d %d\n255\n" % (width, height) + rows)
    return width, height


def x11_loupe(scale, pointer, size, path):
    """The X11 picker's loupe over the same pattern (fill-areas in a private Xvfb), the pointer
    on the same pixel of it, grabbed where it stands, `size` device pixels."""
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "DISPLAY")}
    runtime = tempfile.TemporaryDirectory()
    env["XDG_RUNTIME_DIR"] = runtime.name
    number_in, number_out = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(number_out), "-screen", "0",
                               "2800x1800x24", "-nolisten", "tcp", "-noreset", "-dpi", "96"],
                              pass_fds=(number_out,), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    os.close(number_out)
    processes = [server]
    numbers = os.fdopen(number_in, "rb")
    try:
        display = Lines(numbers, "Xvfb ended").line(10)
        env.update(DISPLAY=f":{display}", QT_QPA_PLATFORM="xcb", QT_SCALE_FACTOR=str(scale))
        origin = (1000, 600)  # the area's pixel (x, y) is the pattern's (x, y)
        fill = subprocess.Popen([fill_path, "{},{},800,500,pattern".format(*origin)], env=env,
                                stdout=subprocess.PIPE, text=True)
        processes.append(fill)
        fill.stdout.readline()
        driver = subprocess.Popen([driver_path], env=env, stdin=subprocess.PIPE,
                                  stdout=subprocess.PIPE, text=True, bufsize=1)
        processes.append(driver)
        lines = Lines(driver.stdout, "the driver ended")
        at = (origin[0] + pointer[0], origin[1] + pointer[1])
        xdotool = lambda *a: subprocess.run(["xdotool", *map(str, a)], env=env, check=True)  # noqa: E731
        if not lines.line(20).startswith("ready"):
            raise RuntimeError("the X11 pick driver did not start")
        xdotool("mousemove", "--sync", *at)
        driver.stdin.write("pick\n")
        if lines.line(10) != "picking":
            raise RuntimeError("the X11 pick did not start")
        xdotool("mousemove", "--sync", at[0] + 1, at[1])
        xdotool("mousemove", "--sync", *at)
        gap = math.ceil(16 * scale) + 1
        place = (at[0] + gap, at[1] + gap)
        under = pattern(0, place[0] - origin[0] + 5, place[1] - origin[1] + 5)
        def grabbed():
            """Whether the shot's pixel (5, 5) is the loupe's rather than the pattern's."""
            out = subprocess.run([grab_path, path, *map(str, (*place, *size)), "5,5"], env=env,
                                 capture_output=True, text=True).stdout.split()
            return len(out) == 4 and tuple(map(int, out[1:])) != under
        return wait_for(grabbed, 10)
    finally:
        numbers.close()
        for process in reversed(processes):
            process.kill()
            process.wait(timeout=10)
        runtime.cleanup()


def loupe_case(keys):
    """The loupe on Wayland shows the pixels that the X11 loupe shows for the same screen
    content, pixel for pixel."""
    for scale, _, driver in in_modes((s, "normal") for s in (1, 2)):
        target = Target(0, 301, 171)
        driver.pick(keys, target)
        wayland = os.path.join(DESKTOP, f"loupe-wayland@{scale}.ppm")
        x11 = os.path.join(DESKTOP, f"loupe-x11@{scale}.png")
        size = wayland_loupe(target, shot(target.name), wayland)
        keys.key("Escape")
        driver.line(10)
        check(f"scale {scale}: the X11 loupe shows", True,
              x11_loupe(scale, (target.x, target.y), size, x11))
        sizes_a, sizes_b, differing, largest = subprocess.run(
            [diff_path, x11, wayland], capture_output=True, text=True, check=True).stdout.split()
        check(f"scale {scale}: the loupe's size on Wayland and X11", sizes_a, sizes_b)
        check(f"scale {scale}: the loupe's pixels on Wayland as on X11", "0", differing)


def two_outputs_case(keys):
    """A second output right of the first, at another scale; the pick reads each one's device
    pixels."""
    run("swaymsg", "create_output")
    second = wait_for(lambda: next((o["name"] for o in outputs() if o["name"] != "HEADLESS-1"),
                                   None), 10)
    drawn = driver = None
    try:
        set_mode(second, 2)
        run("swaymsg", "output", second, "position", str(OUTPUT[0]), "0")
        wait_for(lambda: any(o["name"] == second and o["rect"]["x"] == OUTPUT[0]
                             for o in outputs()), 10)
        drawn = restart_pattern()
        driver = Driver()
        index = next(i for i, o in enumerate(outputs()) if o["name"] == second)
        for label, target in (("two outputs: at scale 2", Target(index, 301, 171)),
                              ("two outputs: at scale 1", Target(1 - index, 301, 171))):
            check(f"{label}: the loupe shows", True, driver.pick(keys, target))
            keys.send("click")
            check(f"{label}: a click picks the device pixel", target.expected(), driver.line(10))
    finally:
        if driver is not None:
            driver.stop()
        if drawn is not None:
            drawn.stdin.close()
            drawn.wait(timeout=10)
        run("swaymsg", "output", second, "unplug")
        wait_for(lambda: len(outputs()) == 1, 10)


def portal_at_scale_case(keys):
    """Where the program's own picker cannot serve (here: no layer shell) at scale 2, the wlr
    portal picks nothing and answers as to Esc; the notice says why."""
    set_mode("HEADLESS-1", 2)
    try:
        with picking(keys, "scale 2, portal", "--color", "#102030", WAYLAND_DISPLAY=NO_LAYERS):
            keys.click(*MIDDLE)
            check("scale 2, portal: the notice says why nothing was picked",
                  "The desktop could not read the screen at this scale", notice(10))
            check("scale 2, portal: the color stays", "#102030", copied(keys, "#102030", 5))
    finally:
        set_mode("HEADLESS-1", 1)


def own_picker_program_case(keys, label, **environment):
    """The real program picks through its own picker, natively and through XWayland: the
    notice names the pick; Esc tells nothing and the window has the keyboard again."""
    drawn = restart_pattern()
    program = Program("--color", "#102030", **environment)
    try:
        # Above the window and right of the known color: the pattern shows at the pixel and
        # where the loupe stands.
        rect = program.window["rect"]
        target = Target(0, 701, 11)
        for x, y in ((target.x, target.y), target.loupe_spot()):
            if (rect["x"] <= x < rect["x"] + rect["width"] and rect["y"] <= y) or \
                    x < FILL[0] + FILL[2]:
                raise RuntimeError(f"the target is not clear of the window: {rect}")
        keys.key("ctrl+shift+p")
        def moved():
            keys.send(target.pointer(nudge=-1))
            keys.send(target.pointer())
            return target.loupe_shown()
        check(f"{label} own picker: the loupe shows", True, wait_for(moved, 20))
        check(f"{label} own picker: slurp stays away", False, in_desktop("slurp"))
        keys.key("Escape")
        check(f"{label} own picker: Esc takes the overlay away", True, overlay_gone(target))
        # As on X11, where the overlay's hold on the keyboard hides the keys from a screen
        # reader: a cancel, not a failure.
        check(f"{label} own picker: Esc tells only that the pick was cancelled",
              "Pick cancelled", notice_becomes("Pick cancelled", 5))
        check(f"{label} own picker: the color stays after Esc", "#102030",
              copied(keys, "#102030", 5))
        keys.key("ctrl+shift+p")
        check(f"{label} own picker: the loupe shows again", True, wait_for(moved, 20))
        keys.send("click")
        expected = "#{:02X}{:02X}{:02X}".format(*pattern(0, target.x, target.y))
        check(f"{label} own picker: the notice", f"Picked {expected}",
              notice_becomes(f"Picked {expected}", 10))
        check(f"{label} own picker: the pick is applied", expected, copied(keys, expected, 10))
    finally:
        program.stop()
        drawn.stdin.close()
        drawn.wait(timeout=10)


def timed(case, *arguments, **environment):
    start = time.monotonic()
    case(*arguments, **environment)
    print(f"{case.__name__}: {time.monotonic() - start:.1f} s")


def main():
    keys = Input(input_path)
    for name, *interfaces in ((NO_WLROOTS, "zwlr_layer_shell_v1", "zwlr_screencopy_manager_v1"),
                              (NO_LAYERS, "zwlr_layer_shell_v1")):
        hider = subprocess.Popen(AS + [hide_path, name, *interfaces], stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, text=True)
        hider.stdout.readline()  # once it listens
        HIDERS.append(hider)
    timed(drawing_case, keys)
    # Before the known color shows: the targets at scale 2 lie where it is painted.
    timed(own_picker_case, keys)
    timed(frozen_picture_case, keys)
    timed(transformed_case, keys)
    timed(loupe_case, keys)
    fill = subprocess.Popen(AS + [fill_path, "{},{},{},{},{}".format(*FILL, KNOWN[1:])],
                            stdout=subprocess.PIPE, text=True)
    try:
        fill.stdout.readline()  # once the area shows
        timed(pick_case, keys, "native", WAYLAND_DISPLAY=NO_WLROOTS)
        timed(pick_case, keys, "XWayland", QT_QPA_PLATFORM="xcb", WAYLAND_DISPLAY=NO_WLROOTS)
        timed(escape_case, keys)
        timed(slow_click_case, keys)
        timed(no_screenshot_case, keys)
        timed(portal_at_scale_case, keys)
        timed(own_picker_program_case, keys, "native")
        timed(own_picker_program_case, keys, "XWayland", QT_QPA_PLATFORM="xcb")
        # Last: the output it adds and takes away again leaves sway's workspaces moved.
        timed(two_outputs_case, keys)
    finally:
        fill.terminate()
        fill.wait(timeout=10)
        keys.close()
        for hider in HIDERS:
            hider.stdin.close()
            hider.wait(timeout=10)
    print(f"{len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
