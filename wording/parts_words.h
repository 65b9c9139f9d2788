#pragma once
// The parts tables' refusals in words, one style for every table: the table,
// its full path, the line and the column, then what is wrong:
//   таблица трансформаторов /home/u/transformers.csv, строка 3, столбец VA: не число: "abc"
//   таблица стабилизаторов /home/u/regulators.csv: это папка
//   таблица ударных токов диодов /home/u/diode_surge.csv, строка 2, столбец surge_A:
//     1e308 вне допустимого: больше 0 и не больше 10000
// Column names stay as the file writes them: they are what the user finds
// in the header.
#include <string>
#include <vector>

#include "parts/table_refusal.h"
#include "simulation/transformer_offers.h"

namespace dorvantel::words {

// "таблица трансформаторов", "таблица стабилизаторов" …
std::string TableName(PartsTable table);

// The whole refusal.
std::string TableRefusalText(const TableRefusal& refusal);

// Where a row stands, for the words about a row that the table holds but a
// check cannot use: "таблица трансформаторов /path, строка 5".
std::string TableRowPlace(PartsTable table, const std::string& path, int line);

// A transformer that the table holds but the choice sets aside, and why:
//   таблица трансформаторов /p/transformers.csv, строка 4: «X» не предлагается:
//     первичная обмотка на 115 В, а сеть 230 В
std::string SetAsideText(const simulation::SetAsideRow& row, const std::string& path);

// A name typed for a part that several rows fit: "«PTC7» подходит к нескольким: A, B, C".
std::string AmbiguousNameText(const std::string& typed, const std::vector<std::string>& names);

}  // namespace dorvantel::words
