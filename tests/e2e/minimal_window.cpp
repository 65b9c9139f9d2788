// The yardstick for the start-up measurement: the smallest Qt Widgets
// program with a window of the calculator's size and a menu bar.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Minimal 1.0");
  window.menuBar()->addMenu("Файл");
  auto* client = new QWidget;
  client->setFixedSize(592, 437);
  window.setCentralWidget(client);
  window.show();
  return application.exec();
}
