#!/usr/bin/env python3
"""Writes the four brush marks of the six-line table's traditional line
notation (src/charts/divin/res/Bit0.png .. Bit3.png): 〃 a yin line, ノ a
yang line, ㄨ a moving yin line, ○ a moving yang line. Each mark is a few
tapering brush strokes rasterised with anti-aliased edges in dark ink on a
transparent square. Standard library only; run from the repository root."""
import math
import struct
import zlib
from pathlib import Path

SIZE = 96
INK = (0x1A, 0x1A, 0x40)


def stroke_cover(x, y, points, r0, r1):
    """Coverage of pixel centre (x, y) by a polyline brush whose radius runs
    from r0 at the first point to r1 at the last."""
    total = sum(math.dist(a, b) for a, b in zip(points, points[1:])) or 1.0
    best = 0.0
    run = 0.0
    for (ax, ay), (bx, by) in zip(points, points[1:]):
        dx, dy = bx - ax, by - ay
        length2 = dx * dx + dy * dy or 1.0
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length2))
        px, py = ax + t * dx, ay + t * dy
        along = (run + t * math.sqrt(length2)) / total
        radius = r0 + (r1 - r0) * along
        best = max(best, max(0.0, min(1.0, radius - math.hypot(x - px, y - py) + 0.5)))
        run += math.sqrt(length2)
    return best


def ring_cover(x, y, cx, cy, radius):
    """A brushed ring: thicker at the lower left, where the brush presses."""
    angle = math.atan2(y - cy, x - cx)
    width = 4.0 + 2.5 * (1 + math.cos(angle - 2.4)) / 2
    return max(0.0, min(1.0, width / 2 - abs(math.hypot(x - cx, y - cy) - radius) + 0.5))


def curve(p0, p1, p2, n=12):
    return [((1 - t) ** 2 * p0[0] + 2 * (1 - t) * t * p1[0] + t * t * p2[0],
             (1 - t) ** 2 * p0[1] + 2 * (1 - t) * t * p1[1] + t * t * p2[1])
            for t in (i / n for i in range(n + 1))]


MARKS = {
    # 〃: two short ticks side by side
    0: lambda x, y: max(stroke_cover(x, y, curve((30, 28), (34, 44), (42, 62)), 7, 2.5),
                        stroke_cover(x, y, curve((54, 28), (58, 44), (66, 62)), 7, 2.5)),
    # ノ: one falling sweep to the lower left
    1: lambda x, y: stroke_cover(x, y, curve((66, 16), (60, 56), (26, 80)), 7.5, 2),
    # ㄨ: a cross
    2: lambda x, y: max(stroke_cover(x, y, curve((24, 24), (46, 44), (72, 72)), 6.5, 3.5),
                        stroke_cover(x, y, curve((72, 24), (48, 46), (24, 72)), 6.5, 3.5)),
    # ○: a ring
    3: lambda x, y: ring_cover(x, y, 48, 48, 30),
}


def png(width, height, rgba_rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    out = Path("src/charts/divin/res")
    out.mkdir(parents=True, exist_ok=True)
    for kind, cover in MARKS.items():
        rows = []
        for y in range(SIZE):
            row = []
            for x in range(SIZE):
                a = cover(x + 0.5, y + 0.5)
                row += [*INK, int(round(255 * a))]
            rows.append(row)
        (out / f"Bit{kind}.png").write_bytes(png(SIZE, SIZE, rows))


if __name__ == "__main__":
    main()
