#!/usr/bin/python3
"""Checks that the product's folders include each other only downwards.

Every `#include "..."` line of a layer folder must name a header of the folder itself or of a
layer it builds on: color <- form <- editor <- app, and desktop <- app, where desktop builds on
color alone. The conversions (color/) include no Qt header beyond Qt Core and Qt Gui.

The build enforces the same rule: each layer's include path reaches its own headers and those
of the layers below it only. Given the compiler and each layer's include path, this asks the
preprocessor for one header of every layer with every layer's path and checks that exactly the
allowed ones are found.

Arguments: the source root, then optionally Qt's include folder (the one holding QtCore/ and
QtWidgets/), from which the widget headers are known, then optionally the compiler and one
`layer=folder:folder...` per layer. Prints one line per wrong include, naming file, line and
include, and one per include path that reaches the wrong layers.
"""
import pathlib
import re
import subprocess
import sys
import tempfile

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


def reachable(compiler, folders, header):
    """Whether the header is found with these include folders (the file only, not its own
    includes)."""
    probe = f'#if !__has_include("{header}")\n#error not found\n#endif\n'
    with tempfile.TemporaryDirectory() as empty:
        run = subprocess.run([compiler, "-E", "-x", "c++", "-o", "/dev/null", "-"]
                             + [f"-I{folder}" for folder in folders],
                             input=probe, text=True, capture_output=True, cwd=empty)
    return run.returncode == 0


def path_problems(root, compiler, paths):
    """Every layer's header against every layer's include path."""
    found = []
    headers = {layer: sorted((root / layer).glob("*.h"))[0].relative_to(root).as_posix()
               for layer in ALLOWED}
    for layer, folders in sorted(paths.items()):
        for other, header in headers.items():
            expected = other == layer or other in ALLOWED[layer]
            found_it = reachable(compiler, folders, header)
            if found_it != expected:
                seen = "reaches" if found_it else "does not reach"
                found.append(f"{layer}/'s include path {seen} \"{header}\"; {layer}/ may include "
                             f"only {describe(layer, ALLOWED[layer])}")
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
    if len(sys.argv) > 3:
        paths = dict(argument.split("=", 1) for argument in sys.argv[4:])
        if set(paths) != set(ALLOWED):
            print(f"layers_test: include paths given for {sorted(paths)}, not {sorted(ALLOWED)}")
            return 2
        found += path_problems(root, sys.argv[3],
                               {layer: value.split(":") for layer, value in paths.items()})
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) against the direction of the layers")
        return 1
    print("every include points down the layers")
    return 0


if __name__ == "__main__":
    sys.exit(main())
