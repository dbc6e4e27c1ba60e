"""What the real-window tests written in Python share: a named check that is counted when it
fails, and the colors of the real screen at points of the window."""
import subprocess
import tempfile

failures = []


def check(what, expected, actual):
    if expected == actual:
        print(f"ok: {what}")
    else:
        print(f"FAIL: {what}: expected {expected!r}, got {actual!r}")
        failures.append(what)


def pixels(grab, place, points):
    """The colors at window-relative points, as {(x, y): (r, g, b)}."""
    with tempfile.NamedTemporaryFile(suffix=".png") as shot:
        out = subprocess.run([grab, shot.name, *map(str, place)] +
                             [f"{x},{y}" for x, y in points],
                             check=True, capture_output=True, text=True).stdout
    colors = {}
    for line in out.splitlines():
        xy, r, g, b = line.split()
        x, y = xy.split(",")
        colors[(int(x), int(y))] = (int(r), int(g), int(b))
    return colors
