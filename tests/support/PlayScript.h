#pragma once
// Plays one of the repository's scripts (found above the test executable, like tests/data) through
// the running game, stepping its session and saving screenshots through the given renderer. A
// failure names the step and carries what the runner printed.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "engine/render/SdlRenderer.h"
#include "support/GameSession.h"

namespace sorrel_test {

inline ::testing::AssertionResult PlayScript(GameSession& session, engine::SdlRenderer& renderer,
                                             const std::string& script) {
  auto text = engine::Files::ReadAll(engine::Paths::FindAboveExecutable(script));
  if (!text) return ::testing::AssertionFailure() << "cannot read " << script;
  std::vector<ZEV::ScriptStep> steps;
  std::string error;
  if (!ZEV::ScriptRunner::Parse(*text, steps, error)) return ::testing::AssertionFailure() << error;
  if (steps.empty()) return ::testing::AssertionFailure() << script << " holds no step";
  std::ostringstream out;
  ZEV::ScriptRunner runner(
      session.app, [&](const std::string& file) { return renderer.SaveScreenshot(file); }, out,
      [&] { session.Step(); });
  const ZEV::ScriptResult result = runner.Run(steps);
  if (!result.ok) return ::testing::AssertionFailure() << result.message << "\n" << out.str();
  return ::testing::AssertionSuccess();
}

}  // namespace sorrel_test
