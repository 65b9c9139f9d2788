#pragma once
// Reading the catalog file one record at a time.
//
// The reader turns the file's bytes into records of five tokens and says no
// (a refusal: what is wrong and where, as codes and numbers that the programs
// word, wording/catalog_words.h) to anything the table cannot hold safely;
// the loader (load_diode_base.h) decides what a record means.
//
// Opening never waits and reads nothing but a regular file: a named pipe
// would make open() wait for a writer, and a device such as /dev/zero gives
// bytes without end. A link is followed to what it names.
//
// Every token is read whole, however long. A number token is
//   [+|-] digits [. digits] [(e|E) [+|-] digits]
// with at least one mantissa digit, read as the double nearest to its exact
// value:
//   "0.1" + 70 zeros + "e3"   -> 100
//   70 zeros + "garbage"      -> refused: not a number
//   "4x", "0,7", "1e", "nan"  -> refused: not a number
//   "1e400", "-1e400"         -> refused: too large for a double
//   "1e-400"                  -> refused: too close to zero for a double
//   "1e-310"                  -> 1e-310 (a subnormal double is still a value)
//
// The content (up to the end of the file or a byte 0x1A) may be at most
// kLongestCatalogBytes long; reading stops at the first byte past it, so a
// file of any size is refused after reading that much. The bound is what
// the fullest catalog that the format allows takes:
//   400 records (the table's slots; a 401st record is refused), each of
//     a name of at most 15 bytes,
//     four numbers of at most 800 bytes each: any double written out with
//       every one of its at most 767 significant digits, a sign, a point and
//       an exponent down to "e-324" takes less,
//     five runs of white space of at most 64 bytes each (the separators,
//       indents and blank lines before a token, and the line's end),
//   that is 400 x (15 + 4 x 800 + 5 x 64) = 400 x 3535 = 1 414 000 bytes.
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalog/diode_base.h"

namespace dorvantel {

inline constexpr std::size_t kLongestNameBytes = sizeof(DiodeRecord::name) - 1;
inline constexpr std::size_t kLongestNumberBytes = 800;
inline constexpr std::size_t kLongestSpaceBytes = 64;
inline constexpr std::size_t kLongestRecordBytes = kLongestNameBytes + 4 * kLongestNumberBytes + 5 * kLongestSpaceBytes;
inline constexpr std::size_t kLongestCatalogBytes = DiodeBase::kSlots * kLongestRecordBytes;
static_assert(kLongestCatalogBytes == 1'414'000);

// One record as the file gives it: the name's bytes and the four numbers in
// file order. Numbers that the end of the file cuts off are 0.
struct CatalogEntry {
  std::string name;
  double Upad = 0;
  double Ipr = 0;
  double Iobr = 0;
  double Uobr = 0;
};

// Why the catalog cannot be read safely.
enum class CatalogProblem {
  // At the opening, before anything is read:
  Missing,             // nothing at the path, or a link to nothing
  IsAFolder,
  LinkLoop,            // the path's symbolic links lead round in a circle
  NoReadPermission,    // the file may not be read
  NoFolderPermission,  // a folder on the path may not be entered
  CannotOpen,          // another reason: systemError
  NotARegularFile,     // a named pipe, a device or a socket: kind
  // While reading, after the records before it:
  ReadError,
  TooLong,             // content past kLongestCatalogBytes
  NameTooLong,         // name: its first kLongestNameBytes bytes
  NameHasZeroByte,
  TooManyTypes,        // a record past DiodeBase::kSlots: name
  NotANumber,          // name, token and its place, number
  NumberTooLarge,      // the same, for a number above a double's range
  NumberTooSmall,      // the same, for a number too close to zero for a double
};

// What stands at a path that is not a regular file.
enum class FileKind { NamedPipe, Socket, Device };

// The places of a record's four numbers, in file order.
enum class CatalogNumber { ForwardDrop, ForwardCurrent, ReverseCurrent, ReverseVoltage };

// The catalog cannot be read safely: the problem, and for a problem of a
// record, where it stands and what it is. Texts are UTF-8, decoded from the
// file's Windows-1251.
struct CatalogRefusal {
  CatalogProblem problem = CatalogProblem::Missing;
  int record = 0;      // the record's number, from 1
  int line = 0;        // the line where the record begins, from 1
  std::string name;    // the record's name
  std::string token;   // the token refused
  CatalogNumber number = CatalogNumber::ForwardDrop;
  FileKind kind = FileKind::Device;
  int systemError = 0;  // the errno of CannotOpen
};

struct CatalogEnd {};

using CatalogItem = std::variant<CatalogEntry, CatalogRefusal, CatalogEnd>;

class CatalogReader {
 public:
  // A reader of `file`, or the refusal to open it, with the reason: missing,
  // a folder, a loop of links, no permission, not a regular file.
  static std::variant<CatalogReader, CatalogRefusal> Open(const std::filesystem::path& file);

  ~CatalogReader();
  CatalogReader(CatalogReader&& other) noexcept;
  CatalogReader& operator=(CatalogReader&&) = delete;
  CatalogReader(const CatalogReader&) = delete;
  CatalogReader& operator=(const CatalogReader&) = delete;

  // The next record, a refusal, or the end. After a refusal or the end, the
  // reader gives the end.
  CatalogItem next();

 private:
  explicit CatalogReader(int fd);

  // Bytes as a text stream: carriage returns vanish, 0x1A ends the content.
  int peek();
  int get();
  int fetch();
  void skipSpace();
  std::string readToken();
  // Set once reading cannot go on: a read error or content past the bound.
  std::optional<CatalogRefusal> stopped() const;

  int fd_ = -1;
  std::vector<char> buffer_;
  std::size_t buffered_ = 0;
  std::size_t position_ = 0;
  std::size_t contentBytes_ = 0;
  int pending_ = -2;  // the byte peek() has seen; -2 when none
  bool ended_ = false;
  bool readFailed_ = false;
  bool tooLong_ = false;
  bool finished_ = false;
  int line_ = 1;
  int recordsRead_ = 0;
};

}  // namespace dorvantel
