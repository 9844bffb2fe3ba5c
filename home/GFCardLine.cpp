/*
 * Builds a list row out of two slot elements and routes their button events. Setup hands each
 * element its data and two callbacks; the row keeps no copy, so a refresh reads the data back from
 * the elements. An add click goes to the start screen found through Pool. A gate click goes
 * through RewardAdsGate, whose callback records the reward in PlayerSecret, raises the save event
 * and sets the visible rows up again.
 */
#include "home/GFCardLine.h"

#include "core/EventController.h"
#include "core/EventList.h"
#include "core/Pool.h"
#include "data/PlayerSecret.h"
#include "engine/kernel/Node.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "home/ChooseGFScroller.h"
#include "home/GFCardLineElement.h"
#include "home/RewardAdsGate.h"
#include "home/ScreenStart.h"
#include "services/ServicesController.h"
#include "services/TrackingEvent/RewardAdAddSlotGF.h"

namespace ZEV {

namespace {

// Two slots and the gap take 500 + 30 + 500 = 1030 of the row's WIDTH of 1080, which leaves 25 on
// each side.
constexpr float SLOT_WIDTH = 500;
constexpr float SLOT_GAP = 30;
// Taken off the slot height: a row of 600 holds slots 560 tall, so the cards of stacked rows do
// not touch.
constexpr float ROW_GAP = 40;

}  // namespace

GFCardLine* GFCardLine::Create(engine::Node* parent, float rowHeight) {
  engine::ui::RectTransform* rect = engine::ui::CreateNode(parent, "GF");
  rect->SetSizeDelta({WIDTH, rowHeight});
  engine::Node* node = rect->GetNode();
  const engine::Vec2 slot{SLOT_WIDTH, rowHeight - ROW_GAP};
  GFCardLineElement* left = GFCardLineElement::Create(node, "GFCard1", slot);
  // Half a slot plus half the gap puts the two centres at -265 and 265, with the facing edges 30
  // apart.
  left->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({-(SLOT_WIDTH + SLOT_GAP) / 2, 0});
  GFCardLineElement* right = GFCardLineElement::Create(node, "GFCard2", slot);
  right->GetNode()->GetComponent<engine::ui::RectTransform>()->SetAnchoredPosition({(SLOT_WIDTH + SLOT_GAP) / 2, 0});
  auto* line = node->AddComponent<GFCardLine>();
  line->GFCard1 = left;
  line->GFCard2 = right;
  return line;
}

void GFCardLine::Setup(const GFCardLineElementData& data1, const GFCardLineElementData& data2) {
  // The elements are children of this row, so a raw `this` in their callbacks never dangles.
  auto onWatchAds = [this](const GFCardLineElementData& data) { OnWatchAdsBtnEvent(data); };
  if (GFCardLineElement* left = GFCard1.Get()) left->Setup(data1, &GFCardLine::OnAddNewGirlFriendEvent, onWatchAds);
  if (GFCardLineElement* right = GFCard2.Get()) right->Setup(data2, &GFCardLine::OnAddNewGirlFriendEvent, onWatchAds);
}

// Nothing in the data changes here; running Setup again makes each element ask the game anew
// whether the gate shows.
void GFCardLine::RefreshCellView() {
  for (GFCardLineElement* element : {GFCard1.Get(), GFCard2.Get()})
    if (element) element->Setup(element->Data(), element->OnAddNewBtnEvent(), element->OnWatchAdsBtnEvent());
}

void GFCardLine::PlayAskForUnlockEffect() {
  for (GFCardLineElement* element : {GFCard1.Get(), GFCard2.Get()})
    if (element) element->PlayAskForUnlockEffect();
}

void GFCardLine::OnAddNewGirlFriendEvent(const GFCardLineElementData& data) {
  if (ScreenStart* start = Pool::Get<ScreenStart>()) start->CheckUnlockNewSlot(data.index, false);
}

void GFCardLine::OnWatchAdsBtnEvent(const GFCardLineElementData&) {
  // The callback may come after the row has been destroyed, so it holds the row weakly.
  engine::Weak<GFCardLine> self(this);
  RewardAdsGate::Show([self] {
    if (ServicesController* hub = ::Controllers::Get<ServicesController>()) {
      TrackingEvent::RewardAdAddSlotGF event;
      hub->PushEvent(event);
    }
    // Set before the refresh below, because the rows decide what to show while they are being set
    // up.
    Pool::Get<PlayerSecret>()->isShowRewardNewSlot = true;
    EventController::RaiseEvent(EventList::SAVE_DATA);
    // Every row in view drops its gate, not only this one: a second gate would ask for a
    // second advert for the same slot.
    ScreenStart* start = Pool::Get<ScreenStart>();
    // Without a start screen or its scroller, only this row is refreshed, if it still exists.
    ChooseGFScroller* scroller = start ? start->gfScroller.Get() : nullptr;
    if (scroller)
      scroller->RefreshVisibleRows();
    else if (GFCardLine* line = self.Get())
      line->RefreshCellView();
  });
}

}  // namespace ZEV
