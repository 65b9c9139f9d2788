#pragma once
// The bill of materials of a proposed design (simulation/proposal.h): one
// row per position, what to buy or to order, with the figure that chose the
// part and where that figure comes from; and the same as CSV to save.
//
//   C1    EEUFR1V471L  Panasonic  2  "470 мкФ × 35 В при напряжении до 27,40 В, ток пульсаций 1,03 А из 1,16 А на 100 Гц"
//         https://…  (the part's page)
//   VD1–VD4  1N5401  ""  4  "Uобр 100 В при нужных 25,30 В; Iпр 3 А при нужных 0,62 А; ударный ток 200 А …"
//   T1    transformer of the table (its datasheet), or «Трансформатор под заказ» with its volts and VA
//   L1    the choke to order; R1 the CRC filter's resistor; RT1 the NTC when
//         the switch-on needs one; DA1 the regulator with its heat sink.
//
// The CSV (BillOfMaterialsCsv): UTF-8, a header row, CR LF after each row,
// RFC 4180 quoting; a cell that a spreadsheet would take for a formula
// (starting with = + - @, a tab or CR) gets an apostrophe in front
// (CsvCell).
#include <string>
#include <string_view>
#include <vector>

#include "parts/diode_surge.h"
#include "simulation/proposal.h"

namespace dorvantel::words {

struct BomRow {
  std::string position;  // "C1", "VD1–VD4", "T1"
  std::string part;
  std::string maker;     // empty where nobody is named (the catalog's diodes, parts to order)
  int count = 1;
  std::string figure;    // what chose it, with the need it meets
  std::string source;    // the datasheet's page, the table, or «под заказ»
};

// The rows in the order of the schematic: the transformer, the NTC, the
// diodes, the capacitors, the resistor and the choke, the regulator.
// `surges` (may be null) names the source of the diode type's surge rating.
std::vector<BomRow> BillOfMaterials(const simulation::ProposedDesign& design, const DiodeSurgeTable* surges,
                                    char separator);

// One cell, quoted when it holds a comma, a quote, CR or LF (quotes doubled),
// and with an apostrophe first when it starts as a formula would:
//   CsvCell("a,b") -> "\"a,b\"",  CsvCell("-5 В") -> "'-5 В",  CsvCell("=1+1") -> "'=1+1"
std::string CsvCell(std::string_view text);

// The header row and the rows, UTF-8.
std::string BillOfMaterialsCsv(const std::vector<BomRow>& rows);

}  // namespace dorvantel::words
