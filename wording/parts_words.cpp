// The parts tables' refusals in words (wording/parts_words.h).
#include "wording/parts_words.h"

#include <cstring>

#include "core/number_text.h"
#include "wording/counted_word.h"
#include "wording/translate.h"

namespace dorvantel::words {
namespace {

// The value is narrowed to 32 bits before it is written, so a caller must pass a number that fits
// std::int32_t, whatever the wider parameter suggests. Line numbers, field counts, system error
// numbers and the byte limit all come through here.
std::string Integer(long long n) { return IntegerText(static_cast<std::int32_t>(n)); }

// Numbers of a table are written with a point, and shown so.
std::string Number(double x) { return GeneralText(x, '.'); }

// The text goes between the quotes as it stands, with nothing escaped, so a cell's own quotes show
// too. An empty text gives a bare pair of quotes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Says what stands at the path instead of a regular file. Device leaves the switch for the last
// return, which gives the function a result on every path; a kind added to the enum without a case
// here would also be called a device.
std::string KindWord(FileKind kind) {
  switch (kind) {
    case FileKind::NamedPipe:
      return translate("PartsWords", "это именованный канал, а не файл");
    case FileKind::Socket:
      return translate("PartsWords", "это сокет, а не файл");
    case FileKind::Device:
      break;
  }
  return translate("PartsWords", "это устройство, а не файл");
}

// Words the two bounds separately, since each can be open (the bound itself is refused) or closed
// (the bound itself is allowed). With low 1 closed and high 50 open the end reads "не меньше 1 и
// меньше 50". The refused value is shown as r.text, not reformatted from a number, so the user can
// find it in the file.
std::string RangeText(const TableRefusal& r) {
  const std::string low = Fill(r.low_open ? translate("PartsWords", "больше %1") : translate("PartsWords", "не меньше %1"),
                               {Number(r.low)});
  const std::string high = Fill(r.high_open ? translate("PartsWords", "меньше %1") : translate("PartsWords", "не больше %1"),
                                {Number(r.high)});
  return Fill(translate("PartsWords", "%1 вне допустимого: %2 и %3"), {r.text, low, high});
}

// Words for a row whose cells contradict each other. The caller has already put the column before
// the colon, so these texts name only the other column, and those about an empty or superfluous
// cell start straight with "пусто" or "задано".
std::string RuleText(const TableRefusal& r) {
  switch (r.rule) {
    case RowRule::OffLoadNotAboveRated:
      // "не выше" covers equality: 18 V without load against 18 V under load is worded correctly
      // by this text.
      return Fill(translate("PartsWords", "напряжение без нагрузки %1 не выше напряжения под нагрузкой %2 (%3)"),
                  {r.text, r.other_text, r.other_column});
    case RowRule::FixedWithoutOutput:
      return translate("PartsWords", "пусто, а стабилизатору на постоянное напряжение оно нужно");
    case RowRule::FixedWithRange:
      return translate("PartsWords", "задано у стабилизатора на постоянное напряжение, у которого есть только output_V");
    case RowRule::AdjustableWithOutput:
      return translate("PartsWords", "задано у регулируемого стабилизатора, у которого есть только диапазон");
    case RowRule::AdjustableWithoutMin:
      return translate("PartsWords", "пусто, а регулируемому стабилизатору оно нужно");
    case RowRule::RangeNotRising:
      return Fill(translate("PartsWords", "%1 не больше нижней границы %2 (%3)"),
                  {r.text, r.other_text, r.other_column});
    case RowRule::NoInputRating:
      // This rule and the next are the two sides of one: exactly one of the two input ratings must
      // be filled in. r.other_column is the partner of the column named in the place.
      return Fill(translate("PartsWords", "пусто, и %1 тоже: нужно одно из двух"), {r.other_column});
    case RowRule::BothInputRatings:
      return Fill(translate("PartsWords", "задано вместе с %1: паспорт даёт одно из двух"), {r.other_column});
    case RowRule::DropoutIncomplete:
      return translate("PartsWords", "dropout_V, dropout_at_A и dropout_is задаются только вместе");
    case RowRule::InputNotAboveOutput:
      return Fill(translate("PartsWords", "%1 не больше выходного напряжения %2 (%3)"),
                  {r.text, r.other_text, r.other_column});
    case RowRule::MinAboveMax:
      break;
  }
  return Fill(translate("PartsWords", "%1 больше верхней границы %2 (%3)"), {r.text, r.other_text, r.other_column});
}

// What is wrong, after the place.
std::string Fault(const TableRefusal& r) {
  // One text for each problem, without the table, line or column, which TableRefusalText puts in
  // front. The cases read different fields of the refusal, so whoever reports a problem must fill
  // those its case uses: limit_bytes for TooLong, first_line for Duplicate, expected for
  // WrongHeader and NotAChoice.
  switch (r.problem) {
    case TableProblem::Missing:
      return translate("PartsWords", "файла нет");
    case TableProblem::DanglingLink:
      return translate("PartsWords", "это ссылка на файл, которого нет");
    case TableProblem::IsAFolder:
      return translate("PartsWords", "это папка");
    case TableProblem::LinkLoop:
      return translate("PartsWords", "ссылки на этом пути замыкаются в круг");
    case TableProblem::NoReadPermission:
      return translate("PartsWords", "нет прав на чтение");
    case TableProblem::NoFolderPermission:
      return translate("PartsWords", "нет прав на вход в папку на этом пути");
    case TableProblem::NotARegularFile:
      return KindWord(r.kind);
    case TableProblem::CannotOpen:
    case TableProblem::ReadError: {
      // strerrorname_np gives the symbolic name of an error number, such as EACCES, which does not
      // depend on the language. It returns null for a number it does not know, and the number
      // itself is then shown.
      const char* name = strerrorname_np(r.system_error);
      return Fill(r.problem == TableProblem::CannotOpen ? translate("PartsWords", "не открывается: ошибка системы %1")
                                                        : translate("PartsWords", "не читается: ошибка системы %1"),
                  {name != nullptr ? std::string(name) : Integer(r.system_error)});
    }
    case TableProblem::TooLong:
      return Fill(translate("PartsWords", "файл больше %1 байт: это не таблица деталей"), {Integer(static_cast<long long>(r.limit_bytes))});
    case TableProblem::Empty:
      return translate("PartsWords", "файл пуст, нет даже заголовка");
    case TableProblem::WrongHeader:
      return Fill(translate("PartsWords", "заголовок не тот: нужны столбцы %1"), {r.expected});
    case TableProblem::LoneCarriageReturn:
      return translate("PartsWords", "строка кончается одним знаком CR: строки должны кончаться LF или CR LF");
    case TableProblem::BlankLine:
      return translate("PartsWords", "пустая строка между строками таблицы");
    case TableProblem::FieldCount:
      // The noun has to agree with the number in Russian, so three forms are passed: 1 поле, 3
      // поля, 5 полей. With 3 fields under a header of 5 the text is "3 поля, а в заголовке 5".
      return Fill(translate("PartsWords", "%1 %2, а в заголовке %3"),
                  {Integer(r.count), CountedWord(r.count, translate("PartsWords", "поле"),
                                                 translate("PartsWords", "поля"), translate("PartsWords", "полей")),
                   Integer(r.expected_count)});
    case TableProblem::UnclosedQuote:
      return translate("PartsWords", "кавычка, открытая здесь, не закрыта до конца файла");
    case TableProblem::NotUtf8:
      return translate("PartsWords", "байты не в кодировке UTF-8");
    case TableProblem::ZeroByte:
      return translate("PartsWords", "нулевой байт в тексте");
    case TableProblem::EmptyCell:
      return translate("PartsWords", "пусто, а каждой строке это нужно");
    case TableProblem::NotANumber:
      return Fill(translate("PartsWords", "не число: %1 (числа пишутся с точкой, без степени)"), {Quoted(r.text)});
    case TableProblem::OutOfRange:
      return RangeText(r);
    case TableProblem::NotAChoice: {
      std::string choices = r.expected;
      // The choices arrive joined by bars, and "a|b|c" becomes "a, b, c". The search starts from
      // the beginning after each replacement; it ends because the replacement holds no bar itself.
      for (std::size_t bar = choices.find('|'); bar != std::string::npos; bar = choices.find('|')) {
        choices.replace(bar, 1, ", ");
      }
      return Fill(translate("PartsWords", "%1 — не одно из %2"), {Quoted(r.text), choices});
    }
    case TableProblem::BlanksAtEnds:
      return Fill(translate("PartsWords", "пробелы по краям: %1"), {Quoted(r.text)});
    case TableProblem::Duplicate:
      // first_line is the line where the value first stood; the line of the repeat is already in
      // the place before the colon.
      return Fill(translate("PartsWords", "%1 уже есть в строке %2"), {Quoted(r.text), Integer(r.first_line)});
    case TableProblem::RowRule:
      break;
  }
  return RuleText(r);
}

}  // namespace

// The name starts in lower case and opens the place in a refusal. CapacitorSeries is the value
// that leaves the switch, so a table added to the enum needs its own case or it would be announced
// as the series' rules.
std::string TableName(PartsTable table) {
  switch (table) {
    case PartsTable::Transformers:
      return translate("PartsWords", "таблица трансформаторов");
    case PartsTable::Regulators:
      return translate("PartsWords", "таблица стабилизаторов");
    case PartsTable::DiodeSurge:
      return translate("PartsWords", "таблица ударных токов диодов");
    case PartsTable::Capacitors:
      return translate("PartsWords", "таблица конденсаторов");
    case PartsTable::CapacitorSeries:
      break;
  }
  return translate("PartsWords", "таблица правил серий конденсаторов");
}

// Expects a line that exists: unlike TableRefusalText, it does not check for zero and would print
// "строка 0".
std::string TableRowPlace(PartsTable table, const std::string& path, int line) {
  return Fill(translate("PartsWords", "%1 %2, строка %3"), {TableName(table), path, Integer(line)});
}

// Builds the place from the widest part to the narrowest. A line of 0 means that the refusal
// concerns the whole file, and an empty column that it concerns no single cell; each is then left
// out. With neither, the result is the table, the path, a colon and the fault.
std::string TableRefusalText(const TableRefusal& r) {
  std::string place = TableName(r.table) + " " + r.path.string();
  if (r.line > 0) place = TableRowPlace(r.table, r.path.string(), r.line);
  if (!r.column.empty()) place = Fill(translate("PartsWords", "%1, столбец %2"), {place, r.column});
  return place + ": " + Fault(r);
}

// The row is valid as a table row, so this is not a TableRefusal, but it borrows the same place
// through TableRowPlace. The reason is worded first and then set into the common sentence.
std::string SetAsideText(const simulation::SetAsideRow& s, const std::string& path) {
  std::string why;
  switch (s.why) {
    case simulation::SetAsideWhy::PrimaryNotMains:
      // Only this reason compares the row's own primary voltage with the mains constant; the other
      // two show s.value against s.low and s.high, which must then be filled in.
      why = Fill(translate("PartsWords", "первичная обмотка на %1 В, а сеть %2 В"),
                 {Number(s.row.primary_V), Number(kMainsRms_V)});
      break;
    case simulation::SetAsideWhy::WindingOutOfModel:
      // The computed resistance is cut to three decimals and the voltage below to two, while the
      // limits are written in general form: 0.0421 Ohm is shown as 0.042.
      why = Fill(translate("PartsWords", "по её цифрам сопротивление обмотки %1 Ом, а модель принимает от %2 до %3 Ом"),
                 {FixedText(static_cast<Extended>(s.value), 3, '.'), Number(s.low), Number(s.high)});
      break;
    case simulation::SetAsideWhy::OpenCircuitOutOfModel:
      why = Fill(translate("PartsWords", "по её цифрам напряжение без нагрузки %1 В, а модель принимает от %2 до %3 В"),
                 {FixedText(static_cast<Extended>(s.value), 2, '.'), Number(s.low), Number(s.high)});
      break;
  }
  return Fill(translate("PartsWords", "%1: «%2» не предлагается: %3"),
              {TableRowPlace(PartsTable::Transformers, path, s.row.line), s.row.name, why});
}

// Joins the names with commas, the separator going before each name but the first, so none is left
// hanging at the end. The names keep the order in which they were given.
std::string AmbiguousNameText(const std::string& typed, const std::vector<std::string>& names) {
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : ", ") + name;
  return Fill(translate("PartsWords", "«%1» подходит к нескольким: %2; задайте имя точнее"), {typed, list});
}

}  // namespace dorvantel::words
