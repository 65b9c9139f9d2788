#include "ui/base/save_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>

#include "ui/base/file_details_in_russian.h"

namespace dorvantel {
namespace {

// The one filter: the list shows its label alone, and its pattern decides
// which files the dialog lists.
const char* const kFilterLabel = QT_TRANSLATE_NOOP("SaveDialog", "Текстовый файл");
const QString kFilterPattern = QStringLiteral("*.txt");

QString ChooseWithFileDialog(QWidget* owner, const QString& offeredPath) {
  QFileDialog dialog(owner);
  ConfigureSaveDialog(dialog);
  if (!offeredPath.isEmpty()) dialog.selectFile(offeredPath);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void ConfigureSaveDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(QStringLiteral("txt"));
  dialog.setNameFilter(QCoreApplication::translate("SaveDialog", kFilterLabel) + QStringLiteral(" (") + kFilterPattern +
                       u')');
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setSizeGripEnabled(true);
  dialog.setProxyModel(new FileDetailsInRussian(&dialog));
}

TSaveDialog::TSaveDialog(QWidget* owner) : owner_(owner), chooser_(ChooseWithFileDialog) {}

bool TSaveDialog::execute() {
  const QString chosen = chooser_(owner_, fileName_);
  if (chosen.isEmpty()) return false;
  fileName_ = chosen;
  return true;
}

void TSaveDialog::setChooser(Chooser chooser) { chooser_ = chooser ? std::move(chooser) : Chooser(ChooseWithFileDialog); }

}  // namespace dorvantel
