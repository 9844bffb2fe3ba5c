/*
 * Builds and drives one slot of the card list, which offers an add button, an advert gate or a
 * companion's card, or shows nothing. Create assembles the node tree, stores its parts and binds
 * the clicks once. Setup then runs for each new piece of data: it keeps the data and callbacks and
 * switches the parts on or off. Nothing here watches the game state, so Setup has to run again
 * when the gate or the companion changes.
 */
#include "home/GFCardLineElement.h"

#include <cmath>
#include <string>

#include "core/EconomyDataConfig.h"
#include "core/GameConfig.h"
#include "core/ScreenLayout.h"
#include "data/EconomyIAPConfig.h"
#include "data/Game.h"
#include "engine/kernel/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/GirlFriendCard.h"

namespace ZEV {

namespace {

constexpr float PUNCH = 0.1f;
constexpr float PUNCH_TIME = 1;
constexpr int PUNCH_VIBRATO = 10;

engine::Node* AddGroup(engine::Node* parent, std::string name) {
  engine::ui::RectTransform* rect = engine::ui::CreateStretchedNode(parent, std::move(name));
  return rect->GetNode();
}

engine::ui::Text* AddCaption(engine::Node* parent, std::string name, std::string text, float y, int fontSize,
                             engine::Color color = ScreenLayout::INK) {
  // The box is 1.6 times the font size, so a caption of size 160 gets a height of 256.
  const float height = static_cast<float>(fontSize) * 1.6f;
  engine::ui::Text* label =
      ScreenLayout::AddLabel(parent, std::move(name), std::move(text), {0, y}, {440, height}, fontSize);
  label->SetColor(color);
  return label;
}

void Punch(engine::ui::Button* button) {
  if (!button) return;
  engine::ui::RectTransform* rect = button->GetRectTransform();
  // A punch still running is stopped and the scale put back to 1; otherwise a quick second call
  // would take a half-punched size as its starting scale.
  engine::Tweens::KillTarget(rect);
  rect->SetLocalScale({1, 1});
  engine::UiTweens::PunchScale(rect, {PUNCH, PUNCH}, PUNCH_TIME, PUNCH_VIBRATO, 1);
}

}  // namespace

GFCardLineElement* GFCardLineElement::Create(engine::Node* parent, std::string name, engine::Vec2 size) {
  engine::ui::RectTransform* root = engine::ui::CreateNode(parent, std::move(name));
  root->SetSizeDelta(size);
  engine::Node* node = root->GetNode();

  engine::ui::Button* add = engine::ui::CreateButton(node, "AddNewBtn", "", ScreenLayout::BODY_FONT);
  add->GetRectTransform()->Stretch();
  if (auto* image = add->gameObject()->GetComponent<engine::ui::Image>()) image->SetColor(ScreenLayout::PANEL);
  // The button's own text is hidden because the captions in the groups below take its place.
  if (engine::Node* emptyLabel = add->gameObject()->Find("Text")) emptyLabel->SetActive(false);
  // AddNewFree and AddNewCost are alternatives chosen by Setup, and the two groups inside
  // AddNewCost are alternatives chosen by ShowPrice. All sit below the add button, so hiding it
  // hides them too.
  engine::Node* free = AddGroup(add->gameObject(), "AddNewFree");
  AddCaption(free, "Plus", "+", 60, 160, ScreenLayout::ACCENT);
  AddCaption(free, "Label", "New companion", -90, ScreenLayout::BODY_FONT);
  engine::Node* cost = AddGroup(add->gameObject(), "AddNewCost");
  AddCaption(cost, "Lock", "Locked slot", 90, ScreenLayout::BODY_FONT, ScreenLayout::MUTED);
  engine::Node* byAds = AddGroup(cost, "AddNewByAds");
  AddCaption(byAds, "Label", "Watch an ad", -40, ScreenLayout::BODY_FONT, ScreenLayout::ACCENT);
  engine::Node* byCurrency = AddGroup(cost, "AddNewByCurrency");
  AddCaption(byCurrency, "Label", "Unlock for", -10, ScreenLayout::BODY_FONT);
  engine::ui::Text* price = AddCaption(byCurrency, "CostNewGF", "", -100, ScreenLayout::TITLE_FONT, ScreenLayout::ACCENT);
  price->SetFontStyle(engine::media::FontStyle::Bold);

  engine::ui::Button* gate = ScreenLayout::AddButton(node, "WatchAdsBtn", "Watch an ad to add a companion", {0, 0}, size);
  gate->GetRectTransform()->Stretch();
  if (auto* label = gate->gameObject()->GetComponentInChildren<engine::ui::Text>(true)) {
    // A positive minimum and a negative maximum offset pull the label's edges in by 40 on each
    // side.
    label->GetRectTransform()->SetOffsetMin({40, 40});
    label->GetRectTransform()->SetOffsetMax({-40, -40});
  }

  // Last, so a companion's card covers the gate button drawn under it.
  GirlFriendCard* card = GirlFriendCard::Create(node, size);
  card->GetNode()->GetComponent<engine::ui::RectTransform>()->Stretch();

  auto* element = node->AddComponent<GFCardLineElement>();
  element->AddNewBtn = add;
  element->AddNewFree = free;
  element->AddNewCost = cost;
  element->AddNewByAds = byAds;
  element->AddNewByCurrency = byCurrency;
  element->costNewGF = price;
  element->WatchAdsBtn = gate;
  element->GFCard = card;
  // Must follow the assignments above, since it reads AddNewBtn and WatchAdsBtn from the element.
  element->BindButtons();
  return element;
}

// The listeners fetch the callback and data from the element at click time, so Setup can replace
// both without binding again, and a reused slot reports its current data. The weak handle makes a
// click do nothing once the element is gone.
void GFCardLineElement::BindButtons() {
  engine::Weak<GFCardLineElement> self(this);
  if (engine::ui::Button* add = AddNewBtn.Get())
    add->onClick.SetListener([self] {
      GFCardLineElement* element = self.Get();
      if (element && element->m_OnAddNewBtnEvent) element->m_OnAddNewBtnEvent(element->m_Data);
    });
  if (engine::ui::Button* gate = WatchAdsBtn.Get())
    gate->onClick.SetListener([self] {
      GFCardLineElement* element = self.Get();
      if (element && element->m_OnWatchAdsBtnEvent) element->m_OnWatchAdsBtnEvent(element->m_Data);
    });
}

// The gate takes precedence over the add button, and a companion rules the add button out. With
// two owned slots, one companion and no gate, slot 0 shows the card, slot 1 the free add button,
// slot 2 the locked one if it has a price, and slot 3 nothing.
void GFCardLineElement::Setup(const GFCardLineElementData& data, SlotEvent onAddNewBtnEvent,
                              SlotEvent onWatchAdsBtnEvent) {
  m_Data = data;
  m_OnAddNewBtnEvent = std::move(onAddNewBtnEvent);
  m_OnWatchAdsBtnEvent = std::move(onWatchAdsBtnEvent);
  // A slot that does not show has no part on screen at all.
  SetActive(data.isShow);

  const ZEV::Game* game = Game();
  const bool gate = game && game->IsShowRewardNewSlot();
  const bool showAdd = !data.gf && !gate && data.isShow;
  SetActive(AddNewBtn.Get(), showAdd);
  // The gate does not depend on data.gf: it is also switched on in a slot with a companion, where
  // the card covers it.
  SetActive(WatchAdsBtn.Get(), gate);
  if (showAdd) {
    const GameConfig* config = Config();
    const EconomyDataConfig* economy = config ? config->economyDataConfig.get() : nullptr;
    // Stays null when the config, its economy data or the entry is missing. An owned slot needs an
    // entry as well, though not a price, before its add button shows.
    const EconomyIAPConfig* entry = economy ? economy->NewGFCost(data.index) : nullptr;
    // A slot beyond the price list (or priced with no price) cannot be had: nothing shows.
    if (!entry || (!data.isUnlock && !entry->FirstPrice())) {
      SetActive(AddNewBtn.Get(), false);
      SetActive(GFCard.Get(), false);
      // showAdd implies that there is no companion, so leaving before the card's Init skips none.
      return;
    }
    SetActive(AddNewFree.Get(), data.isUnlock);
    SetActive(AddNewCost.Get(), !data.isUnlock);
    // ShowPrice dereferences FirstPrice() unchecked; the test above has ruled out a locked slot
    // without a price.
    if (!data.isUnlock) ShowPrice(*entry);
  }
  GirlFriendCard* card = GFCard.Get();
  SetActive(card, data.gf && data.isUnlock && data.isShow);
  // Called with a null companion too, so a reused card is told when its slot has become empty.
  if (card) card->Init(data.gf);
}

void GFCardLineElement::ShowPrice(const EconomyIAPConfig& entry) {
  const bool byAds = entry.FirstPrice()->currency == PlayerSecret::CurrencyType::rewardAds;
  SetActive(AddNewByAds.Get(), byAds);
  SetActive(AddNewByCurrency.Get(), !byAds);
  // The advert group has a fixed caption, so only a currency price is written, rounded to the
  // nearest whole number: 2.5 shows as 3.
  if (!byAds)
    if (engine::ui::Text* price = costNewGF.Get())
      price->SetText(std::to_string(static_cast<int>(std::lround(entry.FirstPrice()->value))));
}

// Both buttons are punched without asking which one shows; Setup never switches on both, so at
// most one is seen moving.
void GFCardLineElement::PlayAskForUnlockEffect() {
  Punch(AddNewBtn.Get());
  Punch(WatchAdsBtn.Get());
}

}  // namespace ZEV
