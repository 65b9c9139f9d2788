#!/usr/bin/env python3
"""Checks that the programs' texts are marked for translation: every string
literal holding Cyrillic in ui/, cli/ and report/ (their .cpp and .h files) must stand
directly inside tr(), translate() or a QT_TR*_NOOP / QT_TRANSLATE*_NOOP
macro, where lupdate finds it. Comments do not count; the forms' texts
(.ui) are marked by uic; the words of wording/ pass through translate() by
that folder's own rule; a call of translate() there, in cli/ and in report/
must write its context out as a literal:
lupdate does not follow a constant and would leave the texts out. Exits 1
and names every unmarked literal and every such call.

    scripts/check_marked_texts.py [SOURCE_DIR]
"""
import pathlib
import re
import sys

FOLDERS = ["ui", "cli", "report"]
# Where translate() is the free function of core/translate.h.
TRANSLATE_FOLDERS = ["wording", "cli", "report"]
MARKERS = {
    "tr", "translate",
    "QT_TR_NOOP", "QT_TR_N_NOOP",
    "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_N_NOOP", "QT_TRANSLATE_N_NOOP3",
}

CYRILLIC = re.compile("[\u0400-\u04ff]")
TOKEN = re.compile(
    r"""
      (?P<comment>//[^\n]*|/\*.*?\*/)
    | (?P<raw>(?:u8|u|U|L)?R"(?P<delimiter>[^ ()\\\n]{0,16})\((?P<raw_text>.*?)\)(?P=delimiter)")
    | (?P<string>(?:u8|u|U|L)?"(?P<text>(?:[^"\\\n]|\\.)*)")
    | (?P<char>(?:u8|u|U|L)?'(?:[^'\\\n]|\\.)*')
    | (?P<name>[A-Za-z_]\w*)
    | (?P<open>[(\[{])
    | (?P<close>[)\]}])
    | (?P<other>\S)
    """,
    re.VERBOSE | re.DOTALL,
)


def unmarked_texts(source: str):
    """(line, text) of every Cyrillic literal of `source` that stands
    outside a marking call."""
    opened = []  # for each open bracket: the name of the call it opens, or None
    last_name = None
    for match in TOKEN.finditer(source):
        kind = match.lastgroup
        if kind == "comment":
            continue
        if kind in ("raw", "string"):
            text = match.group("raw_text") if kind == "raw" else match.group("text")
            marked = bool(opened) and opened[-1] in MARKERS
            if CYRILLIC.search(text) and not marked:
                yield source.count("\n", 0, match.start()) + 1, text
            last_name = None
        elif kind == "name":
            last_name = match.group()
        elif kind == "open":
            opened.append(last_name if match.group() == "(" else None)
            last_name = None
        elif kind == "close":
            if opened:
                opened.pop()
            last_name = None
        else:
            last_name = None


# A call of translate() whose first argument is not a literal (it may stand on
# the next line, as the formatter puts it).
UNWRITTEN_CONTEXT = re.compile(r'(?<![\w:.>])translate\(\s*(?!"|const char\*|$)')


def offences(root: pathlib.Path):
    for folder in TRANSLATE_FOLDERS:
        for path in sorted((root / folder).glob("*.cpp")):
            relative = path.relative_to(root).as_posix()
            for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
                if UNWRITTEN_CONTEXT.search(line):
                    yield f"{relative}:{number}: translate() needs its context as a literal for lupdate to find the text"
    paths = [path for folder in FOLDERS for path in sorted((root / folder).rglob("*"))]
    for path in paths:
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(root).as_posix()
        for line, text in unmarked_texts(path.read_text(encoding="utf-8")):
            yield f"{relative}:{line}: «{text}» is not marked for translation (tr(), translate(), QT_TRANSLATE_NOOP())"


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent)
    found = list(offences(root))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
