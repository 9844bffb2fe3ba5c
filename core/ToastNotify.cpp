/*
 * Builds the text toast and plays its showing. Create makes the node with a canvas group and a
 * label, which Show and SetContent later find again through cached lookups. Show runs one tween
 * sequence over the rect and the group, and its completion hides the toast. Callers set the text
 * before calling Show, as ShowAdsNotReady does.
 */
#include "core/ToastNotify.h"

#include "core/ScreenLayout.h"
#include "core/WorldSpace.h"
#include "engine/kernel/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace ZEV {

ToastNotify* ToastNotify::Create(engine::Node* parent) {
  engine::ui::Image* frame = engine::ui::CreateImage(parent, "ToastNotify", engine::Color{0.12f, 0.12f, 0.12f, 0.9f});
  frame->GetRectTransform()->SetSizeDelta({900, 150});
  frame->raycastTarget = false;
  engine::Node* node = frame->GetNode();
  // With raycasts off for the group, the frame and the label, touches pass through the toast to
  // what lies beneath.
  node->AddComponent<engine::ui::CanvasGroup>()->blocksRaycasts = false;
  engine::ui::Text* text = engine::ui::CreateText(node, "TxtContent", "", ScreenLayout::BODY_FONT, ScreenLayout::PANEL);
  text->GetRectTransform()->Stretch();
  text->GetRectTransform()->SetOffsetMin({30, 10});
  text->GetRectTransform()->SetOffsetMax({-30, -10});
  text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text->raycastTarget = false;
  node->SetActive(false);
  return node->AddComponent<ToastNotify>();
}

engine::ui::RectTransform* ToastNotify::RectTrans() { return SingleGet<engine::ui::RectTransform>(); }
engine::ui::CanvasGroup* ToastNotify::CanvasGr() { return SingleGet<engine::ui::CanvasGroup>(); }
engine::ui::Text* ToastNotify::TxtContent() { return SingleGetChild<engine::ui::Text>(true); }

ToastNotify& ToastNotify::SetContent(std::string content) {
  if (engine::ui::Text* text = TxtContent()) text->SetText(std::move(content));
  return *this;
}

void ToastNotify::ShowAdsNotReady() { SetContent(ADS_NOT_READY).Show(); }

void ToastNotify::Show() {
  // A second sequence would move the same rect and group as the first, and the first one's end
  // would hide the toast early.
  if (IsShowing()) return;
  BaseToast::Show();
  engine::ui::RectTransform* rect = RectTrans();
  engine::ui::CanvasGroup* group = CanvasGr();
  // The callbacks hold the toast weakly, because it may be destroyed before the time is up.
  engine::Weak<ToastNotify> self(this);
  if (!rect || !group) {
    // Without its parts the toast cannot animate; it still goes away on time.
    engine::Tweens::DelayedCall(SHOW_TIME, [self] {
      if (auto* t = self.Get()) t->Hide();
    }, false);
    return;
  }
  // The last showing left the rect raised, so each one starts again from the middle.
  rect->SetLocalPosition({0, 0});
  float riseY = WorldSpace::ToCanvas(*rect, {0, RISE_WORLD_Y}).y;
  engine::Sequence sequence = engine::Tweens::NewSequence();
  // A fade of zero length makes the toast transparent before the visible fade begins.
  sequence.Append(engine::UiTweens::Fade(group, 0.0f, 0.0f));
  sequence.Append(engine::UiTweens::Fade(group, 1.0f, FADE_TIME).SetEase(engine::Ease::InOutQuad));
  sequence.Join(engine::UiTweens::MoveY(rect, riseY, FADE_TIME).SetEase(engine::Ease::InOutQuad));
  // The joined tweens run alongside the 0.5 s fade. This one is the longest, so the sequence
  // completes after 1.2 s, the same time as the delayed call above.
  sequence.Join(engine::UiTweens::Scale(rect, END_SCALE, SHOW_TIME).SetEase(engine::Ease::OutQuad));
  sequence.OnComplete([self] {
    if (auto* t = self.Get()) t->Hide();
  });
}

}  // namespace ZEV
