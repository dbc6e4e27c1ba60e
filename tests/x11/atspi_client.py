"""What the real-window tests that read the program through AT-SPI share: an X server and a
D-Bus session of their own, starting the program there with its accessibility on, the checks
they count, finding the window and its controls by their accessible names, reading a text, and
waiting for the cascade to settle. Import it before anything else that talks to X or D-Bus.
"""
import ctypes
import os
import signal
import subprocess
import sys
import tempfile
import time

SCREEN = "2800x1800x24"  # room for the window at scale 2


def _private_x_server():
    """Starts an Xvfb that ends with this test and points DISPLAY at it.

    An accessibility bus announces itself on the root window (AT_SPI_BUS), and Qt connects to
    the bus it finds there; on a server other tests share, a bus announced by another session
    takes the program away from the one this client reads."""
    read_end, write_end = os.pipe()
    libc = ctypes.CDLL(None, use_errno=True)
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN, "-nolisten", "tcp",
         "-noreset", "-dpi", "96"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        # Ends when this process does, also after the exec into dbus-run-session below.
        preexec_fn=lambda: libc.prctl(1, signal.SIGTERM))  # PR_SET_PDEATHSIG
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        print(f"the private X server did not start (exit {server.poll()})")
        sys.exit(1)
    os.environ["DISPLAY"] = f":{number}"


if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    _private_x_server()
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)

import pyatspi  # noqa: E402  (in the session above)

from checks import check, failures  # noqa: E402,F401  (for the tests that import them from here)

TITLE = "RGB Color selection"


def start_program(arguments, **environment):
    """The program on the xcb platform with its accessibility on, with environment on top (a
    variable given as None is removed); its standard error is kept for find_window to show
    when the window never appears."""
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               QT_ACCESSIBILITY="1", WAYLAND_DISPLAY=None, **environment)
    env = {name: value for name, value in env.items() if value is not None}
    errors = tempfile.TemporaryFile()
    program = subprocess.Popen(arguments, env=env, stdout=subprocess.DEVNULL, stderr=errors)
    program.errors = errors
    return program


def stop(program):
    program.terminate()
    program.wait(timeout=10)


def open_window(arguments, **environment):
    """Starts the program and returns it with its accessible window, or with None when the
    window never appears. A start whose window does not reach the bus is told in the log and
    tried once more: Qt's bridge registers the program in an asynchronous call of its own, and
    a lost registration says nothing about what the program shows."""
    program = start_program(arguments, **environment)
    win = find_window(program)
    if win is None and program.poll() is None:
        print("the window did not reach the accessibility bus; the program is started once more")
        stop(program)
        program = start_program(arguments, **environment)
        win = find_window(program)
    return program, win


def find_window(program, timeout=15.0):
    end = time.time() + timeout
    while time.time() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None:
                continue
            for win in app:
                if win is not None and win.name == TITLE:
                    return win
        if program.poll() is not None:
            break
        time.sleep(0.2)
    _explain_missing_window(program)
    return None


def _explain_missing_window(program):
    state = "is running" if program.poll() is None else f"ended with {program.returncode}"
    apps = [app.name for app in pyatspi.Registry.getDesktop(0) if app is not None]
    print(f"no accessible window {TITLE!r}: the program {state}; applications on the "
          f"accessibility bus: {apps}")
    program.errors.seek(0)
    for line in program.errors.read().decode(errors="replace").splitlines()[-20:]:
        print(f"  program: {line}")


def find(root, name):
    found = pyatspi.findDescendant(root, lambda a: a is not None and a.name == name)
    if found is None:
        raise AssertionError(f"no accessible named {name!r}")
    return found


def text_of(acc):
    t = acc.queryText()
    return t.getText(0, t.characterCount)


def settle(predicate, timeout=5.0):
    end = time.time() + timeout
    while time.time() < end:
        if predicate():
            return True
        time.sleep(0.05)
    return predicate()
