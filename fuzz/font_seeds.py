#!/usr/bin/env python3
"""Seeds for the font fuzz target in the forms the reader takes that the shipped faces lack:
composite glyphs (moved by words and by bytes, scaled alike, apart and by a matrix, of two
parts, and a composite of a composite) and a full-range character map (format 12).

  font_seeds.py FACE.ttf OUT_DIR

writes font_composites.ttf and font_full_map.ttf from FACE."""
import sys
from pathlib import Path

from fontTools.ttLib import TTFont
from fontTools.ttLib.tables._c_m_a_p import CmapSubtable
from fontTools.ttLib.tables._g_l_y_f import Glyph, GlyphComponent


def component(name, x, y, transform=None):
    c = GlyphComponent()
    c.glyphName = name
    c.x, c.y = x, y
    c.flags = 0
    if transform is not None:
        c.transform = transform
    return c


def composites(face, out):
    font = TTFont(face)
    glyf = font["glyf"]
    name = font.getBestCmap()
    part = name[ord("O")]
    made = {
        "A": [component(part, 100, -200)],
        "B": [component(part, 16, -16)],
        "C": [component(part, 5, 6, [[0.75, 0], [0, 0.75]])],
        "D": [component(part, 0, 0, [[0.5, 0], [0, 1.25]])],
        "E": [component(part, 0, 0, [[1, 0.25], [-0.25, 1]]), component(part, 40, 0)],
        "F": [component(name[ord("E")], 10, 10)],
    }
    for char, parts in made.items():
        g = Glyph()
        g.numberOfContours = -1
        g.components = parts
        glyf[name[ord(char)]] = g
    font.save(out)


def full_map(face, out):
    font = TTFont(face)
    table = CmapSubtable.newSubtable(12)
    table.platformID, table.platEncID, table.language = 3, 10, 0
    table.cmap = dict(font.getBestCmap())
    font["cmap"].tables.append(table)
    font.save(out)


def main():
    face, out = sys.argv[1], Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    composites(face, out / "font_composites.ttf")
    full_map(face, out / "font_full_map.ttf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
