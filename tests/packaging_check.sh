#!/usr/bin/env bash
# The build as the desktop, a software center, man and Debian see it: the metainfo and the
# desktop entry pass their validators, the man page renders without a warning, and the Debian
# package made from the build holds every installed file, depends on what the program links,
# installs, and runs.
# Arguments: the build folder, the program in it and the application id.
set -euo pipefail
build=$1
program=$2
id=$3
here=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d)
cleanup() { rm -rf "$scratch"; }
trap cleanup EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

version_line=$("$program" --version)
version=${version_line#rgb-color-selection }

metainfo=$build/packaging/$id.metainfo.xml
appstreamcli validate --no-net "$metainfo"
# Pedantic too, apart from the uppercase letters the reverse-DNS id has.
report=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) ||
    fail "appstreamcli validate --pedantic: $report"
hints=$(grep -E '^[EWIP]: ' <<<"$report" | grep -v ': cid-contains-uppercase-letter$' || true)
[ -z "$hints" ] || fail "appstreamcli validate --pedantic: $hints"
# The release has a description of its own, and the description tells every feature; each
# screenshot is in docs/ at the size the metainfo gives.
python3 - "$metainfo" "$version" "$here" <<'PY' || fail "the metainfo's description or screenshots"
import struct, sys, xml.etree.ElementTree as ET
metainfo, version, here = sys.argv[1:]
root = ET.parse(metainfo).getroot()
def text(e):
    return " ".join("".join(e.itertext()).split()) if e is not None else ""
release = root.find(f"releases/release[@version='{version}']")
ok = release is not None and len(text(release.find("description"))) > 40
if not ok:
    print(f"FAIL: release {version} has no description")
description = text(root.find("description"))
for feature in ("slider", "16777215", "background", "multiples of 16", "Ctrl+Shift+C",
                "Ctrl+Shift+V", "Ctrl+Shift+P", "Ctrl+Shift+X", "preview menu", "contrast",
                "portal", "deuteranopia", "--contrast", "--convert", "oklch()", "below the preview",
                "screen reader"):
    if feature not in description:
        print(f"FAIL: the description does not tell of {feature}")
        ok = False
shots = root.findall("screenshots/screenshot/image")
if len(shots) < 2:
    print("FAIL: fewer than two screenshots")
    ok = False
for image in shots:
    name = image.text.rsplit("/", 1)[-1]
    with open(f"{here}/docs/{name}", "rb") as png:
        width, height = struct.unpack(">II", png.read(24)[16:24])
    if (str(width), str(height)) != (image.get("width"), image.get("height")):
        print(f"FAIL: docs/{name} is {width}x{height}, not as the metainfo says")
        ok = False
sys.exit(0 if ok else 1)
PY
echo "ok: metainfo"

report=$(desktop-file-validate "$here/packaging/$id.desktop" 2>&1) ||
    fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
echo "ok: desktop entry"

page=$build/packaging/rgb-color-selection.1.gz
MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings -l "$page" >"$scratch/man.txt" 2>"$scratch/man.err" ||
    fail "man -l: $(cat "$scratch/man.err")"
[ ! -s "$scratch/man.err" ] || fail "man page warnings: $(cat "$scratch/man.err")"
for text in --help --version --foreground --color --background --print --contrast "EXIT STATUS" \
    "rgb-color-selection $version"; do
    grep -q -e "$text" "$scratch/man.txt" || fail "the man page does not show $text"
done
# The window's keys and menu, and the environment, read as running text (lines joined, words
# hyphenated at a line's end put back together).
running=$(tr '\n' ' ' <"$scratch/man.txt" | sed 's/‐ *//g' | tr -s ' ')
for text in "KEYS AND MENU" Ctrl+Shift+C Ctrl+Shift+V Ctrl+Shift+P Ctrl+Shift+X Shift+F10 \
    "Copy as" "Paste color" "Pick from screen" "Show as seen with" "Make readable (AA)" \
    "A click, Enter or Space picks" "Esc or a right click cancels" ENVIRONMENT DISPLAY \
    WAYLAND_DISPLAY org.freedesktop.portal.Screenshot \
    "cannot open a display (DISPLAY and WAYLAND_DISPLAY are unset)" \
    "n = red + 256 × green + 65536 × blue" "1715004" "#3C2B1A" "a multiple of 16" \
    "right-click the preview" "ends with Try --help" "/usr/share/doc/rgb-color-selection/README.md"; do
    grep -qF -e "$text" <<<"$running" || fail "the man page does not tell $text"
