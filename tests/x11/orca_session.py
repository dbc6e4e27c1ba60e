"""Orca, Debian's screen reader, for a test that asserts on what it speaks.

Run as a program it is the Orca process itself: Orca's own main, started from its Python
module rather than through the `orca` launcher, which refuses to start while another Orca runs
on the machine (and whose --replace ends the others). Its debug file is written line by line
as Orca goes, so every SPEECH OUTPUT line can be read as soon as it is spoken; speech goes to
silent_speech, which says nothing.

Imported, it starts that process in the test's session (its X server, D-Bus session and
accessibility bus) with a private HOME holding a settings file, so that Orca shows no first-run
dialog and reads nothing of the user's, and reads back what it spoke.
"""
import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# An utterance as Orca logs it: the text in quotes, then the voice it is spoken in.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?(\{.*\})?$")

# Only what differs from Orca's defaults: the silent speech server, no braille, no sounds.
SETTINGS = {
    "speechServerFactory": "silent_speech",
    "speechServerInfo": None,
    "enableSpeech": True,
    "enableBraille": False,
    "enableBrailleMonitor": False,
    "enableSpeechIndentation": False,
    "playSoundForRole": False,
    "startingProfile": ["Default", "default"],
    "activeProfile": ["Default", "default"],
}


def _run(prefs, log):
    sys.path.insert(0, HERE)
    from orca import debug
    # RGB_ORCA_DEBUG=all logs everything Orca does, for finding out why it said what it said.
    debug.debugLevel = debug.LEVEL_ALL if os.environ.get("RGB_ORCA_DEBUG") == "all" \
        else debug.LEVEL_INFO
    debug.eventDebugLevel = debug.LEVEL_OFF
    debug.debugFile = open(log, "w", buffering=1)  # each line reaches the file as written
    from orca import orca
    manager = orca.getSettingsManager()
    manager.activate(prefs, {})
    sys.path.insert(0, manager.getPrefsDir())
    return orca.main()


class Orca:
    def __init__(self, home):
        self.log = os.path.join(home, "orca-debug.out")
        prefs = os.path.join(home, ".local", "share", "orca")
        os.makedirs(prefs, exist_ok=True)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": SETTINGS,
                       "profiles": {"default": dict(SETTINGS, profile=["Default", "default"])},
                       "pronunciations": {}, "keybindings": {}}, f, indent=4)
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), GSETTINGS_BACKEND="memory",
                   PYTHONPATH=HERE)
        open(self.log, "w").close()
        self.process = subprocess.Popen([sys.executable, os.path.abspath(__file__), prefs,
                                         self.log], env=env, stdout=subprocess.DEVNULL,
                                        stderr=open(os.path.join(home, "orca-stderr.out"), "w"))

    def lines(self):
        with open(self.log, errors="replace") as f:
            return f.read().splitlines()

    def spoken(self):
        """Every utterance so far, in order."""
        return [m.group(1) for line in self.lines() if (m := SPOKEN.search(line))]

    def running(self):
        return self.process.poll() is None

    def ready(self):
        return any("ORCA: Starting ATSPI registry." in line for line in self.lines())

    def stop(self):
        """Ends this Orca, and only this one."""
        if self.running():
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()


def hear(program, steps, listener):
    """Runs steps(listen, window) on program in this test's session (atspi_client's), with
    openbox and an Orca of its own, where listen is listener(orca); prints listen's table and
    returns the test's exit status."""
    from atspi_client import TITLE, failures, open_window, stop
    from checks import wait_for
    from clipboard_offer import withdraw
    home = tempfile.mkdtemp(prefix="orca-home-")
    wm = subprocess.Popen(["openbox", "--sm-disable"], env=dict(os.environ, HOME=home),
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    orca = Orca(home)
    listen = listener(orca)
    process = None
    try:
        if not wait_for("Orca starts", True, lambda: orca.ready() or not orca.running(), 30) \
                or not orca.running():
            print(f"FAIL: Orca did not start; see {home}")
            return 1
        process, win = open_window([program], HOME=home)
        if win is None:
            print(f"FAIL: no accessible window {TITLE!r}")
            return 1
        steps(listen, win)
    finally:
        withdraw()
        if process is not None:
            stop(process)
        orca.stop()
        wm.terminate()
        wm.wait()
        listen.table()
    if failures or os.environ.get("RGB_ORCA_DEBUG"):
        print(f"Orca's log and settings: {home}")
    else:
        shutil.rmtree(home, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(_run(sys.argv[1], sys.argv[2]))
