/*
 * Runs a creation form with a name, a style picked in a popup and a prompt, and hands them to
 * PictureRequest. The style travels through PlayerSecret: whoever picks one writes its name and
 * key there, and UpdateStyle copies them into the form. When random filling is on, an incomplete
 * form is completed on opening by requests whose answers may arrive in either order. IsFillData is
 * the silent test behind both that filling and the check before generating.
 */
#include "companion/ScreenNewGirlFriend.h"

#include "backend/NetworkGroup.h"
#include "companion/CreationRules.h"
#include "companion/PictureRequest.h"
#include "companion/PopupListStyle.h"
#include "companion/ScreenNewGF2.h"
#include "core/GameConfig.h"
#include "core/GroupPopup.h"
#include "core/ListNameConfig.h"
#include "core/PopupLoading.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/ScreenStart.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickRandomPrompts.h"
#include "services/TrackingEvent/CountEditName.h"
#include "services/TrackingEvent/CountRandomName.h"
#include "home/ScreenSwitch.h"

namespace ZEV {

ScreenNewGirlFriend* ScreenNewGirlFriend::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenNewGirlFriend>(parent, "ScreenNewGirlFriend", "New companion");
  // SetUp wires the widgets that Build stores, so the order is fixed.
  screen->Build();
  screen->SetUp();
  return screen;
}

void ScreenNewGirlFriend::Build() {
  engine::Node* node = gameObject();
  engine::ui::Button* back = ScreenLayout::AddBackButton(node);
  btnBack = back;
  herNameIF = ScreenLayout::AddInputField(node, "InputName", "Her name", {-90, 600}, {720, 110});
  btnRndName = ScreenLayout::AddButton(node, "BtnRndName", "Random", {380, 600}, {200, 110});
  styleIF = ScreenLayout::AddInputField(node, "InputStyle", "Her style", {-90, 430}, {720, 110});
  // Not editable by hand: the text comes from UpdateStyle, which sets the matching key in m_Style
  // at the same time. Free typing would let the two drift apart.
  styleIF->SetInteractable(false);
  selectStyle = ScreenLayout::AddButton(node, "BtnSelectStyle", "Choose", {380, 430}, {200, 110});
  promptIF = ScreenLayout::AddInputField(node, "InputPrompt", "Describe her picture", {0, 130}, {900, 400});
  promptIF->lineType = engine::ui::InputField::LineType::MultiLineNewline;
  promptIF->characterLimit = static_cast<int>(CreationRules::MAX_PROMPT);
  if (auto* text = promptIF->TextComponent()) text->SetAlignment(engine::ui::TextAnchor::UpperLeft);
  countTxt = ScreenLayout::AddLabel(node, "CountTxtPrompt", "0/1000", {330, -110}, {240, 60}, 32);
  btnRndPrompt = ScreenLayout::AddButton(node, "BtnRndPrompt", "Random prompt", {-270, -110}, {360, 80});
  btnGenOne = ScreenLayout::AddButton(node, "BtnGenOne", "1 picture", {-250, -860}, {460, 160});
  btnGenMulti = ScreenLayout::AddButton(node, "BtnGenMulti", "2 pictures", {250, -860}, {460, 160});
}

void ScreenNewGirlFriend::SetUp() {
  SetEvent(btnBack.Get(), [] {
    if (UIGroup* ui = Pool::Get<UIGroup>()) ui->ShowScreen(ui->ScreenStart());
  });
  SetEvent(btnGenOne.Get(), [this] { GenerateOneImage(); });
  SetEvent(btnGenMulti.Get(), [this] { GenerateMultiImage(); });
  SetEvent(btnRndName.Get(), [this] { RandomName(); });
  SetEvent(btnRndPrompt.Get(), [this] { RandomPromt(); });
  SetEvent(selectStyle.Get(), [this] { SelectStyleGF(); });
  if (herNameIF) herNameIF->onEndEdit.AddListener([](const std::string&) {
    TrackingEvent::CountEditName evt;
    if (ServicesController* hub = Services()) hub->PushEvent(evt);
  });
  if (promptIF) promptIF->onValueChanged.AddListener([this](const std::string& text) {
    // Only the counter is refreshed here; the limit on typing is the characterLimit set in Build.
    if (countTxt) countTxt->SetText(CreationRules::PromptCounter(text));
  });
}

void ScreenNewGirlFriend::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

void ScreenNewGirlFriend::Show() {
  ZEV::Game* game = Game();
  if (game) game->trackingGF = game->EmptyGF;
  ScreenUI::Show();
  RandomFill();
  // The random name button is offered only while the run state asks for random filling.
  if (btnRndName) btnRndName->gameObject()->SetActive(game && game->isRandomFillNewGF);
  ScreenNewGF2::DrawPersona();
}

