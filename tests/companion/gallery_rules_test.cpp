// The gallery's plain rules: the rows of a companion's list, their sizes, what a slot row shows
// and does, the gallery-slot check before a new look, the road of a slot's currency and the
// titles.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "companion/GalleryRules.h"
#include "data/EconomyCurrency.h"
#include "data/EconomyIAPConfig.h"

using ZEV::GalleryPhotoData;
using ZEV::GalleryRules;
using Currency = ZEV::PlayerSecret::CurrencyType;

namespace {

// The entry holds exactly one price, so FirstPrice() on it can only be the pair given here. An
// entry without prices can't come from this helper; the slot-tap test builds one by default
// construction.
ZEV::EconomyIAPConfig Price(Currency currency, float value) {
  ZEV::EconomyIAPConfig entry;
  entry.code = "gallery";
  entry.prices.push_back({currency, value});
  return entry;
}

// A row in letters: S spacer, P picture, E empty owned slot, $ priced, F free, N no price.
std::string Describe(const GalleryRules::Row& row) {
  // One letter stands for the whole row, judged by its first cell, so the row must not be empty.
  // The spacer test has to come first, before the question of slot or picture.
  if (row.front().isFakeLine) return "S";
  if (!GalleryRules::IsSlotRow(row)) return "P";
  const GalleryPhotoData& first = row.front();
  // Ownership is settled before LookOf is asked, so the three looks below are only ever read from
  // a cell that is not yet owned.
  if (first.isUnlocked) return "E";
  switch (GalleryRules::LookOf(first)) {
    case GalleryRules::SlotLook::Priced: return "$";
    case GalleryRules::SlotLook::Free: return "F";
    case GalleryRules::SlotLook::NoPrice: return "N";
  }
  // Reached only if LookOf gives a value outside the three cases. The mark occurs in no expected
  // string, so such a row fails the comparison.
  return "?";
}

// The result has one letter per row, not per cell: "PP$" with three cells a row describes nine
// cells.
std::string Describe(const std::vector<GalleryRules::Row>& rows) {
  std::string out;
  for (const auto& row : rows) out += Describe(row);
  return out;
}

// Numbering starts at 0, so the second picture is p1.png, and n of 0 gives an empty list.
std::vector<std::string> Pictures(int n) {
  std::vector<std::string> urls;
  for (int i = 0; i < n; ++i) urls.push_back("http://x/p" + std::to_string(i) + ".png");
  return urls;
}

}  // namespace

