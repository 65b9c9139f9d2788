#!/usr/bin/env python3
"""Checks the parts tables in the data folder: regulators.csv,
transformers.csv, diode_surge.csv, capacitors.csv and capacitor_series.csv
(data/README.md describes them).

Every figure in them comes from a named datasheet, so a row without a source
is refused; every other rule here keeps a typing slip from reaching the
program: each row has the header's columns, numbers stand where numbers belong
(an empty cell means the datasheet gives none), values lie in plausible
ranges, names are unique, every diode type is a type of the shipped
catalog (Diode_Base.diod, Windows-1251), spelt as the catalog spells it, and
the capacitors agree with their series' tables (a rating at the frequency
where the series' multiplier is 1, the endurance its series' rule gives).

Prints one line per fault, "file:line: column: what is wrong", and exits 1
when there is any.

    scripts/check_parts_tables.py [DATA_DIR]
"""
import csv
import dataclasses
import pathlib
import re
import sys

# A number as the tables write it: a point, no exponent, no thousands mark.
NUMBER = re.compile(r"-?\d+(\.\d+)?")


@dataclasses.dataclass(frozen=True)
class Number:
    """A numeric column; low and high bound the plausible values."""
    low: float
    high: float
    low_open: bool = True     # the value must be above low, not equal to it
    high_open: bool = False   # the value must be below high, not equal to it
    required: bool = False


@dataclasses.dataclass(frozen=True)
class Choice:
    values: tuple
    required: bool = True


@dataclasses.dataclass(frozen=True)
class Text:
    required: bool = False


# Column -> rule, in the order of each table's header. The ranges are wide
# enough for any part a mains supply of this program's size can use and
# narrow enough to catch a unit slip (mV for V, mA for A, K for °C).
TABLES = {
    "regulators.csv": {
        "name": Text(required=True),
        "polarity": Choice(("positive", "negative")),
        "kind": Choice(("fixed", "adjustable", "low-dropout")),
        "output_V": Number(0, 60),
        "output_min_V": Number(0, 60),
        "output_max_V": Number(0, 60),
        "dropout_V": Number(0, 10),
        "dropout_at_A": Number(0, 20),
        "dropout_is": Choice(("typical", "maximum"), required=False),
        "input_max_V": Number(0, 100),
        "input_output_max_V": Number(0, 100),
        "current_max_A": Number(0, 20),
        "package": Text(required=True),
        "junction_case_K_per_W": Number(0, 50),
        "junction_max_C": Number(100, 200, low_open=False),
        "source": Text(required=True),
    },
    "transformers.csv": {
        "maker_series": Text(required=True),
        "name": Text(required=True),
        "construction": Choice(("toroidal", "EI")),
        "VA": Number(0, 10000, required=True),
        "primary_V": Number(0, 500, required=True),
        "secondary_V": Number(0, 500, required=True),
        "secondaries": Choice(("1", "2")),
        "secondary_A": Number(0, 200),
        "regulation_pct": Number(0, 100, high_open=True),
        "off_load_V": Number(0, 600),
        "source": Text(required=True),
    },
    "diode_surge.csv": {
        "type": Text(required=True),
        "surge_A": Number(0, 10000, required=True),
        "surge_ms": Choice(("8.3", "10")),
        "i2t_A2s": Number(0, 1e6),
        "source": Text(required=True),
    },
    "capacitors.csv": {
        "part": Text(required=True),
        "maker": Text(required=True),
        "series": Text(required=True),
        "capacitance_uF": Number(0, 1e6, required=True),
        "rated_V": Number(0, 1000, required=True),
        "ripple_A": Number(0, 100),
        "ripple_at_C": Number(-55, 150, low_open=False),
        "ripple_at_Hz": Number(0, 1e6),
        "tan_delta": Number(0, 2),
        "tan_delta_at_Hz": Number(0, 1e6),
        "esr_ohm": Number(0, 100),
        "esr_at_Hz": Number(0, 1e6),
        "esr_at_C": Number(-55, 150, low_open=False),
        "diameter_mm": Number(0, 100, required=True),
        "length_mm": Number(0, 200, required=True),
        "life_h": Number(0, 1e6),
        "life_at_C": Number(-55, 150, low_open=False),
        "source": Text(required=True),
    },
    "capacitor_series.csv": {
        "maker": Text(required=True),
        "series": Text(required=True),
        "kind": Choice(("ripple_multiplier", "tan_delta", "tan_delta_per_1000uF", "life_h")),
        "rated_V_min": Number(0, 1000),
        "rated_V_max": Number(0, 1000),
        "capacitance_uF_min": Number(0, 1e6),
        "capacitance_uF_max": Number(0, 1e6),
        "diameter_mm_min": Number(0, 100),
        "diameter_mm_max": Number(0, 100),
        "length_mm_min": Number(0, 200),
        "length_mm_max": Number(0, 200),
        "frequency_Hz": Number(0, 1e6),
        "temperature_C": Number(-55, 150, low_open=False),
        "value": Number(0, 1e6, required=True),
        "source": Text(required=True),
    },
}

