#!/usr/bin/python3
"""Checks that the product's folders include each other only downwards.

Every `#include "..."` line of a layer folder must name a header of the folder itself or of a
layer it builds on: color <- form <- editor <- app, and desktop <- app, where desktop builds on
color alone. The conversions (color/) include no Qt header beyond Qt Core and Qt Gui.

Arguments: the source root, then optionally Qt's include folder (the one holding QtCore/ and
QtWidgets/), from which the widget headers are known. Prints one line per wrong include, naming file, line and include.
"""
import pathlib
import re
import sys

# What each layer may include besides itself.
ALLOWED = {
    "color": set(),
    "form": {"color"},
    "editor": {"color", "form"},
    "desktop": {"color"},
    "app": {"color", "form", "editor", "desktop"},
}
SOURCE_SUFFIXES = {".h", ".cpp"}
QUOTED = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
ANGLED = re.compile(r"^\s*#\s*include\s*<([^>]+)>")


def widget_headers(qt):
    """Headers only QtWidgets has; a few it forwards to Qt Core or Qt Gui do not count."""
    if qt is None or not (qt / "QtWidgets").is_dir():
        return set()

    def names(module):
        folder = qt / module
        return {p.name for p in folder.iterdir()} if folder.is_dir() else set()

    return names("QtWidgets") - names("QtCore") - names("QtGui")


def problems(root, widgets):
    found = []
    for layer, allowed in ALLOWED.items():
        folder = root / layer
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if path.suffix not in SOURCE_SUFFIXES:
                continue
            shown = path.relative_to(root)
            lines = path.read_text(encoding="utf-8").splitlines()
            for number, line in enumerate(lines, start=1):
                quoted = QUOTED.match(line)
                if quoted:
                    include = quoted.group(1)
                    target = include.split("/", 1)[0] if "/" in include else None
                    if target != layer and target not in allowed:
                        found.append(f"{shown}:{number}: includes \"{include}\", but {layer}/ "
                                     f"may include only {describe(layer, allowed)}")
                angled = ANGLED.match(line)
                if angled and layer == "color":
                    include = angled.group(1)
                    name = include.split("/")[-1]
                    if include.startswith("QtWidgets/") or name in widgets:
                        found.append(f"{shown}:{number}: includes <{include}>, a widget header; "
                                     "color/ uses Qt Core and Qt Gui only")
    return found


def describe(layer, allowed):
    folders = [f"{name}/" for name in [layer] + sorted(allowed)]
    return ", ".join(folders)


def main():
    root = pathlib.Path(sys.argv[1])
    widgets = widget_headers(pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else None)
    if not (root / "color").is_dir():
        print(f"layers_test: {root} holds no color/ folder")
        return 2
    found = problems(root, widgets)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the direction of the layers")
        return 1
    print("every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
