#!/usr/bin/env python3
"""The programs' texts for translators: lupdate collects the window's texts
(tr(), translate() and QT_*_NOOP in ui/, its .ui forms), the words of
wording/, the words inside the fields' texts as shown (design/), the
report's (report/) and the command line's (cli/), all passed through
translate(), into one file per language in translations/. The texts
are Russian, the source language: dorvantel_ru.ts lists them untranslated,
dorvantel_en.ts holds their English.

    scripts/translations.py update LUPDATE SOURCE_DIR    brings every file up to date (new texts
                                                         added unfinished, texts gone dropped,
                                                         translations kept) and names the texts
                                                         that still want a translation
    scripts/translations.py check LUPDATE SOURCE_DIR     exits 1, showing the difference, when a
                                                         file is not up to date
    scripts/translations.py complete LUPDATE SOURCE_DIR  exits 1, naming each text of the sources
                                                         that a translation lacks or has unfinished

The files name no source lines, so that they change only when a text does.
"""
import difflib
import pathlib
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

FOLDERS = ["ui", "wording", "design", "report", "cli"]
SOURCE_LANGUAGE = "ru"
# Language -> its file. The source language's file holds the texts alone.
TS_FILES = {
    "ru": "translations/dorvantel_ru.ts",
    "en": "translations/dorvantel_en.ts",
}


def run_lupdate(lupdate: str, root: pathlib.Path, ts_file: pathlib.Path, language: str) -> None:
    """Updates `ts_file` from the sources under `root`."""
    command = [
        lupdate,
        "-I", str(root),  # for the headers that declare the classes of tr()
        "-extensions", "cpp,h,ui",
        "-locations", "none",
        "-no-obsolete",
        "-source-language", SOURCE_LANGUAGE,
        "-target-language", language,
        *[str(root / folder) for folder in FOLDERS],
        "-ts", str(ts_file),
    ]
    run = subprocess.run(command, capture_output=True, text=True)
    if run.returncode != 0:
        sys.stderr.write(run.stdout + run.stderr)
        raise SystemExit(f"translations: lupdate failed with status {run.returncode}")


def untranslated(ts_file: pathlib.Path):
    """(context, source) of every message of `ts_file` without a finished
    translation."""
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if (translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete")
                    or not (translation.text or "").strip()):
                yield name, message.findtext("source")


def fresh_copy(lupdate: str, root: pathlib.Path, language: str, folder: str) -> pathlib.Path:
    """The file of `language` as the sources make it now, in `folder`."""
    shipped = root / TS_FILES[language]
    fresh = pathlib.Path(folder, shipped.name)
    if shipped.exists():
        shutil.copyfile(shipped, fresh)
    run_lupdate(lupdate, root, fresh, language)
    return fresh


def report_untranslated(missing, ts_name: str) -> None:
    for context, source in missing:
        print(f"{ts_name}: no translation: [{context}] {source!r}")
    print(f"{ts_name}: {len(missing)} texts without a translation")


def main() -> int:
    if len(sys.argv) != 4 or sys.argv[1] not in ("update", "check", "complete"):
        sys.stderr.write(__doc__)
        return 2
    action, lupdate, root = sys.argv[1], sys.argv[2], pathlib.Path(sys.argv[3]).resolve()
    if action == "update":
        for language, name in TS_FILES.items():
            run_lupdate(lupdate, root, root / name, language)
            if language != SOURCE_LANGUAGE:
                missing = list(untranslated(root / name))
                if missing:
                    report_untranslated(missing, name)
        return 0
    status = 0
    with tempfile.TemporaryDirectory() as folder:
        for language, name in TS_FILES.items():
            fresh = fresh_copy(lupdate, root, language, folder)
            if action == "complete":
                if language == SOURCE_LANGUAGE:
                    continue
                missing = list(untranslated(fresh))
                if missing:
                    report_untranslated(missing, name)
                    status = 1
                continue
            shipped = root / name
            old = shipped.read_text(encoding="utf-8").splitlines(keepends=True) if shipped.exists() else []
            new = fresh.read_text(encoding="utf-8").splitlines(keepends=True)
            if old != new:
                sys.stdout.writelines(difflib.unified_diff(old, new, name, name + " (from the sources)"))
                print(f"\n{name} is not up to date: cmake --build BUILD --target dorvantel_translations_update")
                status = 1
    if status and action == "complete":
        print("Translate them in the file (Qt Linguist, or the <translation> elements by hand), then run the "
              "update again: cmake --build BUILD --target dorvantel_translations_update")
    return status


if __name__ == "__main__":
    sys.exit(main())
