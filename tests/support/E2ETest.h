#pragma once
// The frame of an end-to-end test: a fresh data folder and an in-process sorrel-server on a free
// port. The game's log is echoed only when SORREL_E2E_LOG is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/kernel/Log.h"
#include "server/Server.h"
#include "support/TempDataDir.h"

namespace sorrel_test {

class E2ETest : public ::testing::Test {
protected:
  void SetUp() override {
    engine::Log::SetEcho(std::getenv("SORREL_E2E_LOG") != nullptr);
    ASSERT_GT(server.Start(0), 0);
  }
  void TearDown() override {
    server.Stop();
    engine::Log::SetEcho(true);
  }

  TempDataDir dir{"e2e"};
  sorrel::server::Server server;
};

}  // namespace sorrel_test
