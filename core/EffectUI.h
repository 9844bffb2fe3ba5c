#pragma once
// The transition a screen plays when it comes up or goes away: at once, a canvas-group fade, or a
// slide in from the right and out to the left. It sits on the screen's node; a node may carry a
// show and a hide transition (the last one of each action counts).
//
// Tween ids: "EffectUI_SHOW<node id>" and "EffectUI_HIDE<node id>". Starting either transition
// kills both ids on the node first, so a Hide followed by a Show before the hide ended never
// lets the hide finish, deactivate the node and report hidden under a shown screen.
#include <functional>
#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/tween/Ease.h"

namespace engine {
class Node;
class Sequence;
}  // namespace engine

namespace ZEV {

class EffectUI : public engine::Component {
public:
  enum class ActionType { SHOW = 0, HIDE = 1 };
  enum class EffectType { INSTANTLY = 0, GROUP_CANVAS_FADE = 1, SLIDE_RIGHT_LEFT = 2 };

  // Plays the last transition of obj for the direction, calling onDone(isShow) when it ends;
  // with none, switches obj at once and calls onDone. A null obj only calls onDone.
  static void DoShowHide(engine::Node* obj, bool isShow, std::function<void(bool)> onDone);
  // The tween id of a transition of the action on obj.
  static std::string TweenIdFor(ActionType action, const engine::Node* obj);
  // Stops whatever transition obj is playing; its completion never comes. With restoreShown, a
  // transition cut short leaves obj fully shown (alpha 1, slid back in place).
  static void StopTransitions(engine::Node* obj, bool restoreShown);

  // Plays this component's transition in the direction isShow.
  void Run(bool isShow);
  // Plays this component's own action on its node, without a callback.
  void TestEffect();

  void OnDestroy() override;

  ActionType action = ActionType::SHOW;
  EffectType effect = EffectType::INSTANTLY;
  engine::Ease ease = engine::Ease::InQuad;
  float time = 0.3f;
  // Called when a transition ends; replaced on every DoShowHide.
  std::function<void(bool)> onDone;

private:
  // Kills both transitions of obj; how many tweens died.
  static int KillTransitions(const engine::Node* obj);
  static void RestoreShown(engine::Node* obj, const std::vector<EffectUI*>& effects);
  void Finish(bool isShow);
  void AppendFade(engine::Sequence& sequence, bool isShow);
  void AppendSlide(engine::Sequence& sequence, bool isShow);
};

}  // namespace ZEV