done
# Plain words for a newcomer: no channel widths, no "alert".
for text in "16-bit" "16‐bit" alert; do
    ! grep -qF -e "$text" <<<"$running" || fail "the man page says $text"
done
echo "ok: man page"

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/deb" >"$scratch/cpack.log" ||
    fail "cpack: $(cat "$scratch/cpack.log")"
deb=$(echo "$scratch"/deb/*.deb)
[ -f "$deb" ] || fail "cpack made no .deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rgb-color-selection ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ "$(field Section)" = graphics ] || fail "Section: $(field Section)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
    fail "Architecture: $(field Architecture)"
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -qxF "$library" <<<"$depends" || fail "Depends lacks $library: $(field Depends)"
done
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends: $(field Recommends), not qt6-wayland"
echo "ok: control fields"

# The package holds the files the desktop looks for, and exactly what cmake --install puts.
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./usr/||' | sort >"$scratch/deb.txt"
for f in bin/rgb-color-selection share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/man/man1/rgb-color-selection.1.gz share/icons/hicolor/scalable/apps/$id.svg \
    share/doc/rgb-color-selection/copyright share/doc/rgb-color-selection/README.md \
    share/doc/rgb-color-selection/docs/screenshot-menu.png; do
    grep -qxF "$f" "$scratch/deb.txt" || fail "the package lacks $f"
done
for size in 16 32 48 64 128 256; do
    grep -qxF "share/icons/hicolor/${size}x${size}/apps/$id.png" "$scratch/deb.txt" ||
        fail "the package lacks the $size px icon"
done
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
(cd "$scratch/prefix" && find . ! -type d | sed 's|^\./||' | sort) >"$scratch/installed.txt"
diff -u "$scratch/installed.txt" "$scratch/deb.txt" || fail "the package and cmake --install differ"
echo "ok: package contents"

# Installed for real where that is allowed (as root, as on CI, when no copy of the package is
# installed already), else unpacked; either way --version runs without a window system.
run_version() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --version; }
dpkg_locked() { # dpkg ARGS..., waiting while another dpkg or apt holds its lock
    for _ in $(seq 90); do
        if dpkg "$@" >"$scratch/dpkg.log" 2>&1; then
            return 0
        fi
        grep -q "lock" "$scratch/dpkg.log" || break
        sleep 2
    done
    cat "$scratch/dpkg.log"
    return 1
}
installed() { dpkg-query -W -f='${Status}' rgb-color-selection 2>/dev/null | grep -q ' installed$'; }
if [ "$(id -u)" = 0 ]; then
    # One check at a time on this machine installs the package.
    exec 9>/var/lock/rgb-color-selection-package-check
    flock 9
fi
if [ "$(id -u)" = 0 ] && ! installed; then
    dpkg_locked -i "$deb" || fail "dpkg -i"
    trap 'dpkg_locked -r rgb-color-selection; cleanup' EXIT
    [ "$(run_version /usr/bin/rgb-color-selection)" = "$version_line" ] ||
        fail "the installed program does not print $version_line"
    [ "$(man -w rgb-color-selection)" = /usr/share/man/man1/rgb-color-selection.1.gz ] ||
        fail "man does not find the installed page"
    dpkg_locked -r rgb-color-selection || fail "dpkg -r"
    trap cleanup EXIT
    echo "ok: installed with dpkg -i, ran --version, removed"
else
    dpkg-deb -x "$deb" "$scratch/root"
    [ "$(run_version "$scratch/root/usr/bin/rgb-color-selection")" = "$version_line" ] ||
        fail "the unpacked program does not print $version_line"
    echo "ok: unpacked with dpkg-deb -x, ran --version"
fi
