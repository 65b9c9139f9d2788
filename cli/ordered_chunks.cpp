#include "cli/ordered_chunks.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace dorvantel::cli {
namespace {

class ChunkWindow {
 public:
  ChunkWindow(std::int64_t chunkCount, std::size_t slots, const std::function<std::string(std::int64_t)>& compute)
      : chunkCount_(chunkCount), slots_(slots), compute_(compute) {}

  // A worker: claims the next chunk while the window has room for it.
  void work() {
    for (;;) {
      std::int64_t chunk = 0;
      {
        std::unique_lock lock(mutex_);
        roomOrStop_.wait(lock, [&] { return stopped_ || next_ >= chunkCount_ || next_ < delivered_ + size(); });
        if (stopped_ || next_ >= chunkCount_) return;
        chunk = next_++;
      }
      try {
        std::string result = compute_(chunk);
        const std::lock_guard lock(mutex_);
        slots_[slot(chunk)] = std::move(result);
      } catch (...) {
        stop(std::current_exception());
        return;
      }
      ready_.notify_all();
    }
  }

  // The next chunk in order, or nothing once the work has stopped.
  std::optional<std::string> take(std::int64_t chunk) {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] { return stopped_ || slots_[slot(chunk)].has_value(); });
    if (stopped_) return std::nullopt;
    std::string result = std::move(*slots_[slot(chunk)]);
    slots_[slot(chunk)].reset();
    ++delivered_;
    lock.unlock();
    roomOrStop_.notify_all();
    return result;
  }

  void stop(std::exception_ptr failure) {
    {
      const std::lock_guard lock(mutex_);
      if (!failure_) failure_ = failure;
      stopped_ = true;
    }
    roomOrStop_.notify_all();
    ready_.notify_all();
  }

  std::exception_ptr failure() const {
    const std::lock_guard lock(mutex_);
    return failure_;
  }

 private:
  std::int64_t size() const { return static_cast<std::int64_t>(slots_.size()); }
  std::size_t slot(std::int64_t chunk) const { return static_cast<std::size_t>(chunk % size()); }

  const std::int64_t chunkCount_;
  std::vector<std::optional<std::string>> slots_;
  const std::function<std::string(std::int64_t)>& compute_;

  mutable std::mutex mutex_;
  std::condition_variable roomOrStop_;
  std::condition_variable ready_;
  std::int64_t next_ = 0;
  std::int64_t delivered_ = 0;
  bool stopped_ = false;
  std::exception_ptr failure_;
};

void ComputeHere(std::int64_t chunkCount, const std::function<std::string(std::int64_t)>& compute,
                 const std::function<void(std::string&&)>& deliver) {
  for (std::int64_t chunk = 0; chunk < chunkCount; ++chunk) deliver(compute(chunk));
}

}  // namespace

void ComputeInOrder(std::int64_t chunkCount, int jobs, const std::function<std::string(std::int64_t)>& compute,
                    const std::function<void(std::string&&)>& deliver) {
  if (jobs <= 1 || chunkCount <= 1) {
    ComputeHere(chunkCount, compute, deliver);
    return;
  }
  ChunkWindow window(chunkCount, 2 * static_cast<std::size_t>(jobs), compute);
  std::vector<std::jthread> workers;
  try {
    for (int i = 0; i < jobs; ++i) workers.emplace_back([&window] { window.work(); });
  } catch (const std::system_error&) {
    // The system refuses more threads: go on with those that started.
  }
  if (workers.empty()) {
    ComputeHere(chunkCount, compute, deliver);
    return;
  }

  try {
    for (std::int64_t chunk = 0; chunk < chunkCount; ++chunk) {
      std::optional<std::string> result = window.take(chunk);
      if (!result) break;
      deliver(std::move(*result));
    }
  } catch (...) {
    window.stop(std::current_exception());
  }
  window.stop(nullptr);
  workers.clear();  // joins
  if (const std::exception_ptr failure = window.failure()) std::rethrow_exception(failure);
}

}  // namespace dorvantel::cli
