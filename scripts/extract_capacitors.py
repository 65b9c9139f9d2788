#!/usr/bin/env python3
"""Builds data/capacitors.csv and data/capacitor_series.csv from the makers'
own catalogue pages of radial aluminium electrolytic capacitors.

A maintainer's step that no build runs (like ui/pictures/render.sh): the
pages are the PDFs of a git checkout holding series_pdfs/<maker>/<series>.pdf
(Nichicon, Nippon Chemi-Con, Panasonic, Rubycon and KEMET catalogue pages);
their text layer is read with poppler's `pdftotext -layout`.

    scripts/extract_capacitors.py PDF_FOLDER [DATA_DIR]

PDF_FOLDER holds the series_pdfs folder (a checkout or a `git archive` of
it). The per-part rows are read from the text layer; the series-level tables
(ripple frequency multipliers, tan δ by voltage, endurance by case size) are
written out below by hand, each read from the page image, because the text
layer garbles some of them (see data/capacitors-extraction.md).

Exits 1, naming the series, when a page no longer reads as expected: a part
number whose printed capacitance or voltage disagrees with its code, a series
with fewer rows than its part numbers, a row no endurance rule covers.
"""
import csv
import pathlib
import re
import subprocess
import sys

PART_HEADER = ("part,maker,series,capacitance_uF,rated_V,ripple_A,ripple_at_C,ripple_at_Hz,tan_delta,"
               "tan_delta_at_Hz,esr_ohm,esr_at_Hz,esr_at_C,diameter_mm,length_mm,life_h,life_at_C,source").split(",")
SERIES_HEADER = ("maker,series,kind,rated_V_min,rated_V_max,capacitance_uF_min,capacitance_uF_max,diameter_mm_min,"
                 "diameter_mm_max,length_mm_min,length_mm_max,frequency_Hz,temperature_C,value,source").split(",")

NICHICON = "Nichicon"
CHEMICON = "Nippon Chemi-Con"
PANASONIC = "Panasonic"
RUBYCON = "Rubycon"
KEMET = "KEMET"
FOLDER = {NICHICON: "nichicon", CHEMICON: "chemi-con", PANASONIC: "panasonic", RUBYCON: "rubycon", KEMET: "kemet"}

# The two-character voltage codes of Nichicon's and Panasonic's part numbers.
VOLTAGE_CODE = {"0G": "4", "0J": "6.3", "1A": "10", "1C": "16", "1E": "25", "1V": "35", "1H": "50", "1J": "63",
                "1K": "80", "2A": "100", "2C": "160", "2D": "200", "2E": "250", "2P": "220", "2F": "315", "2V": "350",
                "2G": "400", "2S": "420", "2W": "450", "2H": "500"}

CASE = r"(\d+(?:\.\d+)?)\s*[×xX]\s*(\d+(?:\.\d+)?)"
# A cell of a ratings row: a number (commas as thousands marks) or a dash for "none".
CELL = r"(?:[\d,]*\d(?:\.\d+)?|[－―—–-]|#NA)"


def number(text):
    """A printed number as the tables write it: no thousands mark."""
    return text.replace(",", "")


def code_value(code):
    """The value of a three-character code: two figures and a power of ten, R for the point (4R7, 221)."""
    if "R" in code:
        return float(code.replace("R", "."))
    return int(code[:2]) * 10 ** int(code[2])


def same(a, b):
    return abs(float(a) - float(b)) <= 1e-9 * max(1.0, abs(float(b)))


def milliamps_to_amps(text):
    value = float(number(text)) / 1000
    return f"{value:.6f}".rstrip("0").rstrip(".")


def decimal(value):
    return f"{value:.6f}".rstrip("0").rstrip(".")


class Fault(Exception):
    pass


# ---------------------------------------------------------------------------------------------------------------
# Series-level tables, read from the page images. Each entry:
#   (kind, V range, µF range, D range, L range, frequency_Hz, temperature_C, value)
# The page each is printed on is found by its heading (TABLE_HEADING).
# A range is (min, max), None meaning unbounded; a frequency column printed as "10 kHz or more" is given at
# its lower bound, and a "50, 60 Hz" column as two rows.

ANY = (None, None)


def multipliers(volts, rows, frequencies):
    """Rows of a frequency-multiplier table: rows = [(µF range, (value per frequency...))]."""
    out = []
    for capacitance, values in rows:
        for frequency, value in zip(frequencies, values):
            if value is None:
                continue
            for f in frequency if isinstance(frequency, tuple) else (frequency,):
                out.append(("ripple_multiplier", volts, capacitance, ANY, ANY, f, None, value))
    return out


def tan_deltas(by_voltage, per_1000=True, capacitance=ANY):
    """tan δ at 120 Hz, 20 °C by rated voltage: by_voltage = [(V range, value)]."""
    out = [("tan_delta", volts, capacitance, ANY, ANY, 120, 20, value) for volts, value in by_voltage]
    if per_1000:
        out.append(("tan_delta_per_1000uF", ANY, (1000, None), ANY, ANY, 120, 20, 0.02))
    return out


def lives(rules, temperature):
    """Endurance: rules = [(V range, D range, L range, hours)]."""
    return [("life_h", volts, ANY, d, l, None, temperature, hours) for volts, d, l, hours in rules]


def v(low, high=None):
    return (low, low if high is None else high)


def upto(high):
    return (None, high)


def atleast(low):
    return (low, None)


NICHICON_5 = (50, 120, 300, 1000, 10000)          # 50 Hz, 120 Hz, 300 Hz, 1 kHz, 10 kHz or more
NICHICON_4 = (120, 1000, 10000, 100000)           # 120 Hz, 1 kHz, 10 kHz, 100 kHz or more
GENERAL_PURPOSE = [((33, 47), (0.75, 1.00, 1.35, 1.57, 2.00)), ((100, 470), (0.80, 1.00, 1.23, 1.34, 1.50)),
                   ((1000, 22000), (0.85, 1.00, 1.10, 1.13, 1.15))]

SERIES = {NICHICON: {}, CHEMICON: {}, PANASONIC: {}, RUBYCON: {}, KEMET: {}}


def series(maker, name, *tables):
    SERIES[maker][name] = [row for table in tables for row in table]


# Nichicon. The capacitance cells of these multiplier tables gain digits in the text layer ("15 to 47" reads
# "15 to 47000"), so every one is copied from the page image.
series(NICHICON, "UVZ",
       multipliers(v(6.3, 100), GENERAL_PURPOSE, NICHICON_5),
       multipliers(v(160, 450), [((1, 220), (0.80, 1.00, 1.25, 1.40, 1.60)),
                                       ((330, 330), (0.90, 1.00, 1.10, 1.13, 1.15))], NICHICON_5),
       lives([(ANY, upto(8), ANY, 1000), (ANY, atleast(10), ANY, 2000)], 105))
series(NICHICON, "UVR",
       multipliers(v(6.3, 100), GENERAL_PURPOSE, NICHICON_5),
       multipliers(v(160, 450), [((1, 220), (0.80, 1.00, 1.25, 1.40, 1.60)),
                                       ((330, 330), (0.90, 1.00, 1.10, 1.13, 1.15))], NICHICON_5),
       lives([(ANY, ANY, ANY, 2000)], 85))
UVY_TABLE = [((33, 68), (0.75, 1.00, 1.35, 1.57, 2.00)), ((100, 470), (0.80, 1.00, 1.23, 1.34, 1.50)),
             ((1000, 22000), (0.85, 1.00, 1.10, 1.13, 1.15))]
