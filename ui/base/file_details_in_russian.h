#pragma once
// The save dialog's detail columns in the program's language. Qt's file list
// writes sizes and dates in the system's locale ("6 bytes", "17 Dec 2026
// 05:33"), which stays English on an English desktop while the rest of the
// dialog speaks Russian; this proxy writes them with the program's locale:
//   a file of 6 bytes      -> "1 КБ"  (whole kilobytes, rounded up)
//   a file of 2 500 000    -> "2 442 КБ"
//   modified 17.12.2026    -> "17.12.2026 05:33"
// Folders keep an empty size. Everything else passes unchanged.
#include <QIdentityProxyModel>

namespace dorvantel {

class FileDetailsInRussian : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;

  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// The size column's text for a file of `bytes`.
QString FileSizeText(qint64 bytes);

}  // namespace dorvantel
