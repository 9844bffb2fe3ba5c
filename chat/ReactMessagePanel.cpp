/*
 * Builds the reaction bar, widens and narrows it, and passes a tapped emoji on to the stored row
 * and its bubble. Create makes the nodes; Start then adds the emoji buttons, wires more and
 * report, and prepares one paused sequence. ShowEffect and HideEffect run that sequence in
 * opposite directions, and both ends arrive in OnEffectDone. m_isShowing holds back taps on more
 * and report while the sequence plays. An emoji tap does nothing until curMessageUI points at a
 * bubble.
 */
#include "chat/ReactMessagePanel.h"

#include <string>

#include "chat/PopupMessageReport.h"
#include "chat/ChatUI.h"
#include "chat/MessageUI.h"
#include "chat/ReactMessageBtnEmoji.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/Pool.h"
#include "core/ReactMessageConfig.h"
#include "core/ScreenLayout.h"
#include "data/GamePlayGroup.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickBtnReportChat.h"
#include "services/TrackingEvent/ExpandReactionChat.h"
#include "services/TrackingEvent/UserReactChat.h"

namespace ZEV {

namespace {

using engine::ui::RectTransform;

constexpr float BOX_HEIGHT = 100;
constexpr float STEP = 78;        // from one emoji to the next
constexpr float FIRST_X = 10;     // the first emoji from the box's left edge
constexpr float BUTTON = 80;      // more and report
constexpr float SHOWN_EMOJIS = 2;  // emojis visible while collapsed
// A dark pill: emoji glyphs read on it whether the font draws them in colour or as white outlines.
constexpr engine::Color BOX = {0.22f, 0.22f, 0.22f, 1};

// Anchored and pivoted on the right edge of the box, so the button travels along as the box
// widens. With fromRight 10 in a box 350 wide it covers 260 to 340.
engine::ui::Button* BarButton(engine::Node* parent, const char* name, const char* label, float fromRight) {
  engine::ui::Image* image = engine::ui::CreateImage(parent, name, ScreenLayout::SOFT);
  image->SetCornerRadius(BUTTON / 2);
  RectTransform* rect = image->GetRectTransform();
  rect->SetAnchors({1, 0.5f}, {1, 0.5f});
  rect->SetPivot({1, 0.5f});
  rect->SetAnchoredPosition({-fromRight, 0});
  rect->SetSizeDelta({BUTTON, BUTTON});
  auto* button = image->GetNode()->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(image);
  engine::ui::Text* text = engine::ui::CreateText(image->GetNode(), "Label", label, ScreenLayout::SMALL_FONT,
                                                  ScreenLayout::INK);
  text->GetRectTransform()->Stretch();
  text->SetAlignment(engine::ui::TextAnchor::MiddleCenter);
  text->SetSupportRichText(false);
  text->raycastTarget = false;
  return button;
}

}  // namespace

ReactMessagePanel* ReactMessagePanel::Create(engine::Node* parent) {
  RectTransform* rect = engine::ui::CreateNode(parent, "ReactMessagePanel");
  rect->SetSizeDelta({0, PANEL_HEIGHT});
  auto* element = rect->GetNode()->AddComponent<engine::ui::LayoutElement>();
  element->SetMinHeight(PANEL_HEIGHT);
  element->SetPreferredHeight(PANEL_HEIGHT);
  auto* panel = rect->GetNode()->AddComponent<ReactMessagePanel>();
  panel->rectTrans = rect;

  // The box hangs from the left edge, under her bubble; it clips what lies beyond its width.
  engine::ui::Image* box = engine::ui::CreateImage(rect->GetNode(), "Box", BOX);
  box->SetCornerRadius(BOX_HEIGHT / 2);
  RectTransform* boxRect = box->GetRectTransform();
  boxRect->SetAnchors({0, 0.5f}, {0, 0.5f});
  boxRect->SetPivot({0, 0.5f});
  boxRect->SetAnchoredPosition({0, 0});
  boxRect->SetSizeDelta({BOX_WIDTH, BOX_HEIGHT});
  box->GetNode()->AddComponent<engine::ui::RectMask2D>();
  panel->rectReactBox = boxRect;

  RectTransform* group = engine::ui::CreateNode(box->GetNode(), "EmojiGroup");
  group->SetAnchors({0, 0}, {0, 1});
  group->SetPivot({0, 0.5f});
  // Full width from the start, so the emojis keep their places while the box around them changes
  // width.
  group->SetSizeDelta({BOX_FULL_WIDTH, 0});
  group->SetAnchoredPosition({0, 0});
  panel->emojiGroup = group;

  // A cover over the emojis that do not fit the collapsed box; it draws back as the box widens.
  engine::ui::Image* mask = engine::ui::CreateImage(box->GetNode(), "EmojiMask", BOX);
  RectTransform* maskRect = mask->GetRectTransform();
  maskRect->SetAnchors({0, 0}, {0, 1});
  // The right edge is pinned at 690, so shrinking the width moves the left edge rightwards. The
  // width starts at 690 - (10 + 78 * 2) = 524, which puts the left edge at 166, exactly where the
  // third emoji begins.
  maskRect->SetPivot({1, 0.5f});
  maskRect->SetAnchoredPosition({BOX_FULL_WIDTH, 0});
  maskRect->SetSizeDelta({BOX_FULL_WIDTH - (FIRST_X + STEP * SHOWN_EMOJIS), 0});
  mask->raycastTarget = false;
  panel->emojiMask = maskRect;

  // Left of report: a margin of 10, the button's 80 and a gap of 10 make 100. In the collapsed box
  // this button covers 170 to 250, just clear of the second emoji, which ends at 158.
  engine::ui::Button* more = BarButton(box->GetNode(), "BtnMore", "+", 10 + BUTTON + 10);
  panel->btnMore = more;
  panel->btnMoreCanvas = more->GetNode()->AddComponent<engine::ui::CanvasGroup>();
  panel->btnReport = BarButton(box->GetNode(), "BtnReport", "!", 10);
  rect->GetNode()->SetActive(false);
  return panel;
}

void ReactMessagePanel::Start() {
  CreateEmojiBtn();
  engine::Weak<ReactMessagePanel> self(this);
  SetEventBtn(btnMore.Get(), [self] {
    ReactMessagePanel* bar = self.Get();
    if (!bar) return;
    bar->ShowEffect();
    if (ServicesController* hub = bar->Services()) {
      TrackingEvent::ExpandReactionChat event("click_button");
      hub->PushEvent(event);
    }
  });
  SetEventBtn(btnReport.Get(), [self] {
    ReactMessagePanel* bar = self.Get();
    if (!bar) return;
    if (auto* popups = Pool::Get<GroupPopup>()) popups->ShowPopup(popups->PopupMessageReport());
    if (ServicesController* hub = bar->Services()) {
      TrackingEvent::ClickBtnReportChat event;
      hub->PushEvent(event);
    }
  });
  RegisterEffect([self](bool isForward) {
    if (ReactMessagePanel* bar = self.Get()) bar->OnEffectDone(isForward);
  });
}

// The sequence does not end itself on completion, so it has to be killed with the bar.
void ReactMessagePanel::OnDestroy() { m_Sequence.Kill(); }

void ReactMessagePanel::CreateEmojiBtn() {
  if (m_IsCreatedEmojiBtn) return;
  // Raised before the checks, so the first call is the one that counts; the configuration has to
  // be loaded by then.
  m_IsCreatedEmojiBtn = true;
  const GameConfig* config = Config();
  RectTransform* group = emojiGroup.Get();
  if (!config || !config->reactMessageConfig || !group) return;
  // Places run 10, 88, 166 and so on. The seventh emoji covers 478 to 548; an eighth would reach
  // 626, into the report button, which starts at 600 in the expanded box.
  float x = FIRST_X;
  for (const ReactMessageData& data : config->reactMessageConfig->listReactData) {
    ReactMessageBtnEmoji* emoji = ReactMessageBtnEmoji::Create(group->GetNode(), "Emoji" + std::to_string(data.id));
    RectTransform* rect = emoji->GetNode()->GetComponent<RectTransform>();
    rect->SetAnchors({0, 0.5f}, {0, 0.5f});
    rect->SetPivot({0, 0.5f});
    rect->SetAnchoredPosition({x, 0});
    x += STEP;
    emoji->SetupBtn(data.id, data.icon());
    engine::Weak<ReactMessagePanel> self(this);
    const int32_t id = data.id;
    // Not wired through SetEventBtn, so emoji taps count even while the bar is widening.
    if (engine::ui::Button* button = emoji->btn.Get())
      button->onClick.AddListener([self, id] {
        if (ReactMessagePanel* bar = self.Get()) bar->OnClickEmoji(id);
      });
  }
}

void ReactMessagePanel::SetEventBtn(engine::ui::Button* button, std::function<void()> action) {
  if (!button) return;
  engine::Weak<ReactMessagePanel> self(this);
  // Replaces what was wired before, so calling this twice does not run two actions per tap.
  // m_isShowing is read at the moment of the tap, not here.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([self, action = std::move(action)] {
    ReactMessagePanel* bar = self.Get();
    if (bar && !bar->m_isShowing) action();
  });
}

