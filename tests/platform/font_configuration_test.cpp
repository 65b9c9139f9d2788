// The font configuration loaded ahead: whoever waits for it, or ends its
// owner, finds the load over, never half done on the other thread.
#include "platform/font_configuration.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace dorvantel {
namespace {

using namespace std::chrono_literals;

// A load slow enough that nobody who forgot to wait for it could find it over.
auto SlowLoad(std::atomic<bool>& over) {
  return [&over] {
    std::this_thread::sleep_for(300ms);
    over = true;
  };
}

TEST(FontConfigurationLoad, WaitReturnsOnceTheLoadIsOver) {
  std::atomic<bool> over = false;
  FontConfigurationLoad load(SlowLoad(over));
  load.wait();
  EXPECT_TRUE(over);
  load.wait();  // again: at once
  EXPECT_TRUE(over);
}

TEST(FontConfigurationLoad, TheOwnersEndWaitsForTheLoad) {
  std::atomic<bool> over = false;
  { const FontConfigurationLoad load(SlowLoad(over)); }
  EXPECT_TRUE(over);
}

TEST(FontConfigurationLoad, RunsBesideTheCallingThread) {
  // The load waits for a sign that the caller goes on meanwhile; run on the
  // calling thread, it would give up waiting after a few seconds.
  std::atomic<bool> callerWentOn = false;
  std::atomic<bool> sawTheCaller = false;
  FontConfigurationLoad load([&] {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!callerWentOn && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
    sawTheCaller = callerWentOn.load();
  });
  callerWentOn = true;
  load.wait();
  EXPECT_TRUE(sawTheCaller);
}

}  // namespace
}  // namespace dorvantel
