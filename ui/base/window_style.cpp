#include "ui/base/window_style.h"

#include <QStyleFactory>

namespace dorvantel {

WindowStyle::WindowStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int WindowStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                           QStyleHintReturn* returnData) const {
  if (hint == SH_ToolTip_WakeUpDelay) return 500;
  // A drop-down list opens below its box and shows at most its number of
  // visible items, with a scroll bar for the rest.
  if (hint == SH_ComboBox_Popup) return 0;
  return QProxyStyle::styleHint(hint, option, widget, returnData);
}

}  // namespace dorvantel