void ScreenNewGirlFriend::RandomFill() {
  const ZEV::Game* game = Game();
  // A form with all three fields filled is left as it is, so coming back to the screen doesn't
  // discard finished input.
  if (!game || !game->isRandomFillNewGF || IsFillData()) return;
  RandomName();
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network) return;
  engine::Weak<ScreenNewGirlFriend> self(this);
  network->GetStyle().Then([self](const std::optional<StyleResponse>& styles) {
    ScreenNewGirlFriend* screen = self.Get();
    if (!screen || !styles || !styles->data || !screen->styleIF) return;
    // Checked when the answer arrives, not when the request is sent, so a style picked in the
    // meantime stays. The prompt's answer below is treated the same way.
    if (!CreationRules::IsBlank(screen->styleIF->GetText())) return;
    for (const auto& row : styles->data->rows) {
      // Only the row whose value equals RANDOM_FILL_STYLE is taken; if the list has none, the
      // style stays blank and the user has to choose.
      if (row.value != RANDOM_FILL_STYLE) continue;
      // The name and key go into PlayerSecret first because UpdateStyle reads them from there.
      if (PlayerSecret* player = PlayerData()) {
        player->currentStyle = row.value;
        player->currentKeyStyle = row.key;
      }
      screen->UpdateStyle();
      return;
    }
  });
  network->GetPrompt().Then([self](const std::optional<PromptResponse::M_Data>& suggestion) {
    ScreenNewGirlFriend* screen = self.Get();
    if (!screen || !suggestion || !screen->promptIF) return;
    if (CreationRules::IsBlank(screen->promptIF->GetText())) screen->promptIF->SetText(suggestion->stringValue);
  });
}

// The event is sent for each call, including the one RandomFill makes on opening.
void ScreenNewGirlFriend::RandomName() {
  GameConfig* config = Config();
  if (herNameIF && config && config->listNameConfig) herNameIF->SetText(config->listNameConfig->GetRandomNewNameGF());
  TrackingEvent::CountRandomName evt;
  if (ServicesController* hub = Services()) hub->PushEvent(evt);
}

void ScreenNewGirlFriend::RandomPromt() {
  engine::Log::Warning("RANDOM PROMT");
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!network) return;
  engine::Weak<ScreenNewGirlFriend> self(this);
  network->GetPrompt().Then([self](const std::optional<PromptResponse::M_Data>& suggestion) {
    ScreenNewGirlFriend* screen = self.Get();
    if (!screen || !suggestion) return;
    // Unlike the filling on opening, the button replaces a prompt that is already there.
    if (screen->promptIF) screen->promptIF->SetText(suggestion->stringValue);
    TrackingEvent::ClickRandomPrompts evt(suggestion->key);
    if (ServicesController* hub = Services()) hub->PushEvent(evt);
  });
}

void ScreenNewGirlFriend::SelectStyleGF() {
  engine::Log::Warning("SelectStyleGF");
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  UIGroup* ui = UI();
  GroupPopup* popups = ui ? ui->Popup() : nullptr;
  if (!network || !popups) return;
  // The loading popup covers the wait. It goes up before the request, and Finally asks it to hide
  // whether the request succeeds or fails.
  popups->ShowPopup(popups->PopupLoading());
  network->GetStyle()
      .Then([](const std::optional<StyleResponse>& styles) {
        // The callbacks look the popups up again and capture nothing, so they don't depend on this
        // screen still existing.
        UIGroup* ui = Pool::Get<UIGroup>();
        GroupPopup* popups = ui ? ui->Popup() : nullptr;
        PopupListStyle* grid = popups ? popups->PopupListStyle() : nullptr;
        if (!styles || !grid) return;
        grid->InitData(*styles);
        popups->ShowPopup(grid);
      })
      .Finally([] {
        UIGroup* ui = Pool::Get<UIGroup>();
        GroupPopup* popups = ui ? ui->Popup() : nullptr;
        if (ZEV::PopupLoading* busy = popups ? popups->PopupLoading() : nullptr) busy->CheckHide();
      });
}

void ScreenNewGirlFriend::UpdateStyle() {
  const PlayerSecret* player = PlayerData();
  if (!player) return;
  // The field shows the readable name, while m_Style and EmptyGF take the key, which is what the
  // request sends.
  if (styleIF) styleIF->SetText(player->currentStyle);
  m_Style = player->currentKeyStyle;
  if (ZEV::Game* game = Game(); game && game->EmptyGF) game->EmptyGF->style = m_Style;
}

// Shows no toast, so RandomFill can ask without disturbing the user; CheckFillData adds the
// message. The style is judged by its visible text, not by m_Style.
bool ScreenNewGirlFriend::IsFillData() const {
  return herNameIF && promptIF && styleIF && !CreationRules::IsBlank(herNameIF->GetText()) &&
         !CreationRules::IsBlank(promptIF->GetText()) && !CreationRules::IsBlank(styleIF->GetText());
}

void ScreenNewGirlFriend::GenerateOneImage() { Generate(1); }

void ScreenNewGirlFriend::GenerateMultiImage() { Generate(2); }

// No price check on this form: the backend's answer decides.
void ScreenNewGirlFriend::Generate(int size) {
  // A passed check means the prompt and name fields exist, so they are used below without another
  // test.
  if (!CheckFillData()) return;
  PictureRequest::GenerateNewGirlFriend(size, promptIF->GetText(), m_Style, herNameIF->GetText(), false, true);
}

bool ScreenNewGirlFriend::CheckFillData() {
  if (IsFillData()) return true;
  if (ZEV::ToastGroup* toasts = ToastGroup(); toasts && toasts->Notify())
    toasts->Notify()->SetContent("Please fill all information!").Show();
  return false;
}

}  // namespace ZEV
