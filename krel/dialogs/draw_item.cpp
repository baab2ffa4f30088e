#include "krel/dialogs/draw_item.h"

#include <span>

namespace {

struct Recoding {
  UINT system;
  int ours;
};

constexpr Recoding kActions[] = {
    {ODA_DRAWENTIRE, CDrawItem::kDrawEntire},
    {ODA_FOCUS, CDrawItem::kFocusChanged},
    {ODA_SELECT, CDrawItem::kSelectionChanged},
};

constexpr Recoding kStates[] = {
    {ODS_CHECKED, CDrawItem::kChecked}, {ODS_DISABLED, CDrawItem::kDisabled}, {ODS_FOCUS, CDrawItem::kFocused},
    {ODS_GRAYED, CDrawItem::kGrayed},   {ODS_SELECTED, CDrawItem::kSelected},
};

int Recode(UINT bits, std::span<const Recoding> table) {
  int recoded = 0;
  for (const auto& [system, ours] : table) {
    if (bits & system) recoded |= ours;
  }
  return recoded;
}

}  // namespace

CDrawItem::CDrawItem(const DRAWITEMSTRUCT& request)
    : control_id(static_cast<int>(request.CtlID)),
      action(Recode(request.itemAction, kActions)),
      state(Recode(request.itemState, kStates)),
      window(request.hwndItem),
      dc(request.hDC),
      rect(request.rcItem),
      data(request.itemData) {}
