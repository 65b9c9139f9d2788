#pragma once
// Saving the report's bytes to the chosen path, through the one writer
// (files/output_file.h): a regular file is replaced as a whole or not at all,
// a device or pipe gets the bytes directly.
#include <QString>
#include <optional>
#include <string>

namespace dorvantel {

// Empty on success; otherwise a message for the user (Russian) that names
// the path and the reason.
std::optional<QString> WriteReportFile(const QString& path, const std::string& bytes);

}  // namespace dorvantel
