#!/usr/bin/env python3
"""Tests of scripts/check_parts_tables.py: each case spoils one thing in a
copy of the good fixture (tests/data/fixtures/parts_good) the way a hand
edit of a table would, and expects the checker to name the file, the line
and the column of that fault and nothing else.

    check_parts_tables_test.py CHECKER FIXTURES_DIR
"""
import pathlib
import runpy
import shutil
import sys
import tempfile
import types
import unittest

CHECKER, FIXTURES = (pathlib.Path(argument) for argument in sys.argv[1:3])
del sys.argv[1:3]
check = types.SimpleNamespace(**runpy.run_path(str(CHECKER)))


def replace(old, new, count=1):
    """An edit of a table's text: old must be there, so that a case whose
    fixture changed under it fails instead of passing unspoilt."""
    def edit(text):
        assert old in text, f"{old!r} is not in the fixture"
        return text.replace(old, new, count)
    return edit


def encoded(encoding):
    def edit(text):
        return text.encode(encoding)
    return edit


# (what the fault is, the table spoilt, the edit, what the checker must say)
CASES = [
    ("a cell lost", "regulators.csv", replace(",TO-220,5,150,", ",TO-220,150,"),
     "regulators.csv:2: 15 columns, not the header's 16"),
    ("source empty", "transformers.csv",
     lambda text: text[:text.index(',"Triad')] + ",\n",
     "transformers.csv:2: source: empty, but every row needs it"),
    ("type not in the catalog", "diode_surge.csv", replace("1N4007,", "1N4008,"),
     "diode_surge.csv:2: type: '1N4008' is no type of Diode_Base.diod"),
    ("Latin K where the catalog has Cyrillic К", "diode_surge.csv", replace("КД202А", "KД202А"),
     "diode_surge.csv:3: type: 'KД202А' is no type of Diode_Base.diod"),
    ("decimal comma", "diode_surge.csv", replace("30,8.3,3.7", '30,8.3,"3,7"'),
     "diode_surge.csv:2: i2t_A2s: '3,7' is not a number written with a point"),
    ("surge half-sine neither 8.3 nor 10 ms", "diode_surge.csv", replace("30,8.3,", "30,8.33,"),
     "diode_surge.csv:2: surge_ms: '8.33' is not one of 8.3, 10"),
    ("surge in mA", "diode_surge.csv", replace("1N4007,30,", "1N4007,30000,"),
     "diode_surge.csv:2: surge_A: 30000 is outside (0, 10000]"),
    ("regulation of 100 %", "transformers.csv", replace(",0.95,,,", ",0.95,100,,"),
     "transformers.csv:2: regulation_pct: 100 is outside (0, 100)"),
    ("zero VA", "transformers.csv", replace(",EI,12.0,", ",EI,0,"),
     "transformers.csv:2: VA: 0 is outside (0, 10000]"),
    ("off-load voltage below the loaded one", "transformers.csv", replace(",0.95,,,", ",0.95,,6.0,"),
     "transformers.csv:2: off_load_V: 6.0 is not above secondary_V 6.3"),
    ("construction spelt otherwise", "transformers.csv", replace(",EI,", ",E-I,"),
     "transformers.csv:2: construction: 'E-I' is not one of toroidal, EI"),
    ("junction temperature in kelvin", "regulators.csv", replace(",TO-220,5,150,", ",TO-220,5,423,"),
     "regulators.csv:2: junction_max_C: 423 is outside [100, 200]"),
    ("fixed regulator with a range", "regulators.csv", replace("L7805CV,positive,fixed,5,,", "L7805CV,positive,fixed,5,1.2,"),
     "regulators.csv:2: output_min_V: given for a fixed regulator, whose voltage is output_V"),
    ("adjustable regulator without its range", "regulators.csv", replace("adjustable,,1.2,37,", "adjustable,,,37,"),
     "regulators.csv:3: output_min_V: empty, but an adjustable regulator needs it"),
    ("both input ratings", "regulators.csv", replace(",,,,,40,1.5,", ",,,,35,40,1.5,"),
     "regulators.csv:3: input_output_max_V: given beside input_max_V; a datasheet rates one or the other"),
    ("dropout without its current", "regulators.csv", replace(",2,1,typical,", ",2,,typical,"),
     "regulators.csv:2: dropout_V: dropout_V, dropout_at_A and dropout_is go together"),
    ("name twice", "regulators.csv", replace("LM317T,", "L7805CV,"),
     "regulators.csv:3: name: 'L7805CV' again; its first row is line 2"),
    ("column renamed", "diode_surge.csv", replace("surge_A,", "surge_a,"),
     "diode_surge.csv:1: header is type,surge_a,surge_ms,i2t_A2s,source, not type,surge_A,surge_ms,i2t_A2s,source"),
    ("Windows line ends", "transformers.csv", replace("\n", "\r\n", count=-1),
     "transformers.csv:1: CR in the file: lines end in LF alone"),
    ("saved in Windows-1251", "diode_surge.csv", encoded("cp1251"),
     "diode_surge.csv:3: not UTF-8 (invalid continuation byte)"),
    ("table deleted", "regulators.csv", lambda text: None,
     "regulators.csv:0: missing"),
    ("ripple without its frequency", "capacitors.csv", replace(",0.64,105,100000,", ",0.64,105,,"),
     "capacitors.csv:2: ripple_A: ripple_A, ripple_at_C, ripple_at_Hz go together"),
    ("ESR in milliohms", "capacitors.csv", replace(",0.950,100000,20,", ",950,100000,20,"),
     "capacitors.csv:5: esr_ohm: 950 is outside (0, 100]"),
    ("ripple in mA", "capacitors.csv", replace(",0.64,105,", ",640,105,"),
     "capacitors.csv:2: ripple_A: 640 is outside (0, 100]"),
    ("part twice", "capacitors.csv", replace("UHE1A102MPD6,", "UHE0J681MPD,"),
     "capacitors.csv:3: part: 'Nichicon UHE0J681MPD' again; its first row is line 2"),
    ("a 120 Hz rating taken for a 100 kHz one", "capacitors.csv", replace(",0.14,105,120,", ",0.14,105,100000,"),
     "capacitors.csv:4: ripple_at_Hz: the series' multiplier at the rating's own frequency is 1.50, not 1 "
     "(capacitor_series.csv line 16)"),
    ("endurance other than the series' rule", "capacitors.csv", replace(",8,11.5,6000,105,", ",8,11.5,8000,105,"),
     "capacitors.csv:2: life_h: '8000' at '105', but its series' endurance rule (capacitor_series.csv line 7) "
     "gives 6000 h at 105"),
    ("tan δ neither in the row nor in the series' table", "capacitors.csv",
     replace(",0.14,105,120,0.34,120,", ",0.14,105,120,,,"),
     "capacitors.csv:4: tan_delta: empty, and 0 tan_delta rows of Nippon Chemi-Con KMG hold for it, not one"),
    ("series name misspelt", "capacitor_series.csv", replace("KEMET,ESL,", "KEMET,ESLL,"),
     "capacitor_series.csv:20: series: KEMET ESLL has no part in capacitors.csv"),
    ("multiplier in per cent", "capacitor_series.csv", replace(",10000,,1.00,", ",10000,,100,"),
     "capacitor_series.csv:6: value: 100 is outside (0, 10]"),
    ("range upside down", "capacitor_series.csv",
     replace("ripple_multiplier,,,390,1000,,,,,50,", "ripple_multiplier,,,1000,390,,,,,50,"),
     "capacitor_series.csv:2: capacitance_uF_max: 390 is below capacitance_uF_min 1000"),
    ("endurance without its temperature", "capacitor_series.csv", replace(",,105,6000,", ",,,6000,"),
     "capacitor_series.csv:7: temperature_C: empty, but a life_h row needs it"),
    ("kind misspelt", "capacitor_series.csv", replace("KEMET,ESL,tan_delta_per_1000uF", "KEMET,ESL,tan_delta_per_1000"),
     "capacitor_series.csv:20: kind: 'tan_delta_per_1000' is not one of ripple_multiplier, tan_delta, "
     "tan_delta_per_1000uF, life_h"),
]


class CheckPartsTables(unittest.TestCase):
    def setUp(self):
        self.folder = pathlib.Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        for path in (FIXTURES / "parts_good").iterdir():
            shutil.copy(path, self.folder)

    def faults(self):
        return [fault.replace(f"{self.folder}/", "") for fault in check.faults(self.folder)]

    def test_good_fixture_passes(self):
        # Holds a Cyrillic type, so a UTF-8 table is matched to the Windows-1251 catalog.
        self.assertEqual(self.faults(), [])

    def test_each_fault_is_named_alone(self):
        for what, table, edit, expected in CASES:
            with self.subTest(what):
                self.setUp()
                path = self.folder / table
                spoilt = edit(path.read_text(encoding="utf-8"))
                if spoilt is None:
                    path.unlink()
                elif isinstance(spoilt, bytes):
                    path.write_bytes(spoilt)
                else:
                    path.write_bytes(spoilt.encode("utf-8"))
                self.assertEqual(self.faults(), [expected])


if __name__ == "__main__":
    unittest.main()
