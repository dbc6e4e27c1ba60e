#!/usr/bin/python3
"""The program ends once its window has closed, natively on a real Wayland desktop (desktop.sh),
however it was closed: Esc, the compositor's kill, and the close box of the window's own title
bar. Qt's Wayland event threads are slowed by a preload (slow_event_thread.c), which makes the
race in Qt's teardown that kept such a process alive happen in most closes. A script that reads
only the first line of --print (`--print | head -1`) returns too.

Arguments: the program, wl-input and the preload. Exits with 77 when the desktop's packages are
not installed (tools/setup test installs them).
"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from desktop_session import AS, ROOT, Input, install, run, wait_for, windows  # noqa: E402

sys.path.insert(0, os.path.join(ROOT, "tests", "x11"))
from checks import check, failures  # noqa: E402

CLOSES = 20
ENDS_WITHIN = 5  # seconds from the close to the process's end
program_path, input_path, preload_path = map(install, sys.argv[1:4])
# In the sanitizer build the preload comes before the sanitizers' runtime, which is harmless here.
ENV = dict(os.environ, LD_PRELOAD=preload_path,
           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0")


def shown(pid):
    """The program's window once it is focused, as sway sees it."""
    return wait_for(lambda: next((w for w in windows() if w["pid"] == pid and w["focused"]),
                                 None), 20)


def by_escape(keys, window):
    keys.key("Escape")


def by_kill(keys, window):
    run("swaymsg", f"[pid={window['pid']}]", "kill")


def by_close_box(keys, window):
    # Qt draws its own title bar once sway asks for client-side decorations; the close box is
    # its right-most button.
    run("swaymsg", f"[pid={window['pid']}]", "border", "csd")
    framed = wait_for(lambda: next((w for w in windows() if w["pid"] == window["pid"]
                                    and w.get("border") == "csd"), None), 5)
    rect = (framed or window)["rect"]
    keys.click(rect["x"] + rect["width"] - 18, rect["y"] + 14)


def gone(pid, seconds):
    return wait_for(lambda: all(w["pid"] != pid for w in windows()), seconds)


def close_window(keys, close, window):
    """Closes the window the given way, once more each half second while it stays: input in
    the moment after the window first shows may come before Qt takes it. Gives whether it went."""
    return wait_for(lambda: close(keys, window) or gone(window["pid"], 0.5), 15)


def close_case(keys, close):
    closed, ended, printed = 0, 0, 0
    for _ in range(CLOSES):
        process = subprocess.Popen(AS + [program_path, "--print"], env=ENV,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        window = shown(process.pid)
        closed += window is not None and close_window(keys, close, window)
        try:
            out, errors = process.communicate(timeout=ENDS_WITHIN)
            ended += 1
        except subprocess.TimeoutExpired:
            process.kill()
            out, errors = process.communicate()
        printed += len(out.split()) == 2
        if len(out.split()) != 2:
            print(f"{close.__name__}: exit {process.returncode}, printed {out!r}, "
                  f"said {errors[-1000:]!r}")
    check(f"{close.__name__}: the window closed each time", CLOSES, closed)
    check(f"{close.__name__}: the program ended after each close", CLOSES, ended)
    check(f"{close.__name__}: --print printed both colors each time", CLOSES, printed)


def first_line_case(keys):
    """`--print | head -1` in a shell: the pipeline returns once the window has closed."""
    returned = 0
    for _ in range(CLOSES):
        shell = subprocess.Popen(AS + ["sh", "-c", f"'{program_path}' --print | head -1"],
                                 env=ENV, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                 text=True)
        window = wait_for(lambda: next((w for w in windows() if w["focused"]), None), 20)
        if window is not None:
            close_window(keys, by_escape, window)
        try:
            out, _ = shell.communicate(timeout=ENDS_WITHIN)
            returned += out.strip() == "#000000"
        except subprocess.TimeoutExpired:
            run("pkill", "-KILL", "-f", program_path)
            shell.communicate()
        wait_for(lambda: not windows(), 10)
    check("--print | head -1 returned the foreground each time", CLOSES, returned)


def main():
    keys = Input(input_path)
    try:
        for close in (by_escape, by_kill, by_close_box):
            start = time.monotonic()
            close_case(keys, close)
            print(f"{close.__name__}: {time.monotonic() - start:.1f} s")
        first_line_case(keys)
    finally:
        keys.close()
    print(f"{len(failures)} failed")
    return 1 if failures else 0


sys.exit(main())
