/*
 * Turns the words of the command line into one Arguments value and builds the help, version and
 * error texts that go with it. CLI11 splits the words into texts and flags held by a Parser; the
 * Read functions then check and convert those texts, so the messages about wrong values are
 * written here. ParseArguments works in a fixed order: help and version, left-over words, the
 * separator and the regulator list, single values, rules between options, the catalog check, and
 * last the three inputs with the rules that depend on a range. A mistake leaves as a UsageError,
 * normally the first one met. Whether an option was given is read from its CLI11 count, not from
 * its text, which keeps an absent option apart from an empty one.
 */
#include "cli/arguments.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <thread>

#include "catalog/load_diode_base.h"
#include "cli/field_numbers.h"
#include "cli/usage_error.h"
#include "core/ascii.h"
#include "core/translate.h"
#include "core/version.h"
#include "simulation/topologies.h"

namespace dorvantel::cli {
namespace {

using words::translate;

// The headings are functions, not constants, so that translate runs while a Parser is being built.
// A constant at namespace scope would be translated at program start, before ParseArguments or
// HelpText is called.
std::string InputsGroup() { return translate("Arguments", "Аргументы"); }
std::string OptionsGroup() { return translate("Arguments", "Параметры"); }

std::string Description() {
  return translate("Arguments",
                   "Расчёт выпрямителя с мостом и сглаживающим конденсатором: те же расчёты, что в окне\n"
                   "программы, для заданных выходного напряжения, тока нагрузки и амплитуды пульсаций.");
}

// The text comes in two translated halves with NumberKeysHelp() between them, so the list of
// "values" keys is generated rather than typed. The first half ends with a line break and the
// second begins with one, which puts a blank line after the list if the list ends its own last
// line. The keys of --simulate and --propose are typed out by hand here and have to be kept in
// step with the code that prints them.
std::string Footer() {
  return translate("Arguments",
                   "Каждый из трёх аргументов можно задать диапазоном FROM:TO (FROM не больше TO, оба —\n"
                   "допустимые значения); значения берутся с шагом аргумента. Ведущие нули допустимы\n"
                   "в любом числе (\"0100\" — то же, что \"100\").\n"
                   "\n"
                   "Вывод:\n"
                   "  без --json   отчёт. В файл (-o), в канал или в файл через перенаправление — текст\n"
                   "               в кодировке Windows-1251 с переводами строк CR LF, байт в байт такой,\n"
                   "               каким его сохраняет окно программы; на терминал — тот же текст в UTF-8\n"
                   "               с переводами строк LF. --encoding выбирает кодировку явно;\n"
                   "  --json       все поля главного окна одним объектом JSON (UTF-8): ключи — имена полей\n"
                   "               в порядке окна, значения — тексты, как их показывает окно; \"diodsel\" —\n"
                   "               объект {\"items\": [...], \"text\": \"...\"}; последним — объект \"values\"\n"
                   "               (см. ниже);\n"
                   "  диапазоны    таблица CSV (RFC 4180, UTF-8, строки через CR LF): заголовок из имён полей\n"
                   "               Edit1 ... Cond, затем diodsel (показанный тип) и diodsel_count (число\n"
                   "               подходящих типов), с --values — ещё столбцы с именами ключей \"values\";\n"
                   "               по строке на каждое сочетание: VOLTS меняется медленнее всех, MILLIVOLTS —\n"
                   "               быстрее всех. С --json — массив JSON из таких объектов в том же порядке.\n"
                   "               Строки выводятся по мере расчёта; если стандартный поток ошибок —\n"
                   "               терминал, на нём виден ход расчёта. --pick с диапазонами не задаётся.\n"
                   "\n"
                   "Объект \"values\" (и столбцы --values): результаты числами JSON — десятичная точка,\n"
                   "без единиц и слов; целые — без дробной части. null (в CSV — пустое поле) там, где\n"
                   "окно показывает \"?\" или \"Нет вариантов\". Единица — в конце имени ключа\n"
                   "(V — В, A — А, mA — мА, mV — мВ, W — Вт, uF — мкФ, cm2 — кв. см):\n") +
         NumberKeysHelp() +
         translate(
             "Arguments",
             "\n"
             "Моделирование (один расчёт, не диапазон):\n"
             "  --simulate   установившийся режим схемы во времени (UTF-8): цифры моделирования рядом\n"
             "               с расчётными; с --json — объект с ключами topology (выпрямитель, как\n"
             "               в --topology), filter (фильтр, как в --filter), critical_inductance_mH\n"
             "               (с --filter lc: критическая индуктивность, null — её нет), mean_output_V, ripple_pp_V,\n"
             "               min_output_V, max_output_V, diode_peak_A, diode_mean_A, diode_rms_A,\n"
             "               diode_reverse_peak_V, conduction_angle_deg, capacitor_ripple_rms_A,\n"
             "               secondary_rms_A, transformer_VA, needed_capacitance_uF, needed_standard_uF,\n"
             "               для dual ещё negative_mean_output_V, negative_ripple_pp_V (отрицательное плечо),\n"
             "               asked_ripple_pp_V (размах: вдвое больше амплитуды MILLIVOLTS), model, warnings,\n"
             "               switch_on (включение: peak_A, i2t_A2s, time_to_90_ms, diode_surge_A,\n"
             "               ntc_cold_ohm, ntc_energy_J, peak_with_ntc_A; null — неизвестно),\n"
             "               transformer (стандартный трансформатор из transformers.csv: name, series,\n"
             "               construction, VA, connection, secondary_V, secondary_A, regulation_pct,\n"
             "               regulation_used_pct, regulation_from, source, secondary_rms_A, used_VA,\n"
             "               load_ratio, capacitor_input_factor, model, figures; null — не подходит\n"
             "               ни один или выбор выключен), capacitor_part (и second_capacitor_part у crc\n"
             "               и clc: конденсатор из capacitors.csv: maker, series, part, count,\n"
             "               capacitance_uF, rated_V, ripple_rating_A, ripple_A, esr_ohm, endurance_h,\n"
             "               source, ripple_Hz, ambient_C, tan_delta, tan_delta_from, needed, unmet;\n"
             "               null с --capacitor none);\n"
             "  --netlist    та же схема для SPICE: узел выхода out (у dual отрицательный — outn),\n"
             "               земля 0, с .tran и .meas;\n"
             "               с --switch-on — включение на пике ЭДС при пустом конденсаторе.\n"
             "\n"
             "Подбор (один расчёт, не диапазон):\n"
             "  --propose    схема, выполняющая все требования во всех крайних случаях (UTF-8):\n"
             "               выпрямитель, фильтр, трансформатор из таблицы или под заказ, тип диода\n"
             "               из каталога, конденсаторы из таблицы и их число; из прошедших — с\n"
             "               наименьшими потерями при номинальной сети, затем с наименьшим объёмом\n"
             "               конденсаторов, и до двух вариантов на других выпрямителях или фильтрах.\n"
             "               С --json — объект с ключами proposal (requirements, topology, filter,\n"
             "               model, capacitor_part, diode_type, transformer, choke, regulator,\n"
             "               corners, switch_on, loss_W, binding, alternatives; null — ни один\n"
             "               вариант не проходит), no_proposal (requirement, nearest_miss), candidates\n"
             "               (topology, filter, passed, failed) и notes.\n"
             "\n"
             "Имена в значениях параметров — auto и none, типы трансформаторов и стабилизаторов,\n"
             "выпрямители, фильтры, кодировки, list — задаются в любом регистре латинских букв\n"
             "(--topology BRIDGE — то же, что bridge). \"-0\" — то же, что 0.\n"
             "\n"
             "--check-catalog: сообщения о каждой ошибке каталога — в стандартный поток ошибок,\n"
             "итог одной строкой — в стандартный вывод; код 1, если каталог отклонён. Сообщения\n"
             "называют файл, заданный -c.\n"
             "\n"
             "Коды завершения: 0 — готово; 1 — каталог отклонён, результат не записан, не хватило\n"
             "памяти или другая ошибка при расчёте; 2 — ошибка в аргументах. Если читатель вывода\n"
             "закрыл канал (например, \"| head\"), программа завершается молча сигналом SIGPIPE, как\n"
             "cat и другие программы Unix (оболочка показывает код 141).");
}

// The option name that CLI11 puts before the colon of its messages.
std::string OptionOfMessage(const std::string& what) {
  // A message without a colon gives an empty name, which TranslateParseError takes as "no option
  // known" and answers with its general text. Otherwise the part before the first colon is
  // returned: "--pick: ..." gives "--pick".
  const std::size_t colon = what.find(':');
  return colon == std::string::npos ? std::string() : what.substr(0, colon);
}

// CLI11 itself describes the few mistakes it catches in English.
[[noreturn]] void TranslateParseError(const CLI::ParseError& error) {
  // Works from the wording of the CLI11 message, since the exception type alone does not name the
  // option. There are three outcomes: a flag given a value, an option left without its value, and
  // anything else, which is shown with the CLI11 text in parentheses. Each path throws, so the
  // function never returns to its caller.
  const std::string what = error.what();
  const std::string option = OptionOfMessage(what);
  // Both special cases arrive as ArgumentMismatch, so the flag override has to be tested first.
  // Its message holds no usable name before a colon and would otherwise be reported as something
  // else.
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    // "json was given a disallowed flag override": --json=no and the like.
    const std::size_t overridden = what.find(" was given a disallowed flag override");
    if (overridden != std::string::npos) {
      // CLI11 writes the flag's name without dashes in this message, so they are put back: "json
      // was given a disallowed flag override" becomes "--json".
      throw UsageError("--" + what.substr(0, overridden) +
                       translate("Arguments", ": этот параметр задаётся без значения"));
    }
    // An empty name falls through to the general message below instead of producing a sentence
    // that starts with nothing.
    if (!option.empty()) throw UsageError(option + translate("Arguments", ": не задано значение параметра"));
  }
  throw UsageError(translate("Arguments", "командная строка не разобрана (") + what + ")");
}

// CLI11 would show the inputs as optional, since --check-catalog does
// without them; the two ways to call the program say it better.
class ReportFormatter : public CLI::Formatter {
 public:
  // The program name appears twice, once for each way of calling: with the three inputs, or with
  // --check-catalog and no inputs. Overriding this one method leaves the rest of the help to the
  // CLI11 formatter.
  std::string make_usage(const CLI::App*, std::string name) const override {
    return "\n" + get_label("Usage") + ":\n  " + name +
           translate("Arguments", " [ПАРАМЕТРЫ] VOLTS MILLIAMPS MILLIVOLTS\n  ") + name +
           " --check-catalog [-c FILE] [-s SEP]\n";
  }
};

// A limit as the messages write it: the limits are whole numbers.
std::string LimitText(double limit) {
  // The fixed format never uses an exponent, and without a precision to_chars writes the fewest
  // digits that read back as the same double: 100000 gives "100000", 0.1 gives "0.1" and -40 gives
  // "-40". The text is not zero-terminated, so the end pointer sets the length of the string. The
  // 32 characters suffice for limits of this size, not for any double: 1e300 would not fit.
  char buffer[32];
  // The shortest fixed form: 1000000, 10, 0.001.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, limit, std::chars_format::fixed).ptr;
  return std::string(buffer, end);
}

// Holds the CLI11 application together with the variables it writes to. The options keep
// references to these members, so a Parser has to stay where it was built for as long as its app
// is used; moving the texts elsewhere would leave the options writing to dead storage. Values stay
// as typed, apart from the flags, and are converted after the parse by the Read functions.
struct Parser {
  CLI::App app{Description(), kProgramName};

