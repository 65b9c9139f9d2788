#include "ui/base/save_file.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <functional>
#include <limits>

#include "files/output_file.h"

namespace dorvantel {
namespace {

QString Native(const std::string& path) { return QDir::toNativeSeparators(QFile::decodeName(path.c_str())); }

// Why the file was not saved, in the user's words.
QString Reason(const WriteFailure& failure) {
  switch (failure.problem) {
    case WriteProblem::EmptyName:
      return QCoreApplication::translate("SaveFile", "не указано имя файла");
    case WriteProblem::NameTooLong:
      return QCoreApplication::translate("SaveFile", "слишком длинное имя файла");
    case WriteProblem::MissingFolder:
      return QCoreApplication::translate("SaveFile", "папка не существует");
    case WriteProblem::NotAFolder:
      return QCoreApplication::translate("SaveFile", "%1 — файл, а не папка").arg(Native(failure.detail));
    case WriteProblem::IsAFolder:
      return QCoreApplication::translate("SaveFile", "по этому пути находится папка, а не файл");
    case WriteProblem::LinkLoop:
      return QCoreApplication::translate("SaveFile", "символические ссылки на этом пути замкнуты в круг");
    case WriteProblem::BlockDevice:
      return QCoreApplication::translate("SaveFile", "по этому пути находится диск, запись стерла бы его содержимое");
    case WriteProblem::NoPermission:
      return QCoreApplication::translate("SaveFile", "нет прав на запись в эту папку или в этот файл");
    case WriteProblem::ReadOnly:
      return QCoreApplication::translate("SaveFile", "диск доступен только для чтения");
    case WriteProblem::DiskFull:
      return QCoreApplication::translate("SaveFile", "на диске или устройстве не осталось места");
    case WriteProblem::QuotaExceeded:
      return QCoreApplication::translate("SaveFile", "исчерпана дисковая квота");
    case WriteProblem::TooLarge:
      return QCoreApplication::translate("SaveFile", "файл превысил допустимый размер");
    case WriteProblem::NoReader:
      return QCoreApplication::translate("SaveFile", "это канал, из которого никакая программа не читает");
    case WriteProblem::ReaderGone:
      return QCoreApplication::translate("SaveFile", "программа, читавшая канал, закрыла его до конца отчета");
    case WriteProblem::DescriptorNotOpen:
      return QCoreApplication::translate("SaveFile", "дескриптор %1 не открыт для записи")
          .arg(QString::fromStdString(failure.detail));
    case WriteProblem::Other:
      break;
  }
  return QCoreApplication::translate("SaveFile", "ошибка записи (%1)").arg(QString::fromStdString(failure.detail));
}

// A reader that is just starting comes within this; a longer wait is shown.
constexpr std::chrono::milliseconds kShowWaitAfter{500};

// The wait for a program to open the named pipe (WaitForReader): the windows
// go on drawing and answering meanwhile, and after a moment a box says what
// is awaited and offers to stop waiting.
class ReaderWait {
 public:
  ReaderWait() = default;
  ~ReaderWait() { delete box_.data(); }
  ReaderWait(const ReaderWait&) = delete;
  ReaderWait& operator=(const ReaderWait&) = delete;

  bool operator()(std::chrono::milliseconds pause) {
    if (!waited_.isValid()) {
      waited_.start();
      box_ = new QProgressDialog(QCoreApplication::translate("SaveFile", "Ожидание программы, читающей канал…"),
                                 QCoreApplication::translate("SaveFile", "Отмена"), 0, 0, QApplication::activeWindow());
      box_->setObjectName(QStringLiteral("ReaderWait"));
      box_->setWindowModality(Qt::ApplicationModal);
      box_->setMinimumDuration(kNever);  // shown below, not by the box's own timer
      QObject::connect(box_, &QDialog::rejected, box_, &QProgressDialog::cancel);  // Esc
    }
    if (box_.isNull()) return false;  // its window was closed meanwhile: nobody waits any more
    const bool longEnough = std::chrono::milliseconds(waited_.elapsed()) >= kShowWaitAfter;
    if (longEnough && !box_->isVisible() && !box_->wasCanceled()) box_->show();
    QEventLoop loop;
    QTimer::singleShot(pause, &loop, &QEventLoop::quit);
    QObject::connect(box_, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
    QObject::connect(box_, &QObject::destroyed, &loop, &QEventLoop::quit);
    // Until the modal box shows, a click could start a second save inside
    // this one: the user's input waits for it.
    loop.exec(box_->isVisible() ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    return !box_.isNull() && !box_->wasCanceled();
  }

 private:
  static constexpr int kNever = std::numeric_limits<int>::max();

  QElapsedTimer waited_;
  QPointer<QProgressDialog> box_;  // owned here, or by its window, whichever goes first
};

}  // namespace

std::optional<QString> SaveFile(const QString& path, std::string_view bytes) {
  OutputFile file;
  ReaderWait readerWait;
  WriteResult result = file.open(QFile::encodeName(path).toStdString(), std::ref(readerWait));
  if (!result) result = file.write(bytes);
  if (!result) result = file.commit();
  if (!result) return std::nullopt;
  return Reason(*result);
}

}  // namespace dorvantel
