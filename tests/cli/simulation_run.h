#pragma once
// The command line's simulation run as the tests of --simulate and its
// options start it: the small catalog, --simulate --json, the JSON parsed;
// and a run that the options' checks refuse.
#include <QString>
#include <QStringList>
#include <iosfwd>

#include <nlohmann/json.hpp>

#include "run_report.h"

namespace dorvantel::testing {

using Json = nlohmann::ordered_json;

// The catalog that every simulation run reads.
inline const QString kCatalog = FixturePath("small_catalog.diod");

// Runs `arguments` with -c kCatalog --simulate --json; the run must end with
// 0 and nothing on standard error.
Json RunSimulation(QStringList arguments);

// Arguments that the command line refuses, and the words its refusal holds.
struct Refusal {
  QStringList arguments;
  const char* message;
};

// A refusal's name in the test list: its arguments, not the structure's bytes.
void PrintTo(const Refusal& refusal, std::ostream* out);

// Runs the refusal's arguments with -c kCatalog: the run must end with 2,
// print nothing on standard output and name the fault on standard error.
void ExpectRefused(const Refusal& refusal);

}  // namespace dorvantel::testing
