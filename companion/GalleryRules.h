#pragma once
// The gallery's rules as plain functions, so tests and both gallery screens share them: the rows
// of the list, their sizes, what a slot row shows and does when tapped, whether the current
// companion's gallery can take more pictures, and how the next slot is paid for.
#include <cstdint>
#include <string>
#include <vector>

#include "companion/GalleryPhotoData.h"

namespace ZEV {

class EconomyCurrency;

class GalleryRules {
public:
  using Row = std::vector<GalleryPhotoData>;
  static constexpr float REFERENCE_WIDTH = 1080;
  static constexpr const char* NO_MORE_SLOTS = "No more gallery slots";

  // The list's row layout as set on a scroller.
  struct Layout {
    int photoPerLine = 1;
    bool useLineFake = false;
    int lineFakeNumber = 0;
    float cellSize = 600;
    float cellSelectSize = 1.2f;
    float cellSizeFakeBf = 600;
    float cellSizeFakeAfter = 600;
  };

  // Spacer rows, rows of `slots` owned cells (pictures first, then empty ones, the last row
  // filled up to photoPerLine), one row for the next slot at nextCost (null: none configured),
  // then spacer rows again. slots is taken as at least the number of pictures.
  static std::vector<Row> BuildRows(const Layout& layout, int slots, const std::vector<std::string>& pictures,
                                    const EconomyIAPConfig* nextCost);
  // The row's length for a list `width` wide: spacers keep their size, the selected row grows.
  static float RowSize(const Layout& layout, int row, int rowCount, int selectedRow, float width);
  static float SelectedRowSize(const Layout& layout, float width);

  // A row shows the slot panel when its first cell is priced, owned but empty, or the next slot.
  static bool IsSlotRow(const Row& row);
  enum class SlotLook { Free, Priced, NoPrice };
  static SlotLook LookOf(const GalleryPhotoData& cell);
  // The price shown on a priced slot; null otherwise.
  static const EconomyCurrency* ShownPrice(const GalleryPhotoData& cell);

  // What a tap on a slot row does, from its first cell.
  enum class SlotTap { Nothing, NewLook, Unlock, NoMoreSlots };
  static SlotTap DecideSlotTap(const GalleryPhotoData& first);

  // Whether a gallery of `count` pictures in `slots` slots can take `needed` more, and if not,
  // what the next slot (priced nextCost, null: none) asks for.
  enum class SlotCheck { Fits, FreeNextSlot, Full, NoMoreSlots };
  static SlotCheck CheckSlot(int count, int slots, int needed, const EconomyIAPConfig* nextCost);

  // How the next slot is paid for, by its price's own currency.
  enum class UnlockRoad { Backend, Advert, Unsupported };
  static UnlockRoad RoadOf(const EconomyCurrency& price);

  // The edit panel offers set-avatar and delete only with more than one picture.
  static bool CanSetAvatarOrDelete(int count) { return count > 1; }
  static std::string GalleryTitle(const std::string& firstName) { return firstName + "'s Gallery"; }
  static std::string NewLookTitle(const std::string& firstName) { return "Add a New Look for " + firstName; }
  static std::string RowName(int index) { return "GF " + std::to_string(index); }
};

}  // namespace ZEV
