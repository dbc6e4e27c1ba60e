"""The clipboard as another program leaves it, for the real-window tests: xclip owns it and
offers data, as text or as a given target, until the test ends the offers."""
import subprocess

from checks import wait_for

offers = []


def offer(data, target=None):
    """Another program (xclip) owns the clipboard and offers data (bytes)."""
    command = ["xclip", "-i", "-selection", "clipboard", "-quiet"]
    if target:
        command += ["-t", target]
    xclip = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    xclip.stdin.write(data)
    xclip.stdin.close()
    offers.append(xclip)
    wait_for("the clipboard offered", True, clipboard_owned)


def withdraw():
    """Ends every offer: the clipboard is left without an owner."""
    for xclip in offers:
        xclip.kill()
        xclip.wait()
    offers.clear()


def clipboard_owned():
    return subprocess.run(["xclip", "-o", "-selection", "clipboard", "-t", "TARGETS"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=5).returncode == 0
