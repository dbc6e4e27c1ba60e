#!/usr/bin/python3
"""Prints the summary of one ./bench/run from the files it left in RESULTS_DIR.

cascade.json and clipboard_paste.json (Google Benchmark); startup-session.json, startup-a11y.json, startup-peers.json
and instructions.json (bench/startup.py); memory.txt (one "program KiB" line per /usr/bin/time
run). Standard library only.
"""

import json
import math
import statistics
import sys
from pathlib import Path

FRAME_MS = 16.0
# Median first frame of the window over the empty window's, per session.
STARTUP_LIMITS = {"session": 1.03, "a11y": 1.05}
SESSIONS = {"session": "session bus, no accessibility bus",
            "a11y": "session bus and an accessibility bus (at-spi-bus-launcher)"}
MEMORY_LIMIT_MIB = 3.0
MEGABYTE_LIMIT_MS = 1000.0
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}

# The single-action cascades and what each is compared with.
ACTIONS = ["BM_SliderWrite", "BM_TypeDigit", "BM_QuickSet", "BM_TargetSwitch", "BM_WindowGrab"]
PEERS = [
    ("slider write / QColorDialog::setCurrentColor", "BM_SliderWrite",
     "BM_Peer_QColorDialog_SetCurrentColor"),
    ("window grab / QColorDialog grab", "BM_WindowGrab", "BM_Peer_QColorDialog_Grab"),
]
PASTES = ["BM_Paste/txtR", "BM_Paste/txtRH", "BM_Paste/txtR_overflow", "BM_Paste/txtRH_overflow",
          "BM_Peer_QLineEdit_Paste"]


def load_cascades(path):
    """Run name without the /real_time suffix -> median entry, or the error message."""
    runs = {}
    for entry in json.loads(path.read_text())["benchmarks"]:
        name = entry["run_name"].removesuffix("/real_time")
        if entry.get("error_occurred"):
            runs.setdefault(name, {"error": entry["error_message"]})
        elif entry.get("aggregate_name") == "median":
            runs[name] = entry
        elif entry.get("aggregate_name") == "cv" and name in runs:
            runs[name]["cv"] = entry["real_time"]
    return runs


def ms(entry):
    return entry["real_time"] * TO_MS[entry["time_unit"]]


def show_time(entry):
    if "error" in entry:
        return "skipped"
    value, unit = entry["real_time"], entry["time_unit"]
    return f"{value:,.2f} {unit}"


def verdict(ok):
    return "within target" if ok else "OVER TARGET"


def print_cascades(runs):
    print("Cascades on the real window and on Qt's QColorDialog (offscreen, median of 5)")
    actions = {n: e for n, e in runs.items() if not n.startswith(tuple(PASTES))}
    width = max(len(n) for n in actions)
    for name, entry in actions.items():
        note = ""
        if "error" in entry:
            note = entry["error"]
        else:
            extras = [f"cv {entry.get('cv', math.nan) * 100:.1f} %"]
            for counter in ("change_depth", "caption_follows"):
                if counter in entry:
                    extras.append(f"{counter} {entry[counter]:g}")
            note = ", ".join(extras)
        print(f"  {name:<{width}}  {show_time(entry):>12}  {note}")
    print()
    print("Ratios, ours / Qt's")
    for label, ours, peer in PEERS:
        a, b = runs.get(ours, {"error": "missing"}), runs.get(peer, {"error": "missing"})
        if "error" in a or "error" in b:
            print(f"  {label:<46}  not measured")
        else:
            print(f"  {label:<46}  {ms(a) / ms(b):.3f}  ({show_time(a)} / {show_time(b)})")
    timed = [(ms(runs[n]), n) for n in ACTIONS if n in runs and "error" not in runs[n]]
    if timed:
        worst, name = max(timed)
        print(f"  slowest single action: {name} {worst:.3f} ms = "
              f"{worst / FRAME_MS * 100:.2f} % of a {FRAME_MS:g} ms frame, "
              f"{verdict(worst < FRAME_MS)}")
    print()


def print_pastes(runs):
    sizes = sorted({int(n.rsplit("/", 1)[1]) for n in runs
                    if n.startswith(tuple(PASTES)) and n.rsplit("/", 1)[1].isdigit()})
    if not sizes:
        return
    print("Pastes: ns per character, whole settle (cascade alone in brackets)")
    header = "".join(f"{size:>22,}" for size in sizes)
    print(f"  {'':<24}{header}  {'largest/smallest':>17}  settle at largest")
    for family in PASTES:
        cells, per_char, entries = [], [], []
        for size in sizes:
            entry = runs.get(f"{family}/{size}", {"error": "missing"})
            entries.append(entry)
            if "error" in entry:
                cells.append(f"{'skipped':>22}")
            else:
                per_char.append(entry["ns_per_char"])
                cells.append(f"{entry['ns_per_char']:>12.1f} [{entry['cascade_ns_per_char']:>6.1f}]")
        growth, settle = "", ""
        if len(per_char) == len(sizes):
            growth = f"{per_char[-1] / per_char[0]:.2f}x"
            largest_ms = entries[-1]["ns_per_char"] * sizes[-1] * 1e-6
            settle = f"{largest_ms:,.1f} ms, {verdict(largest_ms < MEGABYTE_LIMIT_MS)}"
        print(f"  {family:<24}{''.join(cells)}  {growth:>17}  {settle}")
    for family in PASTES:
        entry = runs.get(f"{family}/{sizes[0]}", {})
        if "error" in entry:
            print(f"  {family}: {entry['error']}")
        elif "window_reacted" in entry:
            shown = "shows" if entry["window_reacted"] else "does not show"
            print(f"  {family}: the window {shown} anything of the overflowing number")
    print()


