#pragma once
// Reading promises in fixtures that step their own frames. The fixture (Self) provides
// Await(promise), which steps until the promise settles and returns its outcome; these read that
// outcome the same way in every fixture.
#include <gtest/gtest.h>

#include <utility>

#include "data/SqliteHelper.h"
#include "engine/async/Promise.h"

namespace sorrel_test {

template <typename Self>
class PromiseSteps {
public:
  void Ok(const engine::Promise<void>& promise) {
    auto o = self().Await(promise);
    ASSERT_TRUE(o.Resolved()) << o.reason;
  }
  template <typename T>
  T Value(const engine::Promise<T>& promise) {
    auto o = self().Await(promise);
    EXPECT_TRUE(o.HasValue()) << o.reason;
    return o.value.value_or(T{});
  }
  // Runs a raw job on the store's connection and waits for it.
  template <typename F>
  auto Sql(F fn) {
    return Value(ZEV::SqliteHelper::DB().Run(std::move(fn)));
  }

private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace sorrel_test
