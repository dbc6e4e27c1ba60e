#!/usr/bin/python3
"""The real program on a real Wayland desktop that no one here wrote (desktop.sh: sway headless,
XWayland, pipewire, xdg-desktop-portal with its wlr backend, grim and slurp), driven by the
project's own virtual pointer and keyboard (wl-input):

- Qt runs it natively whenever WAYLAND_DISPLAY is set, also with DISPLAY beside it and no
  XDG_SESSION_TYPE (as when sway is started from a console);
- Ctrl+Shift+P picks through the portal a color another process paints (#3366CC, an XWayland
  window), natively and through XWayland; Ctrl+Shift+C then puts it on the Wayland clipboard;
- Esc in the desktop's picker ends the pick without a color and without a notice;
- a click more than a minute after the pick began still lands;
- a portal that offers no Screenshot interface gets its own message;
- the native window at scale 1 and 2 looks as it does on X11 (a private Xvfb).

Picks run at output scale 1 only: the wlr backend 0.7 fails every pick at scale 2 (grim hands it
2 x 2 pixels for its 1 x 1 region); scale 2 is tested for drawing.

Arguments: the program, wl-input, image-diff, fill-areas and x11-grab. Exits with 77 when the
desktop's packages are not installed (tools/setup test installs them).
"""
import contextlib
import json
import os
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import (AS, DESKTOP, HERE, OUTPUT, ROOT, TITLE, Input, in_desktop,  # noqa: E402
                             install, run, wait_for, windows)

sys.path.insert(0, os.path.join(ROOT, "tests", "x11"))
from checks import check, failures  # noqa: E402

KNOWN = "#3366CC"
FILL = (40, 40, 200, 150)  # where the known color is painted, in logical pixels
MIDDLE = (FILL[0] + FILL[2] // 2, FILL[1] + FILL[3] // 2)

program_path, input_path, diff_path, fill_path, grab_path = sys.argv[1:6]
program_path, input_path, fill_path, notice_path = map(
    install, (program_path, input_path, fill_path, os.path.join(HERE, "read_notice.py")))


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
        self.window = wait_for(lambda: next((w for w in windows()
                                             if w["pid"] == self.process.pid and w["focused"]),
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
    """The program, with the desktop's picker on the screen from Ctrl+Shift+P."""
    program = Program(*arguments, **environment)
    try:
        keys.move(OUTPUT[0] - 1, OUTPUT[1] - 1)  # away from the window and the known color
        check(f"{label}: the desktop's picker shows", True, start_pick(keys))
        yield program
    finally:
        program.stop()


def pick_case(keys, label, **environment):
    with picking(keys, label, **environment) as program:
        check(f"{label}: the window's shell", "xwayland" if environment else "xdg_shell",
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
        program = Program("--color", "#102030")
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


def timed(case, *arguments, **environment):
    start = time.monotonic()
    case(*arguments, **environment)
    print(f"{case.__name__}: {time.monotonic() - start:.1f} s")


def main():
    keys = Input(input_path)
    timed(drawing_case, keys)
    fill = subprocess.Popen(AS + [fill_path, "{},{},{},{},{}".format(*FILL, KNOWN[1:])],
                            stdout=subprocess.PIPE, text=True)
    try:
        fill.stdout.readline()  # once the area shows
        timed(pick_case, keys, "native")
        timed(pick_case, keys, "XWayland", QT_QPA_PLATFORM="xcb")
        timed(escape_case, keys)
        timed(slow_click_case, keys)
        timed(no_screenshot_case, keys)
    finally:
        fill.terminate()
        fill.wait(timeout=10)
        keys.close()
    print(f"{len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