UVY_HIGH = [((2.2, 220), (0.80, 1.00, 1.25, 1.40, 1.60)), ((330, 470), (0.90, 1.00, 1.10, 1.13, 1.15))]
series(NICHICON, "UVY", multipliers(v(6.3, 100), UVY_TABLE, NICHICON_5),
       multipliers(v(160, 450), UVY_HIGH, NICHICON_5),
       lives([(ANY, upto(8), ANY, 1000), (ANY, atleast(10), ANY, 2000)], 105))
series(NICHICON, "UVK", multipliers(v(6.3, 100), UVY_TABLE, NICHICON_5),
       multipliers(v(160, 450), UVY_HIGH, NICHICON_5), lives([(ANY, ANY, ANY, 2000)], 85))
series(NICHICON, "UFW", multipliers(ANY, [((33, 47), (0.75, 1.00, 1.35, 1.57, 2.00)),
                                                ((100, 470), (0.80, 1.00, 1.23, 1.34, 1.50)),
                                                ((1000, 10000), (0.85, 1.00, 1.10, 1.13, 1.15))], NICHICON_5),
       lives([(ANY, ANY, ANY, 2000)], 85))
series(NICHICON, "UKW", multipliers(ANY, [((33, 47), (0.75, 1.00, 1.35, 1.57, 2.00)),
                                                ((100, 470), (0.80, 1.00, 1.23, 1.34, 1.50)),
                                                ((1000, 15000), (0.85, 1.00, 1.10, 1.13, 1.15))], NICHICON_5),
       lives([(ANY, ANY, ANY, 2000)], 85))
series(NICHICON, "UKA", multipliers(ANY, [((100, 470), (0.80, 1.00, 1.23, 1.34, 1.50)),
                                                ((1000, 22000), (0.85, 1.00, 1.10, 1.13, 1.15))], NICHICON_5),
       lives([(ANY, ANY, ANY, 2000)], 105))
series(NICHICON, "UHE", multipliers(ANY, [((27, 27), (0.45, 0.55, 0.70, 0.90, 1.00)),
                                                ((39, 330), (0.60, 0.70, 0.85, 0.95, 1.00)),
                                                ((390, 1000), (0.65, 0.75, 0.90, 0.98, 1.00)),
                                                ((1200, 18000), (0.75, 0.80, 0.95, 1.00, 1.00))], NICHICON_5),
       lives([(v(6.3, 10), v(8, 10), ANY, 6000), (v(16, 100), v(8, 10), ANY, 7000),
              (v(6.3, 10), atleast(12.5), ANY, 8000), (v(16, 100), atleast(12.5), ANY, 10000)], 105))
series(NICHICON, "UPW", multipliers(ANY, [((15, 47), (0.20, 0.30, 0.50, 0.80, 1.00)),
                                                ((68, 330), (0.55, 0.65, 0.75, 0.85, 1.00)),
                                                ((390, 1000), (0.70, 0.75, 0.80, 0.90, 1.00)),
                                                ((1200, 15000), (0.80, 0.85, 0.90, 0.95, 1.00))], NICHICON_5),
       lives([(ANY, v(8), ANY, 3000), (ANY, v(10), ANY, 5000), (ANY, v(12.5), ANY, 7000),
              (ANY, atleast(16), ANY, 8000)], 105))
series(NICHICON, "UPS", multipliers(ANY, [((22, 47), (None, 0.17, 0.40, 0.65, 1.00)),
                                                ((100, 220), (0.30, 0.50, 0.65, 0.80, 1.00)),
                                                ((330, 680), (0.57, 0.71, 0.82, 0.90, 1.00)),
                                                ((1000, 15000), (0.75, 0.87, 0.96, 0.98, 1.00))], NICHICON_5),
       lives([(ANY, upto(10), ANY, 2000), (ANY, atleast(12.5), ANY, 3000)], 105))
series(NICHICON, "UPA", multipliers(ANY, [((180, 330), (0.55, 0.65, 0.75, 0.85, 1.00)),
                                                ((390, 1000), (0.70, 0.75, 0.80, 0.90, 1.00)),
                                                ((1200, 10000), (0.80, 0.85, 0.90, 0.95, 1.00))], NICHICON_5),
       lives([(ANY, v(8), ANY, 3000), (ANY, v(10), ANY, 4000), (ANY, atleast(12.5), ANY, 5000)], 105))
# UHD's last column is printed "100kHz or more", its first 50 Hz, and it has no 300 Hz column.
series(NICHICON, "UHD", multipliers(ANY, [((100, 330), (0.60, 0.70, 0.85, 0.95, 1.00)),
                                                ((470, 1000), (0.65, 0.75, 0.90, 0.98, 1.00)),
                                                ((1200, 6800), (0.75, 0.80, 0.95, 1.00, 1.00))],
                                    (50, 120, 1000, 10000, 100000)),
       lives([(ANY, v(8), ANY, 3000), (ANY, v(10), ANY, 4000), (ANY, atleast(12.5), ANY, 5000)], 105))
series(NICHICON, "UHV", multipliers(ANY, [((150, 150), (0.40, 0.75, 0.90, 1.00)),
                                                ((220, 560), (0.50, 0.85, 0.94, 1.00)),
                                                ((680, 1800), (0.60, 0.87, 0.95, 1.00)),
                                                ((2200, 3900), (0.75, 0.90, 0.95, 1.00)),
                                                ((4700, 8200), (0.85, 0.95, 0.98, 1.00))], NICHICON_4),
       lives([(ANY, ANY, ANY, 6000)], 105))
# UHW's last column is headed "10kHz or more" on the page although it follows a 10 kHz column; its value
# 1.00 is the rating's own frequency, so it is given at 100 kHz.
series(NICHICON, "UHW", multipliers(ANY, [((33, 33), (0.40, 0.70, 0.90, 1.00)),
                                                ((47, 180), (0.40, 0.75, 0.90, 1.00)),
                                                ((220, 560), (0.50, 0.85, 0.94, 1.00)),
                                                ((680, 1800), (0.60, 0.87, 0.95, 1.00)),
                                                ((2200, 3900), (0.75, 0.90, 0.95, 1.00)),
                                                ((4700, 15000), (0.85, 0.95, 0.98, 1.00))], NICHICON_4),
       lives([(v(6.3), v(8), v(11.5), 8000), (v(10, 50), v(8), v(11.5), 9000), (v(63, 100), v(8), v(11.5), 10000),
              (v(6.3), v(8), v(15, 20), 9000), (v(10, 50), v(8), v(15, 20), 10000),
              (v(63, 100), v(8), v(15, 20), 11000),
              (v(6.3), atleast(10), ANY, 10000), (v(10, 50), atleast(10), ANY, 10000),
              (v(63, 100), atleast(10), ANY, 12000)], 105))
# Read on the page images of p. 1, as the research had not transcribed them.
series(NICHICON, "UPZ", multipliers(v(200), [(ANY, (0.80, 1.00, 1.20, 1.30, 1.40))], (60, 120, 500, 1000, 10000)),
       multipliers(v(400, 450), [(ANY, (0.80, 1.00, 1.25, 1.40, 1.50))], (60, 120, 500, 1000, 10000)),
       lives([(ANY, ANY, ANY, 2000)], 105))
