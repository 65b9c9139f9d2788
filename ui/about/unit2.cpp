#include "ui/about/unit2.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

#include "core/number_text.h"
#include "ui/about/about_fonts.h"
#include "ui/about/centre_over.h"
#include "ui/about/colour_key.h"
#include "ui/pictures/jpeg_image.h"
#include "ui_unit2.h"

namespace dorvantel {
namespace {

constexpr int kTextStepMs = 3500;

// In the context of the box's form, beside the texts of unit2.ui.
const char* const kCycleTexts[] = {
    QT_TRANSLATE_NOOP("TAboutBox", "Расчет мостового выпрямителя по заданным параметрам"),
    QT_TRANSLATE_NOOP("TAboutBox", "Расчет основных характеристик мостового выпрямителя"),
    QT_TRANSLATE_NOOP("TAboutBox", "Подбор выпрямительных диодов и емкости конденсатора"),
    QT_TRANSLATE_NOOP("TAboutBox", "Сохранение результатов расчета в файл"),
};
const char* const kCountText = QT_TRANSLATE_NOOP("TAboutBox", "Количество известных типов диодов : ");

QString Translated(const char* text) { return QCoreApplication::translate("TAboutBox", text); }

// The form gives character heights in pixels as the dynamic property
// "characterHeight" (a form file can state a font size only in points).
void ApplyCharacterHeights(QWidget& form) {
  QList<QWidget*> widgets = form.findChildren<QWidget*>();
  widgets.prepend(&form);
  for (QWidget* widget : widgets) {
    const QVariant height = widget->property("characterHeight");
    if (!height.isValid()) continue;
    QFont font = widget->font();
    font.setPixelSize(height.toInt());
    widget->setFont(font);
  }
}

// A label other than the information line takes the size of its text,
// keeping its top-left corner.
void FitToText(QLabel& label) { label.resize(label.sizeHint()); }

}  // namespace

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), ui_(std::make_unique<Ui::TAboutBox>()), Timer1(this) {
  RegisterAboutFonts();
  ui_->setupUi(this);
  ApplyCharacterHeights(*this);
  PrepareColourKey(*this);

  const QPixmap banner = LoadPicture(QStringLiteral("banner"));
  if (!banner.isNull()) {
    ui_->Image1->setPixmap(banner);
    ui_->Image1->resize(banner.deviceIndependentSize().toSize());
  }
  const QList<QLabel*> sizedToText = {ui_->Label1, ui_->Copyright, ui_->Label6,    ui_->Label4,
                                       ui_->Label2, ui_->Label3,    ui_->DiodeCount};
  for (QLabel* label : sizedToText) FitToText(*label);

  Timer1.setObjectName(QStringLiteral("Timer1"));
  Timer1.setInterval(kTextStepMs);
  connect(&Timer1, &QTimer::timeout, this, &TAboutBox::Timer1Timer);
  connect(ui_->pnlAbout, &TBevelPanel::clicked, this, &TAboutBox::Image1Click);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::ShowAbout(const QWidget* mainWindow, int diodeCount) {
  // Centred over the main window where it stands now, at every show.
  move(CentredOver(mainWindow->frameGeometry(), size()));
  ui_->DiodeCount->setText(QString::fromStdString(IntegerText(diodeCount)));
  FitToText(*ui_->DiodeCount);
  // Kept above the main window by the window manager.
  if (mainWindow->windowHandle() != nullptr) {
    winId();
    windowHandle()->setTransientParent(mainWindow->windowHandle());
  }
  exec();
}

void TAboutBox::Timer1Timer() {
  switch (AboutStep) {
    case 0:
    case 1:
    case 2:
    case 3:
      ui_->Information->setText(Translated(kCycleTexts[AboutStep]));
      ++AboutStep;
      break;
    case 4:
      ui_->Information->setText(Translated(kCountText) + ui_->DiodeCount->text());
      AboutStep = 0;
      break;
    default:
      break;
  }
}

void TAboutBox::FormShow() { Timer1.start(); }

void TAboutBox::FormClose() { Timer1.stop(); }

void TAboutBox::Image1Click() { reject(); }

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;
  ApplyColourKey(*this);
  FormShow();
}

// Every way of closing (a click, the window system's close) hides the box.
void TAboutBox::hideEvent(QHideEvent* event) {
  QDialog::hideEvent(event);
  if (!event->spontaneous()) FormClose();
}

// The box has no keys of its own: Escape does not close it.
void TAboutBox::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    event->ignore();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace dorvantel