# Cells of capacitors.csv that mean nothing without each other: a rating and its conditions.
CAPACITOR_GROUPS = (("ripple_A", "ripple_at_C", "ripple_at_Hz"), ("tan_delta", "tan_delta_at_Hz"),
                    ("esr_ohm", "esr_at_Hz", "esr_at_C"), ("life_h", "life_at_C"))
# What a series table's value may be, by kind: a multiplier, a dissipation factor or its rise, or hours.
SERIES_VALUE = {"ripple_multiplier": Number(0, 10), "tan_delta": Number(0, 2), "tan_delta_per_1000uF": Number(0, 2),
                "life_h": Number(0, 1e6)}
# The conditions each kind needs: the frequency of a multiplier's column, the temperature of an endurance.
SERIES_NEEDS = {"ripple_multiplier": ("frequency_Hz",), "tan_delta": ("frequency_Hz", "temperature_C"),
                "tan_delta_per_1000uF": ("frequency_Hz", "temperature_C"), "life_h": ("temperature_C",)}
RANGES = ("rated_V", "capacitance_uF", "diameter_mm", "length_mm")

# The columns whose values must be unique, per table.
KEYS = {"regulators.csv": ("name",), "transformers.csv": ("maker_series", "name"), "diode_surge.csv": ("type",),
        "capacitors.csv": ("maker", "part"),
        "capacitor_series.csv": ("maker", "series", "kind")
        + tuple(f"{r}_{end}" for r in RANGES for end in ("min", "max"))
        + ("frequency_Hz", "temperature_C")}

CATALOG = "Diode_Base.diod"


def catalog_types(path: pathlib.Path):
    """The type names of the catalog: the first token of every record."""
    text = path.read_bytes().decode("cp1251")
    return {line.split()[0] for line in text.splitlines() if line.split()}


def cell_faults(column: str, rule, value: str):
    if value == "":
        if rule.required:
            yield f"{column}: empty, but every row needs it"
        return
    if isinstance(rule, Choice):
        if value not in rule.values:
            yield f"{column}: '{value}' is not one of {', '.join(rule.values)}"
    elif isinstance(rule, Number):
        if not NUMBER.fullmatch(value):
            yield f"{column}: '{value}' is not a number written with a point"
            return
        number = float(value)
        above = number > rule.low if rule.low_open else number >= rule.low
        below = number < rule.high if rule.high_open else number <= rule.high
        if not (above and below):
            low = "(" if rule.low_open else "["
            high = ")" if rule.high_open else "]"
            yield f"{column}: {value} is outside {low}{rule.low:g}, {rule.high:g}{high}"
    elif value != value.strip():
        yield f"{column}: '{value}' has blanks at its ends"


