#!/usr/bin/env python3
"""Draws the program's icon: a 32 x 32, 256-color (8-bit palette) PNG.

Three overlapping discs in red, green and blue on the window's peach back color, with the
mixed colors where they overlap, the way the channels add up to a color.
Run from the repository root: tools/make-icon.py packaging/rgb-color-selection.png
"""
import struct
import sys
import zlib

SIZE = 32
BACK = (255, 240, 223)
DISCS = [((12.0, 12.5), (255, 0, 0)), ((20.0, 12.5), (0, 128, 0)), ((16.0, 19.5), (0, 0, 255))]
RADIUS = 8.5


def pixel(x, y):
    cx, cy = x + 0.5, y + 0.5
    inside = [c for (px, py), c in DISCS if (cx - px) ** 2 + (cy - py) ** 2 <= RADIUS ** 2]
    if not inside:
        return BACK
    return tuple(min(255, sum(c[i] for c in inside)) for i in range(3))


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main(path):
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    palette = sorted({p for row in rows for p in row})
    palette += [(0, 0, 0)] * (256 - len(palette))  # a full 256-entry palette
    index = {p: i for i, p in enumerate(palette)}
    raw = b"".join(b"\x00" + bytes(index[p] for p in row) for row in rows)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0))
    png += chunk(b"PLTE", b"".join(bytes(p) for p in palette))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


if __name__ == "__main__":
    main(sys.argv[1])
