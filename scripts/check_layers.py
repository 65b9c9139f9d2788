#!/usr/bin/env python3
"""Checks that the source folders are layers: a file includes headers of its
own folder and of folders on lower layers only, never of a folder beside or
above it. The layers, lowest first, are the table below; the README's layout
table says the same. Inside ui/ the sub-folders are layers of the window
program in the same way (the second table): a widget includes nothing of a
window. Exits 1 and names every offending line.

    scripts/check_layers.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

# Folder -> layer. Folders on one layer know nothing of each other.
LAYERS = {
    "core": 0, "platform": 0,
    "catalog": 1, "files": 1,
    "design": 2, "parts": 2,
    "report": 3,
    "simulation": 4,
    "wording": 5,
    "cli": 6, "ui": 6,
}

# Sub-folder of a folder -> layer inside it; "" is the folder's own files,
# which stand above its sub-folders.
SUB_LAYERS = {
    "ui": {
        "base": 0, "pictures": 0,
        "widgets": 1, "about": 1, "simulation": 1,
        "windows": 2,
        "": 3,
    },
}

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"/]+)/([^"]*)"')


def sub_folder(relative: pathlib.PurePosixPath) -> str:
    """The sub-folder that a path inside a folder lies in, "" for the
    folder's own files."""
    return relative.parts[0] if len(relative.parts) > 1 else ""


def sub_layer_offence(folder: str, source: pathlib.Path, root: pathlib.Path, included: str):
    """The offence of `source`, a file of `folder`, including `included`
    (a path inside the same folder), or None."""
    layers = SUB_LAYERS[folder]
    own = sub_folder(pathlib.PurePosixPath(source.relative_to(root / folder).as_posix()))
    target = sub_folder(pathlib.PurePosixPath(included))
    if target == own:
        return None
    if target not in layers:
        return f"includes {folder}/{target}/, which is no layer of {folder}/"
    if layers[target] >= layers[own]:
        here = f"{folder}/{own}/" if own else f"{folder}/ (its own files)"
        there = f"{folder}/{target}/" if target else f"{folder}/ (its own files)"
        return f"{here} includes {there}, not below it"
    return None


def offences(root: pathlib.Path):
    for folder, layer in LAYERS.items():
        for path in sorted((root / folder).rglob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            relative = path.relative_to(root)
            if folder in SUB_LAYERS:
                own = sub_folder(pathlib.PurePosixPath(path.relative_to(root / folder).as_posix()))
                if own not in SUB_LAYERS[folder]:
                    yield f"{relative}: {folder}/{own}/ is no layer of {folder}/"
                    continue
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                included = match.group(1)
                if included == folder:
                    if folder in SUB_LAYERS:
                        offence = sub_layer_offence(folder, path, root, match.group(2))
                        if offence:
                            yield f"{relative}:{number}: {offence}"
                    continue
                if included not in LAYERS:
                    yield f"{relative}:{number}: includes {included}/, which is no layer"
                elif LAYERS[included] >= layer:
                    yield f"{relative}:{number}: {folder}/ includes {included}/, not below it"


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(offences(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
