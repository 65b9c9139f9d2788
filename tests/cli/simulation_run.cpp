// The command line's simulation run, parsed (simulation_run.h).
#include "simulation_run.h"

#include <gtest/gtest.h>

namespace dorvantel::testing {

Json RunSimulation(QStringList arguments) {
  arguments << "-c" << kCatalog << "--simulate" << "--json";
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return Json::parse(run.out);
}

}  // namespace dorvantel::testing
