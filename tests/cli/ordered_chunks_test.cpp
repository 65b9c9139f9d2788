#include "cli/ordered_chunks.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

namespace dorvantel::cli {
namespace {

// Uneven work, so that later chunks often finish before earlier ones.
void Jitter(std::int64_t chunk) { std::this_thread::sleep_for(std::chrono::microseconds((chunk * 7919) % 300)); }

TEST(OrderedChunksTest, DeliversEveryChunkOnceInOrder) {
  struct Case {
    std::int64_t chunks;
    int jobs;
  };
  for (const Case& c : {Case{0, 1}, Case{0, 2}, Case{1, 2}, Case{300, 1}, Case{300, 2}, Case{500, 8}}) {
    std::vector<std::string> delivered;
    ComputeInOrder(
        c.chunks, c.jobs,
        [](std::int64_t chunk) {
          Jitter(chunk);
          return std::to_string(chunk);
        },
        [&](std::string&& text) { delivered.push_back(std::move(text)); });
    ASSERT_EQ(delivered.size(), static_cast<std::size_t>(c.chunks)) << c.jobs << " jobs";
    for (std::int64_t i = 0; i < c.chunks; ++i) ASSERT_EQ(delivered[static_cast<std::size_t>(i)], std::to_string(i));
  }
}

// A slow reader must not make the finished chunks pile up in memory.
TEST(OrderedChunksTest, HoldsAFewChunksWhateverTheirNumber) {
  for (int jobs : {2, 4}) {
    std::atomic<int> waiting{0};
    std::atomic<int> mostWaiting{0};
    ComputeInOrder(
        200, jobs,
        [&](std::int64_t) {
          const int now = ++waiting;
          int most = mostWaiting.load();
          while (now > most && !mostWaiting.compare_exchange_weak(most, now)) {
          }
          return std::string("x");
        },
        [&](std::string&&) {
          --waiting;
          std::this_thread::sleep_for(std::chrono::microseconds(200));
        });
    // The window of 2 x jobs, and one more computed while the reader takes
    // its chunk out of the window.
    EXPECT_LE(mostWaiting.load(), 2 * jobs + 1) << jobs << " jobs";
  }
}

// An error in a worker thread must reach the caller, not end the program.
TEST(OrderedChunksTest, ComputationErrorReachesTheCallerAndStopsTheRest) {
  for (int jobs : {1, 2, 4}) {
    std::atomic<std::int64_t> computed{0};
    std::int64_t delivered = 0;
    EXPECT_THROW(ComputeInOrder(
                     100000, jobs,
                     [&](std::int64_t chunk) {
                       ++computed;
                       if (chunk == 50) throw std::bad_alloc();
                       return std::string("x");
                     },
                     [&](std::string&&) { ++delivered; }),
                 std::bad_alloc)
        << jobs << " jobs";
    EXPECT_LE(delivered, 50);
    EXPECT_LE(computed.load(), 50 + 2 * jobs + jobs);
  }
}

TEST(OrderedChunksTest, DeliveryErrorStopsTheWorkers) {
  for (int jobs : {1, 2, 4}) {
    std::atomic<std::int64_t> computed{0};
    EXPECT_THROW(ComputeInOrder(
                     100000, jobs,
                     [&](std::int64_t) {
                       ++computed;
                       return std::string("x");
                     },
                     [](std::string&&) { throw std::runtime_error("the reader went away"); }),
                 std::runtime_error);
    EXPECT_LE(computed.load(), 1 + 2 * jobs + jobs) << jobs << " jobs";
  }
}

}  // namespace
}  // namespace dorvantel::cli
