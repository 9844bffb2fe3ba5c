/*
 * Builds the creation form in code, wires it and turns its contents into a picture request. Create
 * runs Build and then Bind, and Bind attaches listeners to the buttons, chips and tabs that Build
 * has stored. Style cards come later through InitData, so the methods that walk them also work
 * with an empty list. Typed text, chips and suggestions all end in the prompt field, while the
 * chosen style is kept in m_Style and copied to the run state's EmptyGF. Generate reads the fields
 * only after CheckFillData has accepted them.
 */
#include "companion/ScreenNewGF2.h"

#include "backend/NetworkGroup.h"
#include "companion/CreationRules.h"
#include "companion/GirlFriendStyle.h"
#include "companion/PictureRequest.h"
#include "companion/PriceButton.h"
#include "companion/ScreenCharacteristicList.h"
#include "companion/PromptSuggest.h"
#include "core/ConfigLoader.h"
#include "core/EventController.h"
#include "core/EventList.h"
#include "core/GameConfig.h"
#include "core/ListNameConfig.h"
#include "core/RandomUtils.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "home/PanelCostView.h"
#include "home/ScreenStart.h"
#include "data/GirlFriend.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Log.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/ClickRandomPrompts.h"
#include "services/TrackingEvent/CountBoxPromptClick.h"
#include "services/TrackingEvent/CountEditName.h"
#include "services/TrackingEvent/CountTagPromptClick.h"
#include "home/ScreenSwitch.h"