  std::string inputs[3];
  // Runs parallel to inputs, both indexed in the order of kInputArguments. The constructor fills
  // one slot for each entry of that list, so a fourth entry there would need larger arrays here.
  CLI::Option* inputOptions[3] = {};
  std::string catalog;
  std::string separator;
  std::string output;
  std::string pick;
  bool json = false;
  bool checkCatalog = false;
  std::string jobs;
  std::string encoding;
  std::string language;
  bool numbers = false;
  // The app owns the options; these pointers are borrowed from it. They are kept to ask count()
  // after the parse and to compare identities in the functions that refuse options beside
  // --propose or --regulator list.
  CLI::Option* catalogOption = nullptr;
  CLI::Option* separatorOption = nullptr;
  CLI::Option* jobsOption = nullptr;
  CLI::Option* encodingOption = nullptr;
  CLI::Option* languageOption = nullptr;
  CLI::Option* outputOption = nullptr;
  CLI::Option* pickOption = nullptr;
  bool simulate = false;
  bool netlist = false;
  std::string waveform;
  CLI::Option* waveformOption = nullptr;
  std::string topology;
  CLI::Option* topologyOption = nullptr;
  std::string filter;
  CLI::Option* filterOption = nullptr;
  bool switchOn = false;
  std::string surgeLimit;
  CLI::Option* surgeLimitOption = nullptr;
  std::string transformer;
  CLI::Option* transformerOption = nullptr;
  std::string capacitor, capacitors, transformers;
  CLI::Option* capacitorOption = nullptr;
  CLI::Option* capacitorsOption = nullptr;
  CLI::Option* transformersOption = nullptr;
  bool propose = false;
  CLI::Option* proposeOption = nullptr;
  std::string regulator, regulatedV, ambientC;
  CLI::Option* regulatorOption = nullptr;
  CLI::Option* regulatedVOption = nullptr;
  CLI::Option* ambientCOption = nullptr;
  // The model's figures, each as text: --mains-hz and the estimates' overrides.
  struct ModelOption {
    const char* name;
    std::string help;
    // Tells which field of the overrides the number goes to, so one loop in ParseArguments can
    // store any entry of the table. It may be null in an entry built only to be read by
    // ReadModelNumber, which does not touch it.
    std::optional<double> simulation::DesignOverrides::*member;
    simulation::OverrideLimits limits;
    std::string quantity;  // "частота сети", in messages
    std::string unit;      // "Гц", or empty
    // The text and the option have defaults, so the table entries below can leave them out. The
    // constructor registers the option and CLI11 fills the text.
    std::string text = {};
    CLI::Option* option = nullptr;
  };
  // The rows are registered in this order, which is also their order in the help. A new row needs
  // the array size raised with it; registering, range checking and storing then follow from the
  // loops. A figure that belongs to one filter also needs its rule in ParseArguments, as
  // --filter-ohm and --choke-mh have.
  ModelOption modelOptions[12] = {
      {"--mains-hz", translate("Arguments", "частота сети, Гц (по умолчанию 50)"),
       &simulation::DesignOverrides::mains_hz, simulation::kMainsHzLimits, translate("Arguments", "частота сети"),
       translate("Arguments", "Гц")},
      {"--winding-ohm", translate("Arguments", "сопротивление обмотки, Ом (вместо оценки по мощности)"),
       &simulation::DesignOverrides::winding_resistance_ohm, simulation::kWindingOhmLimits,
       translate("Arguments", "сопротивление обмотки"), translate("Arguments", "Ом")},
      {"--secondary-rated-v",
       translate("Arguments", "номинальное (при полной нагрузке) напряжение вторичной обмотки, В (вместо Uent)"),
       &simulation::DesignOverrides::secondary_rated_V, simulation::kSecondaryVoltageLimits,
       translate("Arguments", "номинальное напряжение вторичной обмотки"), translate("Arguments", "В")},
      {"--secondary-open-v",
       translate("Arguments", "напряжение вторичной обмотки без нагрузки, В (вместо оценки по мощности)"),
       &simulation::DesignOverrides::secondary_open_V, simulation::kSecondaryVoltageLimits,
       translate("Arguments", "напряжение вторичной обмотки без нагрузки"), translate("Arguments", "В")},
      {"--esr-ohm", translate("Arguments", "ESR конденсатора, Ом (вместо оценки по ёмкости)"),
       &simulation::DesignOverrides::esr_ohm, simulation::kResistanceOhmLimits,
       translate("Arguments", "ESR конденсатора"), translate("Arguments", "Ом")},
      {"--capacitance-uf", translate("Arguments", "ёмкость, мкФ (вместо выбранной в расчёте)"),
       &simulation::DesignOverrides::capacitance_uF, simulation::kCapacitanceUfLimits,
       translate("Arguments", "ёмкость"), translate("Arguments", "мкФ")},
      {"--diode-n", translate("Arguments", "коэффициент неидеальности диода (вместо 1,8)"),
       &simulation::DesignOverrides::diode_emission, simulation::kDiodeEmissionLimits,
       translate("Arguments", "коэффициент неидеальности диода"), ""},
      {"--diode-rs-ohm", translate("Arguments", "последовательное сопротивление диода, Ом (вместо 0,2 Upad / Ipr;\n"
                                 "не больше 0,5 Upad / Ipr диода расчёта)"),
       &simulation::DesignOverrides::diode_series_ohm, simulation::kDiodeSeriesOhmLimits,
       translate("Arguments", "последовательное сопротивление диода"), translate("Arguments", "Ом")},
      {"--filter-ohm",
       translate("Arguments", "с --filter crc: резистор фильтра, Ом (вместо 5 % сопротивления нагрузки)"),
       &simulation::DesignOverrides::filter_ohm, simulation::kFilterOhmLimits,
       translate("Arguments", "сопротивление резистора фильтра"), translate("Arguments", "Ом")},
      {"--second-capacitance-uf",
       translate("Arguments", "с --filter crc или clc: второй конденсатор, мкФ (вместо равного первому)"),
       &simulation::DesignOverrides::second_capacitance_uF, simulation::kCapacitanceUfLimits,
       translate("Arguments", "ёмкость второго конденсатора"), translate("Arguments", "мкФ")},
      {"--choke-mh",
       translate("Arguments",
                 "с --filter lc или clc: дроссель, мГн (вместо двойной критической индуктивности\n"
                 "для lc, делящего пульсации в 10 раз для clc; вверх по ряду E6)"),
       &simulation::DesignOverrides::choke_mH, simulation::kChokeMhLimits,
       translate("Arguments", "индуктивность дросселя"), translate("Arguments", "мГн")},
      {"--choke-ohm",
       translate("Arguments", "с --filter lc или clc: обмотка дросселя, Ом (вместо 3 % сопротивления нагрузки)"),
       &simulation::DesignOverrides::choke_ohm, simulation::kChokeOhmLimits,
       translate("Arguments", "сопротивление дросселя"), translate("Arguments", "Ом")},
  };

