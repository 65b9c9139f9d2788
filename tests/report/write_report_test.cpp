#include "report/write_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

#include "design/recalculate.h"

namespace dorvantel {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream file(std::string(DORVANTEL_FIXTURES) + "/report/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

FieldRecord Calculated(const DiodeBase& base, char separator, const char* volts, const char* milliamps,
                       const char* millivolts) {
  FieldRecord fields(separator);
  fields.setText(Field::OutputVoltage, volts);
  fields.setText(Field::OutputCurrent, milliamps);
  fields.setText(Field::Ripple, millivolts);
  Recalculate(fields, base);
  return fields;
}

// Four fitting types, one of them twice under the same name, one without a
// reverse current and one without a forward drop, and one that does not fit.
DiodeBase ExampleCatalog() {
  DiodeBase base;
  base.append("KD1", 1.1, 10, -1, 400);
  base.append("TWIN", 0.7, 8, 0.05, 100);
  base.append("SMALL", 1, 1, 0.01, 400);
  base.append("NODROP", -1, 12, 0.5, 200);
  base.append("TWIN", 0.9, 7, 0.1, 60);
  return base;
}

TEST(WriteReport, TheWorkedExampleByteForByte) {
  const DiodeBase base = ExampleCatalog();
  const FieldRecord fields = Calculated(base, ',', "16", "4000", "10");
  std::ostringstream out;
  WriteReport(out, fields, base);
  EXPECT_EQ(out.str(), Fixture("worked_example.txt"));
}

TEST(WriteReport, AnEmptyListHasNoTable) {
  const FieldRecord fields = Calculated(ExampleCatalog(), '.', "100", "10000", "1");
  ASSERT_EQ(fields.itemCount(), 0);
  const std::string bytes = ReportBytes(fields, ExampleCatalog());
  EXPECT_EQ(bytes, Fixture("empty_list.txt"));
}

// 30 line breaks without a table, 41 plus one per matching record with one;
// every one is CR LF and the file ends with the last dash.
TEST(WriteReport, LineBreaksAreCrLfAndCounted) {
  const DiodeBase base = ExampleCatalog();
  for (const auto& [milliamps, breaks] : {std::pair{"4000", 47}, std::pair{"10000", 30}}) {
    const std::string bytes = ReportBytes(Calculated(base, ',', "16", milliamps, "10"), base);
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), breaks) << milliamps;
    for (std::size_t i = bytes.find('\n'); i != std::string::npos; i = bytes.find('\n', i + 1)) {
      ASSERT_EQ(bytes[i - 1], '\r') << "a bare line feed at " << i;
    }
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), breaks);
    EXPECT_EQ(bytes.substr(bytes.size() - 66), "\n" + std::string(65, '-'));
  }
}

TEST(WriteReport, CurrentInAmperesUsesTheSeparator) {
  const DiodeBase base;
  const std::string text = ReportText(Calculated(base, ',', "16", "4100", "10"), base);
  EXPECT_NE(text.find("\nТок, потребляемый нагрузкой : 4,1 А\n"), std::string::npos);
}

// The catalog's name bytes reach the file unchanged.
TEST(WriteReport, CatalogNamesKeepTheirBytes) {
  DiodeBase base;
  base.append("\xCA\xC4\x32\x31\x33\xC0", 1, 10, 0.2, 200);
  base.append("X\x98Y", 1, 10, 0.2, 200);  // a byte the code page leaves unassigned
  const std::string bytes = ReportBytes(Calculated(base, '.', "16", "4000", "10"), base);
  EXPECT_NE(bytes.find("\r\n\xCA\xC4\x32\x31\x33\xC0\t1\t200\t10\t0.2\t1.33\t5.32\t53.20\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nX\x98Y\t1\t"), std::string::npos);
}

// The report is a snapshot: it writes what the fields show, even a user's
// choice that is not the first item, and changes nothing.
TEST(WriteReport, WritesTheFieldsAsTheyStand) {
  const DiodeBase base = ExampleCatalog();
  FieldRecord fields = Calculated(base, '.', "16", "4000", "10");
  fields.setText(Field::StandardCapacitor, "whatever is shown");
  const FieldRecord before = fields;
  const std::string text = ReportText(fields, base);
  EXPECT_NE(text.find("Вариант используемого конденсатора : whatever is shown\n"), std::string::npos);
  for (Field f : AllFields()) EXPECT_EQ(fields.text(f), before.text(f));
}

}  // namespace
}  // namespace dorvantel
