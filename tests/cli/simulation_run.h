#pragma once
// The command line's simulation run as the tests of --simulate and its
// options start it: the small catalog, --simulate --json, the JSON parsed.
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include "run_report.h"

namespace dorvantel::testing {

using Json = nlohmann::ordered_json;

// The catalog that every simulation run reads.
inline const QString kCatalog = FixturePath("small_catalog.diod");

// Runs `arguments` with -c kCatalog --simulate --json; the run must end with
// 0 and nothing on standard error.
Json RunSimulation(QStringList arguments);

}  // namespace dorvantel::testing