series(NICHICON, "UPH", multipliers(ANY, [(ANY, (0.80, 1.00, 1.25, 1.40, 1.50))], (60, 120, 500, 1000, 10000)),
       lives([(ANY, ANY, ANY, 2000)], 105))
series(NICHICON, "UAS", multipliers(ANY, [(ANY, (0.80, 1.00, 1.25, 1.40, 1.60))], ((50, 60), 120, 300, 1000, 10000)),
       lives([(ANY, ANY, ANY, 2000)], 105))
series(NICHICON, "UVC", multipliers(ANY, [((4.7, 8.2), (0.65, 1.00, 1.20, 1.30, 1.50)),
                                          ((10, 18), (0.80, 1.00, 1.20, 1.30, 1.50))], (50, 120, 500, 1000, 10000)),
       lives([(ANY, ANY, ANY, 2000)], 105))
URS_TABLE = [((47, 47), (0.75, 1.00, 1.35, 1.57, 2.00)), ((100, 470), (0.80, 1.00, 1.23, 1.34, 1.50)),
             ((1000, 6800), (0.85, 1.00, 1.10, 1.13, 1.15))]
series(NICHICON, "URS", multipliers(ANY, URS_TABLE, NICHICON_5), lives([(ANY, ANY, ANY, 2000)], 85))
series(NICHICON, "URZ", multipliers(ANY, URS_TABLE, NICHICON_5), lives([(ANY, ANY, ANY, 1000)], 105))
series(NICHICON, "UKT", multipliers(ANY, [((100, 470), (0.80, 1.00, 1.23, 1.34, 1.50)),
                                          ((1000, 10000), (0.85, 1.00, 1.10, 1.13, 1.15))], NICHICON_5),
       lives([(ANY, ANY, ANY, 1000)], 105))
series(NICHICON, "UPM", lives([(ANY, v(8), ANY, 3000), (ANY, atleast(10), ANY, 5000)], 105))
series(NICHICON, "UPJ", lives([(ANY, v(8), ANY, 3000), (ANY, atleast(10), ANY, 5000)], 105))
series(NICHICON, "UCY", multipliers(ANY, [(ANY, (0.80, 1.00, 1.60, 1.80, 2.00))], NICHICON_5),
       # "12000 hours (10000 hours for 20L or less, 500V)": 20.5 stands for "longer than 20 mm".
       lives([(v(160, 450), ANY, upto(20), 10000), (v(160, 450), ANY, atleast(20.5), 12000),
              (v(500), ANY, ANY, 10000)], 105))
series(NICHICON, "UCS", multipliers(ANY, [(ANY, (0.40, 0.50, 0.80, 0.90, 1.00))], NICHICON_5),
       lives([(ANY, v(10), v(16, 20), 8000), (ANY, v(10), atleast(20.5), 10000),
              (ANY, atleast(12.5), ANY, 10000)], 105))
series(NICHICON, "UPT", multipliers(ANY, [(ANY, (0.80, 1.00, 1.25, 1.40, 1.60))], NICHICON_5),
       lives([(ANY, ANY, ANY, 5000)], 105))
series(NICHICON, "UTH", multipliers(ANY, [(ANY, (0.80, 1.00, 1.25, 1.40, 1.60))], NICHICON_5),
       lives([(ANY, ANY, ANY, 5000)], 105))
series(NICHICON, "UCP", multipliers(ANY, [(ANY, (0.80, 1.00, 1.25, 1.40, 1.50))], (60, 120, 500, 1000, 10000)),
       lives([(ANY, ANY, ANY, 10000)], 105))
# ULD: 160 to 450 V 20000 hours (15000 hours for φ8×11.5L, φ10×12.5L). Its 10 to 100 V rows are left out:
# their ripple head says "105℃/100Hz" while their multiplier table is 1.00 at 100 kHz and 0.55 to 0.70 at
# 120 Hz, the table of a 100 kHz rating.
series(NICHICON, "ULD", multipliers(v(160, 450), [((2.2, 5.6), (1.00, 1.60, 1.80, 2.00)),
                                                  ((6.8, 18), (1.00, 1.50, 1.70, 1.90)),
                                                  ((22, 68), (1.00, 1.40, 1.60, 1.80))], NICHICON_4),
       lives([(v(160, 450), v(8), v(11.5), 15000), (v(160, 450), v(10), v(12.5), 15000),
              (v(160, 450), v(10), atleast(16), 20000), (v(160, 450), atleast(12.5), ANY, 20000)], 105))

# Nippon Chemi-Con ("RATED RIPPLE CURRENT MULTIPLIERS", frequency multipliers; text layer checked on the image).
CHEMICON_6 = (50, 120, 300, 1000, 10000, 100000)
KMG_TABLE = [((1, 4.7), (0.65, 1.00, 1.35, 1.75, 2.30, 2.50)), ((10, 47), (0.75, 1.00, 1.25, 1.50, 1.75, 1.80)),
             ((100, 1000), (0.80, 1.00, 1.15, 1.30, 1.40, 1.50)), ((2200, None), (0.85, 1.00, 1.03, 1.05, 1.08, 1.08))]
# KMG: "1,000 hours (2,000 hours to meet the following two conditions 1): 160Vdc and larger, 2): φ12.5 and
# larger)": both conditions give 2,000 hours, any other part 1,000.
series(CHEMICON, "KMG", multipliers(ANY, KMG_TABLE, CHEMICON_6),
       lives([(upto(100), ANY, ANY, 1000), (atleast(160), upto(10), ANY, 1000),
              (atleast(160), atleast(12.5), ANY, 2000)], 105))
series(CHEMICON, "SMG", multipliers(ANY, KMG_TABLE, CHEMICON_6), lives([(ANY, ANY, ANY, 2000)], 85))
series(CHEMICON, "KMQ", multipliers(ANY, [KMG_TABLE[0], ((10, 68), KMG_TABLE[1][1])] + KMG_TABLE[2:],
                                    CHEMICON_6),
       lives([(ANY, upto(8), ANY, 1000), (ANY, atleast(10), ANY, 2000)], 105))
CHEMICON_4 = (120, 1000, 10000, 100000)
KY_VALUES = [(0.40, 0.75, 0.90, 1.00), (0.50, 0.85, 0.94, 1.00), (0.60, 0.87, 0.95, 1.00), (0.75, 0.90, 0.95, 1.00),
             (0.85, 0.95, 0.98, 1.00)]


def ky_table(first, last):
    """The low-impedance series' table: its first and last capacitance rows differ from series to series."""
    ranges = [first, (220, 560), (680, 1800), (2200, 3900), last]
    return list(zip(ranges, KY_VALUES))


def chemicon_lives(low, high):
    """Endurance by diameter for 6.3-10 V (low) and 16-100 V (high): [(D range, hours)]."""
    return [(v(6.3, 10), d, ANY, hours) for d, hours in low] + [(v(16, 100), d, ANY, hours) for d, hours in high]


LOW_Z = {"KY": ((47, 180), (4700, None)), "KYA": ((1, 180), (4700, None)), "KYB": ((6.8, 180), (4700, None)),
         "KZE": ((6.8, 180), (4700, None)), "KZH": ((0.47, 150), (4700, 8200)), "KZM": ((27, 180), (4700, 10000)),
         "LXZ": ((12, 180), (4700, 18000)), "LXY": ((10, 180), (4700, 8200))}
