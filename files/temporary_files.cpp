#include "files/temporary_files.h"

#include <limits.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <utility>

namespace dorvantel {
namespace {

// A signal handler may read only what needs no lock.
static_assert(std::atomic<bool>::is_always_lock_free);

struct Slot {
  std::atomic<bool> taken{false};  // a RemovableTemporary owns it
  std::atomic<bool> listed{false};  // `path` holds a whole name to remove
  char path[PATH_MAX] = {};  // a longer name could not have been created
};

// Static, so that nothing is allocated when a file is listed or removed.
Slot gSlots[kMostListedTemporaries];

}  // namespace

RemovableTemporary::RemovableTemporary(const std::filesystem::path& path) {
  const std::string& name = path.native();
  if (name.size() >= PATH_MAX) return;
  for (int slot = 0; slot < kMostListedTemporaries; ++slot) {
    bool free = false;
    if (!gSlots[slot].taken.compare_exchange_strong(free, true)) continue;
    std::memcpy(gSlots[slot].path, name.c_str(), name.size() + 1);
    // Only a whole name is ever listed: a handler never sees one being copied.
    gSlots[slot].listed.store(true);
    slot_ = slot;
    return;
  }
}

RemovableTemporary::RemovableTemporary(RemovableTemporary&& other) noexcept
    : slot_(std::exchange(other.slot_, -1)) {}

RemovableTemporary& RemovableTemporary::operator=(RemovableTemporary&& other) noexcept {
  if (this != &other) {
    forget();
    slot_ = std::exchange(other.slot_, -1);
  }
  return *this;
}

void RemovableTemporary::forget() {
  if (slot_ < 0) return;
  gSlots[slot_].listed.store(false);
  gSlots[std::exchange(slot_, -1)].taken.store(false);
}

void RemoveTemporaryFiles() noexcept {
  for (Slot& slot : gSlots) {
    if (slot.listed.load()) ::unlink(slot.path);
  }
}

}  // namespace dorvantel
