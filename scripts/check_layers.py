#!/usr/bin/env python3
"""Checks that the source folders are layers: a file includes headers of its
own folder and of folders on lower layers only, never of a folder beside or
above it. The layers, lowest first, are the table below; the README's layout
table says the same. Exits 1 and names every offending line.

    scripts/check_layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

# Folder -> layer. Folders on one layer know nothing of each other.
LAYERS = {
    "core": 0, "platform": 0,
    "catalog": 1, "files": 1,
    "design": 2,
    "report": 3,
    "simulation": 4,
    "wording": 5,
    "cli": 6, "ui": 6,
}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/')


def offences(root: pathlib.Path):
    for folder, layer in LAYERS.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match or match.group(1) == folder:
                    continue
                included = match.group(1)
                if included not in LAYERS:
                    yield f"{path.relative_to(root)}:{number}: includes {included}/, which is no layer"
                elif LAYERS[included] >= layer:
                    yield f"{path.relative_to(root)}:{number}: {folder}/ includes {included}/, not below it"


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(offences(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