LOW_Z_TAN = {"KY": (0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, 0.09, 0.08),
             "KYB": (0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, 0.09, 0.08),
             "KZE": (0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, 0.09, 0.08),
             "KYA": (0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, None, 0.08),
             "KZH": (0.22, 0.19, 0.16, 0.14, 0.12), "LXZ": (0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.08),
             "LXY": (None, 0.19, 0.16, 0.14, 0.12, 0.10, 0.10),
             "LXV": (0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.10, 0.09, 0.08)}
VOLTAGES = (6.3, 10, 16, 25, 35, 50, 63, 80, 100)


def tan_by_voltage(values):
    return [(v(volts), value) for volts, value in zip(VOLTAGES, values) if value is not None]


LOW_Z_LIFE = {
    "KY": chemicon_lives([(v(10), 6000), ((12.5, 18), 8000)], [(v(10), 7000), ((12.5, 18), 10000)]),
    "KYA": chemicon_lives([((5, 6.3), 4000), ((8, 10), 6000), ((12.5, 16), 8000)],
                          [((5, 6.3), 5000), ((8, 10), 7000), ((12.5, 16), 10000)]),
    "KYB": chemicon_lives([(v(5), 4000), ((6.3, 8), 6000), ((10, 18), 8000)],
                          [(v(5), 5000), ((6.3, 8), 7000), ((10, 18), 10000)]),
    "KZE": [(ANY, d, ANY, h) for d, h in (((5, 6.3), 2000), (v(8), 3000), (v(10), 4000), ((12.5, 18), 5000))],
    "KZH": [(ANY, d, ANY, h) for d, h in (((5, 6.3), 5000), ((8, 16), 6000))],
    "KZM": [(ANY, d, ANY, h) for d, h in (((5, 6.3), 6000), (v(8), 8000), ((10, 18), 10000))],
    "LXZ": [(ANY, d, ANY, h) for d, h in (((5, 6.3), 2000), (v(8), 3000), (v(10), 5000), (v(12.5), 7000),
                                          ((16, 18), 8000))],
    "LXY": [(ANY, d, ANY, h) for d, h in (((5, 6.3), 2000), (v(8), 3000), (v(10), 5000), (v(12.5), 7000),
                                          ((16, 18), 8000))],
}
for name, (first, last) in LOW_Z.items():
    series(CHEMICON, name, multipliers(ANY, ky_table(first, last), CHEMICON_4),
           tan_deltas(tan_by_voltage(LOW_Z_TAN[name])) if name in LOW_Z_TAN else [],
           lives(LOW_Z_LIFE[name], 105))
# LXV gives its multipliers by voltage and case diameter.
LXV = []
for volts, by_diameter in (((6.3, 10), ((0.65, 0.83, 0.95, 1.00), (0.70, 0.85, 0.96, 1.00), (0.85, 0.92, 0.97, 1.00))),
                           ((16, 25), ((0.55, 0.76, 0.91, 1.00), (0.65, 0.83, 0.93, 1.00), (0.70, 0.87, 0.96, 1.00))),
                           ((35, 50), ((0.40, 0.66, 0.85, 1.00), (0.50, 0.73, 0.89, 1.00), (0.60, 0.81, 0.94, 1.00))),
                           ((63, 100), ((0.20, 0.55, 0.80, 1.00), (0.35, 0.65, 0.85, 1.00), (0.50, 0.75, 0.90, 1.00)))):
    for diameters, values in zip(((5, 8), (10, 12.5), (16, 18)), by_diameter):
        for frequency, value in zip(CHEMICON_4, values):
            LXV.append(("ripple_multiplier", volts, ANY, diameters, ANY, frequency, None, value))
series(CHEMICON, "LXV", LXV, tan_deltas(tan_by_voltage(LOW_Z_TAN["LXV"])),
       lives([(ANY, (5, 6.3), ANY, 2000), (ANY, (8, 10), ANY, 3000), (ANY, (12.5, 18), ANY, 5000)], 105))
series(CHEMICON, "KXJ", multipliers(v(160, 450), [((6.8, 82), (1.00, 1.75, 2.25, 2.50)),
                                                        ((100, 680), (1.00, 1.67, 2.05, 2.25))], CHEMICON_4),
       multipliers(v(500), [((6.8, 22), (1.00, 1.78, 2.30, 2.59)), ((27, 39), (1.00, 1.75, 2.25, 2.50))],
                   CHEMICON_4),
       lives([(v(160, 450), ANY, (16, 20), 10000), (v(160, 450), ANY, (25, 50), 12000),
              (v(500), v(10), ANY, 8000), (v(500), (12.5, 18), ANY, 10000)], 105))
series(CHEMICON, "PAG", multipliers(ANY, [((18, 82), (1.00, 1.50, 1.75, 1.80)),
                                                ((100, 560), (1.00, 1.30, 1.40, 1.50))], CHEMICON_4),
       lives([(ANY, ANY, ANY, 2000)], 105))
series(CHEMICON, "KHE", multipliers(ANY, [((27, 82), (1.00, 1.50, 1.75, 1.80)),
                                                ((100, 120), (1.00, 1.30, 1.40, 1.50))], CHEMICON_4),
       lives([(ANY, ANY, ANY, 2000)], 105))

# Panasonic ("Frequency correction factor for ripple current"). Endurance is printed in each row except
# for M-A and KA-A, whose pages give one figure.
PANASONIC_5 = (60, 120, 1000, 10000, 100000)
LOW_ESR = [(0.45, 0.55, 0.75, 0.90, 1.00), (0.60, 0.70, 0.85, 0.95, 1.00), (0.65, 0.75, 0.90, 0.98, 1.00),
           (0.75, 0.80, 0.95, 1.00, 1.00)]
series(PANASONIC, "FR-A", multipliers(ANY, list(zip(((4.7, 33), (47, 330), (390, 1000), (1200, 8200)), LOW_ESR)),
                                      PANASONIC_5),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, None, 0.08))))
series(PANASONIC, "FM-A", multipliers(ANY, list(zip(((2.2, 33), (47, 330), (390, 1000), (1200, 6800)), LOW_ESR)),
                                      PANASONIC_5),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12, 0.10))))
series(PANASONIC, "FS-A", multipliers(ANY, list(zip(((27, 33), (47, 330), (390, 1000), (1200, 10000)), LOW_ESR)),
                                      PANASONIC_5),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, 0.08, 0.08))))
series(PANASONIC, "FK-A", multipliers(ANY, list(zip(((180, 330), (390, 1000), (1200, 12000)), LOW_ESR[1:])),
                                      PANASONIC_5),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12))))
series(PANASONIC, "FC-A", multipliers(ANY, [((2.2, 330), (0.55, 0.65, 0.85, 0.90, 1.00)),
                                                  ((390, 1000), (0.70, 0.75, 0.90, 0.95, 1.00)),
                                                  ((1200, 2200), (0.75, 0.80, 0.90, 0.95, 1.00)),
                                                  ((2700, 15000), (0.80, 0.85, 0.95, 1.00, 1.00))], PANASONIC_5),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.08, None, 0.07))))
GENERAL_120 = [((2.2, 33), (0.75, 1.00, 1.55, 1.80, 2.00)), ((47, 470), (0.80, 1.00, 1.35, 1.50, 1.50)),
               ((1000, 22000), (0.85, 1.00, 1.10, 1.15, 1.15))]
series(PANASONIC, "NHG-A", multipliers(v(6.3, 100), GENERAL_120, PANASONIC_5),
       multipliers(v(160, 450), [((2.2, 330), (0.80, 1.00, 1.35, 1.50, 1.50))], PANASONIC_5))
