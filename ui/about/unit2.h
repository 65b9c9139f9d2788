#pragma once
// Unit2: the About box TAboutBox. A borderless box whose fuchsia margins are
// see-through, with the banner, a line of text that changes every 3.5 s, and
// the number of diode types in the catalog. A click on it closes it.
//
// The program makes one instance, at the first About command, and keeps it to
// the end of the run; showing and closing only show and hide it, so its texts
// and the text cycle carry over from one show to the next. The layout is the
// designer form unit2.ui.
#include <QDialog>
#include <QTimer>
#include <memory>

namespace Ui {
class TAboutBox;
}

namespace dorvantel {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  // Creates the box hidden, with its timer stopped.
  explicit TAboutBox(QWidget* parent = nullptr);
  ~TAboutBox() override;

  // The About command: centres the box over `mainWindow` where it stands now,
  // puts `diodeCount` into the last text of the cycle, and shows the box
  // modally; returns when the box has closed.
  void ShowAbout(const QWidget* mainWindow, int diodeCount);

  // The controls, by their names in the layout.
  const Ui::TAboutBox& controls() const { return *ui_; }
  // The step of the text cycle that the next tick takes, 0 to 4.
  int aboutStep() const { return AboutStep; }

 public slots:
  void Timer1Timer();  // one step of the text cycle
  void FormShow();     // starts the timer
  void FormClose();    // stops the timer
  void Image1Click();  // closes the box

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  std::unique_ptr<Ui::TAboutBox> ui_;
  QTimer Timer1;
  int AboutStep = 0;
};

}  // namespace dorvantel
