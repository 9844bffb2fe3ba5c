/*
 * Gives UI tests a canvas whose units are two to a window pixel. Derived fixtures call this SetUp
 * before adding nodes, then tests call Start to activate the scene and run the first frame.
 */
#pragma once
// A stepped App with the UI system and one root canvas (1080x1920 reference on a 540x960 window).
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "engine/kernel/App.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& os, const Vec2& v) { return os << "(" << v.x << ", " << v.y << ")"; }
}  // namespace engine

class UiFixture : public ::testing::Test {
protected:
  static constexpr float FRAME = 1.0f / 60.0f;

  void SetUp() override {
    ui = std::make_unique<engine::ui::UiSystem>(app);
    canvas = engine::ui::CreateCanvas(app.GetScene(), "Root");
    root = canvas->GetNode();
  }
  void TearDown() override {
    // The scene is cleared while the UI system still exists, so components can still reach it as
    // they go; the system in turn goes before the App it was built on.
    app.GetScene().Clear();
    ui.reset();
  }
  void Start() {
    app.GetScene().Activate();
    app.Step(FRAME);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) app.Step(FRAME);
  }

  engine::App app;
  std::unique_ptr<engine::ui::UiSystem> ui;
  engine::ui::Canvas* canvas = nullptr;
  engine::Node* root = nullptr;
};