TEST(GalleryRules, RowsAreSpacersOwnedSlotsTheNextSlotAndSpacers) {
  // Both entries are named locals because the cases keep plain pointers to them; they must live as
  // long as the table.
  const auto twenty = Price(Currency::gold, 20);
  const auto free = Price(Currency::gold, 0);
  struct Case {
    const char* name;
    int perLine, spacers, slots, pictures;
    const ZEV::EconomyIAPConfig* next;
    const char* rows;
  };
  // With one cell per row, two spacers, two slots and one picture, the rows are two spacers, the
  // picture, the empty owned slot, the priced slot and two spacers again: "SSPE$SS". With three
  // cells per row, four pictures fill one row and start a second, which is therefore still P, and
  // the next slot opens a third: "PP$".
  const Case cases[] = {
      {"strip of one picture in two slots", 1, 2, 2, 1, &twenty, "SSPE$SS"},
      {"more pictures than stored slots", 1, 0, 2, 4, &twenty, "PPPP$"},
      {"a grid of three fills its last slot row", 3, 0, 4, 4, &twenty, "PP$"},
      {"a row that starts with a picture shows pictures", 3, 0, 4, 2, &twenty, "PE$"},
      {"a free next slot", 1, 0, 2, 2, &free, "PPF"},
      {"no price configured", 1, 1, 2, 2, nullptr, "SPPNS"},
      {"no picture yet", 1, 0, 2, 0, &twenty, "EE$"},
  };
  for (const Case& c : cases) {
    GalleryRules::Layout layout;
    layout.photoPerLine = c.perLine;
    // A spacer count of 0 also turns the switch off, so those cases run with spacers disabled.
    layout.useLineFake = c.spacers > 0;
    layout.lineFakeNumber = c.spacers;
    const auto rows = GalleryRules::BuildRows(layout, c.slots, Pictures(c.pictures), c.next);
    EXPECT_EQ(Describe(rows), c.rows) << c.name;
    // Every row is full width, spacer rows and the next slot's row included, so a list can lay out
    // each row with the same number of cells.
    for (const auto& row : rows) EXPECT_EQ(row.size(), static_cast<size_t>(c.perLine)) << c.name;
  }
  // The cells of the grid case: pictures in order, then owned empty cells up to the row's end.
  GalleryRules::Layout grid;
  grid.photoPerLine = 3;
  // Four slots at three a row round up to two rows, six cells: two pictures and four owned empty
  // cells. The next slot then starts the third row.
  const auto rows = GalleryRules::BuildRows(grid, 4, Pictures(2), &twenty);
  // An assertion rather than an expectation, because the checks below index into these three rows.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][1].url, "http://x/p1.png");
  EXPECT_TRUE(rows[0][2].isUnlocked);
  EXPECT_TRUE(rows[0][2].url.empty());
  EXPECT_TRUE(rows[1][2].isUnlocked) << "the last slot row is filled with owned cells";
  EXPECT_TRUE(rows[2][0].isNextSlot);
  // The next slot is marked as such but not as owned; this is what separates "$", "F" and "N" from
  // "E" in Describe.
  EXPECT_FALSE(rows[2][0].isUnlocked);
  ASSERT_TRUE(rows[2][0].cost);
  EXPECT_FLOAT_EQ(rows[2][0].cost->FirstPrice()->value, 20);
}

