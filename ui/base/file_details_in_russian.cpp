#include "ui/base/file_details_in_russian.h"

#include <QCoreApplication>
#include <QFileSystemModel>
#include <QLocale>

namespace dorvantel {
namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

}  // namespace

QString FileSizeText(qint64 bytes) {
  const qint64 kilobytes = bytes / 1024 + (bytes % 1024 != 0 ? 1 : 0);
  return QCoreApplication::translate("FileDetailsInRussian", "%1 КБ").arg(QLocale().toString(kilobytes));
}

QVariant FileDetailsInRussian::data(const QModelIndex& index, int role) const {
  const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
  if (files == nullptr || role != Qt::DisplayRole || (index.column() != kSizeColumn && index.column() != kDateColumn)) {
    return QIdentityProxyModel::data(index, role);
  }
  const QModelIndex source = mapToSource(index);
  if (index.column() == kDateColumn) return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
  if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
  return FileSizeText(files->size(source));
}

}  // namespace dorvantel
