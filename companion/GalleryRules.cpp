/*
 * Turns a gallery's slots, pictures and next price into list rows, and answers what a row
 * measures, shows and does. The functions keep no state: results depend on the arguments alone.
 * LookOf, resting on ShownPrice, is the shared judgement behind the slot panel, the tap and
 * CheckSlot, so a change there moves all three together.
 */
#include "companion/GalleryRules.h"

#include <algorithm>

#include "data/EconomyCurrency.h"

namespace ZEV {

namespace {

// These cells are neither owned nor the next slot and have no price, so IsSlotRow is false for
// them and a tap decision gives Nothing.
GalleryRules::Row SpacerRow(int cells) {
  GalleryPhotoData spacer;
  spacer.isFakeLine = true;
  return GalleryRules::Row(static_cast<size_t>(cells), spacer);
}

}  // namespace

std::vector<GalleryRules::Row> GalleryRules::BuildRows(const Layout& layout, int slots,
                                                       const std::vector<std::string>& pictures,
                                                       const EconomyIAPConfig* nextCost) {
  const int perLine = std::max(1, layout.photoPerLine);
  // With 3 per line, 4 slots, 5 pictures and 1 spacer, slots becomes 5. The owned rows are (p0,
  // p1, p2) and (p3, p4, empty), and with the next-slot row and a spacer at each end that makes 5
  // rows.
  slots = std::max(slots, static_cast<int>(pictures.size()));
  const int spacers = layout.useLineFake ? std::max(0, layout.lineFakeNumber) : 0;
  std::vector<Row> rows;
  rows.reserve(static_cast<size_t>(2 * spacers + slots / perLine + 2));
  for (int i = 0; i < spacers; ++i) rows.push_back(SpacerRow(perLine));
  for (int i = 0; i < slots; i += perLine) {
    Row row(static_cast<size_t>(perLine));
    for (int j = 0; j < perLine; ++j) {
      GalleryPhotoData& cell = row[static_cast<size_t>(j)];
      cell.isUnlocked = true;
      if (static_cast<size_t>(i + j) < pictures.size()) cell.url = pictures[static_cast<size_t>(i + j)];
    }
    rows.push_back(std::move(row));
  }
  GalleryPhotoData next;
  next.isNextSlot = true;
  // The entry is copied, so the rows don't depend on the config staying alive.
  if (nextCost) next.cost = *nextCost;
  rows.emplace_back(static_cast<size_t>(perLine), next);
  for (int i = 0; i < spacers; ++i) rows.push_back(SpacerRow(perLine));
  return rows;
}

float GalleryRules::RowSize(const Layout& layout, int row, int rowCount, int selectedRow, float width) {
  const float ratio = width / REFERENCE_WIDTH;
  if (layout.useLineFake) {
    // Spacers are tested before the selection, so a selected index never enlarges one. With one
    // spacer at each end of 5 rows, rows 0 and 4 are spacers.
    if (row <= layout.lineFakeNumber - 1) return layout.cellSizeFakeBf * ratio;
    if (row >= rowCount - layout.lineFakeNumber) return layout.cellSizeFakeAfter * ratio;
  }
  return row == selectedRow ? SelectedRowSize(layout, width) : layout.cellSize * ratio;
}

float GalleryRules::SelectedRowSize(const Layout& layout, float width) {
  // cellSelectSize is a factor, not a length: 1.2 * 600 gives 720 at width 1080 and 360 at width
  // 540.
  return layout.cellSelectSize * layout.cellSize * width / REFERENCE_WIDTH;
}

bool GalleryRules::IsSlotRow(const Row& row) {
  // The first cell decides: a row that starts with a picture shows its pictures (its empty owned
  // cells stay hidden) rather than covering them with the slot panel.
  if (row.empty()) return false;
  const GalleryPhotoData& cell = row.front();
  if (cell.cost && !cell.cost->prices.empty()) return true;
  if (cell.isUnlocked && cell.url.empty()) return true;
  return cell.isNextSlot;
}

const EconomyCurrency* GalleryRules::ShownPrice(const GalleryPhotoData& cell) {
  // The result points into the cell's own cost, so it must not be used after the cell is changed
  // or destroyed.
  const EconomyCurrency* price = cell.cost ? cell.cost->FirstPrice() : nullptr;
  if (!price) return nullptr;
  // An advert price has no amount to compare; it is never a free slot.
  if (price->value == 0 && price->currency != PlayerSecret::CurrencyType::rewardAds) return nullptr;
  return price;
}

GalleryRules::SlotLook GalleryRules::LookOf(const GalleryPhotoData& cell) {
  if (ShownPrice(cell)) return SlotLook::Priced;
  // ShownPrice is null both for a missing price and for a zero one. This separates them: a next
  // slot without a price is NoPrice, while one at 0 gold falls through to Free.
  if (cell.isNextSlot && !(cell.cost && cell.cost->FirstPrice())) return SlotLook::NoPrice;
  return SlotLook::Free;
}

GalleryRules::SlotTap GalleryRules::DecideSlotTap(const GalleryPhotoData& first) {
  // Must come before LookOf, which would call a spacer Free and so open a new look.
  if (first.isFakeLine) return SlotTap::Nothing;
  // Owned cells are settled before any price is read, so a slot the player already has is filled,
  // not bought again.
  if (first.isUnlocked) return SlotTap::NewLook;
  switch (LookOf(first)) {
    case SlotLook::Free:
      return SlotTap::NewLook;
    case SlotLook::Priced:
      return SlotTap::Unlock;
    case SlotLook::NoPrice:
      return SlotTap::NoMoreSlots;
  }
  return SlotTap::Nothing;
}

GalleryRules::SlotCheck GalleryRules::CheckSlot(int count, int slots, int needed, const EconomyIAPConfig* nextCost) {
  // The same as count + needed <= slots: 3 pictures and 2 more fit in 5 slots (4 < 5), but 3 more
  // don't (5 < 5 fails).
  if (count + needed - 1 < slots) return SlotCheck::Fits;
  GalleryPhotoData next;
  next.isNextSlot = true;
  if (nextCost) next.cost = *nextCost;
  switch (LookOf(next)) {
    case SlotLook::Free:
      return SlotCheck::FreeNextSlot;
    case SlotLook::Priced:
      return SlotCheck::Full;
    case SlotLook::NoPrice:
      return SlotCheck::NoMoreSlots;
  }
  return SlotCheck::NoMoreSlots;
}

GalleryRules::UnlockRoad GalleryRules::RoadOf(const EconomyCurrency& price) {
  switch (price.currency) {
    case PlayerSecret::CurrencyType::gold:
    case PlayerSecret::CurrencyType::energy:
      return UnlockRoad::Backend;
    case PlayerSecret::CurrencyType::rewardAds:
      return UnlockRoad::Advert;
    // Any other currency ends here, so a newly added one is not paid for until it is given a road
    // above.
    default:
      return UnlockRoad::Unsupported;
  }
}

}  // namespace ZEV
