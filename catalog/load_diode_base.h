#pragma once
// Reading and checking the catalog file.
//
// The file holds records of five tokens separated by any white space: name,
// Upad (V), Ipr (A), Iobr (mA), Uobr (V). Numbers always use a point. A
// carriage return is dropped and a byte 0x1A ends the content, as a text
// file of the original platform reads. A record cut short by the end of the
// file keeps 0 for the numbers it lacks and counts. How the bytes become
// records, and what is refused, is in catalog_reader.h.
//
// Every failure is a fault for the user (codes and numbers, which the
// programs word: wording/catalog_words.h) and a request to end the program.
// A value above its plausibility limit leaves the record in the table and
// reading goes on; a catalog that cannot be read safely (not a regular file,
// longer than any catalog can be, a name of more than 15 bytes, more than 400
// records, a token that is not a number or is out of a double's range where
// a number belongs, a read error) stops the reading at once.
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "catalog/catalog_file.h"
#include "catalog/catalog_reader.h"
#include "catalog/diode_base.h"

namespace dorvantel {

// A record with a value above its plausibility limit: its name (UTF-8) and
// its numbers. It stays in the table.
struct BadRecord {
  std::string name;
  double Upad = 0;
  double Ipr = 0;
  double Iobr = 0;
  double Uobr = 0;
};

// Fewer than DiodeBase::kMinimumCount records were loaded.
struct TooFewTypes {
  int count = 0;
};

using CatalogFault = std::variant<CatalogRefusal, BadRecord, TooFewTypes>;

// What the loader needs of the program around it.
class CatalogHost {
 public:
  virtual ~CatalogHost() = default;
  // Show one fault and wait for the user.
  virtual void showCatalogError(const CatalogFault& fault) = 0;
  // Ask the program to end once start-up is complete.
  virtual void requestEnd() = 0;
  virtual void hideMainWindow() {}
  virtual void showMainWindow() {}
};

// Collects the faults, for the command line and the tests.
class CatalogLog final : public CatalogHost {
 public:
  void showCatalogError(const CatalogFault& fault) override { faults.push_back(fault); }
  void requestEnd() override { endRequested = true; }
  std::vector<CatalogFault> faults;
  bool endRequested = false;
};

// Plausibility limits: a value strictly above its limit makes a record bad.
inline constexpr double kUpadLimit = 50;
inline constexpr double kIprLimit = 100;
inline constexpr double kIobrLimit = 200;
inline constexpr double kUobrLimit = 1000;

// Fills `base` (which must be empty) from `file`.
void LoadDiodeBase(DiodeBase& base, const std::filesystem::path& file, CatalogHost& host);

}  // namespace dorvantel