namespace ZEV {

namespace {

using engine::ui::RectTransform;

// A horizontal scroll view whose content grows with its row of children.
engine::ui::ScrollRect* AddRow(engine::Node* node, std::string name, engine::Vec2 pos, engine::Vec2 size, float spacing) {
  engine::ui::ScrollRect* scroll = engine::ui::CreateScrollView(node, std::move(name));
  scroll->GetNode()->GetComponent<RectTransform>()->SetSizeDelta(size);
  scroll->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition(pos);
  scroll->vertical = false;
  RectTransform* content = scroll->Content();
  // Anchored to the left edge at full height with the pivot on the left, the content grows to the
  // right when cards are added, and its first card stays at the start of the row.
  content->SetAnchors({0, 0}, {0, 1});
  content->SetPivot({0, 0.5f});
  auto* row = content->GetNode()->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = spacing;
  row->childForceExpandWidth = false;
  row->childForceExpandHeight = false;
  row->childAlignment = engine::ui::TextAnchor::MiddleLeft;
  row->padding = {spacing, spacing, 0, 0};
  // Without the fitter the content would keep its width whatever the layout group holds, and the
  // scroll view would have no range to match the cards.
  content->GetNode()->AddComponent<engine::ui::ContentSizeFitter>()->horizontalFit =
      engine::ui::ContentSizeFitter::FitMode::PreferredSize;
  return scroll;
}

engine::ui::GridLayoutGroup* AddChipGrid(engine::Node* node) {
  auto* grid = node->AddComponent<engine::ui::GridLayoutGroup>();
  // Three columns take 3 * 310 + 2 * 20 = 970, which fits the 1000 wide box of short chips; two
  // rows take 2 * 90 + 20 = 200, its full height.
  grid->cellSize = {310, 90};
  grid->spacing = {20, 20};
  grid->constraint = engine::ui::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 3;
  grid->childAlignment = engine::ui::TextAnchor::UpperCenter;
  return grid;
}

}  // namespace

ScreenNewGF2* ScreenNewGF2::Create(engine::Node* parent) {
  auto* screen = ScreenLayout::CreateScreen<ScreenNewGF2>(parent, "ScreenNewGF2", "New companion");
  // Build has to come first: Bind skips null widgets silently and loops over the chip and tab
  // lists as they are at that moment, so anything made later would get no listener.
  screen->Build();
  screen->Bind();
  return screen;
}

void ScreenNewGF2::Build() {
  engine::Node* node = gameObject();
  engine::ui::Button* back = ScreenLayout::AddBackButton(node);
  m_BtnBack = back;
  m_BtnEgo = ScreenLayout::AddSecondaryButton(node, "BtnEgo", "Persona", {390, 870}, {250, 100});

  m_InputName = ScreenLayout::AddInputField(node, "InputName", "Her name", {0, 690}, {900, 110});
  m_ObjEditName = ScreenLayout::AddLabel(node, "EditName", "edit", {400, 690}, {100, 110}, 30)->GetNode();
  m_InputPrompt = ScreenLayout::AddInputField(node, "InputPrompt", "Describe her picture", {0, 485}, {900, 260});
  m_InputPrompt->lineType = engine::ui::InputField::LineType::MultiLineNewline;
  m_InputPrompt->characterLimit = static_cast<int>(CreationRules::MAX_PROMPT);
  if (auto* text = m_InputPrompt->TextComponent()) text->SetAlignment(engine::ui::TextAnchor::UpperLeft);
  m_CountTxtPrompt = ScreenLayout::AddLabel(node, "CountTxtPrompt", "0/1000", {330, 310}, {240, 60}, 32);
  // Hidden until the prompt gets the focus; the select and deselect listeners in Bind switch it.
  m_CountTxtPrompt->GetNode()->SetActive(false);
  m_BtnRndPrompt = ScreenLayout::AddButton(node, "BtnRndPrompt", "Random prompt", {-270, 310}, {360, 80});

  // Tab titles in a strip wider than the screen, the chip pages in a pager below them.
  RectTransform* tabs = engine::ui::CreateNode(node, "Tabs");
  tabs->SetSizeDelta({1080, 90});
  tabs->SetAnchoredPosition({0, 210});
  // Kept because OnPageChanged slides this whole strip sideways when the page changes.
  m_ContentTagTitle = tabs;
  engine::ui::ScrollRect* pages = engine::ui::CreateScrollView(node, "Pages");
  pages->GetNode()->GetComponent<RectTransform>()->SetSizeDelta({1080, 300});
  pages->GetNode()->GetComponent<RectTransform>()->SetAnchoredPosition({0, 5});
  pages->vertical = false;
  m_ScrollSnapTagContent = pages->GetNode()->AddComponent<engine::ui::Pager>();

  RectTransform* shortBox = engine::ui::CreateNode(node, "Short");
  shortBox->SetSizeDelta({1000, 200});
  shortBox->SetAnchoredPosition({0, -245});
  AddChipGrid(shortBox->GetNode());
  // Fills the pager's content, the tab strip and the short box in one go, so all three must exist
  // by now.
  BuildChips(pages->Content()->GetNode(), tabs->GetNode(), shortBox->GetNode());

  engine::ui::ScrollRect* styles = AddRow(node, "Styles", {0, -570}, {1080, 410}, 30);
  // InitData puts the cards under this node, copied from the template made on the next line; until
  // it runs the row is empty.
  m_ParentCards = styles->Content()->GetNode();
  m_StyleTemplate = GirlFriendStyle::CreateTemplate(node);

  PriceButton one = PriceButton::Add(node, "BtnGen1", "1 picture", {-250, -860}, {460, 160});
  PriceButton two = PriceButton::Add(node, "BtnGen2", "2 pictures", {250, -860}, {460, 160});
  m_BtnGen1 = one.button;
  m_BtnGen2 = two.button;
  m_panelCost1Pic = one.cost;
  m_panelCost2Pic = two.cost;
}

// Tabs, pages and chips as the designer's table lists them; a missing table leaves none.
void ScreenNewGF2::BuildChips(engine::Node* pagesContent, engine::Node* tabStrip, engine::Node* shortBox) {
  auto table = ConfigLoader::ReadConfig("prompt_chips.json");
  if (!table || !table->is_object()) return;
  // A row without a string id and a string content gives nullptr and is left out, so one bad row
  // doesn't stop the others. Each chip made here joins m_ListPromptSuggest, the short ones too,
  // which lets Bind wire them all in a single loop.
  auto makeChip = [this](engine::Node* parent, const engine::JsonNode& row) -> PromptSuggest* {
    if (!row.is_object() || !row.contains("id") || !row["id"].is_string() || !row.contains("content") ||
        !row["content"].is_string())
      return nullptr;
    // A missing or non-boolean isClear counts as false.
    const bool isClear = row.contains("isClear") && row["isClear"].is_boolean() && row["isClear"].get<bool>();
    PromptSuggest* chip =
        PromptSuggest::Create(parent, row["id"].get<std::string>(), row["content"].get<std::string>(), isClear);
    m_ListPromptSuggest.push_back(chip);
    return chip;
  };
  const auto& tabList = (*table)["tabs"];
  if (tabList.is_array()) {
    const float tabWidth = 400;
    for (size_t i = 0; i < tabList.size(); ++i) {
      const auto& tab = tabList[i];
      const std::string title = tab.contains("title") && tab["title"].is_string() ? tab["title"].get<std::string>() : "";
      // Tabs are placed by hand, 400 apart from -340: tab 0 at -340, tab 1 at 60, tab 2 at 460.
      // Tab 2 is 380 wide and so reaches 650, past the strip's right half of 540, which is why the
      // strip has to slide.
      engine::ui::Button* button = ScreenLayout::AddButton(tabStrip, "Tab" + std::to_string(i), title,
                                                           {-340 + tabWidth * static_cast<float>(i), 0}, {380, 90});
      if (auto* image = button->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(ScreenLayout::PANEL);
      m_ListBtnTag.push_back(button);
      // A page is made even when the tab has no chips, so that tab i and page i always belong
      // together; the tab listeners and OnPageChanged use one index for both.
      RectTransform* page = engine::ui::CreateNode(pagesContent, "Page" + std::to_string(i));
      AddChipGrid(page->GetNode());
      if (tab.contains("chips") && tab["chips"].is_array())
        for (const auto& row : tab["chips"]) makeChip(page->GetNode(), row);
    }
  }
  if ((*table)["short"].is_array())
    for (const auto& row : (*table)["short"])
      if (PromptSuggest* chip = makeChip(shortBox, row)) m_ListPromptShort.push_back(chip);
}

void ScreenNewGF2::Bind() {
  if (m_BtnBack)
    SetEvent(m_BtnBack.Get(), [] {
      if (UIGroup* ui = Pool::Get<UIGroup>()) ui->ShowScreen(ui->ScreenStart());
    });
  if (m_BtnRndPrompt) SetEvent(m_BtnRndPrompt.Get(), [this] { RandomPrompt(false); });
  if (m_BtnGen1) SetEvent(m_BtnGen1.Get(), [this] { GenerateOneImage(); });
  if (m_BtnGen2) SetEvent(m_BtnGen2.Get(), [this] { GenerateMultiImage(); });
  if (m_BtnEgo)
    SetEvent(m_BtnEgo.Get(), [] {
      if (UIGroup* ui = Pool::Get<UIGroup>()) ui->ShowScreen(ui->ScreenCharacteristicList());
    });
  if (auto* name = m_InputName.Get()) {
    // The edit hint gives way while the name is being typed and returns when the field loses the
    // focus.
    name->onSelect.AddListener([this](const std::string&) {
      if (m_ObjEditName) m_ObjEditName->SetActive(false);
    });
    name->onDeselect.AddListener([this](const std::string&) {
      if (m_ObjEditName) m_ObjEditName->SetActive(true);
    });
    name->onEndEdit.AddListener([this](const std::string&) {
      TrackingEvent::CountEditName evt;
      if (ServicesController* hub = Services()) hub->PushEvent(evt);
    });
  }
  if (auto* prompt = m_InputPrompt.Get()) {
    prompt->onValueChanged.AddListener([this](const std::string& text) { OnPromptChanged(text); });
    prompt->onSelect.AddListener([this](const std::string&) {
      if (m_CountTxtPrompt) m_CountTxtPrompt->GetNode()->SetActive(true);
    });
    prompt->onDeselect.AddListener([this](const std::string&) {
      if (m_CountTxtPrompt) m_CountTxtPrompt->GetNode()->SetActive(false);
    });
  }
  // The listener holds the chip's plain pointer. It doesn't depend on the chip's place in a list,
  // so shuffling the short chips in Show leaves the clicks right.
  for (PromptSuggest* chip : m_ListPromptSuggest)
    if (engine::ui::Button* b = chip->btn()) b->onClick.AddListener([this, chip] { OnClickPrompt(chip, true); });
  // The index is captured by value, one per tab. The colour changes at once, and the pager is then
  // sent to the page of the same index.
  for (size_t i = 0; i < m_ListBtnTag.size(); ++i)
    m_ListBtnTag[i]->onClick.AddListener([this, i] {
      SetTagOn(static_cast<int>(i));
      if (m_ScrollSnapTagContent) m_ScrollSnapTagContent->GoToPage(static_cast<int>(i));
    });
  // The page width is taken once, from the parent's size at this moment; without a parent that has
  // a RectTransform the pager keeps its own width.
  if (auto* pager = m_ScrollSnapTagContent.Get()) {
    pager->onPageChanged.AddListener([this](int page) { OnPageChanged(page); });
    if (auto* root = gameObject()->Parent() ? gameObject()->Parent()->GetComponent<RectTransform>() : nullptr)
      pager->SetWidth(root->Size().x);
  }
}

void ScreenNewGF2::OnPageChanged(int page) {
  SetTagOn(page);
  // TitleStripX may give no value, and then the strip stays where it is while the tab colours
  // still change.
  auto x = CreationRules::TitleStripX(page, static_cast<int>(m_ListBtnTag.size()));
  if (x && m_ContentTagTitle) engine::UiTweens::AnchorPosX(m_ContentTagTitle.Get(), *x, TITLE_STRIP_TWEEN);
}

void ScreenNewGF2::LocateScreen() {
  ScreenUI::LocateScreen();
  ScreenSwitch::HideOtherScreensOnShow(*this);
}

void ScreenNewGF2::Show() {
  ZEV::Game* game = Game();
  // Set before the base class shows the screen, so that whatever reads trackingGF from then on
  // finds the companion being created.
  if (game) game->trackingGF = game->EmptyGF;
  ScreenUI::Show();
  SetTagOn(0);
  if (m_CountTxtPrompt) m_CountTxtPrompt->GetNode()->SetActive(false);
  // With cards present, an opening selects the first one, whichever was chosen before; before
  // InitData has made cards there is nothing to choose.
  if (!m_ListStyle.empty()) ChooseStyle(m_ListStyle.front());
  // Whether a short chip is shown depends on its position, not on the chip, so the shuffle has to
  // come before the loop for the selection to vary.
  RandomUtils::Shuffle(m_ListPromptShort);
  for (size_t i = 0; i < m_ListPromptShort.size(); ++i)
    m_ListPromptShort[i]->gameObject()->SetActive(CreationRules::IsShortChipShown(i));
  DrawPersona();
  RandomPrompt(true);
  if (PanelCostView* cost = m_panelCost1Pic.Get()) cost->SetValue(PictureRequest::PriceEntry(1));
  if (PanelCostView* cost = m_panelCost2Pic.Get()) cost->SetValue(PictureRequest::PriceEntry(2));
  if (UIGroup* ui = UI()) ui->ShowTab(ScreenMainBar::TabType::NewGF);
}

// Static, because ScreenNewGirlFriend::Show calls it as well. The callback looks the run state up
// again instead of holding a pointer across the request, and an answer without a persona leaves
// tempPersona as it was.
void ScreenNewGF2::DrawPersona() {
  ZEV::Game* game = Pool::Get<ZEV::Game>();
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!game || !game->isHaveChatPersonalities || !network) return;
  network->GetRandomPersona(RandomPersonaType::NewGenerate, -1).Then([](const std::optional<PersonalityGF>& persona) {
    if (ZEV::Game* g = Pool::Get<ZEV::Game>(); g && persona) g->tempPersona = persona->key;
  });
}

void ScreenNewGF2::InitData(const StyleResponse& styles) {
  // The old card pointers may not be used after this call, which refills m_ListStyle. The new
  // cards are then marked by comparing their keys with m_Style, which itself doesn't change.
  GirlFriendStyle::RebuildCards(m_ListStyle, m_StyleTemplate.Get(), m_ParentCards.Get(), styles);
  for (GirlFriendStyle* card : m_ListStyle) card->ChooseCard(card->StyleKey() == m_Style);
}

void ScreenNewGF2::ClearFill() {
  ClearNameInput();
  if (m_InputPrompt) m_InputPrompt->SetText("");
  m_Style.clear();
  for (GirlFriendStyle* card : m_ListStyle) card->ChooseCard(false);
}

void ScreenNewGF2::ClearNameInput() {
  GameConfig* config = Config();
  // Without a name list the field keeps its present text.
  if (m_InputName && config && config->listNameConfig) m_InputName->SetText(config->listNameConfig->GetRandomNewNameGF());
  if (m_ObjEditName) m_ObjEditName->SetActive(true);
}

void ScreenNewGF2::ChooseStyle(GirlFriendStyle* card) {
  if (!card) return;
  // The other cards are released first, so one card at most is marked. m_Style, which the form
  // check and the request read, and EmptyGF's style are then set to the same key.
  for (GirlFriendStyle* other : m_ListStyle)
    if (other != card) other->ChooseCard(false);
  card->ChooseCard(true);
  m_Style = card->StyleKey();
  if (ZEV::Game* game = Game(); game && game->EmptyGF) game->EmptyGF->style = m_Style;
}

// Only recolours the titles and never moves the pager, so OnPageChanged can call it without
// starting another page change. An index that matches no tab turns all titles to the off colour.
void ScreenNewGF2::SetTagOn(int index) {
  if (m_ListBtnTag.empty()) return;
  for (size_t i = 0; i < m_ListBtnTag.size(); ++i)
    if (auto* text = m_ListBtnTag[i]->gameObject()->GetComponentInChildren<engine::ui::Text>(true))
      text->SetColor(static_cast<int>(i) == index ? m_ColorTagOn : m_ColorTagOff);
}

void ScreenNewGF2::OnPromptChanged(const std::string& text) {
  std::string cut = CreationRules::CutPrompt(text);
  // This method is itself the onValueChanged listener, so the shortened text is written back
  // without notifying; otherwise the write would call it again. Equal sizes mean nothing was cut,
  // and the field is left alone.
  if (cut.size() != text.size() && m_InputPrompt) m_InputPrompt->SetTextWithoutNotify(cut);
  if (m_CountTxtPrompt) m_CountTxtPrompt->SetText(CreationRules::PromptCounter(cut));
}

void ScreenNewGF2::OnClickPrompt(PromptSuggest* suggest, bool isPushAnalytic) {
  if (!suggest || !m_InputPrompt) return;
  // The analytics event is chosen by the chip's kind and carries the style selected at the time of
  // the click; the text changes either way.
  if (isPushAnalytic)
    if (ServicesController* hub = Services()) {
      if (suggest->isClear) {
        TrackingEvent::CountBoxPromptClick evt(suggest->id, m_Style);
        hub->PushEvent(evt);
      } else {
        TrackingEvent::CountTagPromptClick evt(suggest->id, m_Style);
        hub->PushEvent(evt);
      }
    }
  m_InputPrompt->SetText(CreationRules::ApplyChip(m_InputPrompt->GetText(), suggest->content, suggest->isClear));
}

// Works in two ways. From the button (false) it waits for a new suggestion and replaces whatever
// is in the field. On opening (true) it fills only a blank field, and at once, from the suggestion
// the network client already holds.
void ScreenNewGF2::RandomPrompt(bool isInitRandom) {
  NetworkGroup* network = Pool::Get<NetworkGroup>();
  if (!isInitRandom) {
    engine::Log::Warning("RANDOM PROMT");
    if (!network) return;
    // The answer may come after the screen is gone, so the callback holds a weak reference and
    // checks it.
    engine::Weak<ScreenNewGF2> self(this);
    network->GetPrompt().Then([self](const std::optional<PromptResponse::M_Data>& suggestion) {
      if (ScreenNewGF2* screen = self.Get(); screen && suggestion) screen->SetRandomPrompt(*suggestion);
    });
    return;
  }
  if (!m_InputPrompt || !CreationRules::IsBlank(m_InputPrompt->GetText())) return;
  if (!network) return;
  // When the client holds no suggestion yet, the field stays blank for this opening and only the
  // request below goes out.
  if (!network->PromptResponse().stringValue.empty()) SetRandomPrompt(network->PromptResponse());
  network->GetPrompt();  // the next opening finds a fresh one
}

// Both ways of RandomPrompt end here, so the event is sent for a prompt filled in on opening as
// well as for one asked for by the button.
void ScreenNewGF2::SetRandomPrompt(const PromptResponse::M_Data& suggestion) {
  if (m_InputPrompt) m_InputPrompt->SetText(suggestion.stringValue);
  TrackingEvent::ClickRandomPrompts evt(suggestion.key);
  if (ServicesController* hub = Services()) hub->PushEvent(evt);
}

bool ScreenNewGF2::CheckFillData() {
  // The pointers are tested before their texts are read. A field holding only blanks counts as
  // empty.
  const bool filled = m_InputName && m_InputPrompt && !CreationRules::IsBlank(m_InputName->GetText()) &&
                      !CreationRules::IsBlank(m_InputPrompt->GetText()) && !CreationRules::IsBlank(m_Style);
  if (!filled)
    if (ZEV::ToastGroup* toasts = ToastGroup(); toasts && toasts->Notify())
      toasts->Notify()->SetContent("Please fill all information!").Show();
  return filled;
}

}  // namespace ZEV

namespace ZEV {

void ScreenNewGF2::GenerateOneImage() { Generate(1); }

void ScreenNewGF2::GenerateMultiImage() { Generate(2); }

void ScreenNewGF2::Generate(int size) {
  // A passed check also proves that both input fields exist, so the next line uses them without
  // testing again.
  if (!CheckFillData()) return;
  PictureRequest::GenerateNewGirlFriend(size, m_InputPrompt->GetText(), m_Style, m_InputName->GetText(), true, false);
}

}  // namespace ZEV
