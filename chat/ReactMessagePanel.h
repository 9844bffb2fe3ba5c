#pragma once
// The reaction bar of the message list. It lives among the list's items, right after the newest
// companion bubble, and applies reactions to curMessageUI (the list points it at that bubble after
// each rebuild, and at nothing when the newest bubble is the player's). The chat screen shows it
// again after each rebuild while there is such a bubble; a long press on that bubble, or the more
// button, widens the bar while the more button fades out.
//
// The emoji buttons (in the configuration's order) and the widening are made once per bar. The
// widening is one paused sequence that is never killed: ShowEffect plays it forwards, HideEffect
// backwards. Taps on more and report are ignored while it plays; emoji taps are not. Reactions are
// stored on the device only. Main thread only.
#include <functional>

#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace engine::ui

class ChatUI;

namespace ZEV {

class MessageUI;
class ReactMessageBtnEmoji;

class ReactMessagePanel : public _BaseBehaviour {
public:
  static constexpr float PANEL_HEIGHT = 120;
  static constexpr float BOX_WIDTH = 350;       // collapsed
  static constexpr float BOX_FULL_WIDTH = 690;  // expanded
  static constexpr float EFFECT_SECONDS = 0.5f;

  // A hidden bar under parent named "ReactMessagePanel": "Box" with "EmojiGroup" (the buttons
  // "Emoji{id}" once made), "EmojiMask", "BtnMore" and "BtnReport".
  static ReactMessagePanel* Create(engine::Node* parent);

  // Widens the bar (isShowFull).
  virtual void ShowEffect();
  // Narrows it again, the more button back.
  virtual void HideEffect();
  // Hides the bar and narrows it.
  virtual void Hide();
  // The height the list counts for the bar.
  float GetPanelHeight() const;
  // Sets the list when none is set yet.
  void SetChatUI(ChatUI* list);
  void SetActiveReportBtn(bool active);
  // The emoji buttons, once, in the configuration's order.
  void CreateEmojiBtn();
  // Subscribes action to button, run only while the widening is not playing.
  void SetEventBtn(engine::ui::Button* button, std::function<void()> action);
  // Builds the widening once; onEffectDone gets true at its end forwards, false backwards.
  void RegisterEffect(std::function<void(bool isForward)> onEffectDone);
  // A tap on the emoji of that id: stored on curMessageUI's row, shown on the bubble, bar hidden.
  void OnClickEmoji(int32_t id);

  bool IsShowing() const { return m_isShowing; }
  bool IsCreatedEmojiBtn() const { return m_IsCreatedEmojiBtn; }

  engine::Weak<engine::ui::RectTransform> rectTrans;
  engine::Weak<engine::ui::RectTransform> rectReactBox;
  engine::Weak<engine::ui::RectTransform> emojiMask;
  engine::Weak<engine::ui::RectTransform> emojiGroup;
  engine::Weak<engine::ui::Button> btnReport;
  engine::Weak<engine::ui::Button> btnMore;
  engine::Weak<engine::ui::CanvasGroup> btnMoreCanvas;
  engine::Ease sequenceEase = engine::Ease::OutQuad;
  engine::Weak<ChatUI> chatUI;
  engine::Weak<MessageUI> curMessageUI;
  bool isShowFull = false;

protected:
  void Start() override;
  void OnDestroy() override;

  bool m_isShowing = false;
  bool m_IsCreatedEmojiBtn = false;

private:
  void OnEffectDone(bool isForward);

  engine::Sequence m_Sequence;
  float m_MaskWidth = 0;
};

}  // namespace ZEV
