#!/usr/bin/python3
"""The recent colors in the real program, by keyboard and through AT-SPI: disabled before any
color comes in; after a pick and two pastes from another program, Shift+F10 and the arrows
reach "Recent colors", whose items a screen reader hears newest first, each its color and what
brought it in; Return on one applies it with a notice; the GIMP palette copied from there is
read back by a .gpl reader of this test's own, the CSS text exactly; and the program leaves
nothing in its settings or data folders.

Arguments: the program (the grab tool and the area filler, unused here). Runs in an X server
and a D-Bus session of its own when no session is there (atspi_client).
"""
import os
import re
import subprocess
import sys
import tempfile

from atspi_client import TITLE, check, failures, find, open_window, stop, text_of
from atspi_events import focused_event, focused_item, forget, hear, key, listen, notice
from checks import await_check, shown_windows, wait_for
import pyatspi  # after atspi_client, which sets up the buses

offers = []


def offer(text):
    """Another program (xclip) owns the clipboard and offers text."""
    for xclip in offers:
        xclip.kill()
        xclip.wait()
    offers.clear()
    xclip = subprocess.Popen(["xclip", "-i", "-selection", "clipboard", "-quiet"],
                             stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    xclip.stdin.write(text.encode())
    xclip.stdin.close()
    offers.append(xclip)
    wait_for("the clipboard offered", text, clipboard_text)


def clipboard_text():
    read = subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True,
                          timeout=5)
    return read.stdout.decode() if read.returncode == 0 else None


def read_gpl(text):
    """The colors of a GIMP palette as GIMP reads one: the magic line, then header lines
    (Name:, Columns:) and comments, then lines of three channels 0 to 255 and a name."""
    lines = text.splitlines()
    if not lines or lines[0].strip() != "GIMP Palette":
        raise ValueError(f"no GIMP Palette line: {lines[:1]}")
    header, colors = {}, []
    for number, line in enumerate(lines[1:], start=2):
        if not line.strip() or line.startswith("#"):
            continue
        field = re.match(r"(Name|Columns):\s*(.*)$", line)
        if field and not colors:
            header[field.group(1)] = field.group(2)
            continue
        parts = line.split(None, 3)
        if len(parts) < 3:
            raise ValueError(f"line {number} holds no color: {line!r}")
        channels = tuple(int(p) for p in parts[:3])
        if any(not 0 <= c <= 255 for c in channels):
            raise ValueError(f"line {number} has a channel outside 0 to 255: {line!r}")
        colors.append((channels, parts[3].strip() if len(parts) > 3 else ""))
    if "Columns" in header and not 0 <= int(header["Columns"]) <= 256:
        raise ValueError(f"Columns out of range: {header['Columns']}")
    return header, colors


def open_recent(program, win):
    """Shift+F10 from Quit, then Up from the bottom to "Recent colors" (sixth from the end) and
    Right into it; gives the names heard on the way in."""
    key("shift+F10")
    wait_for("Shift+F10 opens the menu", True, lambda: "menu" in shown_windows(program.pid))
    forget()
    key(*["Up"] * 6)
    on_it = hear(lambda e: e[0] == "object:state-changed:focused" and e[2] == "Recent colors")
    check("Up six times from the bottom reaches Recent colors", True, on_it is not None)
    key("Right")


def main():
    home = tempfile.mkdtemp(prefix="recent-home-")
    folders = {name: os.path.join(home, name) for name in ("config", "data")}
    for folder in folders.values():
        os.mkdir(folder)
    program, win = open_window([sys.argv[1]], XDG_CONFIG_HOME=folders["config"],
                               XDG_DATA_HOME=folders["data"])
    try:
        if win is None:
            print(f"FAIL: no accessible window {TITLE!r}")
            return 1
        listen()
        subprocess.run(["xdotool", "search", "--name", f"^{TITLE}$", "windowfocus", "--sync"],
                       check=True)
        red = find(win, "Red decimal value")
        green = find(win, "Green decimal value")

        key("shift+F10")
        wait_for("Shift+F10 opens the menu", True, lambda: "menu" in shown_windows(program.pid))
        key("Up")
        swap = focused_event()
        check("Up from Shift+F10: the last item", "Swap foreground and background",
              swap and swap[2])
        recent = [item for item in (swap[3].parent if swap else [])
                  if item is not None and item.name == "Recent colors"]
        check("Recent colors in the menu", 1, len(recent))
        if recent:
            check("disabled before any color", (False, False),
                  (recent[0].getState().contains(pyatspi.STATE_ENABLED),
                   recent[0].getState().contains(pyatspi.STATE_SENSITIVE)))
        key("Escape")
        wait_for("Esc closes the menu", False, lambda: "menu" in shown_windows(program.pid))

        # A pick of the program's own red field, then two pastes from another program.
        place = dict(line.split("=", 1) for line in subprocess.run(
            ["xdotool", "search", "--name", f"^{TITLE}$", "getwindowgeometry", "--shell"],
            check=True, capture_output=True, text=True).stdout.split())
        key("ctrl+shift+p")
        wait_for("the pick starts", True, lambda: "loupe" in shown_windows(program.pid))
        subprocess.run(["xdotool", "mousemove", "--sync", str(int(place["X"]) + 85),
                        str(int(place["Y"]) + 60), "click", "1"], check=True)
        check("the pick lands", "Picked #FF0000", notice())
        offer("#1a2b3c")
        key("ctrl+shift+v")
        wait_for("the first paste lands", "26", lambda: text_of(red))
        offer("rgb(171 205 239)")
        key("ctrl+shift+v")
        wait_for("the second paste lands", "171", lambda: text_of(red))

        listed = ["#ABCDEF — pasted", "#1A2B3C — pasted", "#FF0000 — picked"]
        copies = ["Copy all as CSS custom properties", "Copy all as a GIMP palette"]
        open_recent(program, win)
        first = focused_event()
        check("the newest heard first", listed[0], first and first[2])
        key("Down")
        check("then the one before", listed[1], focused_item())
        names = [child.name for child in (first[3].parent if first else [])
                 if child is not None and child.getRole() == pyatspi.ROLE_MENU_ITEM]
        check("its items over AT-SPI, newest first, then the copies", listed + copies, names)
        key("Down")
        check("then the pick", listed[2], focused_item())
        key("Return")
        check("choosing it names it in the notice", "Applied #FF0000", notice())
        await_check("and applies it", ("255", "0"), lambda: (text_of(red), text_of(green)))

        # The applied color moved to the top; the palette holds the three, newest first.
        open_recent(program, win)
        check("the color applied is now the newest", listed[2], focused_item())
        key("Up")
        check("Up from the first wraps to the palette's item", copies[1], focused_item())
        key("Return")
        check("the palette copied", "Copied 3 colors as a GIMP palette", notice())
        header, colors = read_gpl(clipboard_text() or "")
        check("the palette's colors, read back",
              [((255, 0, 0), "#ff0000"), ((171, 205, 239), "#abcdef"), ((26, 43, 60), "#1a2b3c")],
              colors)
        check("the palette's header", {"Name": "Recent colors", "Columns": "3"}, header)

        open_recent(program, win)
        key("Up", "Up", "Return")
        check("the CSS copied", "Copied 3 colors as CSS custom properties", notice())
        check("the CSS text", "--color-1: #ff0000;\n--color-2: #abcdef;\n--color-3: #1a2b3c;\n",
              clipboard_text())
    finally:
        for xclip in offers:
            xclip.kill()
        stop(program)
    left = {name: sorted(os.listdir(folder)) for name, folder in folders.items()}
    check("nothing written to the settings or data folders", {"config": [], "data": []}, left)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
