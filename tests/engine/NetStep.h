#pragma once
// Steps the app until a condition holds, letting the network work between frames (the wait is
// on socket activity, bounded per frame, never a sleep). Returns whether the condition held.
#include <functional>

#include "engine/kernel/App.h"
#include "engine/net/HttpClient.h"

namespace nettest {

inline bool StepUntil(engine::App& app, engine::HttpClient& client, const std::function<bool()>& done,
                      int maxSteps = 3000, float dt = 0.01f) {
  for (int i = 0; i < maxSteps; ++i) {
    if (done()) return true;
    client.WaitForActivity(2);
    app.Step(dt);
  }
  return done();
}

}  // namespace nettest
