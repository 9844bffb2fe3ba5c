/*
 * Shows or hides a screen's node, at once or through a tween sequence with an id. DoShowHide cuts
 * a running transition short, picks the component for the wanted action and hands it the callback.
 * Run then builds the fade or the slide, and the sequence's completion leads to Finish, which
 * deactivates a hidden node and reports. The ids, made from action and node, let one component
 * stop a transition that another component of the same node started.
 */
#include "core/EffectUI.h"

#include <vector>

#include "engine/kernel/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace ZEV {

namespace {

const char* ActionName(EffectUI::ActionType action) {
  return action == EffectUI::ActionType::SHOW ? "SHOW" : "HIDE";
}

}  // namespace

std::string EffectUI::TweenIdFor(ActionType action, const engine::Node* obj) {
  return std::string("EffectUI_") + ActionName(action) + std::to_string(obj ? obj->InstanceId() : 0);
}

int EffectUI::KillTransitions(const engine::Node* obj) {
  return engine::Tweens::Kill(TweenIdFor(ActionType::SHOW, obj)) + engine::Tweens::Kill(TweenIdFor(ActionType::HIDE, obj));
}

// Undoes what an unfinished transition leaves behind: alpha goes back to 1, and x to 0 if one of
// the effects is a slide. Slides move only x, so y is kept.
void EffectUI::RestoreShown(engine::Node* obj, const std::vector<EffectUI*>& effects) {
  if (auto* group = obj->GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1.0f);
  auto* rect = obj->GetComponent<engine::ui::RectTransform>();
  for (EffectUI* e : effects)
    if (rect && e->effect == EffectType::SLIDE_RIGHT_LEFT)
      rect->SetAnchoredPosition({0.0f, rect->AnchoredPosition().y});
}

void EffectUI::StopTransitions(engine::Node* obj, bool restoreShown) {
  // The kill sits in the middle of the condition on purpose: it runs whether or not restoreShown
  // is set, and a node with no running tween is left untouched.
  if (!obj || KillTransitions(obj) == 0 || !restoreShown) return;
  std::vector<EffectUI*> effects;
  obj->GetComponents<EffectUI>(effects);
  RestoreShown(obj, effects);
}

void EffectUI::DoShowHide(engine::Node* obj, bool isShow, std::function<void(bool)> onDone) {
  if (!obj) {
    if (onDone) onDone(isShow);
    return;
  }
  bool interrupted = KillTransitions(obj) > 0;
  ActionType wanted = isShow ? ActionType::SHOW : ActionType::HIDE;
  std::vector<EffectUI*> effects;
  obj->GetComponents<EffectUI>(effects);
  EffectUI* chosen = nullptr;
  for (EffectUI* e : effects)
    if (e->action == wanted) chosen = e;
  // An instant show that cuts a hide transition short puts the screen back as fully shown.
  if (interrupted && isShow && (!chosen || chosen->effect == EffectType::INSTANTLY)) RestoreShown(obj, effects);
  if (chosen) {
    // Replaces the callback of this component's earlier run, which is never called if that run was
    // killed above.
    chosen->onDone = std::move(onDone);
    chosen->Run(isShow);
    return;
  }
  obj->SetActive(isShow);
  if (onDone) onDone(isShow);
}

void EffectUI::Run(bool isShow) {
  engine::Node* node = gameObject();
  if (!node) return;
  // Without a RectTransform a slide becomes an instant switch, so AppendSlide can rely on finding
  // one.
  bool canSlide = node->GetComponent<engine::ui::RectTransform>() != nullptr;
  if (effect == EffectType::INSTANTLY || (effect == EffectType::SLIDE_RIGHT_LEFT && !canSlide)) {
    node->SetActive(isShow);
    if (onDone) onDone(isShow);
    return;
  }
  // Run is public and can be called without DoShowHide, so it clears both ids itself.
  KillTransitions(node);
  if (!node->ActiveSelf()) node->SetActive(true);
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // The id follows the component's own action, not isShow, so it is the same id that OnDestroy
  // kills.
  sequence.SetId(TweenIdFor(action, node)).SetTarget(this);
  if (effect == EffectType::GROUP_CANVAS_FADE)
    AppendFade(sequence, isShow);
  else
    AppendSlide(sequence, isShow);
  // The component may be destroyed before the sequence completes, so the completion holds it
  // weakly and then does nothing.
  engine::Weak<EffectUI> self(this);
  sequence.OnComplete([self, isShow] {
    if (auto* e = self.Get()) e->Finish(isShow);
  });
}

// Deactivates the node before reporting, so the callback of a hide finds the screen already
// switched off.
void EffectUI::Finish(bool isShow) {
  if (!isShow && gameObject()) gameObject()->SetActive(false);
  if (onDone) onDone(isShow);
}

void EffectUI::AppendFade(engine::Sequence& sequence, bool isShow) {
  auto* group = gameObject()->GetComponent<engine::ui::CanvasGroup>();
  // Screens are built with a group; one made here keeps a screen without it fading all the same.
  if (!group) group = gameObject()->AddComponent<engine::ui::CanvasGroup>();
  float start = isShow ? 0.0f : 1.0f;
  float end = isShow ? 1.0f : 0.0f;
  // Set at once, so the screen does not appear with its old alpha before the sequence first runs.
  group->SetAlpha(start);
  sequence.Append(engine::UiTweens::Fade(group, start, 0.0f));
  sequence.Append(engine::UiTweens::Fade(group, end, time).SetEase(ease));
}

void EffectUI::AppendSlide(engine::Sequence& sequence, bool isShow) {
  auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>();
  // Read before the anchors change: with stretched anchors the size delta is relative to the
  // parent, and once both anchors meet at the centre it is the size itself.
  engine::Vec2 size = rect->Size();
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetSizeDelta(size);
  engine::Vec2 pos = rect->AnchoredPosition();
  // With a width of 1080, a show moves x from 1080 to 0 and a hide from 0 to -1080.
  rect->SetAnchoredPosition({isShow ? size.x : 0.0f, pos.y});
  sequence.Join(engine::UiTweens::AnchorPosX(rect, isShow ? 0.0f : -size.x, time).SetEase(ease));
}

void EffectUI::TestEffect() { DoShowHide(gameObject(), action == ActionType::SHOW, nullptr); }

void EffectUI::OnDestroy() {
  engine::Tweens::Kill(TweenIdFor(action, gameObject()));
}

}  // namespace ZEV