  // The corners' tolerances in per cent, each up to `most`.
  struct ToleranceOption {
    const char* name;
    std::string help;
    // Points to a plain double, unlike the optional fields of the model figures. When the option
    // is absent nothing is written, and the default held by CornerTolerances stays in force.
    double simulation::CornerTolerances::*member;
    double most;
    std::string text = {};
    CLI::Option* option = nullptr;
  };
  // The last number of a row is the largest percentage accepted, inclusive: 50 is still a valid
  // mains deviation and 51 is refused. ReadTolerance prints this limit as an integer, so it should
  // remain a whole number.
  ToleranceOption toleranceOptions[2] = {
      {"--mains-tolerance",
       translate("Arguments", "с --simulate или --propose: отклонение напряжения сети\nв обе стороны, % (по умолчанию 10)"),
       &simulation::CornerTolerances::mains_pct, 50},
      {"--capacitor-tolerance", translate("Arguments", "с --simulate или --propose: отклонение ёмкости вниз, %\n(по умолчанию 20)"),
       &simulation::CornerTolerances::capacitor_pct, 90},
  };

  Parser() {
    // Lets the parse finish although some words were not recognised. They are collected in
    // remaining(), where CheckExtras turns them into messages of this program; without that later
    // call they would be dropped silently.
    app.allow_extras();
    auto formatter = std::make_shared<ReportFormatter>();
    app.formatter(formatter);
    formatter->label("Usage", translate("Arguments", "Использование"));
    formatter->label("OPTIONS", translate("Arguments", "ПАРАМЕТРЫ"));
    formatter->label("Positionals", InputsGroup());
    formatter->column_width(24);
    app.footer(Footer());
    app.set_help_flag("-h,--help", translate("Arguments", "показать эту справку и завершиться"))->group(OptionsGroup());
    app.set_version_flag("--version", VersionText(), translate("Arguments", "показать версию программы и завершиться"))
        ->group(OptionsGroup());

    // Positional options take words in the order they are added, so this loop is what makes the
    // first bare word VOLTS, the second MILLIAMPS and the third MILLIVOLTS. None is marked as
    // required, because --check-catalog works without them; ParseArguments reports missing ones
    // itself.
    for (std::size_t i = 0; i < kInputArguments.size(); ++i) {
      inputOptions[i] = app.add_option(std::string(kInputArguments[i]->name), inputs[i], InputHelp(*kInputArguments[i]))
                            ->type_name("")
                            ->group(InputsGroup());
    }

    // Common settings of the options that take a value. With TakeLast a repeated option is no
    // error and its last value wins: "-s . -s ," ends with the comma. The type name is cleared
    // here, and each caller then sets the short word the help shows.
    auto single = [](CLI::Option* option) {
      return option->type_name("")->group(OptionsGroup())->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    };
    catalogOption =
        single(app.add_option(
                   "-c,--catalog", catalog,
                   translate("Arguments", "каталог диодов FILE (по умолчанию ") + std::string(kCatalogFileName) +
                       translate("Arguments", " из текущей папки,\nа если его там нет — из папки данных программы)")))
            ->type_name("FILE");
    separatorOption = single(app.add_option("-s,--separator", separator,
                                            translate("Arguments",
                                                      "десятичный разделитель SEP, \".\" или \",\" (по умолчанию —\n"
                                                      "из региональных настроек: LC_ALL, LC_NUMERIC, LANG)")))
                          ->type_name("SEP");
    outputOption = single(app.add_option("-o,--output", output,
                                         translate("Arguments",
                                                   "записать результат в FILE вместо стандартного вывода;\n"
                                                   "файл заменяется целиком или не меняется вовсе, устройство\n"
                                                   "или канал получает данные напрямую (читателя канала\n"
                                                   "программа ждёт); /dev/stdout, /dev/fd/N — в открытый\n"
                                                   "дескриптор как есть (>> дописывает); \"-\" — стандартный вывод")))
                       ->type_name("FILE");
    // Common settings of the flags. With overrides disabled, --json=no is an error instead of a
    // quiet way to switch the flag off, and TranslateParseError words that error.
    auto flag = [](CLI::Option* option) { return option->disable_flag_override()->group(OptionsGroup()); };
    flag(app.add_flag("--json", json, translate("Arguments", "все поля главного окна объектом JSON вместо отчёта")));
    pickOption = single(app.add_option("--pick", pick,
                                       translate("Arguments",
                                                 "выбрать N-й (с 1) тип диода в списке подходящих, как это\n"
                                                 "сделал бы пользователь, и вывести результат после выбора")))
                     ->type_name("N");
    flag(app.add_flag("--check-catalog", checkCatalog,
                      translate("Arguments",
                                "только загрузить и проверить каталог и вывести сообщения,\n"
                                "которые показало бы окно; аргументы не нужны")));
    encodingOption = single(app.add_option("--encoding", encoding,
                                           translate("Arguments",
                                                     "кодировка отчёта ENC: cp1251 (байты файла окна, строки через\n"
                                                     "CR LF) или utf-8 (строки через LF); по умолчанию utf-8, если\n"
                                                     "стандартный вывод — терминал, иначе cp1251")))
                         ->type_name("ENC");
    languageOption = single(app.add_option("--lang", language,
                                           translate("Arguments",
                                                     "язык сообщений, справки и отчёта LANG: ru или en\n"
                                                     "(по умолчанию — язык рабочего стола: LANGUAGE, LC_ALL,\n"
                                                     "LC_MESSAGES, LANG; русский, если перевода на него нет)")))
                         ->type_name("LANG");
    flag(app.add_flag("--values", numbers,
                      translate("Arguments",
                                "добавить к таблице CSV диапазона (без --json) числовые столбцы —\n"
                                "те же числа, что в объекте \"values\" JSON (см. ниже)")));
    // The upper limit in the help comes from kMaxJobs, the same constant ReadJobs checks against,
    // so the two cannot drift apart.
    jobsOption =
        single(app.add_option(
                   "-j,--jobs", jobs,
                   translate("Arguments", "считать диапазон FROM:TO в N потоков, от 1 до ") + std::to_string(kMaxJobs) +
                       translate("Arguments", " (по умолчанию —\nчисло ядер процессора); вывод от N не зависит")))
            ->type_name("N");
    flag(app.add_flag("--simulate", simulate,
                      translate("Arguments",
                                "проверить расчёт моделированием во времени: установившиеся\n"
                                "напряжение, пульсации и токи (с --json — объектом JSON)")));
    flag(app.add_flag("--netlist", netlist,
                      translate("Arguments",
                                "вывести схему для SPICE (ngspice) вместо отчёта;\n"
                                "числа в ней — с точкой, -s с ним не задаётся")));
    // The pointer is kept, unlike that of most flags, because RefuseBesidePropose has to find this
    // option in its own list of allowed ones.
    proposeOption = flag(app.add_flag("--propose", propose,
                                      translate("Arguments",
                                                "подобрать схему, которая выполняет все требования во всех\n"
                                                "крайних случаях: выпрямитель, фильтр, трансформатор, диоды,\n"
                                                "конденсаторы (с --json — объектом JSON)")));
    waveformOption = single(app.add_option("--waveform", waveform,
                                           translate("Arguments",
                                                     "с --simulate или --netlist: записать в FILE форму\n"
                                                     "напряжений и токов за три периода сети (CSV), когда\n"
                                                     "расчёт удался: при ошибке файл не создаётся и не меняется")))
                         ->type_name("FILE");
    flag(app.add_flag("--switch-on", switchOn,
                      translate("Arguments",
                                "с --netlist: схема включения — сеть включается на пике ЭДС,\n"
                                "конденсатор пуст")));
    surgeLimitOption = single(app.add_option("--surge-limit-A", surgeLimit,
                                             translate("Arguments",
                                                       "с --simulate: ток включения, под который подбирается\n"
                                                       "термистор NTC, А (по умолчанию — ударный ток диода)")))
                           ->type_name("X");
    transformerOption = single(app.add_option("--transformer", transformer,
                              translate("Arguments",
                                              "с --simulate: стандартный трансформатор — auto (по умолчанию,\n"
                                              "когда есть transformers.csv) выбирает наименьший подходящий,\n"
                                              "NAME — тип из таблицы, none — без выбора")))
                            ->type_name("NAME");
    capacitorOption = single(app.add_option("--capacitor", capacitor,
                              translate("Arguments",
                                            "с --simulate: конденсаторы из таблицы capacitors.csv — auto\n"
                                            "(по умолчанию) выбирает наименьшие по объёму, PART — тип из таблицы\n"
                                            "(регистр букв не важен, достаточно начала или номера), none — без выбора")))
                          ->type_name("PART");
    capacitorsOption = single(app.add_option("--capacitors", capacitors,
                              translate("Arguments",
                                             "с --simulate или --propose: своя таблица конденсаторов вместо\n"
                                             "capacitors.csv (те же столбцы; правила серий — из capacitor_series.csv)")))
                           ->type_name("FILE");
    transformersOption = single(app.add_option("--transformers", transformers,
                              translate("Arguments",
                                             "с --simulate или --propose: своя таблица трансформаторов\n"
                                             "вместо transformers.csv (те же столбцы)")))
                           ->type_name("FILE");
    topologyOption = single(app.add_option("--topology", topology,
                              translate("Arguments",
                                           "с --simulate или --netlist: выпрямитель — bridge (мост, по умолчанию),\n"
                                           "half-wave (один диод), centre-tap (два диода, обмотка со средней точкой),\n"
                                           "dual (± два плеча: мост на обмотке со средней точкой),\n"
                                           "doubler (удвоитель напряжения: два диода, два конденсатора);\n"
                                           "с --propose — только dual: подобрать ± два плеча")))
                         ->type_name("NAME");
    filterOption = single(app.add_option("--filter", filter,
                              translate("Arguments",
                                         "с --simulate или --netlist: фильтр — c (конденсатор, по умолчанию),\n"
                                         "crc (конденсатор, резистор, второй конденсатор),\n"
                                         "clc (конденсатор, дроссель, второй конденсатор),\n"
                                         "lc (дроссель на входе, затем конденсатор)")))
                       ->type_name("NAME");
    regulatorOption = single(app.add_option("--regulator", regulator,
                              translate("Arguments",
                                            "с --simulate или --propose: стабилизатор после конденсатора —\n"
                                            "NAME из таблицы regulators.csv; с --propose ещё auto —\n"
                                            "стабилизатор таблицы на заданное напряжение;\n"
                                            "\"--regulator list\" — список стабилизаторов\n"
                                            "(из других параметров с ним задаётся только -s)")))
                          ->type_name("NAME");
    regulatedVOption = single(app.add_option("--regulated-V", regulatedV,
                                             translate("Arguments",
                                                       "выходное напряжение регулируемого стабилизатора, В\n"
                                                       "(для них обязательно), в пределах его диапазона")))
                           ->type_name("X");
    ambientCOption = single(app.add_option("--ambient-C", ambientC,
                                           translate("Arguments",
                                                     "с --simulate или --propose: температура воздуха у радиатора\n"
                                                     "стабилизатора и у конденсаторов (их срок службы), °C\n"
                                                     "(по умолчанию 40), от -40 до 100")))
                         ->type_name("X");
    // The loop variable has to be a reference: add_option binds to the text inside the array
    // element. With a copy, the option would write to an object that is gone after the iteration.
    // The range shown in the help is taken from the same limits ReadModelNumber enforces.
    for (ModelOption& model : modelOptions) {
      model.option = single(app.add_option(model.name, model.text,
                                           model.help + translate("Arguments", ",\nот ") + LimitText(model.limits.min) +
                                               translate("Arguments", " до ") + LimitText(model.limits.max)))
                         ->type_name("X");
    }
    // A reference for the same reason as in the loop above. The allowed range is not added to the
    // help here; it appears in the message of ReadTolerance.
    for (ToleranceOption& tolerance : toleranceOptions) {
      tolerance.option = single(app.add_option(tolerance.name, tolerance.text, tolerance.help))->type_name("PCT");
    }
  }
};

// A model figure: a decimal number ("." or ",", an exponent allowed) within
// the limits the simulation accepts. The message says what is wrong with the
// text (not a number, a sign, which limit it breaks) and then the rule.
double ReadModelNumber(const Parser::ModelOption& model) {
  // Also serves options outside the table: --ambient-C, --regulated-V and --surge-limit-A build a
  // temporary ModelOption with a null member and pass it here, which gives them the same number
  // format and the same wording. The member is therefore not to be used in this function.
  const std::string& text = model.text;
  const std::string unit = model.unit.empty() ? std::string() : " " + model.unit;
  const std::string rule = model.quantity + translate("Arguments", " задаётся числом от ") +
                           LimitText(model.limits.min) + translate("Arguments", " до ") + LimitText(model.limits.max) +
                           unit;
  // Always throws, so the checks below can call it without a return after each one; a check that
  // is reached can rely on the earlier ones having passed. The message holds the text as typed,
  // not the copy with its commas replaced.
  const auto refuse = [&](const std::string& wrong) {
    throw UsageError(std::string(model.name) + ": " + Quoted(text) + " — " + wrong + "; " + rule);
  };
  std::string plain = text;
  // from_chars ignores the locale and knows only the point, so "1,5" is read as "1.5". Several
  // separators do not slip through: "1,2,3" becomes "1.2.3", reading stops after "1.2", and the
  // check of the end refuses it.
  std::replace(plain.begin(), plain.end(), ',', '.');
  // from_chars does not take a leading plus either, but it would be reported as "not a number".
  // The separate test gives a message that names the sign.
  if (!plain.empty() && plain[0] == '+') refuse(translate("Arguments", "знак \"+\" не пишется"));
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The value is left unset in this case, so it has to be handled before the limits are compared.
  // The sign of the exponent decides the wording: "1e-400" is too close to zero, "1e400" too
  // large.
  if (error == std::errc::result_out_of_range) {
    const bool tiny = plain.find("e-") != std::string::npos || plain.find("E-") != std::string::npos;
    refuse(tiny ? translate("Arguments", "число слишком близко к нулю")
                : translate("Arguments", "число слишком велико по модулю"));
  }
  // Comparing the end pointer catches trailing text, so "50Hz" is refused although 50 was read
  // from it. "nan" is a valid text for from_chars and would pass both limit comparisons below,
  // since any comparison with it is false; it is stopped here.
  if (plain.empty() || error != std::errc() || end != plain.data() + plain.size() || std::isnan(value)) {
    refuse(translate("Arguments", "это не число"));
  }
  // Both limits are themselves allowed values. An infinity written as "inf" is read without an
  // error and ends at the upper limit, "-inf" at the lower one.
  if (value < model.limits.min)
    refuse(translate("Arguments", "меньше наименьшего допустимого ") + LimitText(model.limits.min) + unit);
  if (value > model.limits.max)
    refuse(translate("Arguments", "больше наибольшего допустимого ") + LimitText(model.limits.max) + unit);
  // "-0" is zero: adding 0 turns the negative zero into the one the outputs
  // print as 0.
  return value + 0.0;
}

// --filter: one of the filters' names.
simulation::Filter ReadFilter(const std::string& text) {
  // The names are gathered while the loop searches, so by the time nothing has matched the list is
  // complete and the message can show it. Both the matching and the message use the keys from
  // CaseOf, and a filter added to kFilters needs no change here.
  std::string names;
  for (const simulation::Filter filter : simulation::kFilters) {
    const char* key = simulation::CaseOf(filter).key;
    if (SameIgnoringAsciiCase(text, key)) return filter;
    names += std::string(names.empty() ? "" : ", ") + key;
  }
  throw UsageError("--filter: " + Quoted(text) + translate("Arguments", " — фильтр задаётся одним из слов: ") + names);
}

// --topology: one of the rectifiers' names.
simulation::Rectifier ReadTopology(const std::string& text) {
  // Works like ReadFilter, over the rectifiers. RefuseBesidePropose also calls it, so an unknown
  // word given with --propose is reported as unknown and not as a rectifier that does not go with
  // it.
  std::string names;
  for (const simulation::Rectifier rectifier : simulation::kRectifiers) {
    const char* key = simulation::CaseOf(rectifier).key;
    if (SameIgnoringAsciiCase(text, key)) return rectifier;
    names += std::string(names.empty() ? "" : ", ") + key;
  }
  throw UsageError("--topology: " + Quoted(text) + translate("Arguments", " — выпрямитель задаётся одним из слов: ") +
                   names);
}

// A corner's tolerance: a decimal number of per cent from 0 to `most`.
double ReadTolerance(const std::string& name, const std::string& text, double most) {
  // Takes the same decimal forms as ReadModelNumber but has one message for every mistake. "12,5"
  // gives 12.5; "-5", "10%" and an empty text are refused.
  std::string plain = text;
  std::replace(plain.begin(), plain.end(), ',', '.');
  double value = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  // The comparisons are written in the negative on purpose: for "nan" both value >= 0 and value <=
  // most are false, so the negated tests refuse it. Written as value < 0 or value > most they
  // would let it through.
  if (plain.empty() || error != std::errc() || end != plain.data() + plain.size() || !(value >= 0) ||
      !(value <= most)) {
    throw UsageError(name + ": " + Quoted(text) + translate("Arguments", " — задаётся числом процентов от 0 до ") +
                     std::to_string(static_cast<int>(most)));
  }
  return value + 0.0;  // "-0": zero, not a negative zero
}

// --pick takes a positive decimal integer; whether the list holds that many
// items is known only after the calculation.
int ReadPick(const std::string& text) {
  // A text that ReadDecimal cannot read counts as 0 and so falls under the same test as a typed 0
  // or a number below it. One condition and one message cover all of these.
  const int value = ReadDecimal(text).value_or(0);
  if (value < 1) {
    throw UsageError("--pick: " + Quoted(text) +
                     translate("Arguments", " — номер типа диода в списке задаётся целым числом от 1"));
  }
  return value;
}

// An unreadable text becomes 0, as in ReadPick, and is refused along with real numbers outside 1
// to kMaxJobs. A number that is too large is an error and is not cut down to the limit, unlike the
// default below.
int ReadJobs(const std::string& text) {
  const int value = ReadDecimal(text).value_or(0);
  if (value < 1 || value > kMaxJobs) {
    throw UsageError("--jobs: " + Quoted(text) +
                     translate("Arguments", " — число потоков задаётся целым числом от 1 до ") +
                     std::to_string(kMaxJobs));
  }
  return value;
}

// hardware_concurrency may return 0 when the number of cores is unknown; the clamp turns that into
// one thread. On a machine with more cores than kMaxJobs the default is kMaxJobs.
int DefaultJobs() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxJobs); }