def quartiles(values):
    """(first quartile, median, third quartile)"""
    q1, q2, q3 = statistics.quantiles(values, n=4, method="inclusive")
    return q1, q2, q3


def frames(samples):
    return [sample["frame_ms"] for sample in samples]


def print_startup(results):
    print("Start-up to the first frame on Xvfb, in a private D-Bus session (first_frame: launch "
          "to the first damage on the mapped window; interleaved runs)")
    for key, title in SESSIONS.items():
        samples = json.loads((results / f"startup-{key}.json").read_text())["samples"]
        print(f"  {title}")
        medians = {}
        for name in ("startup_window", "startup_empty"):
            q1, q2, q3 = quartiles(frames(samples[name]))
            mapped = statistics.median(s["map_ms"] for s in samples[name])
            ended = statistics.median(s["exit_ms"] for s in samples[name])
            medians[name] = q2
            print(f"    {name:<16}  median {q2:6.2f} ms  quartiles {q1:6.2f} .. {q3:6.2f} ms  "
                  f"({len(samples[name])} runs; mapped {mapped:6.2f}, ended {ended:6.2f})")
        ratio = medians["startup_window"] / medians["startup_empty"]
        limit = STARTUP_LIMITS[key]
        print(f"    window / empty (medians)  {ratio:.3f}  {verdict(ratio <= limit)} of {limit:.2f}")
    print()


def print_instructions(results):
    print("Main-thread instructions to the first frame (callgrind)")
    for key, title in SESSIONS.items():
        counts = json.loads((results / f"startup-{key}.json").read_text())["instructions"]
        window, empty = counts["startup_window"], counts["startup_empty"]
        print(f"  {title}")
        print(f"    startup_window  {window / 1e6:8.2f} M")
        print(f"    startup_empty   {empty / 1e6:8.2f} M")
        print(f"    window / empty  {window / empty:8.3f}")
    print()


def print_peers(results):
    peers = json.loads((results / "startup-peers.json").read_text())
    samples = peers["samples"]
    if samples:
        empty = statistics.median(frames(samples["startup_empty"]))
        print("Other color choosers, first frame the same way, interleaved with ours "
              "(a yardstick, not a target)")
        for name, runs in samples.items():
            q1, q2, q3 = quartiles(frames(runs))
            print(f"  {name:<26}  median {q2:7.2f} ms  quartiles {q1:7.2f} .. {q3:7.2f} ms  "
                  f"{q2 / empty:5.2f} x the empty window")
    for name in peers["missing"]:
        print(f"  {name}: not installed")
    print()


def print_memory(path):
    kib = {}
    for line in path.read_text().split("\n"):
        if line.strip():
            program, value = line.split()
            kib.setdefault(program, []).append(int(value))
    window = statistics.median(kib["startup_window"])
    empty = statistics.median(kib["startup_empty"])
    runs = len(kib["startup_window"])
    print(f"Peak resident memory (/usr/bin/time -v, median of {runs})")
    print(f"  startup_window  {window / 1024:7.2f} MiB")
    print(f"  startup_empty   {empty / 1024:7.2f} MiB")
    diff = (window - empty) / 1024
    print(f"  difference      {diff:7.2f} MiB  {verdict(diff <= MEMORY_LIMIT_MIB)} of "
          f"{MEMORY_LIMIT_MIB:g} MiB")


def print_clipboard_paste(path):
    if not path.exists():
        return
    entry = load_cascades(path).get("BM_PasteFromAnotherProgram")
    print("Ctrl+Shift+V to the applied color, another program (xclip) holding the X clipboard "
          "(median of 5)")
    if entry is None or "error" in entry:
        print(f"  not measured: {entry['error'] if entry else 'no result'}")
    else:
        print(f"  {show_time(entry)}  {verdict(ms(entry) < FRAME_MS)} of a {FRAME_MS:g} ms frame")
    print()


def main():
    results = Path(sys.argv[1] if len(sys.argv) > 1 else "build/bench/results")
    runs = load_cascades(results / "cascade.json")
    print_cascades(runs)
    print_pastes(runs)
    print_clipboard_paste(results / "clipboard_paste.json")
    print_startup(results)
    print_instructions(results)
    print_peers(results)
    print_memory(results / "memory.txt")


if __name__ == "__main__":
    main()
