#pragma once
// Writing the report's bytes to the chosen file. The file is replaced as a
// whole or not at all: an existing file keeps its contents when the new one
// cannot be written.
#include <QString>
#include <optional>
#include <string>

namespace dorvantel {

// Empty on success; otherwise a message for the user (Russian) that names
// the path and the reason.
std::optional<QString> WriteReportFile(const QString& path, const std::string& bytes);

}  // namespace dorvantel
