#pragma once
// The pick-only list of fitting diode types. While it holds no item it shows
// a placeholder, which is not an item. Only the user's choice, by mouse or
// keyboard, runs the choice handler; the program's own selection runs
// nothing. A character typed while it has the focus opens the list and
// selects the first item that begins with the characters typed so far,
// ignoring letter case; a pause of more than the keyboard input interval
// (500 ms) starts the search anew.
#include <QColor>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPalette>
#include <functional>
#include <optional>

namespace dorvantel {

class TDiodeList : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)

 public:
  explicit TDiodeList(QWidget* parent = nullptr);

  void setChoiceHandler(std::function<void()> handler) { choiceHandler_ = std::move(handler); }

  QColor textColor() const;
  void setTextColor(const QColor& color);

  // Makes the open list at its first opening.
  void showPopup() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Handles a typed character; false when the key is not one.
  bool searchByTyping(const QKeyEvent& key);
  void chooseByUser(int index);
  void makeList();

  std::function<void()> choiceHandler_;
  QString typed_;
  QElapsedTimer sinceLastKey_;
  bool listMade_ = false;
  std::optional<QPalette> listColours_;  // the text colour's, for the open list
};

}  // namespace dorvantel
