#!/usr/bin/env python3
"""Writes the background pictures of the program's HTML pages.

    python3 tools/gen_page_backgrounds.py data/image

Three seamless 256 x 256 tiles of pale paper, "BackRed.png" (rose),
"BackYellow.png" (cream) and "BackGreen.png" (mint): a flat ground with a
faint grain and soft diagonal waves, both periodic over the tile so that
the pages repeat it without seams. The grounds stay light enough for every
text colour of "voj.css" to read on them. Standard library only (zlib,
struct, random with a fixed seed, so a run always writes the same files).
"""
import math
import os
import random
import struct
import sys
import zlib

SIDE = 256
GROUNDS = {
    "BackRed.png": (255, 238, 232),
    "BackYellow.png": (255, 248, 222),
    "BackGreen.png": (238, 249, 236),
}


def waves(seed):
    """A few plane waves whose whole periods fit the tile: (fx, fy, phase, amplitude)."""
    rnd = random.Random(seed)
    out = []
    for fx, fy, amp in ((1, 1, 2.0), (2, -1, 1.4), (3, 2, 0.9), (-1, 4, 0.7), (5, 3, 0.5)):
        out.append((fx, fy, rnd.uniform(0, 2 * math.pi), amp))
    return out


def grain(seed):
    """Periodic grain: random values on a 64 x 64 lattice, smoothly interpolated with wrap-around."""
    rnd = random.Random(seed)
    cells = 64
    lattice = [[rnd.uniform(-1, 1) for _ in range(cells)] for _ in range(cells)]
    step = SIDE / cells

    def at(x, y):
        gx, gy = x / step, y / step
        x0, y0 = int(gx) % cells, int(gy) % cells
        x1, y1 = (x0 + 1) % cells, (y0 + 1) % cells
        tx, ty = gx - int(gx), gy - int(gy)
        tx, ty = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        top = lattice[y0][x0] * (1 - tx) + lattice[y0][x1] * tx
        bottom = lattice[y1][x0] * (1 - tx) + lattice[y1][x1] * tx
        return top * (1 - ty) + bottom * ty

    return at


def tile(ground, seed):
    wave_list = waves(seed)
    fine = grain(seed + 1)
    rnd = random.Random(seed + 2)
    rows = []
    for y in range(SIDE):
        row = []
        for x in range(SIDE):
            w = sum(a * math.sin(2 * math.pi * (fx * x + fy * y) / SIDE + p) for fx, fy, p, a in wave_list)
            shade = w + 2.5 * fine(x, y) + rnd.uniform(-0.8, 0.8)   # about -7 .. +7 levels
            row.append(tuple(max(0, min(255, round(c + shade - 3))) for c in ground))
        rows.append(row)
    return rows


def png(width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)  # 8-bit RGB
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: gen_page_backgrounds.py FOLDER")
    for seed, (name, ground) in enumerate(sorted(GROUNDS.items())):
        with open(os.path.join(sys.argv[1], name), "wb") as out:
            out.write(png(SIDE, SIDE, tile(ground, 97 + 10 * seed)))


if __name__ == "__main__":
    main()
