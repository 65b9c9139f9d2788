#pragma once
// The one way the programs write what the user asked for: the window's Save
// and the command line's output both stream their bytes through OutputFile.
//
//   OutputFile out;
//   if (auto failure = out.open("report.txt")) return failure;   // nothing touched yet
//   for (...) if (auto failure = out.write(row)) return failure;  // any number of times
//   if (auto failure = out.commit()) return failure;              // only now the file changes
//
// What the path names decides how it is written:
//   a regular file, or none yet   a temporary file in the same folder takes the
//                                 bytes and replaces the target at commit(), so
//                                 the target holds its old content or the whole
//                                 new one, never a part. An existing file keeps
//                                 its permission bits, and its owner and group
//                                 where the process may set them (as root).
//                                 The temporary file is listed for removal on a
//                                 signal (files/temporary_files.h).
//   a symbolic link               followed, also when it dangles: the file it
//                                 names is written (created if need be) and the
//                                 link stays a link, as editors do.
//   an open descriptor of this    written in place through that descriptor, as
//   process: /dev/stdout,         the shell opened it: ">>" appends, ">" writes
//   /dev/stderr, /dev/fd/N,       on from where it stands; the file behind it,
//   /proc/self/fd/N, or a link    even a deleted one, is never replaced or
//   that leads to one             created. One that is not open for writing
//                                 fails (DescriptorNotOpen).
//   a character device, a named   written directly: the device or the pipe gets
//   pipe, a socket                the bytes; nothing is created or replaced. A
//                                 named pipe that no program reads yet is waited
//                                 for when open() is given a WaitForReader, and
//                                 fails at once (NoReader) when not; a socket
//                                 that no program listens on fails at once.
//   a block device (a disk)       refused (BlockDevice): a report written over a
//                                 disk would destroy it; so is a descriptor open
//                                 on one.
//   a folder                      refused (IsAFolder).
// OutputFile::StandardOutput() writes to the process's standard output, as
// open("/dev/stdout") does.
//
//   path                              open() gives
//   "report.txt" (exists, 0640)       replaced at commit(), still 0640
//   "/dev/stdout", stdout ">> a.log"  appended to a.log, its old lines kept
//   "/dev/fd/7", 7 on a deleted file  written into that file; no new file
//   "/dev/fd/9", 9 not open           DescriptorNotOpen, detail "9"
//   "/dev/fd/0", 0 open for reading   DescriptorNotOpen, detail "0"
//   "fifo", its reader 300 ms late    waits, then delivers (with WaitForReader)
//   "fifo", no reader                 NoReader at once (without WaitForReader)
//   "/dev/sda"                        BlockDevice
//
// Every write() hands its bytes to the system at once, with write(2) until all
// are taken: a failure (a full disk, a closed pipe) is reported by the call
// that met it, never lost in a later flush, and a reader sees each piece as
// soon as it is written. Callers write pieces large enough to be worth a
// system call (a report, a chunk of rows). The first failure sticks:
// later calls return it again and change nothing. A failure abandons the
// temporary file at once; so does destroying an OutputFile without commit().
//
// SIGPIPE and SIGXFSZ are held back while the writer's thread writes: a reader
// that went away gives ReaderGone and the file size limit gives TooLarge, not
// the end of the process.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "files/temporary_files.h"

namespace dorvantel {

// Why the bytes did not arrive, for each front end to word in its own way.
enum class WriteProblem {
  EmptyName,      // the path is ""
  NameTooLong,    // a name in the path, or the whole path, is longer than the system takes
  MissingFolder,  // the folder to write in does not exist (detail: that folder)
  NotAFolder,     // a part of the path that must be a folder is a file (detail: that part)
  IsAFolder,      // the path names a folder
  LinkLoop,       // the symbolic links on the way lead round in a circle
  BlockDevice,    // the path names a disk or a partition
  NoPermission,   // no right to write the file, or to create or replace it in its folder (detail: the folder)
  ReadOnly,       // the file system is mounted read-only (detail: the folder)
  DiskFull,       // no space left on the disk or the device (/dev/full)
  QuotaExceeded,  // the user's disk quota is used up
  TooLarge,       // larger than the file system or the process's file size limit allows
  NoReader,       // a named pipe or socket that no program reads
  ReaderGone,     // the reader closed the pipe or socket before all bytes were taken
  DescriptorNotOpen,  // /dev/fd/N names a descriptor that is not open for writing (detail: N)
  Other,          // detail: the system's own words (strerror)
};

struct WriteFailure {
  WriteProblem problem;
  std::string detail;  // see WriteProblem; empty where nothing is to add
  int systemError = 0;  // the errno behind it, 0 when none
  // Some bytes went to a device, pipe, socket or standard output before the
  // failure; a regular file never holds a part.
  bool partlyWritten = false;
};

// Empty on success.
using WriteResult = std::optional<WriteFailure>;

// Called by open() between two tries at a named pipe that no program reads
// yet: waits about `pause` (a window serves its events meanwhile) and says
// whether to try again; false gives up with NoReader. The command line waits
// as long as it takes, as "cat > fifo" does; the window until the user
// cancels.
using WaitForReader = std::function<bool(std::chrono::milliseconds pause)>;

// The pause between two tries: a reader that comes is met within it.
inline constexpr std::chrono::milliseconds kReaderRetryPause{20};

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();  // abandons what is not committed
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // The process's standard output, open and ready; commit() leaves it open.
  static OutputFile StandardOutput();

  // Prepares to write `path` (see the table above). Nothing at the path is
  // changed yet. Call once, on an OutputFile that is not open. A named pipe
  // without a reader is tried again and again while `waitForReader` says so;
  // without it (empty), open() fails at once.
  WriteResult open(const std::filesystem::path& path, const WaitForReader& waitForReader = {});

  WriteResult write(std::string_view bytes);

  // Delivers: for a regular file, the new content
  // is synced to the disk and then renamed over the target. Afterwards the
  // OutputFile is closed.
  WriteResult commit();

  // Drops what is not committed: the temporary file is removed, the target
  // keeps its old content. Bytes already written to a device or pipe stay
  // written. Safe to call at any time.
  void abandon();

 private:
  enum class Kind { Replacing, Direct, Standard };

  WriteResult openReplacing(const std::filesystem::path& target, bool exists);
  WriteResult openDirect(const std::filesystem::path& target, const WaitForReader& waitForReader);
  WriteResult openDescriptor(int descriptor, const std::filesystem::path& path);
  WriteResult writeAll(std::string_view bytes);
  WriteResult fail(WriteFailure failure);
  void closeDescriptor();

  Kind kind_ = Kind::Replacing;
  int fd_ = -1;
  std::filesystem::path target_;     // the file replaced at commit()
  std::filesystem::path temporary_;  // the file being written, for Replacing
  RemovableTemporary removable_;     // temporary_, for a signal handler
  bool wroteSome_ = false;
  std::optional<WriteFailure> failure_;
};

}  // namespace dorvantel
