#include "cli/output.h"

#include <chrono>
#include <thread>

#include "cli/usage_error.h"
#include "core/translate.h"
#include "files/output_file.h"

namespace dorvantel::cli {
namespace {

using words::translate;

// Why the file could not be written, in the command line's words.
std::string Reason(const WriteFailure& failure) {
  switch (failure.problem) {
    case WriteProblem::EmptyName:
      return translate("Output", "пустое имя файла");
    case WriteProblem::NameTooLong:
      return translate("Output", "слишком длинное имя файла");
    case WriteProblem::MissingFolder:
      return translate("Output", "папки ") + Quoted(failure.detail) + translate("Output", " нет");
    case WriteProblem::NotAFolder:
      return Quoted(failure.detail) + translate("Output", " — не папка");
    case WriteProblem::IsAFolder:
      return translate("Output", "по этому пути находится папка, а не файл");
    case WriteProblem::LinkLoop:
      return translate("Output", "символические ссылки замкнуты в круг");
    case WriteProblem::BlockDevice:
      return translate("Output", "это блочное устройство (диск), запись стёрла бы его содержимое");
    case WriteProblem::NoPermission:
      return translate("Output", "нет права записать этот файл или создать его в папке ") + Quoted(failure.detail);
    case WriteProblem::ReadOnly:
      return translate("Output", "файловая система доступна только для чтения");
    case WriteProblem::DiskFull:
      return translate("Output", "на диске или устройстве нет места");
    case WriteProblem::QuotaExceeded:
      return translate("Output", "исчерпана дисковая квота");
    case WriteProblem::TooLarge:
      return translate("Output", "файл превысил допустимый размер");
    case WriteProblem::NoReader:
      return translate("Output", "канал никто не читает");
    case WriteProblem::ReaderGone:
      return translate("Output", "читавшая программа закрыла канал");
    case WriteProblem::DescriptorNotOpen:
      return translate("Output", "дескриптор ") + failure.detail + translate("Output", " не открыт для записи");
    case WriteProblem::Other:
      break;
  }
  return translate("Output", "ошибка файловой системы (") + failure.detail + ")";
}

// A named pipe whose reader has not come yet is waited for as long as it
// takes, as "cat > fifo" waits; Ctrl-C ends the wait as it ends the program
// (cli/end_on_signal.h).
bool WaitAsCatDoes(std::chrono::milliseconds pause) {
  std::this_thread::sleep_for(pause);
  return true;
}

std::string WhatWasKept(const WriteFailure& failure) {
  return failure.partlyWritten ? translate("Output", "Результат выведен не полностью.")
                               : translate("Output", "Ничего не записано.");
}

class WriterStream final : public OutputStream {
 public:
  // `path` empty: standard output.
  explicit WriterStream(const std::optional<std::string>& path) : path_(path) {
    if (!path_) {
      file_ = OutputFile::StandardOutput();
    } else if (const auto failure = file_.open(*path_, WaitAsCatDoes)) {
      fail(*failure);
    }
  }

  void write(std::string_view bytes) override {
    if (const auto failure = file_.write(bytes)) fail(*failure);
  }
  void commit() override {
    if (const auto failure = file_.commit()) fail(*failure);
  }

 private:
  [[noreturn]] void fail(const WriteFailure& failure) const {
    // A pipe whose reader left ends the run as it ends cat, whichever name
    // reached the pipe: standard output, /dev/stdout, a named pipe.
    if (failure.problem == WriteProblem::ReaderGone) throw OutputClosed{};
    const std::string target = path_ ? translate("Output", "записать ") + Quoted(*path_)
                                     : std::string(translate("Output", "вывести результат в стандартный вывод"));
    throw RunError(translate("Output", "не удалось ") + target + ": " + Reason(failure) + ". " + WhatWasKept(failure));
  }

  std::optional<std::string> path_;
  OutputFile file_;
};

}  // namespace

bool IsStandardOutput(const std::optional<std::string>& path) { return !path || *path == kStandardOutputName; }

std::unique_ptr<OutputStream> OpenOutput(const std::optional<std::string>& path) {
  return std::make_unique<WriterStream>(IsStandardOutput(path) ? std::nullopt : path);
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  const std::unique_ptr<OutputStream> file = OpenOutput(path);
  file->write(bytes);
  file->commit();
}

void WriteStandardOutput(std::string_view bytes) {
  const std::unique_ptr<OutputStream> out = OpenOutput(std::nullopt);
  out->write(bytes);
  out->commit();
}

}  // namespace dorvantel::cli