series(PANASONIC, "HD-A", multipliers(ANY, GENERAL_120, PANASONIC_5))
series(PANASONIC, "M-A", multipliers(ANY, [((2.2, 22000), (0.70, 1.00, 1.30, 1.70))],
                                     ((50, 60), 120, 1000, 10000)), lives([(ANY, ANY, ANY, 2000)], 85))
series(PANASONIC, "KA-A", multipliers(ANY, [((2.2, 470), (0.70, 1.00, 1.30, 1.70))],
                                      ((50, 60), 120, 1000, 10000)), lives([(ANY, ANY, ANY, 1000)], 85))
series(PANASONIC, "EB-A", multipliers(v(10, 63), [((2.2, 10), (0.75, 1.00, 1.40, 1.55, 1.65)),
                                                        ((22, 470), (0.85, 1.00, 1.20, 1.25, 1.30)),
                                                        ((1000, 3300), (0.95, 1.00, 1.05, 1.10, 1.15))], PANASONIC_5),
       # 160 to 450 V are rated at 100 kHz; the columns "10 k to 30 k" and "30 k to 100 k" at their lower bounds.
       multipliers(v(160, 250), [(ANY, (0.55, 0.85, 0.90, 1.00))], (120, 1000, 10000, 30000)),
       multipliers(v(350, 450), [(ANY, (0.50, 0.80, 0.90, 1.00))], (120, 1000, 10000, 30000)))
series(PANASONIC, "ED-A", multipliers(ANY, [((10, 82), (0.30, 0.40, 0.55, 0.70, 0.90, 1.00)),
                                                  ((100, 330), (0.35, 0.45, 0.60, 0.75, 0.90, 1.00))],
                                      (50, 120, 300, 1000, 10000, 100000)))
series(PANASONIC, "EE-A", multipliers(ANY, [((10, 82), (0.25, 0.35, 0.50, 0.65, 0.90, 1.00)),
                                                  ((100, 330), (0.30, 0.40, 0.55, 0.70, 0.90, 1.00))],
                                      (60, 120, 300, 1000, 10000, 100000)))

# Rubycon ("MULTIPLIER FOR RIPPLE CURRENT").
RUBYCON_4 = (120, 1000, 10000, 100000)
ZLH_VALUES = [(0.42, 0.70, 0.90, 1.00), (0.50, 0.73, 0.92, 1.00), (0.55, 0.77, 0.94, 1.00), (0.60, 0.80, 0.96, 1.00),
              (0.70, 0.85, 0.98, 1.00)]
series(RUBYCON, "ZLH", multipliers(ANY, list(zip(((8.2, 33), (47, 270), (330, 680), (820, 1800), (2200, 8200)),
                                                       ZLH_VALUES)), RUBYCON_4),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, 0.08, 0.08))),
       lives([(ANY, upto(6.3), ANY, 6000), (ANY, v(8), ANY, 8000), (ANY, atleast(10), ANY, 10000)], 105))
series(RUBYCON, "YXS", multipliers(ANY, list(zip(((22, 33), (47, 270), (330, 680), (820, 1800), (2200, 22000)),
                                                       ZLH_VALUES)), RUBYCON_4),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12, 0.10))),
       lives([(ANY, v(5), v(11), 3000), (ANY, v(6.3), v(11), 4000), (ANY, v(8), v(11.5), 4000),
              (ANY, v(8), (16, 20), 5000), (ANY, v(10), v(12.5), 5000), (ANY, v(10), atleast(16), 6000),
              (ANY, atleast(12.5), ANY, 6000)], 105))
series(RUBYCON, "YXJ", multipliers(v(6.3, 50), [((1, 1), (0.35, 0.60, 0.80, 1.00)),
                                                 ((2.2, 10), (0.42, 0.60, 0.80, 1.00)),
                                                      ((22, 47), (0.55, 0.75, 0.90, 1.00)),
                                                      ((100, 330), (0.70, 0.85, 0.95, 1.00)),
                                                      ((470, 1000), (0.75, 0.90, 0.98, 1.00)),
                                                      ((2200, 15000), (0.80, 0.95, 1.00, 1.00))], RUBYCON_4),
       multipliers(v(63, 100), [(ANY, (0.42, 0.60, 0.80, 1.00))], RUBYCON_4),
       tan_deltas(tan_by_voltage((0.22, 0.19, 0.16, 0.14, 0.12, 0.10, 0.09, None, 0.08))),
       lives([(v(6.3, 10), v(5), ANY, 4000), (v(16, 100), v(5), ANY, 5000), (v(6.3, 10), (6.3, 8), ANY, 6000),
              (v(16, 100), (6.3, 8), ANY, 7000), (v(6.3, 10), atleast(10), ANY, 8000),
              (v(16, 100), atleast(10), ANY, 10000)], 105))
RUBYCON_6 = ((50, 60), 120, 500, 1000, 10000, 100000)
series(RUBYCON, "BXW", multipliers(ANY, [((10, 82), (0.80, 1.00, 1.30, 1.50, 2.10, 2.50)),
                                               ((100, 220), (0.80, 1.00, 1.30, 1.50, 2.00, 2.25)),
                                               ((270, 820), (0.80, 1.00, 1.30, 1.50, 1.90, 2.00))], RUBYCON_6),
       tan_deltas([(v(160, 400), 0.20), (v(420, 450), 0.25)], per_1000=False),
       lives([(ANY, ANY, upto(20), 10000), (ANY, ANY, atleast(25), 12000)], 105))
series(RUBYCON, "TXW", multipliers(v(35, 100), [((33, 33), ZLH_VALUES[0]), ((39, 270), ZLH_VALUES[1]),
                                                      ((330, 680), ZLH_VALUES[2]), ((820, 1800), ZLH_VALUES[3])],
                                   RUBYCON_4),
       multipliers(v(160, 250), [(ANY, (0.80, 1.00, 1.20, 1.30, 1.40))], ((50, 60), 120, 500, 1000, 10000)),
       multipliers(v(350, 450), [(ANY, (0.80, 1.00, 1.25, 1.40, 1.50))], ((50, 60), 120, 500, 1000, 10000)),
       tan_deltas([(v(35), 0.12), (v(50), 0.10), (v(63), 0.09), (v(80), 0.08), (v(100), 0.08), (v(160, 400), 0.20),
                   (v(420, 450), 0.25)], per_1000=False),
       lives([(v(35, 100), v(6.3), ANY, 7000), (v(35, 100), atleast(8), ANY, 10000),
              (v(160, 450), atleast(8), ANY, 12000)], 105))

# KEMET: only the first page and the ratings table of each series are at hand, so no multipliers; DF is
# printed in each row, with the footnote "When capacitance exceeds 1,000 µF, the DF value (%) is increased by
# 2% for every additional 1,000 µF".
KEMET_LIFE = {"ESH": 2000, "ESE": 1000, "ESS": 1000, "ESX": 5000, "ETG": 5000}
# The rows of these print the DF of 1,000 µF and below for every capacitance, so the footnote's rise applies
# to them (flat_base_tan_delta checks it). ESL prints the footnote too, but its rows already rise (16, 18 at
# 2,200 µF, ... 26 at 6,800 µF), so it has no rule here; ESE, ESS, ESG and ESZ print no such footnote.
KEMET_DF_FOOTNOTE = ("ESH", "ESC", "ESY", "ESW", "ETA", "ETG", "EST", "ESX")
for name in ("ESH", "ESE", "ESS", "ESG", "ESZ", "ESC", "ESY", "ESW", "ETA", "ESL", "ETG", "EST", "ESX"):
    series(KEMET, name,
           [("tan_delta_per_1000uF", ANY, (1000, None), ANY, ANY, 120, 20, 0.02)] if name in KEMET_DF_FOOTNOTE else [],
           lives([(ANY, ANY, ANY, KEMET_LIFE[name])], 105) if name in KEMET_LIFE else [])


