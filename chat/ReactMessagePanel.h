#pragma once
// The reaction bar of the message list. It lives among the list's items, right after the newest
// companion bubble, and applies reactions to curMessageUI (the list points it at that bubble after
// each rebuild, and at nothing when the newest bubble is the player's). The list reaches it only
// through Hide, GetPanelHeight and curMessageUI; a long press on that bubble expands it.
//
// Here the bar is a fixed-height panel that expands and collapses in state only; the emoji
// buttons, the report button and the animation come with the reactions.
#include "core/_BaseBehaviour.h"
#include "engine/kernel/Object.h"

namespace engine::ui {
class RectTransform;
}

class ChatUI;

namespace ZEV {

class MessageUI;

class ReactMessagePanel : public _BaseBehaviour {
public:
  static constexpr float PANEL_HEIGHT = 120;

  // A hidden panel under parent, named "ReactMessagePanel".
  static ReactMessagePanel* Create(engine::Node* parent);

  // Expands the bar (isShowFull).
  virtual void ShowEffect();
  // Collapses it.
  virtual void HideEffect();
  // Hides the panel and collapses it.
  virtual void Hide();
  // The height the list counts for the bar.
  float GetPanelHeight() const;
  // Sets the list when none is set yet.
  void SetChatUI(ChatUI* list);

  engine::Weak<engine::ui::RectTransform> rectTrans;
  engine::Weak<ChatUI> chatUI;
  engine::Weak<MessageUI> curMessageUI;
  bool isShowFull = false;

protected:
  bool m_isShowing = false;
};

}  // namespace ZEV
