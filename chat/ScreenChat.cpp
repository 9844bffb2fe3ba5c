/*
 * Sets up the chat screen and handles its showing and leaving, together with small helpers for
 * reply text and waiting replies. Start wires buttons, list, scroll and keyboard once; Show then
 * prepares every showing in a fixed order: state for the current companion, the bottom area, a
 * forced layout, the list, and last the page load. Callbacks that outlive their call hold a weak
 * handle and look the screen up again before touching it. Leaving goes through LeaveFor, which
 * both header buttons share.
 */
#include "chat/ScreenChat.h"

#include <vector>

#include "backend/NetworkGroup.h"
#include "chat/ChatUI.h"
#include "chat/StoryMode.h"
#include "chat/StoryOption.h"
#include "core/BasePopup.h"
#include "core/GameConfig.h"
#include "core/KeyboardHelper.h"
#include "core/UIGroup.h"
#include "data/EconomyCurrency.h"
#include "data/GamePlayGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/media/Texture.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "home/ScreenStart.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickBtnBackChat.h"
#include "services/TrackingEvent/ClickBtnProfile.h"

namespace ZEV {

namespace {

// A plain byte comparison: the bytes of multi-byte UTF-8 characters match none of these, so
// trimming can't cut a character in half.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The result is a view into the caller's buffer, valid only as long as that buffer. For text of
// nothing but white space, begin runs up to end and the result is empty.
std::string_view Trim(std::string_view text) {
  size_t begin = 0, end = text.size();
  while (begin < end && IsSpace(text[begin])) ++begin;
  while (end > begin && IsSpace(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// A line is an option line when it is not blank and its very first character is a dash.
bool IsOptionLine(std::string_view line) { return !Trim(line).empty() && line.front() == '-'; }

// Gives at least one line, even for empty text, which is why ConvertContent may call front()
// unchecked. The views point into text, and a '\r' before the line break stays on its line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (;;) {
    const size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      return lines;
    }
    lines.push_back(text.substr(start, end - start));
    // After a final '\n' start equals the text's size, which substr still accepts, so "a\n" gives
    // "a" and an empty line.
    start = end + 1;
  }
}

// Compared with the node's name in ProfileScreen. If the two differ, no profile is found and the
// buttons that lead there only log a warning.
constexpr const char* PROFILE_SCREEN = "ScreenMainMenu";

}  // namespace

// Example: "-A: x\nHello\n-B: y" becomes "-A: x\nHello". The first line is put back by the opening
// test, the loop then skips both dash lines, and the final trim takes off the last line break.
std::string ScreenChat::ConvertContent(std::string_view rawContent) {
  const std::vector<std::string_view> lines = SplitLines(rawContent);
  std::string out;
  // A reply that opens with what looks like an option keeps that line as text. Only a first line
  // that was dropped comes back: one indented before its dash was kept already.
  if (IsOptionLine(lines.front())) {
    out += Trim(lines.front());
    out += '\n';
  }
  for (std::string_view line : lines) {
    if (IsOptionLine(line)) continue;
    out += line;
    out += '\n';
  }
  // Trim returns a view into the local out, so the text has to be copied into a string before out
  // goes away.
  return std::string(Trim(out));
}

void ScreenChat::LocateScreen() {
  ScreenUI::LocateScreen();
  UIGroup* ui = UI();
  if (!ui) return;
  // Every other screen goes at once; popups stay (the busy popup counts its callers).
  listHideNoEffect.clear();
  // Takes in only the screens registered by now; one that registers later isn't added by this
  // loop.
  for (const auto& weak : ui->ListScreen()) {
    ScreenUI* other = weak.Get();
    if (other && other != this && !dynamic_cast<BasePopup*>(other)) listHideNoEffect.emplace_back(other);
  }
}

void ScreenChat::Start() {
  engine::Weak<ScreenChat> self(this);
  // bind uses this directly but runs only within Start. The stored handler tests the weak handle
  // instead, so a tap after the screen is gone does nothing.
  auto bind = [this, self](engine::ui::Button* button, void (ScreenChat::*action)()) {
    SetEvent(button, [self, action] {
      if (ScreenChat* screen = self.Get()) (screen->*action)();
    });
  };
  bind(btnBack.Get(), &ScreenChat::ClickBtnBackChat);
  bind(btnBackProfile.Get(), &ScreenChat::ClickBtnBackChat);
  bind(btnProfile.Get(), &ScreenChat::ClickBtnProfile);
  bind(btnSend.Get(), &ScreenChat::OnSendChatEvent);
  bind(btnSendSuggestion.Get(), &ScreenChat::OnSendChatEvent);
  if (StoryOption* sa = SA_Option.Get()) bind(sa->btn.Get(), &ScreenChat::OnClickSAOption);
  if (StoryOption* hs = HS_Option.Get()) bind(hs->btn.Get(), &ScreenChat::OnClickHSOption);
  if (ChatUI* list = chatUI.Get())
    list->OnChatMessageWithUI.Add(
        [self](const std::string& text, ChatUI::enumChatMessageType type, MessageUI* ui, bool isResend) {
          if (ScreenChat* screen = self.Get()) screen->OnChatMessage(text, type, ui, isResend);
        });

  // Paging follows the history's scroll position; any move of it makes the list elastic again.
  if (engine::ui::ScrollRect* scroll = chatScrollRect.Get())
    scroll->onValueChanged.AddListener([self](engine::Vec2) {
      ScreenChat* screen = self.Get();
      if (!screen) return;
      if (engine::ui::ScrollRect* s = screen->chatScrollRect.Get())
        s->movementType = engine::ui::ScrollRect::MovementType::Elastic;
      screen->OnChatScrolled();
    });

  // Both inputs get the same focus colouring. Each handler keeps its own weak field, and
  // SetInputBackground accepts the null that a destroyed field gives.
  for (engine::ui::InputField* field : {inputNormal.Get(), inputSuggest.Get()}) {
    if (!field) continue;
    engine::Weak<engine::ui::InputField> weakField(field);
    field->onSelect.AddListener([self, weakField](const std::string&) {
      if (ScreenChat* screen = self.Get()) screen->SetInputBackground(weakField.Get(), true);
    });
    field->onDeselect.AddListener([self, weakField](const std::string&) {
      if (ScreenChat* screen = self.Get()) screen->SetInputBackground(weakField.Get(), false);
    });
    SetInputBackground(field, false);
  }

  KeyboardHelper::StartListenKeyboardEvent();
  // The helper lives outside this screen and keeps the callback, so OnDestroy clears it.
  KeyboardHelper::SetHeightListener([self](int height) {
    if (ScreenChat* screen = self.Get()) screen->OnKeyboardHeightChanged(height);
  });
}

void ScreenChat::OnDestroy() { KeyboardHelper::SetHeightListener(nullptr); }

// Relies on a child node named "Background" that has an Image; without either the colour is left
// alone.
void ScreenChat::SetInputBackground(engine::ui::InputField* field, bool isFocused) {
  if (!field) return;
  engine::Node* background = field->GetNode()->Find("Background");
  if (auto* image = background ? background->GetComponent<engine::ui::Image>() : nullptr)
    image->SetColor(isFocused ? colorInputSelect : colorInputNonSelect);
}

void ScreenChat::Show() {
  ZEV::Game* game = Game();
  PlayerSecret* player = PlayerData();
  ChatUI* list = chatUI.Get();
  StoryMode* story = storyMode.Get();
  const bool isStory = chatMode == ChatMode::Story;
  const bool isSuggestion = game && game->IsHaveChatSuggestion();

  // Set before anything below can move the scroll position, so that layout and list set-up don't
  // trigger paging.
  m_IsBlockScrollRectLoadChat = true;
  if (GamePlayGroup* store = GamePlay()) store->isNeedLoadMoreChat = true;
  if (game) game->TimeChatStart();

  const bool isFocusChat = game && game->isFocusChat;
  SetActive(btnProfile.Get(), isFocusChat);
  SetActive(panelHeaderProfile.Get(), isFocusChat);
  SetActive(panelHeaderNormal.Get(), !isFocusChat);

  // Starts each showing with the keyboard counted as down, so a lift left from an earlier showing
  // doesn't carry over.
  OnKeyboardHeightChanged(0);
  if (story) SetActive(story->btnTapAnyWhere.Get(), false);

  const std::shared_ptr<GirlFriend> gf = player ? player->curGF : nullptr;
  const int64_t botId = gf ? gf->id : 0;
  // Must compare before currentBotID is overwritten. Showing the same companion again keeps her
  // option boxes; another companion starts with both hidden. With no companion the id is 0.
  if (botId != currentBotID) m_IsShowSA = m_IsShowHS = false;
  currentBotID = botId;
  m_FirstChatId = -1;
  // The first Normal-mode showing of a companion in this run marks her unanswered messages failed.
  if (!isStory && !m_DictStatus.contains(botId)) {
    // The presence of an entry is what counts as opened, whatever its status. Story mode adds none
    // here, so her first Normal showing still gets the mark.
    m_DictStatus[botId] = MsgStatus::Error;
    m_IsFirstOpenBot = true;
  }

  // The three conditions exclude each other, so exactly one bottom area is asked for: story mode
  // wins over suggestions, and suggestions over the plain input.
  SetActive(normalChatObj.Get(), !isStory && !isSuggestion);
  SetActive(chatSuggestionObj.Get(), !isStory && isSuggestion);
  SetActive(chatStoryObj.Get(), isStory);

  if (list) {
    // The list has to follow the input of the layout in use. Its text is emptied at every showing,
    // so an unsent draft is dropped.
    list->inputField = isSuggestion ? inputSuggest.Get() : inputNormal.Get();
    if (engine::ui::InputField* field = list->inputField.Get()) field->SetText("");
  }
  if (StoryOption* sa = SA_Option.Get()) sa->SetActive(m_IsShowSA);
  if (StoryOption* hs = HS_Option.Get()) hs->SetActive(m_IsShowHS);
  if (engine::ui::InputField* field = inputSuggest.Get()) SetActive(field->GetNode(), true);

  ScreenUI::Show();
  // The list measures its widest bubble from its laid-out width, so lay the screen out first.
  if (engine::ui::RectTransform* column = layout.Get()) engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
  if (engine::ui::UiSystem* ui = engine::ui::UiSystem::Current()) ui->RebuildLayoutNow();
  if (list) list->Init();

  const std::string name = gf ? gf->firstName : std::string();
  if (engine::ui::Text* title = titleTxt.Get()) title->SetText(name);
  if (engine::ui::Text* title = titleTxtProfile.Get()) title->SetText(name);
  ShowCompanionPicture();

  // The promise isn't awaited: the rest of Show carries on without waiting for the page, so
  // nothing below may count on its rows being there.
  ShowChatAsync();
  if (isStory) {
    if (story) story->Show();
  } else {
    ResizeChat();
  }
  ShowChatCost();
}

void ScreenChat::Hide() {
  if (StoryMode* story = storyMode.Get()) story->Hide();
  ScreenUI::Hide();
}

// --- header and the companion's picture -------------------------------------------------------

ScreenUI* ScreenChat::ProfileScreen() const {
  // Searches the registered screens on each call and keeps no pointer, so a destroyed screen is
  // never returned. The first match wins.
  UIGroup* ui = Pool::Get<UIGroup>();
  if (!ui) return nullptr;
  for (const auto& weak : ui->ListScreen())
    if (ScreenUI* screen = weak.Get(); screen && screen->GetNode()->Name() == PROFILE_SCREEN) return screen;
  return nullptr;
}

void ScreenChat::MarkProfileReaded() {}

// m_PictureUrl works as the ticket for the newest request. If the companion changes from A to B
// while A's picture loads, A's result finds B's url there and is dropped.
void ScreenChat::ShowCompanionPicture() {
  const PlayerSecret* player = PlayerData();
  const std::string url = player && player->curGF ? player->curGF->avatar : std::string();
  m_PictureUrl = url;
  // Clears the former companion's picture first, so it doesn't stand behind the new name while
  // loading, or for good when the url is empty.
  ShowPicture(nullptr);
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (url.empty() || !network) return;
  engine::Weak<ScreenChat> self(this);
  network->GetImageTextureAsync(url).Then([self, url](const std::optional<std::shared_ptr<engine::media::Texture>>& t) {
    ScreenChat* screen = self.Get();
    // An empty optional is passed on as null, which ShowPicture draws as no picture.
    if (screen && screen->m_PictureUrl == url) screen->ShowPicture(t ? *t : nullptr);
  });
}

void ScreenChat::ShowPicture(const std::shared_ptr<engine::media::Texture>& texture) {
  // A missing picture, or one with no pixels, shows nothing and leaves the fitters as they are.
  const bool has = texture && texture->Width() > 0 && texture->Height() > 0;
  for (engine::ui::RawImage* image : {bgImage.Get(), imgProfile.Get()}) {
    if (!image) continue;
    image->SetTexture(has ? texture : nullptr);
    // The tint goes fully transparent together with the texture, so an image without a picture
    // paints nothing.
    image->SetColor(has ? engine::Color::White() : engine::Color::Clear());
  }
  if (!has) return;
  // Width over height, converted to float before dividing: 1080 by 1920 gives 0.5625, where
  // integer division would give 0.
  const float ratio = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  for (engine::ui::AspectRatioFitter* fitter : {bgImageAspect.Get(), imgProfileAspect.Get()}) {
    if (!fitter) continue;
    fitter->aspectRatio = ratio;
    if (auto* rect = fitter->GetNode()->GetComponent<engine::ui::RectTransform>()) rect->MarkLayoutDirty();
  }
}

// Without the label, game or price configuration the label keeps its text. A currency with no
// price empties it.
void ScreenChat::ShowChatCost() {
  engine::ui::Text* label = costNormalChatText.Get();
  const ZEV::Game* game = Game();
  const GameConfig* config = Config();
  if (!label || !game || !config || !config->economyDataConfig) return;
  const auto& entry = config->economyDataConfig->config.chatCostConfig;
  const PlayerSecret::CurrencyType type = game->chatCostType();
  const EconomyCurrency* price = entry ? entry->FindPrice(type) : nullptr;
  // The cast drops the fraction: a price of 2.9 shows as "x2" followed by the currency's tracking
  // name.
  label->SetText(price ? "x" + std::to_string(static_cast<int>(price->value)) + " " +
                             EconomyCurrency::currencyTracking(type)
                       : "");
}

void ScreenChat::ClickBtnBackChat() {
  // ScreenChat::Hide calls this too, so story mode's Hide has to bear being called twice while
  // leaving.
  if (StoryMode* story = storyMode.Get()) story->Hide();
  UIGroup* ui = UI();
  const ZEV::Game* game = Game();
  ScreenUI* target = nullptr;
  if (ui) target = game && game->isFocusChat ? static_cast<ScreenUI*>(ui->ScreenStart()) : ProfileScreen();
  if (ui && target) LeaveFor(ui, target);
  else engine::Log::Warning("ScreenChat: no screen to go back to");
  // Sent even when no target was found: the event records the tap, not the change of screen.
  if (ServicesController* hub = Services()) {
    TrackingEvent::ClickBtnBackChat event;
    hub->PushEvent(event);
  }
}

void ScreenChat::ClickBtnProfile() {
  if (ServicesController* hub = Services()) {
    TrackingEvent::ClickBtnProfile event;
    hub->PushEvent(event);
  }
  UIGroup* ui = UI();
  ScreenUI* profile = ProfileScreen();
  if (ui && profile) LeaveFor(ui, profile);
  else engine::Log::Warning("ScreenChat: no profile screen");
}

void ScreenChat::LeaveFor(UIGroup* ui, ScreenUI* target) {
  ui->ShowScreen(target);
  // A screen that leaves the others in place still takes the player off the chat.
  if (IsShow()) ui->HideScreen(this, false);
}

// Without a registered Game the version falls back to 0, giving "story_0" or "chat_suggestion_0".
std::string ScreenChat::ScreenPosition() const {
  const ZEV::Game* game = Pool::Get<ZEV::Game>();
  if (chatMode == ChatMode::Story) return "story_" + std::to_string(game ? game->storyModeVer : 0);
  return "chat_suggestion_" + std::to_string(game ? game->chatSuggestionVer : 0);
}

// Entries without data belong to no companion and are skipped. The count is taken afresh from
// listDelayChatResponse, so it can't drift from the list.
int ScreenChat::CountDelayChatResponse(int64_t botId) const {
  int count = 0;
  for (const ChatResponse& response : listDelayChatResponse)
    if (response.data && response.data->botId == botId) ++count;
  return count;
}

// The match is exact and against the converted text, so pass the display text that ConvertContent
// gives, not the raw reply.
bool ScreenChat::IsDelayChatResponse(int64_t botId, const std::string& message) const {
  for (const ChatResponse& response : listDelayChatResponse)
    if (response.data && response.data->botId == botId && response.data->convertedMessage == message) return true;
  return false;
}


}  // namespace ZEV