// The whole word has to match apart from letter case, so "UTF-8" is accepted and "utf8" is not.
Encoding ReadEncoding(const std::string& text) {
  if (SameIgnoringAsciiCase(text, "cp1251")) return Encoding::Cp1251;
  if (SameIgnoringAsciiCase(text, "utf-8")) return Encoding::Utf8;
  throw UsageError("--encoding: " + Quoted(text) +
                   translate("Arguments", " — кодировка отчёта задаётся как cp1251 или utf-8"));
}

words::Language ReadLanguage(const std::string& text) {
  if (const std::optional<words::Language> language = words::LanguageOfCode(text)) return *language;
  throw UsageError("--lang: " + Quoted(text) + translate("Arguments", " — язык задаётся как ru или en"));
}

// The comparison with whole strings guarantees exactly one character, which makes text[0] valid.
// An empty text or ".," is refused.
char ReadSeparator(const std::string& text) {
  if (text != "." && text != ",") {
    throw UsageError("--separator: " + Quoted(text) +
                     translate("Arguments", " — десятичный разделитель задаётся как \".\" или \",\""));
  }
  return text[0];
}

// "-c/--catalog", "--json", "VOLTS": an option as the messages name it.
std::string OptionName(const CLI::Option& option) {
  // Positional options have neither dashes nor a short form and are named directly. For the others
  // each name is followed by a slash and the last slash is removed: "c" and "catalog" give
  // "-c/--catalog/" and then "-c/--catalog". The removal needs at least one name, which an option
  // that is not positional has.
  if (option.get_positional()) return option.get_name(true);
  std::string name;
  for (const std::string& shortName : option.get_snames()) name += "-" + shortName + "/";
  for (const std::string& longName : option.get_lnames()) name += "--" + longName + "/";
  name.pop_back();
  return name;
}

