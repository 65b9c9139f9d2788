#!/usr/bin/env python3
"""Checks data/capacitors.csv and data/capacitor_series.csv against figures
read by hand from the page images of the makers' catalogue pages (the PDFs of
series_pdfs/, rendered with pdftoppm), a few rows of every maker: the
extraction reads the text layer, so a figure that the text layer garbles or a
column taken for another shows here.

    capacitor_table_test.py DATA_DIR
"""
import csv
import pathlib
import sys
import unittest

DATA = pathlib.Path(sys.argv[1])
del sys.argv[1]

# (maker, part, the PDF page it was read from, expected cells; "" where the page prints no such figure).
PARTS = [
    # Nichicon UHE, CAT.8100M, PDF p. 2; endurance from p. 1 (φD 8, 10: 6.3 to 10 V 6000 h; φD ≥ 12.5: 8000 h).
    ("Nichicon", "UHE0J272MPD6", 2, dict(capacitance_uF=2700, rated_V=6.3, diameter_mm=10, length_mm=30.5,
                                         tan_delta=0.24, ripple_A=1.91, ripple_at_C=105, ripple_at_Hz=100000,
                                         esr_ohm="", life_h=6000, life_at_C=105)),
    ("Nichicon", "UHE1A562MHD3", 2, dict(capacitance_uF=5600, rated_V=10, diameter_mm=18, length_mm=20,
                                         tan_delta=0.27, ripple_A=2.86, ripple_at_Hz=100000, life_h=8000)),
    # Nippon Chemi-Con KMG, CAT. No. E1001U, PDF p. 2 and 3; endurance 1,000 h, 2,000 h for 160 V and larger
    # together with φ12.5 and larger (p. 1).
    ("Nippon Chemi-Con", "EKMG350E□□222ML25S", 2, dict(capacitance_uF=2200, rated_V=35, diameter_mm=16,
                                                       length_mm=25, tan_delta=0.16, ripple_A=1.26,
                                                       ripple_at_C=105, ripple_at_Hz=120, life_h=1000)),
    ("Nippon Chemi-Con", "EKMG161E□□331MMP1S", 2, dict(capacitance_uF=330, rated_V=160, diameter_mm=18,
                                                       length_mm=35.5, tan_delta=0.20, ripple_A=0.705,
                                                       life_h=2000)),
    ("Nippon Chemi-Con", "EKMG401E□□1R0MF11D", 2, dict(capacitance_uF=1, rated_V=400, diameter_mm=6.3,
                                                       length_mm=11, tan_delta=0.24, ripple_A=0.015, life_h=1000)),
    ("Nippon Chemi-Con", "EKMG451E□□470MLP1S", 3, dict(capacitance_uF=47, rated_V=450, diameter_mm=16,
                                                       length_mm=35.5, tan_delta=0.24, ripple_A=0.185, life_h=2000)),
    # Panasonic FR-A (28-Feb-20), PDF p. 3 (catalogue p. 15): ripple at 100 kHz / +105 °C, endurance per row,
    # no tan δ in the rows; 1000 µF is printed once over its two rows.
    ("Panasonic", "EEUFR0J682S( )", 3, dict(capacitance_uF=6800, rated_V=6.3, diameter_mm=16, length_mm=20,
                                            ripple_A=3.3, ripple_at_C=105, ripple_at_Hz=100000, tan_delta="",
                                            life_h=10000, life_at_C=105)),
    ("Panasonic", "EEUFR1A102L( )", 3, dict(capacitance_uF=1000, rated_V=10, diameter_mm=8, length_mm=15,
                                            ripple_A=1.24, life_h=8000)),
    # Rubycon ZLH, PDF p. 2: no part number printed, named by the numbering system; endurance φD ≤ 6.3
    # 6000 h, φD ≥ 10 10000 h (p. 1).
    ("Rubycon", "25ZLH3300M16X25", 2, dict(capacitance_uF=3300, rated_V=25, diameter_mm=16, length_mm=25,
                                           ripple_A=3.63, ripple_at_C=105, ripple_at_Hz=100000, life_h=10000)),
    ("Rubycon", "50ZLH27M5X11", 2, dict(capacitance_uF=27, rated_V=50, diameter_mm=5, length_mm=11,
                                        ripple_A=0.238, life_h=6000)),
    # Rubycon TXW, PDF p. 3 (catalogue p. 110): ripple in A at 120 Hz (and 100 kHz), two tables side by side,
    # each voltage labelled once beside its rows; endurance 160 to 450 V φD ≥ 8 12000 h (p. 1).
    ("Rubycon", "400TXW180M18X45", 3, dict(capacitance_uF=180, rated_V=400, diameter_mm=18, length_mm=45,
                                           ripple_A=1.04, ripple_at_C=105, ripple_at_Hz=120, life_h=12000)),
    ("Rubycon", "220TXW100M10X40", 3, dict(capacitance_uF=100, rated_V=220, diameter_mm=10, length_mm=40,
                                           ripple_A=0.66, ripple_at_Hz=120, life_h=12000)),
    # KEMET ESL, A4074_ESL 11/3/2023, PDF p. 2 (document p. 6): DF in per cent, RC at 100 kHz 105 °C, ESR at
    # 100 kHz 20 °C; endurance only "up to", so none.
    ("KEMET", "ESL338M016AM5AA", 2, dict(capacitance_uF=3300, rated_V=16, diameter_mm=16, length_mm=20,
                                         tan_delta=0.20, ripple_A=2.96, ripple_at_Hz=100000, esr_ohm=0.017,
                                         esr_at_Hz=100000, esr_at_C=20, life_h="")),
    ("KEMET", "ESL106M016AC3(1)", 2, dict(capacitance_uF=10, rated_V=16, diameter_mm=5, length_mm=11,
                                          tan_delta=0.16, ripple_A=0.15, esr_ohm=0.95)),
]

