#include "ui/save_dialog.h"

#include <QFileDialog>

namespace dorvantel {
namespace {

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
  dialog.setNameFilter(QStringLiteral("Текстовый файл (*.txt)"));
  dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setSizeGripEnabled(true);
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
