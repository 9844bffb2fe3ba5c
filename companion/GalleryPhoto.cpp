/*
 * Builds one gallery row, switches it between picture cards and a slot panel, and acts on taps.
 * Create makes both sets of nodes up front and Bind wires their handlers once; Setup can then be
 * called again and again as the row is reused for other data. GalleryRules decides from the row's
 * first cell which set shows, which look the slot panel has and what a tap on it does. Setup
 * stores the cells in m_photoDatas, and OnSlotTap reads them from there later.
 */
#include "companion/GalleryPhoto.h"

#include "companion/GalleryRules.h"
#include "companion/GirlFriendPhotoCard.h"
#include "companion/ScreenGallery.h"
#include "companion/ScreenGalleryV2.h"
#include "core/Pool.h"
#include "core/ScreenLayout.h"
#include "core/ToastGroup.h"
#include "core/ToastNotify.h"
#include "core/UIGroup.h"
#include "data/Game.h"
#include "engine/kernel/Log.h"
#include "engine/kernel/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "home/PanelCostView.h"
#include "home/ScreenMainMenu.h"

namespace ZEV {

namespace {

constexpr float GAP = 12;  // around each card, in canvas units

// Skips a node that is gone or already in the wanted state, so refilling a row doesn't switch
// nodes needlessly.
void SetShown(const engine::Weak<engine::Node>& node, bool shown) {
  if (engine::Node* n = node.Get(); n && n->ActiveSelf() != shown) n->SetActive(shown);
}

// The label gives up raycasts so that a tap on the text still lands on the slot button's image
// beneath it.
engine::Node* AddLook(engine::Node* parent, const char* name, const char* label, float labelY) {
  engine::ui::RectTransform* look = engine::ui::CreateStretchedNode(parent, name);
  engine::ui::Text* text = ScreenLayout::AddLabel(look->GetNode(), "Label", label, {0, labelY}, {480, 90},
                                                  ScreenLayout::SMALL_FONT);
  text->SetColor(ScreenLayout::INK);
  text->raycastTarget = false;
  return look->GetNode();
}

}  // namespace

GalleryPhoto* GalleryPhoto::Create(engine::Node* parent, int photoPerLine) {
  engine::Node* node = engine::ui::CreateNode(parent, "GF")->GetNode();
  auto* row = node->AddComponent<GalleryPhoto>();
  // BuildRows clamps photoPerLine to 1 in the same way, so the number of cards matches the number
  // of cells in a row.
  const int perLine = photoPerLine < 1 ? 1 : photoPerLine;
  for (int j = 0; j < perLine; ++j) {
    GirlFriendPhotoCard* card = GirlFriendPhotoCard::Create(node, "Card" + std::to_string(j), {0, 0});
    engine::ui::RectTransform* rect = card->GetNode()->GetComponent<engine::ui::RectTransform>();
    // Anchors are fractions of the row, so the cards follow its width. With three cards in a row
    // 1080 wide, card 1 runs from 1/3 to 2/3, which is 360, and the size delta of -24 leaves 336
    // with a gap of 12 on either side.
    const float left = static_cast<float>(j) / static_cast<float>(perLine);
    const float right = static_cast<float>(j + 1) / static_cast<float>(perLine);
    rect->SetAnchors({left, 0}, {right, 1});
    rect->SetSizeDelta({-2 * GAP, -2 * GAP});
    rect->SetAnchoredPosition({0, 0});
    row->gfPhotoCard.push_back(card);
  }

  engine::ui::Image* slot = engine::ui::CreateImage(node, "Slot", ScreenLayout::PANEL);
  engine::ui::RectTransform* slotRect = slot->GetRectTransform();
  slotRect->Stretch();
  slotRect->SetSizeDelta({-2 * GAP, -2 * GAP});
  slot->raycastTarget = false;
  engine::ui::Image* select = engine::ui::CreateImage(slot->GetNode(), "SelectEmpty", ScreenLayout::SOFT);
  select->GetRectTransform()->Stretch();
  select->raycastTarget = false;
  select->GetNode()->SetActive(false);
  row->objSelectEmpty = select->GetNode();
  // Fully transparent: it is there to give the button a tap area over the whole slot. The three
  // looks are its children, so one button serves them all and OnSlotTap works out which case
  // applies.
  engine::ui::Image* tap = engine::ui::CreateImage(slot->GetNode(), "BtnAddNewSlot", {1, 1, 1, 0});
  tap->GetRectTransform()->Stretch();
  auto* button = tap->GetNode()->AddComponent<engine::ui::Button>();
  button->SetTargetGraphic(tap);
  row->btnAddNewSlot = button;
  engine::Node* free = AddLook(tap->GetNode(), "LockFree", "+ New look", 0);
  engine::Node* priced = AddLook(tap->GetNode(), "LockByCost", "+ Add a slot", 50);
  row->panelCostUnlock = PanelCostView::Create(priced, "Cost", {240, 80}, ScreenLayout::SMALL_FONT);
  row->panelCostUnlock->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({0, -50});
  engine::Node* none = AddLook(tap->GetNode(), "NoPrice", "No more slots", 0);
  row->panelEmpty = slot->GetNode();
  row->panelLockFree = free;
  row->panelLockByCost = priced;
  row->panelNoPrice = none;
  slot->GetNode()->SetActive(false);
  // Has to come after the cards and the button are stored, because Bind runs once and wires what
  // it finds then.
  row->Bind();
  return row;
}

// Does nothing for a row made by Create, which is bound already; it wires a row whose fields were
// filled in another way.
void GalleryPhoto::Start() { Bind(); }

void GalleryPhoto::Bind() {
  if (m_Bound) return;
  m_Bound = true;
  engine::Weak<GalleryPhoto> self(this);
  for (GirlFriendPhotoCard* card : gfPhotoCard) {
    engine::Weak<GirlFriendPhotoCard> cardRef(card);
    // The handler looks up onClickPhotoAction at the time of the tap, so SetupAction can set or
    // replace the action after binding. Both references are weak, so a tap arriving after the row
    // or card is gone does nothing.
    card->Setup([self, cardRef] {
      GalleryPhoto* row = self.Get();
      GirlFriendPhotoCard* c = cardRef.Get();
      if (row && c && row->onClickPhotoAction) row->onClickPhotoAction(*c, true);
    });
  }
  if (engine::ui::Button* button = btnAddNewSlot.Get())
    button->onClick.SetListener([self] {
      if (GalleryPhoto* row = self.Get()) row->OnSlotTap();
    });
}

void GalleryPhoto::Setup(const std::vector<GalleryPhotoData>& photoDatas) {
  m_photoDatas = photoDatas;
  // Stands in for the first cell of an empty row. It is static so that the reference taken below
  // stays valid.
  static const GalleryPhotoData NONE;
  const GalleryPhotoData& first = m_photoDatas.empty() ? NONE : m_photoDatas.front();
  if (GalleryRules::IsSlotRow(m_photoDatas)) {
    SetupEmptySlot(true, first);
    return;
  }
  SetupEmptySlot(false, first);
  for (size_t j = 0; j < gfPhotoCard.size(); ++j) {
    // Cards beyond the data get an empty url, because a reused row may still hold pictures from
    // its earlier cells. A spacer row comes this way too, with an empty url for each card.
    if (j < m_photoDatas.size())
      gfPhotoCard[j]->Setup(m_photoDatas[j].url);
    else
      gfPhotoCard[j]->Setup(std::string());
  }
}

void GalleryPhoto::SetupEmptySlot(bool isEmptySlot, const GalleryPhotoData& data) {
  SetShown(panelEmpty, isEmptySlot);
  for (GirlFriendPhotoCard* card : gfPhotoCard)
    if (card->GetNode()->ActiveSelf() != !isEmptySlot) card->GetNode()->SetActive(!isEmptySlot);
  // The look is set even while the panel is hidden, which shows nothing because the looks are its
  // descendants. Exactly one of the three is switched on.
  const GalleryRules::SlotLook look = GalleryRules::LookOf(data);
  SetShown(panelLockByCost, look == GalleryRules::SlotLook::Priced);
  SetShown(panelLockFree, look == GalleryRules::SlotLook::Free);
  SetShown(panelNoPrice, look == GalleryRules::SlotLook::NoPrice);
  // Priced is returned just when ShownPrice finds a price, so the dereference below needs no check
  // of its own.
  if (look == GalleryRules::SlotLook::Priced)
    if (PanelCostView* cost = panelCostUnlock.Get()) cost->SetValue(*GalleryRules::ShownPrice(data));
}

void GalleryPhoto::SetSelect(bool isSelect) {
  for (GirlFriendPhotoCard* card : gfPhotoCard) card->SetSelect(isSelect);
  SetShown(objSelectEmpty, isSelect);
}

void GalleryPhoto::ReloadUI() {
  for (GirlFriendPhotoCard* card : gfPhotoCard) card->ReloadUI();
}

void GalleryPhoto::OnSlotTap() {
  // Cleared before the decision, so no earlier photo stays marked as being edited, even when the
  // tap then does nothing.
  if (ZEV::Game* game = Pool::Get<ZEV::Game>()) game->SetCurrentPhotoEditing("");
  if (m_photoDatas.empty()) return;
  UIGroup* ui = Pool::Get<UIGroup>();
  switch (GalleryRules::DecideSlotTap(m_photoDatas.front())) {
    case GalleryRules::SlotTap::Nothing:
      return;
    case GalleryRules::SlotTap::NewLook:
      if (ScreenMainMenu* profile = ui ? ui->ScreenMainMenu() : nullptr)
        profile->OnNewLookClickEvent();
      else
        engine::Log::Warning("GalleryPhoto: no profile to open the new look from");
      return;
    case GalleryRules::SlotTap::NoMoreSlots:
      if (ZEV::ToastGroup* toasts = Pool::Get<ZEV::ToastGroup>(); toasts && toasts->Notify())
        toasts->Notify()->SetContent(GalleryRules::NO_MORE_SLOTS).Show();
      return;
    case GalleryRules::SlotTap::Unlock:
      break;
  }
  ScreenGallery* gallery = ui ? ui->ScreenGallery() : nullptr;
  if (!gallery) {
    engine::Log::Warning("GalleryPhoto: no gallery screen to buy a slot from");
    return;
  }
  // The callback holds the screen weakly and doesn't refer to this row, so it stays valid if
  // either is destroyed before it runs. The photo being edited is cleared even if the screen has
  // gone.
  engine::Weak<ScreenGallery> galleryRef(gallery);
  gallery->UnlockNewSlot([galleryRef] {
    if (ScreenGallery* g = galleryRef.Get()) g->ReloadDatas();
    if (ZEV::Game* game = Pool::Get<ZEV::Game>()) game->SetCurrentPhotoEditing("");
  });
}

void GalleryPhoto::AddNewGirlFriend() {
  if (UIGroup* ui = Pool::Get<UIGroup>()) ui->ShowScreenNewGF();
}

}  // namespace ZEV
