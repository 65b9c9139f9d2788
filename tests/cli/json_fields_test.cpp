#include "cli/json_fields.h"

#include <gtest/gtest.h>

#include "cli/calculation.h"

namespace dorvantel::cli {
namespace {

// The fields after a recalculation, which the values are read from; no
// diode type fits in an empty catalog.
FieldRecord Calculated(char separator) {
  static const DiodeBase empty;
  return Calculate(empty, separator, 16, 4000, 10);
}

std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
  std::vector<std::string> keys;
  for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST(JsonFieldsTest, KeysAreTheControlNamesInWindowOrder) {
  const std::vector<std::string> expected = {"Edit1", "Edit2",  "Edit3", "Uent",  "Ient", "Ptr",   "Urev",
                                             "Idir",  "diodsel", "Upad", "Uobr",  "Ipr",  "Iobr",  "Pras",
                                             "Ppoter", "Cool",  "Ccond", "Ucond", "U2",   "I2",    "Un",
                                             "In",    "Diodes", "Cond"};
  EXPECT_EQ(Keys(FieldsJson(FieldRecord('.'))), expected);
}

TEST(JsonFieldsTest, ListIsItsItemsAndShownText) {
  FieldRecord fields(',');
  nlohmann::ordered_json empty = FieldsJson(fields)["diodsel"];
  EXPECT_EQ(Keys(empty), (std::vector<std::string>{"items", "text"}));
  EXPECT_TRUE(empty["items"].is_array());
  EXPECT_TRUE(empty["items"].empty());
  EXPECT_EQ(empty["text"], "Нет вариантов");

  fields.appendItem("DUP");
  fields.appendItem("КД1");
  fields.appendItem("DUP");
  fields.selectItem(1);
  const nlohmann::ordered_json list = FieldsJson(fields)["diodsel"];
  EXPECT_EQ(list["items"], (nlohmann::ordered_json{"DUP", "КД1", "DUP"}));
  EXPECT_EQ(list["text"], "КД1");
}

TEST(JsonFieldsTest, TextIsUnescapedUtf8EndingInALineBreak) {
  FieldRecord fields(',');
  fields.setText(Field::StandardCapacitor, "2200 мкФ х 35 В");
  fields.setText(Field::DiodeTypeCaption, "Q\"X");
  const std::string text = JsonText(FieldsJson(fields));
  EXPECT_NE(text.find("\"Cond\": \"2200 мкФ х 35 В\""), std::string::npos) << text;
  EXPECT_NE(text.find("\"Diodes\": \"Q\\\"X\""), std::string::npos) << text;
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  EXPECT_EQ(nlohmann::ordered_json::parse(text), FieldsJson(fields));
}

TEST(JsonFieldsTest, ResultIsTheFieldsAndLastTheValues) {
  const FieldRecord fields = Calculated(',');
  std::vector<std::string> expected = Keys(FieldsJson(fields));
  expected.push_back("values");
  const nlohmann::ordered_json result = ResultJson(fields);
  EXPECT_EQ(Keys(result), expected);
  EXPECT_TRUE(result["values"].is_object());
  EXPECT_EQ(result["values"]["required_capacitance_uF"].dump(), "2000") << "Ccond 2000,00";
}

// A sweep writes its array one element at a time; put together, the pieces
// must be the array that JsonText prints whole.
TEST(JsonFieldsTest, ArrayWrittenByElementsIsTheWholeArray) {
  FieldRecord first = Calculated(',');
  first.setText(Field::DiodeTypeCaption, "line\nbreak and \"quotes\"");
  FieldRecord second = Calculated('.');
  second.appendItem("DA1");
  second.appendItem("КД1");
  for (int count : {1, 2, 3}) {
    nlohmann::ordered_json whole = nlohmann::ordered_json::array();
    std::string pieces = "[\n";
    for (int i = 0; i < count; ++i) {
      const nlohmann::ordered_json element = ResultJson(i % 2 == 0 ? first : second);
      whole.push_back(element);
      if (i > 0) pieces += ",\n";
      AppendJsonArrayElement(pieces, element);
    }
    pieces += "\n]\n";
    EXPECT_EQ(pieces, JsonText(whole)) << count << " elements";
  }
}

}  // namespace
}  // namespace dorvantel::cli
