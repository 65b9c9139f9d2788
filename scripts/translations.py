#!/usr/bin/env python3
"""The programs' texts for translators: lupdate collects the window's texts
(tr(), translate() and QT_*_NOOP in ui/, its .ui forms) and the words of
wording/ (translate()) into translations/dorvantel_ru.ts. The texts are
Russian, the source language; the file holds no translation yet.

    scripts/translations.py update LUPDATE SOURCE_DIR   brings the file up to date
    scripts/translations.py check LUPDATE SOURCE_DIR    exits 1, showing the difference,
                                                        when the file is not up to date

The file names no source lines, so that it changes only when a text does.
"""
import difflib
import pathlib
import shutil
import subprocess
import sys
import tempfile

FOLDERS = ["ui", "wording"]
TS_FILE = "translations/dorvantel_ru.ts"


def run_lupdate(lupdate: str, root: pathlib.Path, ts_file: pathlib.Path) -> None:
    """Updates `ts_file` from the sources under `root`: new texts added,
    texts no longer in the sources dropped, translations kept."""
    command = [
        lupdate,
        "-I", str(root),  # for the headers that declare the classes of tr()
        "-extensions", "cpp,h,ui",
        "-locations", "none",
        "-no-obsolete",
        "-source-language", "ru",
        "-target-language", "ru",
        *[str(root / folder) for folder in FOLDERS],
        "-ts", str(ts_file),
    ]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stdout + run.stderr)
        raise SystemExit(f"translations: lupdate failed with status {run.returncode}")


def main() -> int:
    if len(sys.argv) != 4 or sys.argv[1] not in ("update", "check"):
        sys.stderr.write(__doc__)
        return 2
    action, lupdate, root = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3]).resolve()
    shipped = root / TS_FILE
    if action == "update":
        run_lupdate(lupdate, root, shipped)
        return 0
    with tempfile.TemporaryDirectory() as folder:
        fresh = pathlib.Path(folder, shipped.name)
        if shipped.exists():
            shutil.copyfile(shipped, fresh)
        run_lupdate(lupdate, root, fresh)
        old = shipped.read_text(encoding="utf-8").splitlines(keepends=True) if shipped.exists() else []
        new = fresh.read_text(encoding="utf-8").splitlines(keepends=True)
    if old == new:
        return 0
    sys.stdout.writelines(difflib.unified_diff(old, new, TS_FILE, TS_FILE + " (from the sources)"))
    print(f"\n{TS_FILE} is not up to date: cmake --build BUILD --target dorvantel_translations_update")
    return 1


if __name__ == "__main__":
    sys.exit(main())