# ---------------------------------------------------------------------------------------------------------------
# Reading the pages.

def pages_of(pdf):
    """The text of each page of a PDF, as pdftotext -layout lays it out."""
    text = subprocess.run(["pdftotext", "-layout", str(pdf), "-"], check=True, capture_output=True).stdout
    return text.decode("utf-8").split("\f")


def part_row(maker, name, part, capacitance, volts, case, ripple, at_c, at_hz, source, tan_delta="", esr=None):
    row = dict.fromkeys(PART_HEADER, "")
    row.update(part=part, maker=maker, series=name, capacitance_uF=number(capacitance), rated_V=volts,
               ripple_A=milliamps_to_amps(ripple), ripple_at_C=str(at_c), ripple_at_Hz=str(at_hz),
               diameter_mm=case[0], length_mm=case[1], source=source)
    if tan_delta not in ("", None):
        row.update(tan_delta=tan_delta, tan_delta_at_Hz="120")
    if esr:
        row.update(esr_ohm=esr[0], esr_at_Hz=str(esr[1]), esr_at_C=str(esr[2]))
    return row


def tidy_case(d, l):
    """A case size as the tables write it: "8.0" is 8, "11.0" is 11."""
    return tuple(decimal(float(x)) for x in (d, l))


def check_capacitance(name, part, printed, code):
    if not same(number(printed), code_value(code)):
        raise Fault(f"{name}: {part}: printed capacitance {printed} is not its code {code}")


# Ripple rating conditions as the table heads print them: "（105℃/100kHz）", "105℃, 100kHz", "(120 Hz / +85 ℃)".
RIPPLE_CONDITION = re.compile(r"(\d+)\s*℃\s*[/,]\s*(120|100)\s*(k?)Hz")


def printed_codes(text):
    """(voltage, code) pairs of a Nichicon voltage column: "220" over "（2P）", or "10（1A）" on one line."""
    lines = text.splitlines()
    pairs = re.findall(r"^\s*(\d+(?:\.\d+)?)（([0-9][A-Z])）", text, re.M)
    for above, line in zip(lines, lines[1:]):
        code = re.match(r"\s*（([0-9][A-Z])）", line)
        volts = re.match(r"\s{0,12}(\d+(?:\.\d+)?)\s", above)
        if code and volts:
            pairs.append((volts.group(1), code.group(1)))
    return pairs


def nichicon(name, pdf, relative):
    part_pattern = rf"U{name[1:]}([0-9][A-Z])([0-9R]{{3}})M[A-Z0-9]*"
    fragment = re.compile(rf"([\d,]+(?:\.\d+)?)\s+{CASE}\s+((?:{CELL}\s+)+?)({part_pattern})\b")
    rows, expected = [], 0
    condition = None
    pages = pages_of(pdf)
    catalogue = sorted(set(re.findall(r"CAT\.8100[A-Z]", "".join(pages))))
    # The voltage column prints each voltage over its code, "220" over "（2P）": check the code table on it.
    for volts, code in printed_codes("".join(pages)):
        if VOLTAGE_CODE.get(code) != volts:
            raise Fault(f"{name}: voltage code {code} printed for {volts} V, the table says {VOLTAGE_CODE.get(code)}")
    for page_number, page in enumerate(pages, 1):
        for line in page.splitlines():
            for c, hz, kilo in RIPPLE_CONDITION.findall(line):
                if int(c) >= 85:
                    condition = (int(c), int(hz) * (1000 if kilo else 1))
            if name in ("UPM", "UPJ"):
                condition = (105, 120)   # the 120 Hz rating, the last of the two printed
            found = len(re.findall(part_pattern, line))
            if name == "ULD" and condition == (105, 100):
                continue   # the doubtful 10 to 100 V rows (see ULD's tables above)
            expected += found
            for match in fragment.finditer(line):
                capacitance, d, l, cells, part, vcode, ccode = match.groups()
                check_capacitance(name, part, capacitance, ccode)
                cells = cells.split()
                source = f"Nichicon {'/'.join(catalogue)}, {name} series, p. {page_number} ({relative})"
                rows.append(part_row(NICHICON, name, part, capacitance, VOLTAGE_CODE[vcode], tidy_case(d, l),
                                     cells[-1], condition[0], condition[1], source, tan_delta=cells[0]))
    return rows, expected


def chemicon(name, pdf, relative):
    part_pattern = rf"E{name}-?([0-9R]{{3}})[A-Z]□□([0-9R]{{3}})M[A-Z0-9]+"
    fragment = re.compile(rf"([\d,]+(?:\.\d+)?)\s+{CASE}\s+((?:{CELL}\s+)+?)({part_pattern})")
    rows, expected = [], 0
    pages = pages_of(pdf)
    catalogue = sorted(set(re.findall(r"CAT\. No\. (E1001[A-Z])", "".join(pages))))
    for page_number, page in enumerate(pages, 1):
        conditions = {(int(c), int(hz) * (1000 if k else 1)) for c, hz, k in RIPPLE_CONDITION.findall(page)
                      if int(c) >= 85}
        for line in page.splitlines():
            expected += len(re.findall(part_pattern, line))
            for match in fragment.finditer(line):
                capacitance, d, l, cells, part, vcode, ccode = match.groups()
                check_capacitance(name, part, capacitance, ccode)
                if len(conditions) != 1:
                    raise Fault(f"{name}: page {page_number}: ripple conditions {conditions}")
                (at_c, at_hz), = conditions
                cells = cells.split()
                # Two cells: tan δ, ripple; three: impedance at 20 and -10 °C, ripple; four: tan δ first.
                tan_delta = cells[0] if len(cells) in (2, 4) else ""
                source = (f"Nippon Chemi-Con CAT. No. {'/'.join(catalogue)}, {name} series, p. {page_number} "
                          f"({relative})")
                rows.append(part_row(CHEMICON, name, part, capacitance, decimal(code_value(vcode)), tidy_case(d, l),
                                     cells[-1], at_c, at_hz, source, tan_delta=tan_delta))
    return rows, expected


# Panasonic: the part number's pattern per series (voltage code, capacitance code), and which cells follow
# the case's øD and L: ripple first, then tan δ or impedance, then the endurance where printed.
PANASONIC_PART = {"M-A": r"ECA([0-2][A-Z])M([0-9R]{3})", "NHG-A": r"ECA([0-2][A-Z])HG([0-9R]{3})",
                  "KA-A": r"ECEA([0-2][A-Z])KA([0-9R]{3})"}
PANASONIC_TAN = ("M-A", "NHG-A", "EB-A", "ED-A", "EE-A", "HD-A", "KA-A")
PANASONIC_NO_LIFE = ("M-A", "KA-A")


