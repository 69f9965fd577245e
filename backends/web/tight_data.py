#!/usr/bin/env python3
"""Copies the data folder into the page's site, each JSON file without the whitespace between
its tokens (the page downloads them; the desktop and the tools read the folder as it is).

  tight_data.py SOURCE_DIR SITE_DATA_DIR

A file that does not read as the same JSON without its whitespace (damaged, or not JSON) goes
as it is, so the game reports on the page what it reports on the desktop."""
import json
import re
import shutil
import sys
from pathlib import Path

TOKEN = re.compile(r'"(?:[^"\\]|\\.)*"|[ \t\n\r]+|[^ \t\n\r"]+|"', re.S)


def tight(text):
    return "".join(t for t in TOKEN.findall(text) if t[0] not in " \t\n\r")


def pairs(items):
    return items  # duplicate keys and their order count too


def same_json(a, b):
    try:
        return json.loads(a, object_pairs_hook=pairs) == json.loads(b, object_pairs_hook=pairs)
    except ValueError:
        return False


def main():
    source, out = Path(sys.argv[1]), Path(sys.argv[2])
    for path in sorted(source.rglob("*")):
        target = out / path.relative_to(source)
        if path.is_dir():
            target.mkdir(parents=True, exist_ok=True)
            continue
        target.parent.mkdir(parents=True, exist_ok=True)
        if path.suffix == ".json":
            try:
                text = path.read_bytes().decode("utf-8")
            except UnicodeDecodeError:
                text = None
            if text is not None and same_json(text, tight(text)):
                target.write_bytes(tight(text).encode("utf-8"))
                continue
        shutil.copyfile(path, target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
