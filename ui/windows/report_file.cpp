#include "ui/windows/report_file.h"

#include <QCoreApplication>
#include <QDir>

#include "ui/base/save_file.h"

namespace dorvantel {

std::optional<QString> WriteReportFile(const QString& path, const std::string& bytes) {
  const std::optional<QString> reason = SaveFile(path, bytes);
  if (!reason) return std::nullopt;
  return QCoreApplication::translate("ReportFile", "Не удалось сохранить отчет в файл\n%1\nПричина: %2.")
      .arg(QDir::toNativeSeparators(path), *reason);
}

}  // namespace dorvantel