// Every option the parser knows, in the order of --help, the help and the
// version last: the list is the parser's own, so it names every option.
std::string OptionNames(const CLI::App& app) {
  // Help and version are skipped in the main loop and added after it, whatever their place among
  // the options. Positional options are left out, since the list is shown as the answer to an
  // unknown parameter.
  const CLI::Option* last[] = {app.get_help_ptr(), app.get_version_ptr()};
  std::string names;
  const auto add = [&](const CLI::Option& option) { names += (names.empty() ? "" : ", ") + OptionName(option); };
  for (const CLI::Option* option : app.get_options()) {
    if (option->nonpositional() && std::find(std::begin(last), std::end(last), option) == std::end(last)) add(*option);
  }
  for (const CLI::Option* option : last) add(*option);
  return names;
}

// Goes through the words that no option took and throws at the first one that matters. It has to
// run after every parse, because allow_extras makes CLI11 accept such words without complaint.
void CheckExtras(const CLI::App& app) {
  for (const std::string& extra : app.remaining()) {
    // The separator that ends the options is not an argument in itself and is no mistake.
    if (extra == "--") continue;
    // The length test keeps a lone "-" from being called a parameter: it is reported as a
    // superfluous argument, while "-x" or "--jsn" gets the list of valid names.
    if (extra.size() > 1 && extra[0] == '-') {
      throw UsageError(Quoted(extra) + translate("Arguments", ": неизвестный параметр; допустимы ") +
                       OptionNames(app));
    }
    throw UsageError(Quoted(extra) +
                     translate("Arguments", ": лишний аргумент; задаются три: VOLTS MILLIAMPS MILLIVOLTS"));
  }
}

// "--regulator list", in any letter case: the names instead of a check.
bool IsRegulatorList(const std::string& text) { return SameIgnoringAsciiCase(text, "list"); }

