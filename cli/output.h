#pragma once
// Delivering the result as it is produced, through the one writer
// (files/output_file.h): to standard output, or to the file that -o names.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dorvantel::cli {

// The reader of what the program writes has gone (a closed pipe: `| head`,
// whether standard output, -o /dev/stdout, --waveform or a named pipe). Not a
// failure of the program: it ends quietly, as SIGPIPE ends cat.
struct OutputClosed {};

// Takes the bytes of one run piece by piece. Each piece goes to the system
// when it is written (no buffering), so that it appears at once.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  // Throws RunError when the bytes cannot be written, OutputClosed when
  // the pipe's reader has gone.
  virtual void write(std::string_view bytes) = 0;
  // Everything has been written: makes it final.
  virtual void commit() = 0;
};

// The name -o takes for standard output.
inline constexpr std::string_view kStandardOutputName = "-";

// Whether -o `path` (absent: not given) means standard output.
bool IsStandardOutput(const std::optional<std::string>& path);

// Where -o `path` sends the result: standard output when IsStandardOutput;
// otherwise the file. A regular file (or a new one) is replaced only by
// commit(), so it holds its old content or the whole new one, keeping its
// mode and owner; without commit() it stays as it was and no temporary file
// is left. An open descriptor (/dev/stdout, /dev/fd/N) is written in place,
// in its own mode (">>" appends). A device, named pipe or socket gets the
// bytes directly and is never replaced; a named pipe that nobody reads yet
// is waited for. Throws RunError with a message that names the path and the
// reason.
std::unique_ptr<OutputStream> OpenOutput(const std::optional<std::string>& path);

// Whole results at once, through OpenOutput.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
void WriteStandardOutput(std::string_view bytes);

}  // namespace dorvantel::cli
