/*
 * Registers itself with Controllers, then at start hooks the unhandled-key event and sets the
 * hello label swinging. The key callback only raises a flag; BehaviourUpdate consumes it and does
 * the reload, so the scene is not torn down from inside event dispatch.
 */
#include "devtools/TestController.h"

#ifdef SORREL_DEV_TOOLS

#include "core/Controllers.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "core/UIGroup.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace ZEV {

void TestController::LocateController() { ::Controllers::Add<TestController>(this); }

bool TestController::IsActive() { return gameObject() && gameObject()->ActiveInHierarchy(); }

void TestController::OnEventRaise(std::string_view gameEvent, const EventParam& /*param*/) {
  if (gameEvent == EventList::NONE) engine::Log::Info("event none");
}

void TestController::BehaviourStart() {
  if (auto* ui = engine::ui::UiSystem::Current()) {
    engine::Weak<TestController> self(this);
    m_KeyListener = ui->Events().onUnhandledKey.AddListener([self](engine::ui::Key key) {
      if (TestController* controller = self.Get(); controller && key == engine::ui::Key::Space)
        controller->m_SpaceDown = true;
    });
  }
  UIGroup* group = Pool::Get<UIGroup>();
  engine::ui::Text* hello = group ? group->textHello.Get() : nullptr;
  engine::Log::Info(std::string("textHello ") + (hello ? hello->GetNode()->Name() : "(none)"));
  if (!hello) return;
  auto* rect = hello->GetNode()->GetComponent<engine::ui::RectTransform>();
  // The -1 loops without end and Yoyo reverses each pass: from y 50 the label goes to -150 in 2
  // seconds and back in 2 more.
  engine::UiTweens::AnchorPosY(rect, rect->AnchoredPosition().y - HELLO_DROP, HELLO_SECONDS)
      .SetLoops(-1, engine::LoopType::Yoyo);
}

void TestController::BehaviourUpdate(float /*deltaTime*/) {
  if (!m_SpaceDown) return;
  // Cleared first, so several presses between two updates cause one reload.
  m_SpaceDown = false;
  engine::Log::Info("Reload Scene");
  if (auto* tweens = engine::TweenSystem::Current()) tweens->KillAll(false);
  if (loadFirstScene) loadFirstScene();
}

void TestController::OnDestroy() {
  // A zero m_KeyListener means BehaviourStart registered nothing, so there is nothing to remove.
  if (auto* ui = engine::ui::UiSystem::Current(); ui && m_KeyListener) ui->Events().onUnhandledKey.RemoveListener(m_KeyListener);
}

}  // namespace ZEV

#endif
