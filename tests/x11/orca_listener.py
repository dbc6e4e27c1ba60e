"""What every Orca test shares: the skip when Orca or openbox is missing (exit 77, on import),
keys pressed as a user presses them, and the listener that runs a test's steps against one Orca
and prints what it spoke at each."""
import importlib.util
import shutil
import subprocess
import sys

if not shutil.which("openbox") or importlib.util.find_spec("orca") is None:
    print("skipped: Orca or openbox is not installed (tools/setup installs them)")
    sys.exit(77)

from atspi_client import check  # noqa: E402
from checks import DEADLINE, poll_until  # noqa: E402


def key(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", "--delay", "100", *names], check=True)


class Listener:
    """Runs the steps against one Orca and keeps what it spoke during each."""

    def __init__(self, orca):
        self.orca = orca
        self.rows = []

    def step(self, name, keys, *expected, unheard=(), since=None, timeout=DEADLINE):
        """Presses keys, then waits for Orca to speak each of expected (from utterance since
        on, by default from now); none of its utterances until then may hold a text of
        unheard."""
        if since is None:
            since = len(self.orca.spoken())
        keys()

        def told(said):
            return all(any(e in s for s in said) for e in expected) and \
                not any(u in s for u in unheard for s in said)
        said = poll_until(lambda: self.orca.spoken()[since:],
                          lambda said: told(said) or not self.orca.running(), timeout)
        heard = told(said)
        self.rows.append((name, said, heard))
        told = f"Orca says {' … '.join(map(repr, expected))}"
        if unheard:
            told += f", never {' or '.join(map(repr, unheard))}"
        check(f"{name}: {told}", True, heard)
        return said

    def table(self):
        print("\n| step | heard | what Orca spoke |\n| --- | --- | --- |")
        for name, said, heard in self.rows:
            print(f"| {name} | {'yes' if heard else 'NO'} | {' / '.join(said)} |")