// "--regulator list" prints the table's names and nothing else: of the
// other options only the decimal separator of its numbers and the language
// of its words have a say.
void RefuseBesideRegulatorList(const Parser& parser) {
  // Collects every offending option before throwing, so one message names them all. Inputs are
  // checked too, since the loop covers positional options: "12 --json --regulator list" names both
  // VOLTS and --json.
  std::string given;
  for (const CLI::Option* option : parser.app.get_options()) {
    if (option == parser.regulatorOption || option == parser.separatorOption || option == parser.languageOption ||
        option->count() == 0)
      continue;
    given += (given.empty() ? "" : ", ") + OptionName(*option);
  }
  if (!given.empty()) {
    throw UsageError(translate("Arguments", "--regulator list: выводит только список стабилизаторов; ") + given +
                     translate("Arguments", " с ним не задаются (допустим только -s/--separator)"));
  }
}

// --propose chooses the rectifier, the filter and every part itself, and
// prints its own text or JSON: an option that would set one of them, or
// shape another output, would do nothing and is refused by its name.
void RefuseBesidePropose(const Parser& parser) {
  // A list of what is allowed, not of what is forbidden, so an option added to the parser later is
  // refused with --propose until it is entered here. Options are compared by address. get_option
  // throws when a name is unknown, so renaming --json or --mains-hz in the constructor means
  // changing it here as well. The names in the message below are typed separately.
  const CLI::Option* allowed[] = {parser.proposeOption,     parser.catalogOption,      parser.separatorOption,
                                  parser.outputOption,      parser.languageOption,     parser.capacitorsOption,
                                  parser.transformersOption, parser.regulatorOption,   parser.regulatedVOption,
                                  parser.ambientCOption,    parser.topologyOption,     parser.app.get_option("--json"),
                                  parser.app.get_option("--mains-hz")};
  for (const CLI::Option* option : parser.app.get_options()) {
    // The three inputs pass, since a proposal is calculated for them. Unlike the regulator list,
    // this function stops at the first option that does not belong.
    if (option->count() == 0 || option->get_positional() ||
        std::find(std::begin(allowed), std::end(allowed), option) != std::end(allowed))
      continue;
    // The two tolerance options live in an array and not in members of their own, so they are
    // looked up there instead of being listed above.
    if (std::any_of(std::begin(parser.toleranceOptions), std::end(parser.toleranceOptions),
                    [&](const Parser::ToleranceOption& t) { return t.option == option; }))
      continue;
    throw UsageError(OptionName(*option) +
                     translate("Arguments",
                               ": с --propose не задаётся — подбор сам выбирает выпрямитель, фильтр и части схемы; "
                               "с ним задаются --mains-hz, --mains-tolerance, --capacitor-tolerance, --ambient-C, "
                               "--regulator, --regulated-V, --topology dual, --capacitors, --transformers, --json, "
                               "-o, -s, -c и --lang"));
  }
  // The list above lets --topology through whatever its value, so the value is checked here: only
  // dual remains. This runs after the loop, which means that an option refused by name is reported
  // first.
  if (parser.topologyOption->count() > 0 && ReadTopology(parser.topology) != simulation::Rectifier::Dual) {
    throw UsageError("--topology " + parser.topology +
                     translate("Arguments",
                               ": с --propose задаётся только dual (± два плеча); выпрямитель подбор выбирает сам"));
  }
}

// The regulator's options, which go with --simulate. Whether the name is in
// the table, and the regulated output within its part's range, are known
// only once the table is read.
void ReadRegulatorOptions(const Parser& parser, Arguments& result) {
  // Relies on result.simulate and result.propose being set already, so ParseArguments has to fill
  // them before the call. The regulator's name and its voltage are stored without looking at the
  // table.
  const bool regulator = parser.regulatorOption->count() > 0;
  if (!regulator && parser.regulatedVOption->count() > 0) {
    throw UsageError(translate("Arguments", "--regulated-V задаётся только вместе с --regulator"));
  }
  // The air around the regulator's heat sink and the capacitors' endurance.
  if (!result.simulate && !result.propose && parser.ambientCOption->count() > 0) {
    throw UsageError(translate("Arguments", "--ambient-C задаётся только с --simulate или --propose"));
  }
  constexpr simulation::OverrideLimits kAmbientCLimits{-40, 100};
  if (parser.ambientCOption->count() > 0) {
    // A temporary entry that borrows ReadModelNumber for its range check. With the limits above,
    // "-40" and "100" are accepted, and "-40,5" is refused as below the least value. Without the
    // option the field is not written and keeps its default.
    const Parser::ModelOption option{
        "--ambient-C",  "", nullptr, kAmbientCLimits, translate("Arguments", "температура воздуха"), "°C",
        parser.ambientC};
    result.ambient_C = ReadModelNumber(option);
  }
  // Nothing below applies without --regulator. Leaving here cannot skip a --regulated-V, because
  // that option without a regulator was refused at the top.
  if (!regulator) return;
  if (!result.simulate && !result.propose)
    throw UsageError(translate("Arguments", "--regulator задаётся только с --simulate или --propose"));
  if (parser.regulator.empty()) {
    throw UsageError(translate("Arguments", "--regulator: имя стабилизатора не задано; список: ") +
                     std::string(kProgramName) + " --regulator list");
  }
  // The name is kept as typed, for a later search in the table. Only the word "auto" is rewritten
  // below.
  result.regulator = parser.regulator;
  // The word in any letter case, as the other names of the command line.
  if (SameIgnoringAsciiCase(parser.regulator, "auto")) {
    if (!result.propose) {
      throw UsageError(translate("Arguments",
                                 "--regulator auto задаётся только с --propose; с --simulate — имя стабилизатора из "
                                 "таблицы, список: ") +
                       std::string(kProgramName) + " --regulator list");
    }
    // "AUTO" and "Auto" are stored as "auto", so later code can compare with the exact word.
    result.regulator = "auto";
    if (parser.regulatedVOption->count() > 0) {
      throw UsageError(translate("Arguments",
                                 "--regulated-V: с --regulator auto не задаётся — auto берёт стабилизатор на "
                                 "постоянное напряжение, равное заданному"));
    }
  }
  // From the lowest reference of a regulator to what the supply can give.
  constexpr simulation::OverrideLimits kRegulatedVLimits{1, 100};
  // Only reached for a named regulator, as auto with a voltage was refused above. The limits here
  // are wide ones for any part; a value such as 50 passes even if the chosen regulator cannot give
  // it.
  if (parser.regulatedVOption->count() > 0) {
    const Parser::ModelOption option{"--regulated-V",
                                     "",
                                     nullptr,
                                     kRegulatedVLimits,
                                     translate("Arguments", "выходное напряжение стабилизатора"),
                                     translate("Arguments", "В"),
                                     parser.regulatedV};
    result.regulated_V = ReadModelNumber(option);
  }
}

}  // namespace

// One input marked as a range is enough to make the whole calculation a table. The value is
// meaningful only after ParseInputRange has filled the three inputs, which is why the rules about
// ranges stand at the end of ParseArguments.
bool Arguments::sweep() const {
  return volts.writtenAsRange || milliamps.writtenAsRange || millivolts.writtenAsRange;
}

