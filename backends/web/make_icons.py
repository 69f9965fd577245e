#!/usr/bin/env python3
"""Draws the page's home-screen icons (backends/web/page/icons/icon-<size>.png): three rounded
boxes, orange, yellow and blue, on the warm background, inside the safe zone of a maskable icon."""
import collections
import struct
import sys
import zlib
from pathlib import Path

BG = (0xFF, 0xF4, 0xE6)
BOXES = [  # centre x, centre y, half size (share of the icon), colour
    (0.34, 0.38, 0.14, (0xFF, 0x9F, 0x68)),
    (0.66, 0.38, 0.14, (0x5D, 0xA9, 0xE9)),
    (0.50, 0.66, 0.14, (0xFF, 0xD2, 0x3F)),
]


def coverage(px, py, cx, cy, half, radius):
    # Signed distance to a rounded square, turned into one pixel of soft edge.
    dx = max(abs(px - cx) - (half - radius), 0.0)
    dy = max(abs(py - cy) - (half - radius), 0.0)
    d = (dx * dx + dy * dy) ** 0.5 - radius
    return min(max(0.5 - d, 0.0), 1.0)


def draw(size):
    pixels = []
    for y in range(size):
        for x in range(size):
            colour = list(BG)
            for cx, cy, half, c in BOXES:
                a = coverage(x + 0.5, y + 0.5, cx * size, cy * size, half * size, 0.35 * half * size)
                colour = [round(colour[i] * (1 - a) + c[i] * a) for i in range(3)]
            pixels.append(bytes(colour))
    # A palette where the soft edges leave few enough colours (the small icon, which the page's
    # first visit fetches: 16 % smaller), commonest first; the same pixels either way.
    palette = [c for c, _ in collections.Counter(pixels).most_common()]
    if len(palette) <= 256:
        index = {c: bytes([i]) for i, c in enumerate(palette)}
        kind, pixels, extra = 3, [index[c] for c in pixels], [(b"PLTE", b"".join(palette))]
    else:
        kind, extra = 2, []
    rows = b"".join(b"\0" + b"".join(pixels[y * size:(y + 1) * size]) for y in range(size))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    head = [(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, kind, 0, 0, 0))]
    body = head + extra + [(b"IDAT", zlib.compress(rows, 9)), (b"IEND", b"")]
    return b"\x89PNG\r\n\x1a\n" + b"".join(chunk(k, d) for k, d in body)


if __name__ == "__main__":
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "backends/web/page/icons")
    out.mkdir(parents=True, exist_ok=True)
    for size in (192, 512):
        (out / f"icon-{size}.png").write_bytes(draw(size))
