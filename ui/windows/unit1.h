#pragma once
// Unit1: the main window TForm1 and its event handlers. The layout is the
// designer form unit1.ui. The window keeps its fields as a record: a handler
// reads the inputs into it, runs the calculation over it and shows it once.
#include <QMainWindow>
#include <functional>
#include <memory>

#include "catalog/diode_base.h"
#include "catalog/load_diode_base.h"
#include "ui/base/message_box.h"
#include "ui/base/save_dialog.h"
#include "ui/base/shell_open.h"
#include "ui/windows/window_fields.h"

namespace Ui {
class TForm1;
}

namespace dorvantel {

class TForm1 : public QMainWindow, public StopBoxOwner, private CatalogHost {
  Q_OBJECT

 public:
  // Creates the window hidden, from its layout, and runs FormCreate. Its
  // stop boxes, the catalog loader's included, go to `presenter`.
  explicit TForm1(StopBoxPresenter presenter = ShowStopBoxOnScreen, QWidget* parent = nullptr);
  ~TForm1() override;

  // The controls, by their names in the layout.
  const Ui::TForm1& controls() const { return *ui_; }
  // The fields as the window shows them, with the inputs and the list's
  // selection as their controls hold them now.
  const FieldRecord& fields();
  const DiodeBase& diodeBase() const { return base_; }
  TSaveDialog& saveDialog() { return SaveDialog1; }
  const StopBoxes& stopBoxes() const override { return stopBoxes_; }
  // The Help command hands its document to `opener`; xdg-open by default.
  void setDocumentOpener(DocumentOpener opener) { openDocument_ = std::move(opener); }

  // The About command's box comes with its own unit; until then N7Click calls
  // this hook, which is empty.
  void setAboutHook(std::function<void()> hook) { aboutHook_ = std::move(hook); }

 public slots:
  void FormCreate();
  void Edit1Change();
  void Edit2Change();
  void Edit3Change();
  void diodselChange();
  void N9Click();  // Reset
  void N3Click();  // Save
  void N5Click();  // Exit
  void N6Click();  // Help
  void N7Click();  // About
  void N11Click();  // Check by simulation

 signals:
  // The inputs were recalculated or another diode type chosen.
  void designChanged();

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // CatalogHost
  void showCatalogError(const CatalogFault& fault) override;
  void requestEnd() override;
  void hideMainWindow() override;
  void showMainWindow() override;

  void recalculate();
  // Runs `change` over the record with the inputs just read, then shows the
  // record: after a failure too, with the texts written before it, and the
  // failure goes on to the caller.
  template <class Change>
  void changeRecord(Change&& change);
  void fixWindowSize();
  void centre();

  StopBoxes stopBoxes_;
  DocumentOpener openDocument_ = OpenWithXdgOpen;
  std::unique_ptr<Ui::TForm1> ui_;
  DiodeBase base_;
  std::unique_ptr<WindowFields> controlFields_;
  FieldRecord record_;
  TSaveDialog SaveDialog1;
  std::function<void()> aboutHook_;
  bool centred_ = false;  // placed in the middle of the desktop at the first show
};

}  // namespace dorvantel
