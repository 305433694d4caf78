#!/usr/bin/env python3
"""Writes the grab-handle picture of the selection frame.

    python3 tools/gen_resize_dot.py src/controls/res/ResizeDot.png

A 46 x 45 PNG with transparency: a round dot, white in the middle with a
light-grey rim and a soft lower shade. The frame tints it by multiplying
every channel with a colour, so the white parts take the tint as it is and
the grey parts a darker shade of it. Standard library only (zlib, struct).
"""
import math
import struct
import sys
import zlib

WIDTH, HEIGHT = 46, 45
CENTRE_X, CENTRE_Y = (WIDTH - 1) / 2, (HEIGHT - 1) / 2
RADIUS = 20.5          # outer edge of the dot
RIM = 4.0              # width of the grey rim
SAMPLES = 4            # per axis, for smooth edges


def dot_colour(x, y):
    """Grey level and coverage (0..1) at one sample point."""
    d = math.hypot(x - CENTRE_X, y - CENTRE_Y)
    if d > RADIUS:
        return 0.0, 0.0
    if d > RADIUS - RIM:
        grey = 200.0                      # light grey rim
    else:
        # white, shading to a very light grey towards the lower right
        shade = max(0.0, ((x - CENTRE_X) + (y - CENTRE_Y)) / (2 * RADIUS))
        grey = 255.0 - 25.0 * shade
    return grey, 1.0


def pixel(px, py):
    total_grey = total_cover = 0.0
    for sy in range(SAMPLES):
        for sx in range(SAMPLES):
            x = px + (sx + 0.5) / SAMPLES - 0.5
            y = py + (sy + 0.5) / SAMPLES - 0.5
            grey, cover = dot_colour(x, y)
            total_grey += grey * cover
            total_cover += cover
    if total_cover == 0:
        return (0, 0, 0, 0)
    grey = round(total_grey / total_cover)
    alpha = round(255 * total_cover / (SAMPLES * SAMPLES))
    return (grey, grey, grey, alpha)


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_resize_dot.py OUTPUT.png")
    rows = [[pixel(x, y) for x in range(WIDTH)] for y in range(HEIGHT)]
    with open(sys.argv[1], "wb") as out:
        out.write(png(WIDTH, HEIGHT, rows))


if __name__ == "__main__":
    main()
