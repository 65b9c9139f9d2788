#pragma once
// The temporary files that OutputFile is writing at this moment, kept where a
// signal handler can reach them: a program that a signal ends (Ctrl-C, kill,
// a closed terminal) removes them first, so that no hidden, half-written file
// is left beside the target. Which signals, and how the program then ends, is
// the program's own business (cli/end_on_signal.h); this is only the list of
// what to remove.
//
//   RemovableTemporary removable(".dorvantel-x1y2z3w4.tmp");  // after creating it
//   ...                                                      // a signal: removed
//   removable.forget();                                      // renamed or removed by its owner
#include <filesystem>

namespace dorvantel {

// At most this many temporary files are listed at once. The command line
// writes two at most (-o and --waveform); one beyond the limit is still
// removed by its owner, only not on a signal.
inline constexpr int kMostListedTemporaries = 8;

// One temporary file's name, in a slot prepared before any signal can come.
// Forgets it when destroyed.
class RemovableTemporary {
 public:
  RemovableTemporary() = default;
  // Lists `path`, which must have been created by the caller; a relative path
  // counts from the current folder when the signal comes.
  explicit RemovableTemporary(const std::filesystem::path& path);
  ~RemovableTemporary() { forget(); }
  RemovableTemporary(RemovableTemporary&& other) noexcept;
  RemovableTemporary& operator=(RemovableTemporary&& other) noexcept;
  RemovableTemporary(const RemovableTemporary&) = delete;
  RemovableTemporary& operator=(const RemovableTemporary&) = delete;

  // Takes the name off the list; from now on its owner alone answers for the
  // file. Call it after the file is renamed or removed: a signal between the
  // two then removes a name that is gone, which does no harm.
  void forget();

 private:
  int slot_ = -1;  // -1: nothing listed
};

// Removes every listed temporary file now. Async-signal-safe: it reads the
// prepared slots and calls unlink(2), nothing else. The list stays as it is.
void RemoveTemporaryFiles() noexcept;

}  // namespace dorvantel