void ReactMessagePanel::RegisterEffect(std::function<void(bool isForward)> onEffectDone) {
  if (m_Sequence.IsActive()) return;
  RectTransform* box = rectReactBox.Get();
  RectTransform* mask = emojiMask.Get();
  engine::ui::CanvasGroup* fade = btnMoreCanvas.Get();
  if (!box || !mask || !fade) return;
  // Taken from the layout made in Create, so a change of SHOWN_EMOJIS carries over to the
  // animation.
  m_MaskWidth = mask->SizeDelta().x;
  engine::Weak<RectTransform> weakBox(box), weakMask(mask);
  engine::Weak<engine::ui::CanvasGroup> weakFade(fade);
  m_Sequence = engine::Tweens::NewSequence();
  // The box tween is appended and the other two are inserted at 0, so the three run together for
  // EFFECT_SECONDS. At half progress the box is 520 wide, the more button has alpha 0.5, and the
  // cover is 262 wide with its left edge at 428.
  m_Sequence.Append(engine::Tweens::FromTo(
      [weakBox](float w) {
        if (RectTransform* r = weakBox.Get()) r->SetSizeDelta({w, r->SizeDelta().y});
      },
      BOX_WIDTH, BOX_FULL_WIDTH, EFFECT_SECONDS));
  m_Sequence.Insert(0, engine::Tweens::FromTo(
                           [weakFade](float a) {
                             if (engine::ui::CanvasGroup* g = weakFade.Get()) g->SetAlpha(a);
                           },
                           1.0f, 0.0f, EFFECT_SECONDS));
  m_Sequence.Insert(0, engine::Tweens::FromTo(
                           [weakMask](float w) {
                             if (RectTransform* r = weakMask.Get()) r->SetSizeDelta({w, r->SizeDelta().y});
                           },
                           m_MaskWidth, 0.0f, EFFECT_SECONDS));
  // Without SetAutoKill(false) the sequence would be gone after the first widening, and HideEffect
  // would have nothing to play backwards.
  m_Sequence.SetEase(sequenceEase).SetAutoKill(false).SetTarget(this);
  m_Sequence.OnComplete([onEffectDone] { onEffectDone(true); });
  m_Sequence.OnRewind([onEffectDone] { onEffectDone(false); });
  m_Sequence.Pause();
}