def panasonic(name, pdf, relative):
    code = PANASONIC_PART.get(name, rf"EE[UA]{name[:2]}([0-2][A-Z])([0-9R]{{3}})[A-Z0-9]*")
    part_pattern = rf"{code}(?:\( \))?"
    fragment = re.compile(rf"(?:([\d,]+(?:\.\d+)?)\s+)?(\d+\.\d)\s+(\d+\.\d)\s+((?:{CELL}\s+)+?)({part_pattern})")
    rows, expected, end_of_life = [], 0, 0
    for page_number, page in enumerate(pages_of(pdf), 1):
        conditions = set(re.findall(r"\*1: Ripple current \((\d+) (k?)Hz / \+(\d+) ℃\)", page))
        date = re.findall(r"\b\d{1,2}-[A-Z][a-z]{2}-\d{2}\b", page)
        for line in page.splitlines():
            found = len(re.findall(rf"(?<=   ){part_pattern}", line))   # a column, not a note's mention
            expected += found
            if "EOL" in line.split():
                end_of_life += found   # end of life: left out
                continue
            for match in fragment.finditer(line):
                capacitance, d, l, cells, part, vcode, ccode = match.groups()
                if capacitance and match.start(1) < 10 and same(capacitance, VOLTAGE_CODE[vcode]):
                    capacitance = None   # the voltage column's label on a row whose capacitance is centred above
                if capacitance:
                    check_capacitance(name, part, capacitance, ccode)
                else:   # printed once, centred over the rows of the same capacitance
                    capacitance = decimal(code_value(ccode))
                if len(conditions) != 1:
                    raise Fault(f"{name}: page {page_number}: ripple conditions {conditions}")
                (hz, kilo, at_c), = conditions
                cells = cells.split()
                source = f"Panasonic {name} series ({date[-1] if date else 'undated'}), p. {page_number} ({relative})"
                row = part_row(PANASONIC, name, part, capacitance, VOLTAGE_CODE[vcode], tidy_case(d, l), cells[0],
                               int(at_c), int(hz) * (1000 if kilo else 1), source,
                               tan_delta=cells[1] if name in PANASONIC_TAN else "")
                if name not in PANASONIC_NO_LIFE:
                    row.update(life_h=cells[2], life_at_C="105")
                rows.append(row)
    return rows, expected - end_of_life


# KEMET: the cells after the case, per series, and the conditions of the ripple (RC) and ESR columns.
KEMET_COLUMNS = {
    "ESH": ("df", "rc", "lc"), "ESE": ("df", "rc", "lc"), "ESS": ("df", "rc", "lc"), "ESG": ("df", "rc", "lc"),
    "ESZ": ("df", "rc", "lc"), "ESW": ("df", "rc", "lc"), "ESC": ("df", "z", "rc", "lc"),
    "ESY": ("df", "z", "rc", "lc"), "ETA": ("df", "rc", "z", "lc"), "ESL": ("df", "rc", "esr", "lc"),
    "ETG": ("df", "rc", "esr", "lc"), "EST": ("df", "z", "rc", "esr", "lc"), "ESX": ("df", "rc", "z", "esr", "lc"),
}
KEMET_RIPPLE = {"ESH": 120, "ESE": 120, "ESS": 120, "ESG": 120, "ESZ": 120}   # others: 100 kHz
KEMET_ESR = {"ESL": (100000, 20), "ETG": (100000, 20), "EST": (100000, 25), "ESX": (100000, 25)}


def kemet(name, pdf, relative):
    columns = KEMET_COLUMNS[name]
    part_pattern = rf"{name}\d{{3}}M([0-9R]{{3}})A[A-Z0-9]+(?:\(1\))?"
    # A "*" before the case marks a smaller case: "Dimension is down size, Endurance is 3,000 hours" (ESG),
    # "... Endurance will be less 1,000 hours than standard" (ESC, ESW, whose standard is a range).
    fragment = re.compile(rf"^\s*(\d+(?:\.\d+)?)\s+\d+\s+([\d,]+(?:\.\d+)?)\s+(\*?){CASE}\s+((?:{CELL}\s+)+?)"
                          rf"({part_pattern})\s*$")
    rows, expected = [], 0
    pages = pages_of(pdf)
    document = re.search(r"(A\d{4}_" + name + r") • (\d+/\d+/\d{4})", "".join(pages))
    table = ""
    for page_number, page in enumerate(pages, 1):
        heading = re.search(r"Table 1(\w?) – Ratings", page)
        table = heading.group(1) if heading else table
        if name == "ETG" and table in ("B", "C"):
            continue   # Tables 1B and 1C head their ripple "120 kHz": no such rating frequency, so left out
        for line in page.splitlines():
            expected += len(re.findall(part_pattern, line))
            match = fragment.match(line)
            if not match:
                continue
            volts, capacitance, down_size, d, l, cells, part, vcode = match.groups()
            cells = dict(zip(columns, cells.split()))
            if len(cells) != len(columns) or not same(volts, float(vcode.replace("R", "."))):
                raise Fault(f"{name}: {part}: cells {cells} or voltage {volts} do not read")
            capacitance = number(capacitance)
            capacitance = capacitance[:-2] if capacitance.endswith(".0") else capacitance
            source = f"KEMET {document.group(1)} ({document.group(2)}), {name} series, p. {page_number} ({relative})"
            esr = (cells["esr"], *KEMET_ESR[name]) if name in KEMET_ESR and cells["esr"] != "#NA" else None
            # DF is printed in per cent.
            rows.append(part_row(KEMET, name, part, capacitance, volts, tidy_case(d, l), cells["rc"], 105,
                                 KEMET_RIPPLE.get(name, 100000), source,
                                 tan_delta=decimal(float(cells["df"]) / 100), esr=esr))
            if down_size and name == "ESG":
                rows[-1].update(life_h="3000", life_at_C="105")
    if name == "ETG":
        expected = len(rows)   # the rows of Table 1B are counted out above
    return rows, expected


# Rubycon prints no part number per row, and two tables side by side, each voltage's label once, centred
# beside its rows (sometimes on a line of its own). A voltage's rows run in rising capacitance, so a fall in
# capacitance starts the next voltage; the split must give one label to each run, or the series is refused.
RUBYCON_AMPS = ("BXW", "TXW")   # ripple printed in A at 120 Hz and 100 kHz; the others in mA at 100 kHz


