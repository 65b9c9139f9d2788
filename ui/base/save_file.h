#pragma once
// Saving a file from the window through the one writer
// (files/output_file.h), with the reason of a failure in the window's words:
// the report, and the simulation window's pictures, tables and netlists.
#include <QString>
#include <optional>
#include <string_view>

namespace dorvantel {

// Writes `bytes` to `path`: a regular file is replaced as a whole or not at
// all, a device or pipe gets the bytes directly. A named pipe that no program
// reads yet is waited for without stopping the windows: after a moment a
// modal box «Ожидание программы, читающей канал…» offers «Отмена», which
// gives up with the no-reader reason. Empty on success; otherwise
// the reason in Russian, lower case, without a full stop ("папка не
// существует", "на диске или устройстве не осталось места").
std::optional<QString> SaveFile(const QString& path, std::string_view bytes);

}  // namespace dorvantel
