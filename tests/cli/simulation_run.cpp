// The command line's simulation run, parsed (simulation_run.h).
#include "simulation_run.h"

#include <gtest/gtest.h>

#include <ostream>

namespace dorvantel::testing {

Json RunSimulation(QStringList arguments) {
  arguments << "-c" << kCatalog << "--simulate" << "--json";
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  return Json::parse(run.out);
}

void PrintTo(const Refusal& refusal, std::ostream* out) { *out << refusal.arguments.join(' ').toStdString(); }

void ExpectRefused(const Refusal& refusal) {
  QStringList arguments = refusal.arguments;
  arguments << "-c" << kCatalog;
  const ReportRun run = RunReport(arguments);
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(refusal.message), std::string::npos) << run.err;
}

}  // namespace dorvantel::testing
