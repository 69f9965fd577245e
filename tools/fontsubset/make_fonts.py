#!/usr/bin/env python3
"""Cuts the game's font down to the glyphs its texts use: one pair of faces (regular, bold) with
ASCII, the marks the game writes itself and every character of the texts that are not Korean
(the bold one without the marks bold text never shows), and one pair with only the Korean
texts' own characters, loaded only where Korean is shown.

  make_fonts.py --out DIR --regular FONT.ttf --bold FONT.ttf --korean TEXT.json [TEXT.json ...]

writes font_base_regular.ttf, font_base_bold.ttf, font_ko_regular.ttf and font_ko_bold.ttf."""
import argparse
import json
import string
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.scaleUpem import scale_upem

# Beside ASCII (any of which a damaged file's notice may quote) and the texts' own characters:
# the mark the game's code puts where it cuts a line short.
EXTRAS = "…"

# The distance fields are drawn at 48 pixels a line (1150 units at the font's 1000 an em):
# at 200 an em a unit is a fifth of a field pixel, the line's ascent and descent stay whole,
# and the outlines compress a fifth smaller. At 100 the big titles' curves turn lumpy.
UNITS_PER_EM = 200

# What bold text shows beside the texts' own characters: words and numbers of the game's code
# (letters, digits, signs, the move counter's slash), the names of data files on the damaged
# data notice and the mark of a missing glyph. Bold asked for any other mark draws it from the
# regular face (add_game_fonts), so the bold faces leave out the rest of ASCII's marks.
BOLD_ASCII = string.ascii_letters + string.digits + " +-/?"

# The renderer reads the outlines, the character map and the line and advance metrics; no
# kerning, names, PostScript or OS/2 metrics, nor hints.
UNREAD = ["kern", "gasp", "name", "post", "OS/2", "DSIG", "TSI0", "TSI1", "TSI2", "TSI3", "TSI5"]


def strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from strings(v)


def characters(path):
    text = Path(path).read_text(encoding="utf-8", errors="replace")
    try:
        # Keys are names, not shown text; only the values count.
        return {c for s in strings(json.loads(text)) for c in s}
    except ValueError:
        print(f"make_fonts: {path} is not JSON; taking all its characters", file=sys.stderr)
        return set(text)


def cut(source, code_points, out):
    font = TTFont(source)
    options = subset.Options()
    options.hinting = False  # distance fields are drawn from the outlines alone
    options.layout_features = []
    options.notdef_outline = False
    options.glyph_names = False
    options.drop_tables += UNREAD
    sub = subset.Subsetter(options)
    sub.populate(unicodes=sorted(code_points))
    sub.subset(font)
    scale_upem(font, UNITS_PER_EM)
    font.save(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", required=True)
    parser.add_argument("--regular", required=True)
    parser.add_argument("--bold", required=True)
    parser.add_argument("--korean", action="append", default=[])
    parser.add_argument("texts", nargs="*")
    o = parser.parse_args()
    shown = set()
    for path in o.texts:
        shown |= characters(path)
    korean = set()
    for path in o.korean:
        korean |= characters(path)
    base = {chr(c) for c in range(32, 127)} | set(EXTRAS) | shown
    bold = base & (shown | korean | set(BOLD_ASCII) | set(EXTRAS))
    korean -= base

    def code_points(chars):
        return {ord(c) for c in chars if ord(c) >= 32}

    out = Path(o.out)
    out.mkdir(parents=True, exist_ok=True)
    cut(o.regular, code_points(base), out / "font_base_regular.ttf")
    cut(o.bold, code_points(bold), out / "font_base_bold.ttf")
    for face, source in (("regular", o.regular), ("bold", o.bold)):
        cut(source, code_points(korean), out / f"font_ko_{face}.ttf")
    print(f"make_fonts: {len(code_points(base))} characters in the regular base face, "
          f"{len(code_points(bold))} in the bold one, {len(code_points(korean))} in the Korean ones")
    return 0


if __name__ == "__main__":
    sys.exit(main())