void ReactMessagePanel::OnEffectDone(bool isForward) {
  // The more button is switched off at the end of the widening; doing it earlier would cut its
  // fade short.
  SetActive(btnMore.Get(), !isForward);
  m_isShowing = false;
}

void ReactMessagePanel::ShowEffect() {
  isShowFull = true;
  m_isShowing = true;
  // Without a sequence no callback will come, so the end is reported directly; otherwise
  // m_isShowing would stay true and taps on more and report would be dropped.
  if (!m_Sequence.IsActive()) return OnEffectDone(true);
  m_Sequence.PlayForward();
}

void ReactMessagePanel::HideEffect() {
  // Active again before the sequence runs back, so its fade-in can be seen.
  SetActive(btnMore.Get(), true);
  isShowFull = false;
  m_isShowing = true;
  // Nothing to play back from the start: it has ended backwards already.
  if (!m_Sequence.IsActive() || m_Sequence.Elapsed() <= 0) return OnEffectDone(false);
  m_Sequence.PlayBackwards();
}

void ReactMessagePanel::Hide() {
  SetActive(false);
  HideEffect();
  // Dropped without waiting for the backward play to end, so more and report answer as soon as the
  // bar is shown again.
  m_isShowing = false;
}

float ReactMessagePanel::GetPanelHeight() const {
  const RectTransform* rect = rectTrans.Get();
  return rect ? rect->Size().y : 0;
}

void ReactMessagePanel::SetChatUI(ChatUI* list) {
  if (!chatUI) chatUI = list;
}

void ReactMessagePanel::SetActiveReportBtn(bool active) { SetActive(btnReport.Get(), active); }

void ReactMessagePanel::OnClickEmoji(int32_t id) {
  MessageUI* bubble = curMessageUI.Get();
  GamePlayGroup* store = GamePlay();
  // With no bubble, row or store the tap does nothing and the bar stays as it is.
  if (!bubble || !bubble->chatMessageInfo || !store) return;
  engine::Weak<ReactMessagePanel> self(this);
  engine::Weak<MessageUI> weakBubble(bubble);
  // The bar or the bubble may be gone when the write finishes, hence the weak references. A
  // rejected write is logged and the rest still runs.
  store->SetReactEmoji(*bubble->chatMessageInfo, id).Done([self, weakBubble, id](const engine::Outcome<void>& o) {
    if (o.Rejected()) engine::Log::Error("ReactMessagePanel: the reaction could not be stored: " + o.reason);
    ReactMessagePanel* bar = self.Get();
    if (!bar) return;
    const GameConfig* config = bar->Config();
    if (ServicesController* hub = bar->Services()) {
      const auto name = config && config->reactMessageConfig ? config->reactMessageConfig->GetReactionName(id)
                                                              : std::nullopt;
      TrackingEvent::UserReactChat event(name.value_or(""));
      hub->PushEvent(event);
    }
    if (MessageUI* b = weakBubble.Get()) b->DoReact();
    ChatUI* list = bar->chatUI.Get();
    // With a list, the bar it holds now is hidden, which need not be this one; without a list this
    // bar hides itself.
    if (ReactMessagePanel* panel = list ? list->reactMsg.Get() : bar) panel->Hide();
  });
}

}  // namespace ZEV