def row_faults(table: str, row: dict):
    """The rules that tie one row's cells together."""
    def has(column):
        return row[column] != ""

    def number(column):
        return float(row[column]) if has(column) and NUMBER.fullmatch(row[column]) else None

    if table == "regulators.csv":
        if row["kind"] == "fixed":
            if not has("output_V"):
                yield "output_V: empty, but a fixed regulator needs it"
            for column in ("output_min_V", "output_max_V"):
                if has(column):
                    yield f"{column}: given for a fixed regulator, whose voltage is output_V"
        elif row["kind"] in ("adjustable", "low-dropout"):
            if has("output_V"):
                yield "output_V: given for an adjustable regulator, whose range is output_min_V..output_max_V"
            if not has("output_min_V"):
                yield "output_min_V: empty, but an adjustable regulator needs it"
        low, high = number("output_min_V"), number("output_max_V")
        if low is not None and high is not None and low >= high:
            yield f"output_max_V: {row['output_max_V']} is not above output_min_V {row['output_min_V']}"
        if not has("input_max_V") and not has("input_output_max_V"):
            yield "input_max_V: empty, and so is input_output_max_V: one of them is needed"
        if has("input_max_V") and has("input_output_max_V"):
            yield "input_output_max_V: given beside input_max_V; a datasheet rates one or the other"
        dropout = [has(c) for c in ("dropout_V", "dropout_at_A", "dropout_is")]
        if any(dropout) and not all(dropout):
            yield "dropout_V: dropout_V, dropout_at_A and dropout_is go together"
        output, most = number("output_V"), number("input_max_V")
        if output is not None and most is not None and output >= most:
            yield f"input_max_V: {row['input_max_V']} is not above output_V {row['output_V']}"
    elif table == "transformers.csv":
        load, idle = number("secondary_V"), number("off_load_V")
        if load is not None and idle is not None and idle <= load:
            yield f"off_load_V: {row['off_load_V']} is not above secondary_V {row['secondary_V']}"
    elif table == "capacitors.csv":
        for group in CAPACITOR_GROUPS:
            given = [has(c) for c in group]
            if any(given) and not all(given):
                yield f"{group[0]}: {', '.join(group)} go together"
    elif table == "capacitor_series.csv":
        yield from cell_faults("value", SERIES_VALUE[row["kind"]], row["value"])
        for column in SERIES_NEEDS[row["kind"]]:
            if not has(column):
                yield f"{column}: empty, but a {row['kind']} row needs it"
        for quantity in RANGES:
            low, high = number(f"{quantity}_min"), number(f"{quantity}_max")
            if low is not None and high is not None and low > high:
                yield f"{quantity}_max: {row[quantity + '_max']} is below {quantity}_min {row[quantity + '_min']}"


def table_faults(folder: pathlib.Path, table: str, types):
    """(line, message) for every fault of one table."""
    path = folder / table
    if not path.is_file():
        yield 0, "missing"
        return
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as error:
        yield 1 + raw[:error.start].count(b"\n"), f"not UTF-8 ({error.reason})"
        return
    if "\r" in text:
        yield 1 + text[:text.index("\r")].count("\n"), "CR in the file: lines end in LF alone"
    if text.startswith("\ufeff"):
        yield 1, "byte order mark: the file starts with its header"
    rules = TABLES[table]
    reader = csv.reader(text.splitlines(keepends=True), strict=True)
    seen = {}
    try:
        header = next(reader, None)
        if header != list(rules):
            yield 1, f"header is {','.join(header or [])}, not {','.join(rules)}"
            return
        for row in reader:
            line = reader.line_num
            if len(row) != len(header):
                yield line, f"{len(row)} columns, not the header's {len(header)}"
                continue
            cells = dict(zip(header, row))
            faults = [f for column, rule in rules.items() for f in cell_faults(column, rule, cells[column])]
            if not faults:
                faults = list(row_faults(table, cells))
            key = tuple(cells[c] for c in KEYS[table])
            if key in seen:
                faults.append(f"{KEYS[table][-1]}: '{' '.join(key)}' again; its first row is line {seen[key]}")
            seen.setdefault(key, line)
            if table == "diode_surge.csv" and cells["type"] not in types:
                faults.append(f"type: '{cells['type']}' is no type of {CATALOG}")
            for fault in faults:
                yield line, fault
    except csv.Error as error:
        yield reader.line_num, f"not RFC 4180 CSV ({error})"