def rubycon(name, pdf, relative):
    # ZLH, YXJ, YXS: ripple and two impedances; BXW, TXW: ripple at 120 Hz and at 100 kHz.
    cells = r"\s+".join([r"(\d+(?:\.\d+)?)"] * (2 if name in RUBYCON_AMPS else 3))
    fragment = re.compile(rf"(\d+(?:\.\d+)?)\s+{CASE}\s+{cells}")
    rows = []
    for page_number, page in enumerate(pages_of(pdf), 1):
        if "STANDARD SIZE" not in page:
            continue
        lines = page.splitlines()
        matches = [(i, m) for i, line in enumerate(lines) for m in fragment.finditer(line)]
        if not matches:
            continue
        # Where the right-hand table's capacitances start (a last page may hold the left-hand table only).
        right_edge = min((m.start() for _, m in matches if m.start() > 45), default=10 ** 6)
        for side in ("left", "right"):
            own = [(i, m) for i, m in matches if (m.start() < right_edge - 12) == (side == "left")]
            labels = []
            for i, line in enumerate(lines):
                if not own or not own[0][0] - 1 <= i <= own[-1][0] + 1:
                    continue
                for label in re.finditer(r"(?<![\d.×])(\d+(?:\.\d+)?)(?![\d.×])", line):
                    x = label.start()
                    inside = any(m.start() <= x < m.end() for j, m in matches if j == i)
                    beside = x < 12 if side == "left" else right_edge - 25 <= x < right_edge - 2
                    if inside or not beside:
                        continue
                    labels.append((i, label.group(1)))
            runs, run = [], []
            for i, m in own:
                if run and float(m.group(1)) < float(run[-1][1].group(1)):
                    runs.append(run)
                    run = []
                run.append((i, m))
            runs.append(run)
            if len(runs) != len(labels):
                raise Fault(f"{name}: page {page_number}, {side}: {len(runs)} runs of rows, "
                            f"{len(labels)} voltage labels")
            for run, (label_line, volts) in zip(runs, labels):
                if not run[0][0] - 1 <= label_line <= run[-1][0] + 1:
                    raise Fault(f"{name}: page {page_number}: the label {volts} is not beside its rows")
                for _, m in run:
                    capacitance, d, l, first = m.groups()[:4]
                    if name in RUBYCON_AMPS:
                        ripple_ma, at_hz = decimal(float(first) * 1000), 120
                    else:
                        ripple_ma, at_hz = first, 100000
                    part = f"{volts}{name}{capacitance}M{d}X{l}"
                    source = f"Rubycon {name} series, p. {page_number} ({relative})"
                    rows.append(part_row(RUBYCON, name, part, capacitance, volts, tidy_case(d, l), ripple_ma, 105,
                                         at_hz, source))
    return rows, len(rows)


READERS = {NICHICON: nichicon, CHEMICON: chemicon, PANASONIC: panasonic, RUBYCON: rubycon, KEMET: kemet}
# The series read. Left out: Rubycon TXW's 35 to 200 V page (p. 2 has no text layer), KEMET ESU (its ratings
# head says "100 Hz" for figures of a 100 kHz rating) and the makers'
# other files (not radial general-purpose or low-impedance series, or no ratings table).
READ = {
    NICHICON: ("UVZ", "UVY", "UVR", "UVK", "UHE", "UHW", "UHD", "UHV", "UPW", "UPA", "UPM", "UPJ", "UPS", "UFW",
               "UKW", "UKT", "UKA", "URS", "URZ", "UCY", "UPT", "UPZ", "UPH", "UCP", "UTH", "UAS", "UVC", "UCS",
               "ULD"),
    CHEMICON: ("KMG", "SMG", "KMQ", "KXJ", "PAG", "KHE", "KY", "KYA", "KYB", "KZE", "KZH", "KZM", "LXZ", "LXY",
               "LXV"),
    PANASONIC: ("FR-A", "FC-A", "FM-A", "FS-A", "FK-A", "M-A", "NHG-A", "EB-A", "ED-A", "EE-A", "HD-A", "KA-A"),
    RUBYCON: ("ZLH", "YXJ", "YXS", "BXW", "TXW"),
    KEMET: ("ESH", "ESE", "ESS", "ESG", "ESZ", "ESC", "ESY", "ESW", "ETA", "ESL", "ETG", "EST", "ESX"),
}


def within(value, bounds):
    low, high = bounds
    return (low is None or value >= low - 1e-9) and (high is None or value <= high + 1e-9)


def fill_life(row, rules):
    """life_h from the series' printed endurance rule for the row's voltage and case, where the row has none."""
    if row["life_h"] or not rules:
        return
    volts, d, l = float(row["rated_V"]), float(row["diameter_mm"]), float(row["length_mm"])
    hits = [r for r in rules if within(volts, r[1]) and within(d, r[3]) and within(l, r[4])]
    if len(hits) != 1:
        raise Fault(f"{row['series']}: {row['part']}: {len(hits)} endurance rules fit {volts} V, {d}x{l}")
    row.update(life_h=str(hits[0][7]), life_at_C=str(hits[0][6]))


def flat_base_tan_delta(name, rows):
    """A series whose per-1000 µF rise applies to its rows' own tan δ must print no more above 1000 µF than
    at 1000 µF and below, voltage by voltage; a rise in the rows means they already hold it."""
    base, above = {}, {}
    for row in rows:
        into = base if float(row["capacitance_uF"]) <= 1000 else above
        into.setdefault(row["rated_V"], []).append(float(row["tan_delta"]))
    rising = [volts for volts, values in above.items() if volts in base and max(values) > max(base[volts])]
    if rising:
        raise Fault(f"{name}: the rows of {', '.join(rising)} V already rise with capacitance")


def bound(value):
    return "" if value is None else decimal(value)


# The heading of each kind of series-level table, to name the page it is printed on: the first page that has it.
TABLE_HEADING = {
    "ripple_multiplier": r"(?i)frequency coefficient|multiplier|frequency correction",
    "tan_delta": r"(?i)tan\s*δ|dissipation factor",
    "tan_delta_per_1000uF": r"(?i)(?:over|exceeds|more than|≧)\s*1,?000\s*[µμ]F|additional 1,000",
    "life_h": r"(?i)endurance|hours? operating life",
}


def series_rows(maker, name, source, pages):
    for kind, volts, capacitance, d, l, frequency, temperature, value in SERIES[maker][name]:
        page = next((n for n, text in enumerate(pages, 1) if re.search(TABLE_HEADING[kind], text)), None)
        if page is None:
            raise Fault(f"{name}: no page has the heading of its {kind} table")
        yield [maker, name, kind, *map(bound, volts + capacitance + d + l), bound(frequency), bound(temperature),
               f"{value:.2f}" if kind != "life_h" else str(value),
               f"{source}, p. {page} ({relative_path(maker, name)})"]


def relative_path(maker, name):
    return f"series_pdfs/{FOLDER[maker]}/{name}.pdf"


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    root = pathlib.Path(sys.argv[1])
    data = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else pathlib.Path(__file__).parent.parent / "data"
    parts, series_table = [], []
    for maker, names in READ.items():
        for name in names:
            relative = relative_path(maker, name)
            try:
                rows, expected = READERS[maker](name, root / relative, relative)
                if len(rows) != expected or not rows:
                    raise Fault(f"{name}: {len(rows)} rows read of {expected} part numbers")
                rules = [r for r in SERIES[maker].get(name, []) if r[0] == "life_h"]
                for row in rows:
                    fill_life(row, rules)
                kinds = {r[0] for r in SERIES[maker].get(name, [])}
                if "tan_delta_per_1000uF" in kinds and "tan_delta" not in kinds:
                    flat_base_tan_delta(name, rows)
                # The series' source: its maker and catalogue as the rows name them, without the page.
                catalogue = rows[0]["source"].rsplit(", p. ", 1)[0]
                series_table += series_rows(maker, name, catalogue, pages_of(root / relative))
            except Fault as fault:
                print(f"{maker}: {fault}", file=sys.stderr)
                return 1
            parts += rows
            print(f"{maker} {name}: {len(rows)}", file=sys.stderr)
    with open(data / "capacitors.csv", "w", encoding="utf-8", newline="") as out:
        writer = csv.DictWriter(out, PART_HEADER, lineterminator="\n")
        writer.writeheader()
        writer.writerows(parts)
    with open(data / "capacitor_series.csv", "w", encoding="utf-8", newline="") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(SERIES_HEADER)
        writer.writerows(series_table)
    print(f"{len(parts)} parts, {len(series_table)} series rows", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
