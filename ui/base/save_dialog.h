#pragma once
// SaveDialog1: where the Save command asks for the report's file name. Qt's
// own (non-native) file dialog, so that it behaves the same on every desktop:
// default suffix "txt", one filter labelled "Текстовый файл" (its pattern
// *.txt not shown), a confirmation before an existing file is replaced,
// resizable, Russian throughout. It lives as long as the main window
// and offers the last chosen path at the next Save.
#include <QString>
#include <functional>

class QFileDialog;
class QWidget;

namespace dorvantel {

// Sets the dialog up as described above.
void ConfigureSaveDialog(QFileDialog& dialog);

class TSaveDialog {
 public:
  // Shows a dialog offering `offeredPath` and returns the chosen path, or an
  // empty text when the user cancels.
  using Chooser = std::function<QString(QWidget* owner, const QString& offeredPath)>;

  explicit TSaveDialog(QWidget* owner);

  // Runs the dialog; true with a chosen path, false when cancelled.
  bool execute();
  // The last chosen path (empty before the first choice).
  QString fileName() const { return fileName_; }

  // Tests choose without a modal dialog.
  void setChooser(Chooser chooser);

 private:
  QWidget* owner_;
  QString fileName_;
  Chooser chooser_;
};

}  // namespace dorvantel
