#!/usr/bin/python3
"""Times start-up to the first frame inside the D-Bus session and on the X server it is given.

Usage: startup.py BIN_DIR RESULTS_DIR RUNS PEER_RUNS

Run by ./bench/run inside a private D-Bus session (dbus-run-session) on a private Xvfb. Each
program is started by first_frame, which reports when its first window was mapped and first
drawn to. The real window and the empty one are run interleaved, in alternating order, first
with no accessibility bus announced, then with at-spi-bus-launcher running; the other color
choosers that are installed are run interleaved with both as a yardstick. Then callgrind
counts the main thread's instructions of both programs up to their first frame. Everything
lands in RESULTS_DIR as JSON. Standard library only.
"""

import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

WARMUP = 3
# first_frame's exit code for a run it could not time.
NOT_TIMED = 3
A11Y_SERVICE = "org.a11y.Bus"
LAUNCHERS = ["/usr/libexec/at-spi-bus-launcher", "/usr/lib/at-spi2-core/at-spi-bus-launcher"]
# Other color choosers, timed to their first window the same way where they are installed.
PEERS = [
    ("kcolorchooser", ["kcolorchooser"]),
    ("gcolor3", ["gcolor3"]),
    ("gpick", ["gpick"]),
    ("zenity --color-selection", ["zenity", "--color-selection"]),
]


def first_frame(bin_dir, command, kill, env=None):
    args = [str(bin_dir / "first_frame")] + (["--kill"] if kill else []) + ["--"] + command
    for _ in range(3):
        run = subprocess.run(args, capture_output=True, text=True, env=env)
        if run.returncode != NOT_TIMED:
            break
    if run.returncode != 0:
        sys.exit(f"bench/startup.py: {' '.join(command)} failed:\n{run.stderr}")
    return json.loads(run.stdout)


def interleaved(bin_dir, programs, runs, env=None):
    """programs: (name, command, kill). Alternating order, so none always comes first."""
    samples = {name: [] for name, _, _ in programs}
    for i in range(WARMUP + runs):
        order = programs if i % 2 == 0 else list(reversed(programs))
        for name, command, kill in order:
            sample = first_frame(bin_dir, command, kill, env)
            if i >= WARMUP:
                samples[name].append(sample)
    return samples


def session_bus_has(name):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
        check=True, capture_output=True, text=True).stdout
    return "boolean true" in reply


def root_has_a11y_bus():
    out = subprocess.run(["xprop", "-root", "AT_SPI_BUS"], capture_output=True, text=True).stdout
    return "not found" not in out and "no such atom" not in out


def start_a11y_launcher():
    launcher = next((p for p in LAUNCHERS if os.access(p, os.X_OK)), None)
    if launcher is None:
        sys.exit("bench/startup.py: at-spi-bus-launcher is missing (at-spi2-core)")
    process = subprocess.Popen([launcher, "--launch-immediately"],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for _ in range(100):
        if session_bus_has(A11Y_SERVICE):
            return process
        time.sleep(0.05)
    process.terminate()
    sys.exit("bench/startup.py: at-spi-bus-launcher did not take org.a11y.Bus")


def main_thread_instructions(bin_dir, program, scratch):
    """Main-thread instructions up to the first frame: callgrind dumps its counts on entering
    bench::FirstFrameShown and keeps one file per thread; thread 1 of that first dump."""
    for old in glob.glob(str(scratch / f"{program}.*")):
        os.remove(old)
    subprocess.run(["valgrind", "--tool=callgrind", "--separate-threads=yes",
                    "--dump-before=*FirstFrameShown*",
                    f"--callgrind-out-file={scratch}/{program}.%p", str(bin_dir / program)],
                   check=True, capture_output=True)
    dumps = glob.glob(str(scratch / f"{program}.*.1-01"))
    if len(dumps) != 1:
        sys.exit(f"bench/startup.py: no callgrind dump of {program} at its first frame")
    for line in Path(dumps[0]).read_text().splitlines():
        if line.startswith("summary:"):
            return int(line.split()[1])
    sys.exit(f"bench/startup.py: no summary in {dumps[0]}")


def main():
    phase, bin_dir, results, runs = sys.argv[1], Path(sys.argv[2]), Path(sys.argv[3]), int(sys.argv[4])
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        sys.exit("bench/startup.py: run it inside a D-Bus session (dbus-run-session)")
    ours = [(name, [str(bin_dir / name)], False) for name in ("startup_window", "startup_empty")]
    scratch = results / "callgrind"
    scratch.mkdir(exist_ok=True)
    out = {}
    if phase == "session":
        if session_bus_has(A11Y_SERVICE) or root_has_a11y_bus():
            sys.exit("bench/startup.py: an accessibility bus is already announced")
        print(f"   session bus, no accessibility bus: {runs} runs each, interleaved", flush=True)
        out["samples"] = interleaved(bin_dir, ours, runs)
        print("   callgrind: main-thread instructions to the first frame", flush=True)
        out["instructions"] = {p: main_thread_instructions(bin_dir, p, scratch) for p, _, _ in ours}
    elif phase == "a11y":
        launcher = start_a11y_launcher()
        try:
            print(f"   with an accessibility bus (at-spi-bus-launcher): {runs} runs each, "
                  "interleaved", flush=True)
            out["samples"] = interleaved(bin_dir, ours, runs)
            print("   callgrind: main-thread instructions to the first frame", flush=True)
            out["instructions"] = {p: main_thread_instructions(bin_dir, p, scratch)
                                   for p, _, _ in ours}
        finally:
            launcher.terminate()
            launcher.wait()
    elif phase == "peers":
        peers = [(name, command, True) for name, command in PEERS if shutil.which(command[0])]
        out["missing"] = [name for name, command in PEERS if not shutil.which(command[0])]
        # Their settings and caches go to a scratch home, not the user's.
        home = tempfile.mkdtemp(prefix="rgb-bench-home-")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=f"{home}/config",
                   XDG_CACHE_HOME=f"{home}/cache", XDG_DATA_HOME=f"{home}/data")
        try:
            if peers:
                print(f"   other color choosers ({', '.join(n for n, _, _ in peers)}): "
                      f"{runs} runs each, interleaved with ours", flush=True)
                out["samples"] = interleaved(bin_dir, ours + peers, runs, env)
            else:
                out["samples"] = {}
        finally:
            shutil.rmtree(home, ignore_errors=True)
    else:
        sys.exit(f"bench/startup.py: unknown phase {phase}")
    (results / f"startup-{phase}.json").write_text(json.dumps(out))


if __name__ == "__main__":
    main()
