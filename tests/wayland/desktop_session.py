"""Shared by the tests on the real Wayland desktop (desktop.sh): entering it, running as its
user, waiting for a state, sway's windows, the desktop's processes and the virtual pointer and
keyboard (wl-input)."""
import json
import os
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PACKAGES = ("sway", "xwayland", "pipewire", "xdg-desktop-portal", "xdg-desktop-portal-wlr",
            "xdg-desktop-portal-gtk", "grim", "slurp", "qt6-wayland", "wl-clipboard",
            "at-spi2-core", "python3-pyatspi", "xvfb", "x11-utils")
TITLE = "RGB Color selection"

sys.path.insert(0, os.path.join(ROOT, "tests", "x11"))
from checks import poll_until  # noqa: E402
OUTPUT = (1280, 800)


def missing_packages():
    missing = []
    for package in PACKAGES:
        status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                                capture_output=True, text=True).stdout
        if status != "install ok installed":
            missing.append(package)
    return missing


def enter_desktop():
    """Inside the desktop, returns; outside, runs the calling script again inside a private one
    (desktop.sh), or exits with 77 when the desktop's packages are not installed."""
    if "DESKTOP_DIR" in os.environ:
        return
    missing = missing_packages()
    if missing:
        print(f"skipped: the Wayland desktop's packages are not installed: {' '.join(missing)} "
              "(tools/setup test installs them)")
        sys.exit(77)
    os.execv(os.path.join(HERE, "desktop.sh"),
             [os.path.join(HERE, "desktop.sh"), "--", sys.executable] + sys.argv)


enter_desktop()
AS = os.environ.get("DESKTOP_AS", "").split()
RUNTIME = os.environ["XDG_RUNTIME_DIR"]
DESKTOP = os.environ["DESKTOP_DIR"]


def install(path):
    """A copy the desktop's user can run: the build may lie where that user cannot read."""
    os.makedirs(os.path.join(DESKTOP, "bin"), mode=0o755, exist_ok=True)
    copy = os.path.join(DESKTOP, "bin", os.path.basename(path))
    shutil.copy(path, copy)
    os.chmod(copy, 0o755)
    return copy


def run(*args, **kwargs):
    return subprocess.run(AS + list(args), capture_output=True, text=True, **kwargs)


def wait_for(predicate, timeout):
    """Polls predicate until it gives a true value or timeout seconds have passed."""
    return poll_until(predicate, timeout=timeout)


def windows():
    """sway's windows named TITLE, with their shell (xdg_shell or xwayland), place and focus."""
    tree = json.loads(run("swaymsg", "-t", "get_tree").stdout or "{}")
    found, todo = [], [tree]
    while todo:
        node = todo.pop()
        if node.get("name") == TITLE and node.get("pid"):
            found.append(node)
        todo += node.get("nodes", []) + node.get("floating_nodes", [])
    return found


def in_desktop(name):
    """Whether a process of this desktop (by its XDG_RUNTIME_DIR) is called name."""
    marker = f"XDG_RUNTIME_DIR={RUNTIME}\0".encode()
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open(f"/proc/{pid}/comm") as comm:
                if comm.read().strip() != name:
                    continue
            with open(f"/proc/{pid}/environ", "rb") as environ:
                if marker in environ.read():
                    return True
        except OSError:
            pass
    return False


class Input:
    """The long-lived virtual pointer and keyboard (wl-input, installed for the desktop's user)."""

    def __init__(self, input_path):
        self.process = subprocess.Popen(AS + [input_path], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if answer != "ok":
            raise RuntimeError(f"wl-input: {command}: {answer or 'ended'}")

    def move(self, x, y):
        self.send(f"move {x} {y} {OUTPUT[0]} {OUTPUT[1]}")

    def click(self, x, y):
        self.move(x, y)
        self.send("click")

    def key(self, combo):
        self.send(f"key {combo}")

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=10)
