"""What the real-window Python tests share with checks.sh: each comparison printed as ok or
FAIL, and the list of those that failed, which decides the test's exit status; waits for a
state with a deadline instead of sleeping; the windows a program shows besides its own; and the
lines a helper process prints, each awaited with a deadline."""
import os
import re
import select
import subprocess
import tempfile
import time

failures = []
# How long a wait may take before it fails, in seconds.
DEADLINE = float(os.environ.get("RGB_WAIT_SECONDS", "10"))


def check(what, expected, actual):
    if expected == actual:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}: expected {expected!r}, got {actual!r}")
        failures.append(what)


def poll_until(probe, done=bool, timeout=DEADLINE, every=0.05):
    """Calls probe every so often until done(what it gave) holds or the deadline passes;
    returns what it gave last. The one waiting loop the tests share."""
    end = time.monotonic() + timeout
    while True:
        seen = probe()
        if done(seen) or time.monotonic() >= end:
            return seen
        time.sleep(every)


def poll(probe, expected, timeout=DEADLINE):
    """Calls probe until it returns expected or the deadline passes; returns what it gave last."""
    return poll_until(probe, lambda seen: seen == expected, timeout)


def wait_for(what, expected, probe, timeout=DEADLINE):
    """A state a step needs first: silent when it comes, FAIL when the deadline passes."""
    seen = poll(probe, expected, timeout)
    if seen != expected:
        print(f"FAIL: {what}: waited {timeout:g}s for {expected!r}, last saw {seen!r}")
        failures.append(what)
    return seen == expected


def await_check(what, expected, probe, timeout=DEADLINE):
    """check, once probe shows expected or the deadline has passed."""
    if wait_for(what, expected, probe, timeout):
        print(f"ok: {what}")


def shown_windows(pid):
    """The kinds of the windows process pid shows besides its windows with a title: "menu",
    "tooltip" (a line or two high) or "loupe" (150 pixels high or more)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                           capture_output=True, text=True).stdout.split()
    kinds = []
    for window in found:
        props = subprocess.run(["xprop", "-id", window, "WM_NAME", "_NET_WM_WINDOW_TYPE"],
                               capture_output=True, text=True).stdout
        title = re.search(r'WM_NAME\(\w+\) = "(.*)"', props)
        if title and title.group(1):
            continue
        if "_NET_WM_WINDOW_TYPE_TOOLTIP" not in props:
            kinds.append("menu")
            continue
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window],
                                  capture_output=True, text=True).stdout
        size = dict(line.split("=", 1) for line in geometry.split())
        kinds.append("loupe" if int(size["HEIGHT"]) >= 150 else "tooltip")
    return sorted(kinds)


def holds(what, expected, probe, timeout=DEADLINE):
    """await_check, then probe must keep showing expected for half a second: for a state that
    must not change, where nothing shows that the event has been handled."""
    if not wait_for(what, expected, probe, timeout):
        return
    for _ in range(5):
        time.sleep(0.1)
        seen = probe()
        if seen != expected:
            print(f"FAIL: {what}: {expected!r} changed to {seen!r}")
            failures.append(what)
            return
    print(f"ok: {what}")


def window_place(title="RGB Color selection"):
    """The window's place and size on the screen, (x, y, width, height), once it shows."""
    geometry = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", title,
                               "getwindowgeometry", "--shell"], check=True,
                              capture_output=True, text=True, timeout=DEADLINE).stdout
    place = dict(line.split("=", 1) for line in geometry.split())
    return int(place["X"]), int(place["Y"]), int(place["WIDTH"]), int(place["HEIGHT"])


def grab_pixels(tool, place, areas):
    """The colors the x11-grab tool reads in the window at place: areas are "x,y" points or
    "x,y,w,h" rectangles relative to it; gives {(x, y): (r, g, b)}."""
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        out = subprocess.run([tool, shot.name, *map(str, place), *areas], check=True,
                             capture_output=True, text=True).stdout
    colors = {}
    for line in out.splitlines():
        xy, r, g, b = line.split()
        x, y = xy.split(",")
        colors[(int(x), int(y))] = (int(r), int(g), int(b))
    return colors


class Lines:
    """The lines a process prints on the pipe `stream`, each awaited for some seconds."""

    def __init__(self, stream, ended="the process ended"):
        self.fd = stream.fileno()
        self.ended = ended
        self.pending = b""

    def line(self, seconds):
        """The next line, or what says that none came within the seconds."""
        end = time.monotonic() + seconds
        while b"\n" not in self.pending:
            left = end - time.monotonic()
            if left <= 0 or not select.select([self.fd], [], [], left)[0]:
                return f"nothing within {seconds}s"
            chunk = os.read(self.fd, 4096)
            if not chunk:
                return self.ended
            self.pending += chunk
        line, self.pending = self.pending.split(b"\n", 1)
        return line.decode().strip()
