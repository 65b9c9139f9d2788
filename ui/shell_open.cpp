#include "ui/shell_open.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace dorvantel {
namespace {

void OpenOnDesktop(const QString& absolutePath) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));  // the status is not examined
}

DocumentOpener& Opener() {
  static DocumentOpener opener = OpenOnDesktop;
  return opener;
}

}  // namespace

void OpenWithDesktop(const QString& path) {
  const DocumentOpener opener = Opener();
  opener(QDir::current().absoluteFilePath(path));
}

DocumentOpener SetDocumentOpener(DocumentOpener opener) {
  DocumentOpener previous = Opener();
  Opener() = opener ? std::move(opener) : DocumentOpener(OpenOnDesktop);
  return previous;
}

}  // namespace dorvantel
