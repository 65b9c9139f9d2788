#pragma once
// Delivering the result: to standard output or, atomically, to a file, as it
// is produced.
#include <memory>
#include <string>
#include <string_view>

namespace dorvantel::cli {

// The reader of standard output has gone (a closed pipe: `| head`). Not a
// failure of the program: it ends quietly, as SIGPIPE ends cat.
struct OutputClosed {};

// Takes the bytes of one run piece by piece.
class OutputStream {
 public:
  virtual ~OutputStream() = default;
  // Throws RunError when the bytes cannot be written, OutputClosed when
  // nobody reads them any more.
  virtual void write(std::string_view bytes) = 0;
  // Everything has been written: makes it final.
  virtual void commit() = 0;
};

// Standard output, written straight through (no buffering beyond the
// pieces), so that each piece appears as soon as it is written.
std::unique_ptr<OutputStream> OpenStandardOutput();

// A file at `path` that is replaced only by commit(), when everything has
// been written: the target holds either its old content or the whole new one.
// Without commit() (a failure on the way) it stays as it was and no temporary
// file is left. Throws RunError with a message that names the path and the
// reason.
std::unique_ptr<OutputStream> OpenFileAtomically(const std::string& path);

// Whole results at once, through the streams above.
void WriteFileAtomically(const std::string& path, std::string_view bytes);
void WriteStandardOutput(std::string_view bytes);

}  // namespace dorvantel::cli