TEST(GalleryRules, RowsAreSizedByTheListWidthAndOnlyTheSelectedPictureRowGrows) {
  GalleryRules::Layout layout;
  layout.useLineFake = true;
  layout.lineFakeNumber = 2;
  struct Case {
    int row, selected;
    float width, size;
  };
  // With two spacers at each end of seven rows, rows 0, 1, 5 and 6 are spacers and only rows 2 to
  // 4 can hold cells.
  const int rows = 7;
  // Sizes follow the list width: the selected row is 720 at width 1080 and 360 at 540. An
  // unselected row at 540 is 300, and a selection of -1 enlarges nothing.
  const Case cases[] = {
      {2, -1, 540, 300}, {2, 2, 540, 360}, {3, 2, 540, 300}, {2, 2, 1080, 720},
      {0, 0, 540, 300},  // a leading spacer never grows
      {6, 6, 540, 300},  // nor a trailing one
      {1, 1, 540, 300},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(GalleryRules::RowSize(layout, c.row, rows, c.selected, c.width), c.size) << c.row << "@" << c.width;
  EXPECT_FLOAT_EQ(GalleryRules::SelectedRowSize(layout, 540), 360);
  // Leading and trailing spacers have separate sizes, given for a width of 1080. At 540 they are
  // halved: 100 becomes 50 for row 1, and 50 becomes 25 for row 5.
  layout.cellSizeFakeBf = 100;
  layout.cellSizeFakeAfter = 50;
  EXPECT_FLOAT_EQ(GalleryRules::RowSize(layout, 1, rows, -1, 540), 50);
  EXPECT_FLOAT_EQ(GalleryRules::RowSize(layout, 5, rows, -1, 540), 25);
}

TEST(GalleryRules, ASlotTapFillsOwnedAndFreeSlotsBuysPricedOnesAndStopsWithoutPrices) {
  GalleryPhotoData spacer;
  spacer.isFakeLine = true;
  GalleryPhotoData owned;
  owned.isUnlocked = true;
  auto next = [](std::optional<ZEV::EconomyIAPConfig> cost) {
    GalleryPhotoData cell;
    cell.isNextSlot = true;
    cell.cost = std::move(cost);
    return cell;
  };
  ZEV::EconomyIAPConfig empty;
  struct Case {
    const char* name;
    GalleryPhotoData cell;
    GalleryRules::SlotTap tap;
  };
  // A value of 0 makes a gold slot free, but not an advert slot, which still has to be unlocked. A
  // missing entry and an entry with an empty price list end the same way, in NoMoreSlots.
  const Case cases[] = {
      {"spacer", spacer, GalleryRules::SlotTap::Nothing},
      {"owned empty slot", owned, GalleryRules::SlotTap::NewLook},
      {"free next slot", next(Price(Currency::gold, 0)), GalleryRules::SlotTap::NewLook},
      {"gold", next(Price(Currency::gold, 20)), GalleryRules::SlotTap::Unlock},
      {"energy", next(Price(Currency::energy, 5)), GalleryRules::SlotTap::Unlock},
      {"an advert is never free", next(Price(Currency::rewardAds, 0)), GalleryRules::SlotTap::Unlock},
      {"no price entry", next(std::nullopt), GalleryRules::SlotTap::NoMoreSlots},
      {"an entry without prices", next(empty), GalleryRules::SlotTap::NoMoreSlots},
  };
  for (const Case& c : cases) EXPECT_EQ(GalleryRules::DecideSlotTap(c.cell), c.tap) << c.name;
  EXPECT_EQ(GalleryRules::ShownPrice(next(Price(Currency::gold, 0))), nullptr) << "a free slot shows no price";
  ASSERT_NE(GalleryRules::ShownPrice(next(Price(Currency::gold, 20))), nullptr);
}

TEST(GalleryRules, TheSlotCheckLetsPicturesThroughThatFitOrAFreeSlotAndOffersAPricedOne) {
  const auto twenty = Price(Currency::gold, 20);
  const auto free = Price(Currency::gold, 0);
  using Check = GalleryRules::SlotCheck;
  struct Case {
    const char* name;
    int count, slots, needed;
    const ZEV::EconomyIAPConfig* next;
    Check check;
  };
  // The need is added to the pictures held and compared with the slots: 3 + 1 fits in 4, while 3 +
  // 2 does not. Only when it does not fit does the next slot decide: priced gives Full, free gives
  // FreeNextSlot, and null gives NoMoreSlots.
  const Case cases[] = {
      {"4 in 4 asking for 1", 4, 4, 1, &twenty, Check::Full},
      {"4 in 4 replacing one with 1", 4, 4, 0, &twenty, Check::Fits},
      {"3 in 4 asking for 2", 3, 4, 2, &twenty, Check::Full},
      {"3 in 4 asking for 1", 3, 4, 1, &twenty, Check::Fits},
      {"1 in 2 asking for 2", 1, 2, 2, &twenty, Check::Full},
      {"a free next slot", 4, 4, 1, &free, Check::FreeNextSlot},
      {"no further slot", 4, 4, 1, nullptr, Check::NoMoreSlots},
  };
  for (const Case& c : cases) EXPECT_EQ(GalleryRules::CheckSlot(c.count, c.slots, c.needed, c.next), c.check) << c.name;
}

TEST(GalleryRules, ASlotIsPaidInItsOwnCurrencyAndTitlesNameHer) {
  using Road = GalleryRules::UnlockRoad;
  // Each case uses the same value, 1, so the currency alone picks the road.
  const std::pair<Currency, Road> cases[] = {{Currency::gold, Road::Backend},
                                             {Currency::energy, Road::Backend},
                                             {Currency::rewardAds, Road::Advert},
                                             {Currency::vCoin, Road::Unsupported},
                                             {Currency::usd, Road::Unsupported}};
  for (const auto& [currency, road] : cases) EXPECT_EQ(GalleryRules::RoadOf({currency, 1}), road);
  EXPECT_EQ(GalleryRules::GalleryTitle("Mia"), "Mia's Gallery");
  EXPECT_EQ(GalleryRules::NewLookTitle("Mia"), "Add a New Look for Mia");
  EXPECT_EQ(GalleryRules::RowName(12), "GF 12");
  // The limit lies between one and two: a count of 1 refuses, 2 allows.
  EXPECT_FALSE(GalleryRules::CanSetAvatarOrDelete(1));
  EXPECT_TRUE(GalleryRules::CanSetAvatarOrDelete(2));
}
