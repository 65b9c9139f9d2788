// The About command of the running program: the box over the main window,
// with the catalog's count, closed by a click.
#include <QtTest>

#include "ui/about/unit2.h"
#include "ui/program.h"
#include "ui_unit1.h"
#include "ui_unit2.h"
#include "tests/ui/ui_test_support.h"

namespace dorvantel {

class AboutCommandTest : public QObject {
  Q_OBJECT

 private slots:
  // The box is made at the first command, not at start-up, and the second
  // command shows that same box again.
  void showsTheCatalogCountOverTheWindow() {
    test::StartedWindow started;
    started.window->move(40, 30);
    started.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(started.window.get()));
    std::unique_ptr<TAboutBox> box;
    ConnectAboutBox(*started.window, box);
    QVERIFY(box == nullptr);

    QList<TAboutBox*> shown;
    for (int command = 0; command < 2; ++command) {
      QTimer::singleShot(0, started.window.get(), [&] {
        QVERIFY(box != nullptr && box->isVisible());
        shown << box.get();
        QCOMPARE(box->controls().DiodeCount->text(), QString::number(started.window->diodeBase().count()));
        const QRect main = started.window->frameGeometry();
        QCOMPARE(box->pos(), QPoint(main.left() + (main.width() - box->width()) / 2,
                                    main.top() + (main.height() - box->height()) / 2));
        QTest::mouseClick(box->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 120));
      });
      started.ui().N7->trigger();
      QVERIFY(!box->isVisible());
    }
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], shown[1]);
    QCOMPARE(started.window->diodeBase().count(), 120);
  }
};

}  // namespace dorvantel

DORVANTEL_UI_TEST_MAIN(dorvantel::AboutCommandTest)
#include "about_command_test.moc"
