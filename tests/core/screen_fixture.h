#pragma once
// Shared set-up for the screen, popup and toast tests: the core fixture's clean registries and
// stepped App, plus the tween system and the UI system with one root canvas "UI" (1080x1920
// canvas units on a 540x960 window). Journal() writes a screen's six events into one list.
#include <memory>
#include <string>
#include <vector>

#include "core/ScreenUI.h"
#include "core_fixture.h"
#include "engine/kernel/Node.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"

namespace core_test {

class ScreenFixture : public CoreFixture {
public:
  static constexpr float FRAME = 0.05f;

  void SetUp() override {
    CoreFixture::SetUp();
    tweens = std::make_unique<engine::TweenSystem>(*app);
    ui = std::make_unique<engine::ui::UiSystem>(*app);
    canvas = engine::ui::CreateCanvas(Scene(), "UI");
    root = canvas->GetNode();
  }
  void TearDown() override {
    Scene().Clear();
    ui.reset();
    tweens.reset();
    CoreFixture::TearDown();
  }

  void Start() {
    Scene().Activate();
    app->Step(FRAME);
  }
  // Steps whole frames covering `seconds`.
  void Run(float seconds) {
    int frames = static_cast<int>(seconds / FRAME + 0.5f);
    for (int i = 0; i < frames; ++i) app->Step(FRAME);
  }

  void Journal(ZEV::ScreenUI* screen, const std::string& name) {
    screen->onShow.AddListener([this, name] { journal.push_back(name + ":show"); });
    screen->onHide.AddListener([this, name] { journal.push_back(name + ":hide"); });
    screen->onShowDone.AddListener([this, name] { journal.push_back(name + ":showDone"); });
    screen->onHideDone.AddListener([this, name] { journal.push_back(name + ":hideDone"); });
    screen->onHaveFocus.AddListener(
        [this, name](bool byShow) { journal.push_back(name + ":haveFocus(" + (byShow ? "true" : "false") + ")"); });
    screen->onLostFocus.AddListener(
        [this, name](bool byHide) { journal.push_back(name + ":lostFocus(" + (byHide ? "true" : "false") + ")"); });
  }
  using Lines = std::vector<std::string>;

  std::unique_ptr<engine::TweenSystem> tweens;
  std::unique_ptr<engine::ui::UiSystem> ui;
  engine::ui::Canvas* canvas = nullptr;
  engine::Node* root = nullptr;
  Lines journal;
};

}  // namespace core_test