// Returns a complete result or throws; several kinds of result leave early, so the caller has to
// look at helpRequested, versionRequested, listRegulators and checkCatalog before it uses the
// inputs. The regional separator is used only when -s was not given. The order of the checks
// decides which mistake is reported when there are several.
Arguments ParseArguments(const std::vector<std::string>& args, char regionalSeparator) {
  Parser parser;
  // The CLI11 overload that takes a vector expects the words last to first and removes them from
  // the back. Passed in their natural order, the three inputs would land in the wrong places and
  // values would come before their options.
  std::vector<std::string> reversed(args.rbegin(), args.rend());
  Arguments result;
  // CLI11 reports help and version as exceptions derived from ParseError, so their handlers have
  // to stand before the general one. Both return before CheckExtras, so an unknown option beside
  // --help does not keep the help from being shown.
  try {
    parser.app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    result.helpRequested = true;
    return result;
  } catch (const CLI::CallForVersion&) {
    result.versionRequested = true;
    return result;
  } catch (const CLI::ParseError& error) {
    TranslateParseError(error);
  }

  // Comes before any value is judged, so a mistyped option is reported as such. Otherwise "--jsn"
  // would first show up as some other complaint, or not at all.
  CheckExtras(parser.app);
  // Read ahead of the regulator list because the list prints numbers and honours -s. The field is
  // filled either way, so a later check of whether -s was given has to ask the option's count.
  result.separator = parser.separatorOption->count() > 0 ? ReadSeparator(parser.separator) : regionalSeparator;
  // "list" is a request of its own and not the name of a regulator. It is handled before the
  // ordinary checks, which would demand --simulate or --propose for --regulator and the three
  // inputs.
  if (parser.regulatorOption->count() > 0 && IsRegulatorList(parser.regulator)) {
    RefuseBesideRegulatorList(parser);
    result.listRegulators = true;
    return result;
  }
  if (parser.catalogOption->count() > 0) result.catalog = parser.catalog;
  if (parser.outputOption->count() > 0) result.output = parser.output;
  result.json = parser.json;
  result.checkCatalog = parser.checkCatalog;
  // The typed text is kept beside the number for messages. Here only the lower bound is known;
  // PickOutOfRangeMessage serves the case where the number turns out larger than the list.
  if (parser.pickOption->count() > 0) {
    result.pickText = parser.pick;
    result.pick = ReadPick(parser.pick);
  }
  if (parser.encodingOption->count() > 0) result.encoding = ReadEncoding(parser.encoding);
  if (parser.languageOption->count() > 0) result.language = ReadLanguage(parser.language);
  result.numbers = parser.numbers;
  // The number of jobs is set even without -j, so the rules below test the option's count and not
  // this field.
  result.jobs = parser.jobsOption->count() > 0 ? ReadJobs(parser.jobs) : DefaultJobs();

  // These three modes are needed by RefuseBesidePropose, ReadRegulatorOptions and most rules that
  // follow, so they are copied before any of those run.
  result.simulate = parser.simulate;
  result.netlist = parser.netlist;
  result.propose = parser.propose;
  // Runs before the single rules of the other options, so an option such as --filter beside
  // --propose gets the message about --propose. It also refuses --simulate, --netlist and
  // --check-catalog, which is why no later rule pairs --propose with them.
  if (result.propose) RefuseBesidePropose(parser);
  if (parser.waveformOption->count() > 0) result.waveform = parser.waveform;
  // Set by any model figure, by --topology and by --filter. It is used further down to refuse them
  // all with one message when there is nothing to simulate.
  bool anyModelOption = false;
  for (const Parser::ModelOption& model : parser.modelOptions) {
    if (model.option->count() == 0) continue;
    // Writes through the member pointer of the table row: "--mains-hz 60" stores 60 in
    // overrides.mains_hz. Rows that were not given leave their optional field as it was, so an
    // estimate can be told from a given value.
    result.overrides.*model.member = ReadModelNumber(model);
    anyModelOption = true;
  }
  if (parser.topologyOption->count() > 0) {
    result.overrides.rectifier = ReadTopology(parser.topology);
    anyModelOption = true;
  }
  if (parser.filterOption->count() > 0) {
    result.overrides.filter = ReadFilter(parser.filter);
    anyModelOption = true;
  }
  // The doubler's stack is a capacitor input by nature: a filter without a
  // variant after it is refused here, with its name.
  if (!simulation::FilterFollows(result.overrides.rectifier, result.overrides.filter)) {
    throw UsageError(
        std::string("--filter ") + simulation::CaseOf(result.overrides.filter).key +
        translate("Arguments",
                  " не моделируется после удвоителя напряжения (--topology doubler): вход у удвоителя ёмкостный — "
                  "его пара конденсаторов (--filter c, crc или clc)"));
  }
  // The parts of a filter belong to it alone.
  const simulation::Filter filter = result.overrides.filter;
  // Without --filter the default filter is compared, so --filter-ohm on its own is refused as
  // well. The rule looks at the option's count, because the figure was already stored by the loop
  // above.
  if (filter != simulation::Filter::Crc && parser.app.get_option("--filter-ohm")->count() > 0) {
    throw UsageError(translate("Arguments", "--filter-ohm задаётся только с --filter crc"));
  }
  if (filter != simulation::Filter::Crc && filter != simulation::Filter::Clc &&
      parser.app.get_option("--second-capacitance-uf")->count() > 0) {
    throw UsageError(translate("Arguments", "--second-capacitance-uf задаётся только с --filter crc или clc"));
  }
  // The choke figures belong to the two filters that contain a choke. The names are looked up with
  // get_option, so they have to match the rows of modelOptions exactly.
  if (filter != simulation::Filter::ChokeInput && filter != simulation::Filter::Clc) {
    for (const char* name : {"--choke-mh", "--choke-ohm"}) {
      if (parser.app.get_option(name)->count() > 0)
        throw UsageError(std::string(name) + translate("Arguments", " задаётся только с --filter lc или clc"));
    }
  }
  // The corners are simulated with --simulate alone; the netlist is the
  // nominal circuit.
  for (const Parser::ToleranceOption& tolerance : parser.toleranceOptions) {
    // Options that are absent are skipped before the mode is tested, so the rule speaks only about
    // what was typed.
    if (tolerance.option->count() == 0) continue;
    if (!result.simulate && !result.propose) {
      throw UsageError(std::string(tolerance.name) +
                       translate("Arguments",
                                 " задаётся только с --simulate или --propose: отклонения сети и ёмкости "
                                 "моделируются в их углах, схема для SPICE — номинальная"));
    }
    // "--mains-tolerance 15" sets tolerances.mains_pct to 15 and leaves the capacitor's deviation
    // at its default.
    result.tolerances.*tolerance.member = ReadTolerance(tolerance.name, tolerance.text, tolerance.most);
  }
  // True for both outputs based on the simulated circuit, and not for --propose. The local
  // variable has the same name as the namespace; simulation::OverrideLimits below still resolves,
  // since a name before "::" is looked up among namespaces and types only.
  const bool simulation = result.simulate || result.netlist;
  result.switchOn = parser.switchOn;
  if (result.switchOn && !result.netlist) {
    throw UsageError(translate("Arguments", "--switch-on: схема включения выводится только с --netlist"));
  }
  if (parser.surgeLimitOption->count() > 0) {
    if (!result.simulate) throw UsageError(translate("Arguments", "--surge-limit-A задаётся только с --simulate"));
    // From a small signal diode's surge to a large bridge's, with room.
    constexpr simulation::OverrideLimits kSurgeLimitA{0.1, 100000};
    // Another temporary entry for ReadModelNumber. A limit of "30" is stored as 30; "0,05" is
    // refused because it lies below 0.1.
    const Parser::ModelOption surgeLimit{"--surge-limit-A",
                                         "",
                                         nullptr,
                                         kSurgeLimitA,
                                         translate("Arguments", "предел первого пика тока при включении"),
                                         translate("Arguments", "А"),
                                         parser.surgeLimit};
    result.surgeLimit_A = ReadModelNumber(surgeLimit);
  }
  if (parser.transformerOption->count() > 0) {
    if (!result.simulate) throw UsageError(translate("Arguments", "--transformer задаётся только с --simulate"));
    if (parser.transformer.empty())
      throw UsageError(translate("Arguments", "--transformer: задаётся auto, none или тип из таблицы"));
    // The two words in any letter case, as a part's name (matched once the
    // table is read) and every other name of the command line.
    result.transformer = parser.transformer;
    // Whatever the letter case, the two reserved words are stored in lower case, while a part's
    // name stays as typed. The check of --transformers below compares with "none" exactly and
    // depends on this.
    for (const char* word : {"auto", "none"}) {
      if (SameIgnoringAsciiCase(parser.transformer, word)) result.transformer = word;
    }
  }
  if (parser.capacitorOption->count() > 0) {
    if (!result.simulate) throw UsageError(translate("Arguments", "--capacitor задаётся только с --simulate"));
    if (parser.capacitor.empty()) throw UsageError(translate("Arguments", "--capacitor: задаётся auto, none или тип из таблицы"));
    // Kept as typed, the words auto and none included; unlike the transformer's name, no letter
    // case is changed here.
    result.capacitor = parser.capacitor;
  }
  if (parser.capacitorsOption->count() > 0) {
    if (!result.simulate && !result.propose)
      throw UsageError(translate("Arguments", "--capacitors задаётся только с --simulate или --propose"));
    if (parser.capacitors.empty()) throw UsageError(translate("Arguments", "--capacitors: не задано имя файла"));
    result.capacitors = parser.capacitors;
  }
  if (parser.transformersOption->count() > 0) {
    if (!result.simulate && !result.propose)
      throw UsageError(translate("Arguments", "--transformers задаётся только с --simulate или --propose"));
    if (parser.transformers.empty()) throw UsageError(translate("Arguments", "--transformers: не задано имя файла"));
    // Can only see the choice because --transformer was read before this block. A table that would
    // not be read is refused rather than ignored.
    if (result.transformer == "none") {
      throw UsageError(translate("Arguments", "--transformers: с --transformer none таблица трансформаторов не читается"));
    }
    result.transformers = parser.transformers;
  }
  // Placed after the modes are known. It adds the regulator, its voltage and the air temperature
  // to the result, or throws.
  ReadRegulatorOptions(parser, result);
  if (result.simulate && result.netlist) {
    throw UsageError(translate(
        "Arguments", "--simulate и --netlist: задаётся что-то одно — цифры моделирования или схема для SPICE"));
  }
  // --propose is let through because RefuseBesidePropose has already cut the model options down to
  // --mains-hz and --topology dual, and refused --waveform.
  if (!simulation && !result.propose && (result.waveform || anyModelOption)) {
    throw UsageError(translate(
        "Arguments",
        "--waveform, --mains-hz и параметры модели задаются только с --simulate или --netlist (--mains-hz и "
        "--topology dual — ещё с --propose)"));
  }
  if (simulation && result.checkCatalog) {
    throw UsageError(
        translate("Arguments", "--check-catalog: только проверяет каталог; --simulate и --netlist с ним не задаются"));
  }
  if (result.netlist && result.json)
    throw UsageError(translate("Arguments", "--netlist: схема выводится текстом, без --json"));
  // Asks the option and not result.separator, which holds the regional separator even when -s was
  // not typed.
  if (result.netlist && parser.separatorOption->count() > 0) {
    throw UsageError(translate("Arguments",
                               "--separator: схема для SPICE и её форма (--waveform) пишут числа с точкой; с "
                               "--netlist разделитель не задаётся"));
  }

  const bool anyInput = std::any_of(std::begin(parser.inputOptions), std::end(parser.inputOptions),
                                    [](const CLI::Option* option) { return option->count() > 0; });
  // Leaves before the inputs are required, since checking the catalog needs none of them. If some
  // were given they are refused and not ignored. -c, -s and --lang remain usable with it.
  if (result.checkCatalog) {
    if (anyInput) {
      throw UsageError(translate(
          "Arguments", "--check-catalog: только проверяет каталог; VOLTS MILLIAMPS MILLIVOLTS с ним не задаются"));
    }
    // --jobs is tested through its count because result.jobs has a default. The other fields can
    // be tested directly, as they are empty or false unless the option was given.
    if (result.json || result.pick || result.output || result.encoding || result.numbers ||
        parser.jobsOption->count() > 0) {
      throw UsageError(translate(
          "Arguments",
          "--check-catalog: только проверяет каталог; --json, --pick, --output, --encoding, --values и --jobs с ним "
          "не задаются"));
    }
    return result;
  }

  // Names all inputs that are missing, not just the first. Positional words fill the inputs from
  // the left, so "12 500" leaves only MILLIVOLTS to be named. The message goes on with a summary
  // of the three.
  std::string missing;
  for (std::size_t i = 0; i < kInputArguments.size(); ++i) {
    if (parser.inputOptions[i]->count() != 0) continue;
    if (!missing.empty()) missing += ", ";
    missing += kInputArguments[i]->name;
  }
  if (!missing.empty()) {
    std::string message = translate("Arguments", "VOLTS MILLIAMPS MILLIVOLTS: не хватает аргументов (нет ");
    message += missing;
    message += translate("Arguments", "); задаются ");
    message += InputSummary(kVoltsArgument);
    message += ", ";
    message += InputSummary(kMilliampsArgument);
    message += translate("Arguments", " и ");
    message += InputSummary(kMillivoltsArgument);
    message += translate("Arguments", ", или только --check-catalog");
    throw UsageError(message);
  }
  // The indexes follow the order in which the constructor registered the inputs. A change in the
  // order of kInputArguments would silently swap the quantities here.
  result.volts = ParseInputRange(parser.inputs[0], kVoltsArgument);
  result.milliamps = ParseInputRange(parser.inputs[1], kMilliampsArgument);
  result.millivolts = ParseInputRange(parser.inputs[2], kMillivoltsArgument);

  // From here on the rules depend on sweep(), so they cannot be moved above the three calls that
  // parse the inputs. This one and the next keep the simulation and the proposal to a single
  // calculation.
  if (result.propose && result.sweep()) {
    throw UsageError(translate("Arguments", "--propose: схема подбирается для одного расчёта, а не для диапазона FROM:TO"));
  }
  if (simulation && result.sweep()) {
    throw UsageError(std::string(result.simulate ? "--simulate" : "--netlist") +
                     translate("Arguments", ": моделируется один расчёт, а не диапазон FROM:TO"));
  }
  if (result.pick && result.sweep()) {
    throw UsageError(
        "--pick: " + Quoted(result.pickText) +
        translate("Arguments", " — тип диода выбирается только в одном расчёте, а не в диапазоне FROM:TO"));
  }
  // Only the plain report has a choice of encoding. --propose is not listed because --encoding
  // beside it has been refused earlier.
  if (result.encoding && (result.json || result.sweep() || simulation)) {
    throw UsageError(
        "--encoding: " + Quoted(parser.encoding) +
        translate("Arguments",
                  " — кодировка выбирается только для отчёта; JSON, CSV и вывод моделирования всегда в UTF-8"));
  }
  // This test and the next leave one valid use of --values: a range without --json. A single
  // report fails here, and with --json the second test refuses it, for a range too. "--values
  // --simulate" also ends here, since a simulation is never a range at this point.
  if (result.numbers && !result.json && !result.sweep()) {
    throw UsageError(
        translate("Arguments",
                  "--values: числовые столбцы добавляются к таблице CSV диапазона FROM:TO; отчёт одного расчёта их не "
                  "содержит (числа одного расчёта — в \"values\" вывода --json)"));
  }
  if (result.numbers && result.json) {
    throw UsageError(translate("Arguments",
                               "--values: числовые столбцы добавляются только к таблице CSV; в JSON числа всегда есть — "
                               "в объекте \"values\"") +
                     (simulation ? translate("Arguments", ", а у --simulate свои ключи") : std::string()));
  }
  // Looks at the count, so the default number of jobs does not turn every single calculation into
  // an error.
  if (parser.jobsOption->count() > 0 && !result.sweep()) {
    throw UsageError(translate("Arguments",
                               "--jobs: в несколько потоков считается только диапазон FROM:TO; один расчёт идёт в одном "
                               "потоке"));
  }
  return result;
}

// Builds a new Parser and parses nothing. The texts are translated during that construction, so
// the caller can choose the language after ParseArguments has returned with helpRequested and
// before this call.
std::string HelpText() {
  Parser parser;
  return parser.app.help();
}

// Also given to CLI11 as the text of --version. The line break at the end is part of the text.
std::string VersionText() { return std::string(kProgramName) + " (Dorvantel) " + std::string(kVersion) + "\n"; }

// Meant for a --pick that exceeds the list, which is known only after the calculation; the
// function itself does not compare the two. "7" with three suitable types gives a message with the
// range from 1 to 3. An empty list has its own wording, since the general one would offer a range
// from 1 to 0.
std::string PickOutOfRangeMessage(const std::string& pickText, int itemCount) {
  if (itemCount == 0) {
    return "--pick: " + Quoted(pickText) + translate("Arguments", " — ни один тип диода не подходит, выбрать нечего");
  }
  return "--pick: " + Quoted(pickText) + translate("Arguments", " — подходящих типов диодов ") +
         std::to_string(itemCount) + translate("Arguments", ", номер задаётся от 1 до ") + std::to_string(itemCount);
}

}  // namespace dorvantel::cli