def numbered_rows(path: pathlib.Path):
    """(line, row) of a table that has passed its own checks."""
    reader = csv.DictReader(path.read_text(encoding="utf-8").splitlines(keepends=True))
    for row in reader:
        yield reader.line_num, row


def covers(series_row: dict, part: dict):
    """Whether a series table's row holds for a part: its voltage, capacitance and case in the row's ranges."""
    for quantity in RANGES:
        value = float(part[quantity])
        low, high = series_row[f"{quantity}_min"], series_row[f"{quantity}_max"]
        if (low and value < float(low)) or (high and value > float(high)):
            return False
    return True


def capacitor_faults(folder: pathlib.Path):
    """(table, line, message) for what ties the parts to their series' tables: every series of the series
    table has parts; where a series' multipliers hold for a part, its ripple rating is at the frequency where
    the multiplier is 1 (the highest column at or below the rating's frequency); a part without its own
    tan δ has exactly one of its series; a part's endurance is what its series' rule gives where there is
    a rule."""
    parts = list(numbered_rows(folder / "capacitors.csv"))
    by_series = {}
    for line, row in numbered_rows(folder / "capacitor_series.csv"):
        by_series.setdefault((row["maker"], row["series"]), []).append((line, row))
    named = {(part["maker"], part["series"]) for _, part in parts}
    for (maker, name), rows in by_series.items():
        if (maker, name) not in named:
            yield "capacitor_series.csv", rows[0][0], f"series: {maker} {name} has no part in capacitors.csv"
    for line, part in parts:
        rows = by_series.get((part["maker"], part["series"]), [])
        multipliers = [(n, r) for n, r in rows if r["kind"] == "ripple_multiplier" and covers(r, part)]
        # A maker's table may leave a part's capacitance out (Panasonic HD-A: "47 to 470", "1000 to 22000"
        # beside 680 µF parts): such a part has no multiplier, which is no fault of the tables.
        if part["ripple_at_Hz"]:
            rating = float(part["ripple_at_Hz"])
            below = [(n, r) for n, r in multipliers if float(r["frequency_Hz"]) <= rating]
            if below:
                top = max(float(r["frequency_Hz"]) for _, r in below)
                for n, r in below:
                    if float(r["frequency_Hz"]) == top and float(r["value"]) != 1:
                        yield ("capacitors.csv", line, f"ripple_at_Hz: the series' multiplier at the rating's own "
                               f"frequency is {r['value']}, not 1 (capacitor_series.csv line {n})")
        if not part["tan_delta"]:
            own = [n for n, r in rows if r["kind"] == "tan_delta" and covers(r, part)]
            if len(own) != 1:
                yield ("capacitors.csv", line, f"tan_delta: empty, and {len(own)} tan_delta rows of "
                       f"{part['maker']} {part['series']} hold for it, not one")
        for n, r in rows:
            rule = (r["value"], r["temperature_C"])
            if r["kind"] == "life_h" and covers(r, part) and (part["life_h"], part["life_at_C"]) != rule:
                yield ("capacitors.csv", line, f"life_h: '{part['life_h']}' at '{part['life_at_C']}', but its "
                       f"series' endurance rule (capacitor_series.csv line {n}) gives {rule[0]} h at {rule[1]}")


def faults(folder: pathlib.Path):
    catalog = folder / CATALOG
    types = catalog_types(catalog) if catalog.is_file() else set()
    if not catalog.is_file():
        yield f"{catalog}: missing: the diode types are checked against it"
    clean = set()
    for table in TABLES:
        found = list(table_faults(folder, table, types))
        if not found:
            clean.add(table)
        for line, message in found:
            yield f"{folder / table}:{line}: {message}"
    # The two capacitor tables are checked against each other once each reads cleanly on its own.
    if {"capacitors.csv", "capacitor_series.csv"} <= clean:
        for table, line, message in capacitor_faults(folder):
            yield f"{folder / table}:{line}: {message}"


def main() -> int:
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent.parent / "data")
    found = list(faults(folder))
    for line in found:
        print(line)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
