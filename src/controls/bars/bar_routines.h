#pragma once
// The routines that build and edit bar menus and item groups on the bar
// model: adding an item once and recording that, one button per lookup item,
// removing items, visibility and paint style of groups, unique bar names,
// shortcuts. None raises: missing menus, items or lookups give false or none.
#include <cstdint>
#include <functional>
#include <string>

#include "controls/bars/bar_model.h"

namespace hqz {

class TCanvas;
class TCustomLookUp;
struct TRect;

// The store the records of added menu items go to (the user's settings of
// this program).
inline constexpr int kBarItemStore = 2;

// prefix followed by the smallest n = 1, 2, ... that no bar has as its Name.
std::string UniqueBarName(const TBarManager& manager, const std::string& prefix);
// Index of the first link whose item is item; -1 when none.
int IndexOfItemLink(const TBarItem* item, const TBarItemLinks& links);
// The first item in the manager's order with that Tag; none when absent.
TBarItem* FindBarItemByTag(const TBarManager& manager, int32_t tag);

// Places a link to item in the menu, before the link of before, else after
// the link of after, else (with append) as the next-to-last link; records
// under the manager's section in store 2 that the item was added. With
// checkStored, an item once recorded is not added again (true). False when no
// position was found.
bool AddItemToPopupMenu(TBarPopupMenu* menu, TBarItem* item, const TBarItem* before, bool visible, bool append,
                        bool checkStored, const TBarItem* after = nullptr);
// As AddItemToPopupMenu over a sub-item's links; an empty sub-item takes
// nothing by append, and a missing button gives false.
bool AddItemToSubItem(TBarItem* subItem, TBarItem* button, const TBarItem* before, bool visible, bool append,
                      bool checkStored, const TBarItem* after = nullptr);
// Frees the first link of button in the menu; true when there was one.
bool RemoveItemFromPopupMenu(TBarPopupMenu* menu, const TBarItem* button);
// One button per lookup item (Name = lookup Name + "_" + item Id) linked in
// order after after; with reuse a button of that name is taken again.
void AddLookUpButtonsToPopupMenu(TCustomLookUp* lookUp, TBarPopupMenu* menu, TBarItem* after, bool skipWithoutId,
                                 bool reuse, const std::function<void(TBarItem&)>& onClick, bool append);
// Clicks the first enabled item of links (sub-items and drop-down menus
// searched too) whose shortcut is shortCut; true when one was clicked.
bool ExecuteShortCutInLinks(const TBarItemLinks& links, uint16_t shortCut);

// Every link of the item gets Visible / the user paint style.
void SetBarItemVisible(TBarItem* item, bool visible);
void SetBarGroupVisible(const TBarGroup* group, bool visible);
void SetBarItemPaintStyle(TBarItem* item, TBarItemPaintStyle style);
void SetBarGroupPaintStyle(const TBarGroup* group, TBarItemPaintStyle style);
// Records the style and makes the lists draw flat while it is bmsFlat.
void SetBarsStyle(TBarManagerStyle style);
// The style last set (bmsFlat at start).
TBarManagerStyle BarsStyle();

// The corner triangle of a pull-down button of a rectangle h pixels high:
// c = round(h / 4.5), halves to even.
int PullDownTriangleSize(int height);
// The filled triangle in the bottom-right corner of rect: through
// (Right - c, Bottom - 1), (Right - 1, Bottom - 1), (Right - 1, Bottom - c),
// outlined in colour and filled with the window-text colour.
void DrawPullDownTriangle(TCanvas& canvas, const TRect& rect, TColor colour);

}  // namespace hqz
