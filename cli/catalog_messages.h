#pragma once
// What the command line says about the catalog it loaded.
#include <string>
#include <vector>

namespace dorvantel::cli {

// The messages that the window would show, one after another. The loader's
// texts name "Diode_Base.diod" whatever file was read, so a first line names
// the actual path: `<lead> "<path>" отклонён:`. Messages are separated by an
// empty line, since one message may hold several lines.
std::string RefusalText(const std::string& lead, const std::string& path, const std::vector<std::string>& messages);

// The loader's messages with the file they name ("Diode_Base.diod", also
// spelt "Diod_Base.diod") replaced by `path`, the file actually read.
std::vector<std::string> NamingThePath(const std::vector<std::string>& messages, const std::string& path);

// `Каталог "<path>" отклонён: 2 ошибки.`
std::string RefusalSummary(const std::string& path, int messageCount);

// `Каталог "<path>": 150 типов диодов, ошибок нет.`
std::string CatalogSummary(const std::string& path, int count);

// "тип", "типа" or "типов" for a count, as Russian agrees nouns with numbers.
std::string TypesWord(int count);
// The same agreement for any noun: the forms for 1, 2 and 5.
std::string CountedWord(int count, const std::string& one, const std::string& two, const std::string& five);

}  // namespace dorvantel::cli
