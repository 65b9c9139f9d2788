// The application object made as the program makes it, with the font
// configuration loading on another thread meanwhile: it waits for the load
// before it registers the window's faces, and the faces it then gives are the
// window's own.
#include <QFile>
#include <QFontInfo>
#include <QTest>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/font_configuration.h"
#include "ui/application.h"
#include "ui/base/window_font.h"

namespace {

// Set by the load, which lasts far longer than making the application object
// would without waiting for it.
std::atomic<bool> loadOver = false;

}  // namespace

class ApplicationTest : public QObject {
  Q_OBJECT

 private slots:
  void waitsForTheFontConfigurationLoad() { QVERIFY(loadOver); }

  void windowFacesAfterTheLoad() {
    if (!QFile::exists(QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf"))) {
      QSKIP("the bitmap face (fonts-wine) is not installed");
    }
    QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(QFontInfo(dorvantel::SchematicFont()).family(), QStringLiteral("Liberation Sans"));
  }
};

int main(int argc, char** argv) {
  dorvantel::FontConfigurationLoad load([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    dorvantel::LoadSystemFontConfiguration();
    loadOver = true;
  });
  dorvantel::DorvantelApplication application(argc, argv, &load);
  ApplicationTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "application_test.moc"
