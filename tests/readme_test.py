#!/usr/bin/env python3
"""The README as a newcomer reads it: it opens with what the program does and how to use it,
the window, then the preview menu with its picture, the shortcuts and the command line, before
building and testing; it tells the byte order of the whole-color number and words the channel
step one way. Argument: the repository root."""
import os
import re
import sys

root = sys.argv[1]
with open(os.path.join(root, "README.md"), encoding="utf-8") as f:
    readme = f.read()
failures = 0


def check(what, ok):
    global failures
    print(("ok: " if ok else "FAIL: ") + what)
    failures += 0 if ok else 1


headings = re.findall(r"^## (.+)$", readme, re.M)
first_build = min(i for i, h in enumerate(headings) if h.startswith("Build"))
using = headings[:first_build]
check("the window, the preview menu, the shortcuts and the command line come before building: "
      + ", ".join(headings), using == ["Using the window", "The preview menu", "Shortcuts",
                                        "Command line"])
before_build = readme[:readme.index("\n## " + headings[first_build])]
intro = readme[:readme.index("\n## ")]
check("the opening names the preview's menu", "preview's menu" in intro)
menu = before_build[before_build.index("## The preview menu"):before_build.index("## Shortcuts")]
check("the menu's section says how to open it",
      "right-click the preview" in menu.lower() and "Shift+F10" in menu)
shots = re.findall(r"!\[[^]]*\]\(([^)]+)\)", menu)
check("the menu's section shows its picture, which exists: %s" % shots,
      "docs/screenshot-menu.png" in shots
      and os.path.isfile(os.path.join(root, "docs/screenshot-menu.png")))
shortcuts = before_build[before_build.index("## Shortcuts"):]
check("the shortcuts' table names every window-wide key",
      all(k in shortcuts for k in ("Ctrl+Shift+C", "Ctrl+Shift+V", "Ctrl+Shift+P",
                                   "Ctrl+Shift+X", "Shift+F10", "F6", "F2", "Alt+Q")))
flat = " ".join(before_build.split())
check("the Decimal field's byte order", "red + 256 × green + 65536 × blue" in flat
      and "1715004 (0x1A2B3C) gives #3C2B1A" in flat)
# The step is a multiple of 16; "nearest hex" only as the tooltips' own words, quoted.
unquoted = re.sub(r'"[^"]*"', "", readme)
check("the step is worded as a multiple of 16", "multiple of 16" in flat
      and "nearest hex" not in unquoted)
sys.exit(1 if failures else 0)