# (maker, series, kind, the key cells of the row, value, the PDF page it was read from).
SERIES = [
    # Nichicon UVZ p. 1: the text layer reads these capacitance cells with extra digits.
    ("Nichicon", "UVZ", "ripple_multiplier", dict(rated_V_min=6.3, rated_V_max=100, capacitance_uF_min=33,
                                                  capacitance_uF_max=47, frequency_Hz=50), 0.75, 1),
    ("Nichicon", "UVZ", "ripple_multiplier", dict(rated_V_min=160, rated_V_max=450, capacitance_uF_min=330,
                                                  capacitance_uF_max=330, frequency_Hz=10000), 1.15, 1),
    ("Nichicon", "UVZ", "life_h", dict(diameter_mm_min="", diameter_mm_max=8, temperature_C=105), 1000, 1),
    ("Nippon Chemi-Con", "KMG", "ripple_multiplier", dict(capacitance_uF_min=2200, capacitance_uF_max="",
                                                          frequency_Hz=300), 1.03, 3),
    ("Panasonic", "FS-A", "ripple_multiplier", dict(capacitance_uF_min=27, capacitance_uF_max=33,
                                                    frequency_Hz=60), 0.45, 1),
    ("Panasonic", "FS-A", "tan_delta", dict(rated_V_min=80, rated_V_max=80, frequency_Hz=120), 0.08, 1),
    ("Panasonic", "HD-A", "ripple_multiplier", dict(capacitance_uF_min=1000, capacitance_uF_max=22000,
                                                    frequency_Hz=10000), 1.15, 1),
]


def read(name):
    with open(DATA / name, encoding="utf-8", newline="") as table:
        return list(csv.DictReader(table))


def same(cell, expected):
    if expected == "":
        return cell == ""
    return cell != "" and abs(float(cell) - float(expected)) < 1e-9


class CapacitorTable(unittest.TestCase):
    parts = {(row["maker"], row["part"]): row for row in read("capacitors.csv")}
    series = read("capacitor_series.csv")

    def test_parts_as_printed(self):
        for maker, part, page, expected in PARTS:
            with self.subTest(part):
                row = self.parts.get((maker, part))
                self.assertIsNotNone(row, f"{maker} {part} is not in capacitors.csv")
                for column, value in expected.items():
                    self.assertTrue(same(row[column], value), f"{column}: {row[column]!r}, the page prints {value!r}")
                self.assertIn(f", p. {page} (", row["source"])

    def test_series_tables_as_printed(self):
        for maker, name, kind, key, value, page in SERIES:
            with self.subTest(f"{name} {kind} {key}"):
                found = [row for row in self.series
                         if (row["maker"], row["series"], row["kind"]) == (maker, name, kind)
                         and all(same(row[column], cell) for column, cell in key.items())]
                self.assertEqual(len(found), 1, f"{len(found)} rows match")
                self.assertTrue(same(found[0]["value"], value), f"value {found[0]['value']}, the page prints {value}")
                self.assertIn(f", p. {page} (", found[0]["source"])

    def test_every_maker_and_enough_series(self):
        makers = {maker for maker, _ in self.parts}
        self.assertEqual(makers, {"Nichicon", "Nippon Chemi-Con", "Panasonic", "Rubycon", "KEMET"})
        self.assertGreaterEqual(len({(row["maker"], row["series"]) for row in self.parts.values()}), 40)


if __name__ == "__main__":
    unittest.main()
