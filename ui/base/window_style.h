#pragma once
// The program's widget style: Fusion everywhere, so the window looks the same
// on every desktop, with tool-tips that appear after 500 ms and drop-down
// lists that open below their box.
#include <QProxyStyle>

namespace dorvantel {

class WindowStyle : public QProxyStyle {
 public:
  WindowStyle();
  int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
                QStyleHintReturn* returnData = nullptr) const override;
};

}  // namespace dorvantel
