#pragma once
// Delivering the result: to standard output or, atomically, to a file.
#include <string>
#include <string_view>

namespace dorvantel::cli {

// Writes `bytes` to `path` through a temporary file that replaces the target
// only when everything has been written: the target holds either its old
// content or the whole new one. Throws RunError with a message that names the
// path and the reason.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Writes `bytes` to standard output, unchanged. Throws RunError when the
// output cannot take them.
void WriteStandardOutput(std::string_view bytes);

}  // namespace dorvantel::cli
