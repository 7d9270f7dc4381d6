#!/usr/bin/env python3
"""Draws the installable page's icons: a horde of green heads piled into a rising pyramid on a
dark tile, kept inside the middle 80% so a round or squircle mask never cuts it.

    tools/make_icons.py OUT_DIR      writes OUT_DIR/icon-192.png and OUT_DIR/icon-512.png

Only the standard library: each pixel's coverage of each shape comes from its distance to the
edge, which anti-aliases without supersampling."""
import math
import os
import struct
import sys
import zlib

BACKGROUND_TOP = (34, 40, 58)
BACKGROUND_BOTTOM = (14, 16, 24)
GROUND = (58, 46, 40)
HEAD = (112, 196, 84)
HEAD_SHADE = (70, 140, 58)
EYE = (236, 64, 52)

# Heads as (x, y, radius) in a unit square, y down: three rows rising to one at the top.
HEADS = [(0.5 + dx * 0.17, 0.74 - row * 0.17, 0.095) for row, count in enumerate((3, 2, 1))
         for dx in [i - (count - 1) / 2 for i in range(count)]]


def coverage(distance_inside, pixel):
    """How much of a pixel lies inside an edge at the given signed distance (pixels)."""
    return min(1.0, max(0.0, distance_inside / pixel + 0.5))


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def shade(u, v, pixel):
    color = mix(BACKGROUND_TOP, BACKGROUND_BOTTOM, v)
    color = mix(color, GROUND, coverage(v - 0.83, pixel))
    for hx, hy, r in HEADS:
        d = math.hypot(u - hx, v - hy)
        inside = coverage(r - d, pixel)
        if inside <= 0.0:
            continue
        head = mix(HEAD, HEAD_SHADE, min(1.0, max(0.0, (v - hy) / r * 0.6 + 0.3)))
        for ex in (-0.36, 0.36):
            eye = coverage(r * 0.16 - math.hypot(u - (hx + ex * r), v - (hy - 0.1 * r)), pixel)
            head = mix(head, EYE, eye)
        color = mix(color, head, inside)
    return color


def png(size):
    pixel = 1.0 / size
    rows = bytearray()
    for y in range(size):
        rows.append(0)  # no filter
        v = (y + 0.5) * pixel
        for x in range(size):
            rows.extend(int(round(c)) for c in shade((x + 0.5) * pixel, v, pixel))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
            chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: make_icons.py OUT_DIR")
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for size in (192, 512):
        with open(os.path.join(out, "icon-%d.png" % size), "wb") as f:
            f.write(png(size))


if __name__ == "__main__":
    main()
