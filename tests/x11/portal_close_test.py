#!/usr/bin/python3
"""The real program picking through a portal (as in a Wayland session, through XWayland) that
holds the pick open: when the program ends during the pick, by Esc (Quit) or by the window's
close box, it closes the portal's request, so the desktop's picker goes away with it.

Arguments: the program, the fake portal service and the window closer. Needs DISPLAY; runs its
own D-Bus session bus, with no services to start.
"""
import os
import select
import subprocess
import sys
import tempfile
import time

from checks import DEADLINE, check, failures, poll

program_path, portal_path, close_path = sys.argv[1:4]


def lines_of(proc):
    """A reader of proc's output lines, each within the deadline or a line saying none came."""
    pending = b""

    def line():
        nonlocal pending
        end = time.monotonic() + DEADLINE
        while b"\n" not in pending:
            left = end - time.monotonic()
            if left <= 0 or not select.select([proc.stdout], [], [], left)[0]:
                return f"nothing within {DEADLINE:g}s"
            chunk = os.read(proc.stdout.fileno(), 4096)
            if not chunk:
                return "it ended"
            pending += chunk
        first, pending = pending.split(b"\n", 1)
        return first.decode().strip()
    return line


def window_of(pid):
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name",
                            "RGB Color selection"], capture_output=True, text=True).stdout.split()
    return found[0] if found else None


scratch = tempfile.TemporaryDirectory()
config = os.path.join(scratch.name, "bus.conf")
with open(config, "w") as f:
    f.write(f"<busconfig><type>session</type><listen>unix:dir={scratch.name}</listen>"
            "<policy context='default'><allow send_destination='*'/><allow eavesdrop='true'/>"
            "<allow own='*'/></policy></busconfig>")
bus = subprocess.Popen(["dbus-daemon", f"--config-file={config}", "--nofork", "--print-address"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
env = dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus.stdout.readline().strip(),
           QT_QPA_PLATFORM="xcb", WAYLAND_DISPLAY="rgb-no-such-display")
env.pop("AT_SPI_BUS_ADDRESS", None)
portal = subprocess.Popen([portal_path], env=env, stdout=subprocess.PIPE)
said = lines_of(portal)
try:
    check("the fake portal serves", "ready", said())
    for how in ("Esc", "the close box"):
        program = subprocess.Popen([program_path], env=env, stdout=subprocess.DEVNULL)
        try:
            poll(lambda: window_of(program.pid) is not None, True)
            window = window_of(program.pid)
            if not window:
                check(f"{how}: the window shows", True, False)
                continue
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True)
            subprocess.run(["xdotool", "key", "ctrl+shift+p"], check=True)
            asked = said()
            check(f"{how}: Ctrl+Shift+P asks the portal", "pick", asked.split(" ")[0])
            if how == "Esc":
                subprocess.run(["xdotool", "key", "Escape"], check=True)
                ended = poll(lambda: program.poll() is not None, True)
            else:
                # On a loaded machine Qt can miss a close request, as it would a click on the
                # close box; the user clicks again, and so does the test, until the deadline.
                end = time.monotonic() + DEADLINE
                while True:
                    subprocess.run([close_path, window], check=True)
                    ended = poll(lambda: program.poll() is not None, True, timeout=1)
                    if ended or time.monotonic() >= end:
                        break
            check(f"{how}: the program ends", True, ended)
            check(f"{how}: it closes the portal's request", "close " + asked.split(" ")[-1],
                  said())
        finally:
            program.kill()
            program.wait()
finally:
    portal.kill()
    bus.kill()

sys.exit(1 if failures else 0)
