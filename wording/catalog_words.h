#pragma once
// The catalog's words: the loader's faults as the window and the command line
// tell them, and the command line's own lines about the catalog it read.
//
// The window's texts are its fixed ones. They name the file "Diode_Base.diod"
// where it could not be opened or read and "Diod_Base.diod" where its content
// is wrong, whatever file was read, and a file that cannot be opened is
// "не найден" to the window whatever the reason. The command line names the
// file it read, and the real reason:
//
//   nothing there   window, command line:  Файл Diode_Base.diod не найден
//   a folder        window:        Файл Diode_Base.diod не найден
//                   command line:  Файл /tmp/c не прочитан: это папка, а не файл.
//   a loop of links command line:  Файл /tmp/c не прочитан: символические ссылки на этом пути замкнуты в круг.
//   not readable    command line:  Файл /tmp/c не прочитан: нет прав на чтение этого файла.
//   a bad record    window:        Файл Diod_Base.diod содержит неправильные данные.\nXD9 60 1 0,5 400
//                   command line:  Файл /tmp/c содержит неправильные данные.\nXD9 60 1 0,5 400
//
// A bad record's numbers are written with the caller's decimal separator.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/load_diode_base.h"

namespace dorvantel::words {

// The text of the window's stop box.
std::string WindowCatalogText(const CatalogFault& fault, char separator);

// The command line's text for the catalog at `path`.
std::string CommandLineCatalogText(const CatalogFault& fault, char separator, const std::string& path);

// `<program>: каталог "<path>" отклонён:` on a line, then the texts, which
// an empty line separates, since one text may hold several lines.
std::string RefusedCatalogText(std::string_view program, const std::string& path,
                               const std::vector<std::string>& texts);

// `Каталог "<path>" отклонён: 2 ошибки.` and a line break.
std::string RefusalSummary(const std::string& path, int faultCount);

// `Каталог "<path>": 153 типа диодов, ошибок нет.` and a line break.
std::string CatalogSummary(const std::string& path, int typeCount);

// "Просмотрены папки:" and one folder a line, indented, for the end of a
// refusal; empty when no folder was looked in.
std::string SearchedFoldersText(const std::vector<std::filesystem::path>& folders);

}  // namespace dorvantel::words
