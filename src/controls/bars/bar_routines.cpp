#include "controls/bars/bar_routines.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "controls/bars/shortcut_word.h"
#include "core/base/core_globals.h"
#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"
#include "core/settings/config_store.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"
#include "records/lookups/lookup.h"

namespace hqz {

namespace {

TBarManagerStyle barsStyle = bmsFlat;

// Every link list of the manager: bars, pop-up menus, sub-items.
template <typename F>
void ForEachLinks(TBarManager& manager, F&& f) {
  for (int i = 0; i < manager.BarCount(); ++i) f(manager.Bar(i).ItemLinks());
  for (int i = 0; i < manager.PopupMenuCount(); ++i) f(manager.PopupMenu(i).ItemLinks());
  for (int i = 0; i < manager.ItemCount(); ++i) f(manager.Item(i).ItemLinks());
}

// The shared steps of AddItemToPopupMenu and AddItemToSubItem; a sub-item
// never appends into an empty list and never places past its last link.
bool AddItemToLinks(TBarItemLinks& links, TBarItem& item, const TBarItem* before, bool visible, bool append,
                    bool checkStored, const TBarItem* after, bool subItem) {
  const std::string section = item.Manager().Section();
  if (IndexOfItemLink(&item, links) >= 0) {
    ConfigWriteBool(true, section, item.Name, kBarItemStore);
    return true;
  }
  if (checkStored && ConfigReadBool(section, item.Name, kBarItemStore, false)) return true;
  int position = IndexOfItemLink(before, links);
  if (position < 0) {
    position = IndexOfItemLink(after, links);
    if (position >= 0) ++position;
  }
  if (position < 0 && append) position = subItem ? links.Count() - 1 : std::max(links.Count() - 1, 0);
  position = std::min(position, subItem ? links.Count() - 1 : links.Count());
  if (position < 0) return false;
  links.Insert(position, item).Visible = visible;
  ConfigWriteBool(true, section, item.Name, kBarItemStore);
  return true;
}

bool SearchShortCut(const TBarItemLinks& links, uint16_t shortCut, std::set<const TBarItemLinks*>& searched) {
  // A sub-item reached again (a menu holding itself) is not searched twice.
  if (!searched.insert(&links).second) return false;
  for (int i = 0; i < links.Count(); ++i) {
    TBarItem& item = links[i].Item();
    if (item.OnUpdate) item.OnUpdate(item);
    if (!item.Enabled) continue;
    if (item.Kind() == TBarItemKind::SubItem || item.Kind() == TBarItemKind::Container) {
      if (SearchShortCut(item.ItemLinks(), shortCut, searched)) return true;
      continue;
    }
    if (!item.AcceptsClicks()) continue;
    if (item.ShortCut == shortCut) {
      item.Click();
      return true;
    }
    if (item.ButtonStyle == bsDropDown && item.DropDownMenu &&
        SearchShortCut(item.DropDownMenu->ItemLinks(), shortCut, searched))
      return true;
  }
  return false;
}

}  // namespace

std::string UniqueBarName(const TBarManager& manager, const std::string& prefix) {
  for (int n = 1;; ++n) {
    std::string name = prefix + std::to_string(n);
    if (!manager.FindBar(name)) return name;
  }
}

int IndexOfItemLink(const TBarItem* item, const TBarItemLinks& links) {
  if (!item) return -1;
  for (int i = 0; i < links.Count(); ++i)
    if (&links[i].Item() == item) return i;
  return -1;
}

TBarItem* FindBarItemByTag(const TBarManager& manager, int32_t tag) {
  for (int i = 0; i < manager.ItemCount(); ++i)
    if (manager.Item(i).Tag == tag) return &manager.Item(i);
  return nullptr;
}

bool AddItemToPopupMenu(TBarPopupMenu* menu, TBarItem* item, const TBarItem* before, bool visible, bool append,
                        bool checkStored, const TBarItem* after) {
  if (!menu || !item) return false;
  return AddItemToLinks(menu->ItemLinks(), *item, before, visible, append, checkStored, after, false);
}

bool AddItemToSubItem(TBarItem* subItem, TBarItem* button, const TBarItem* before, bool visible, bool append,
                      bool checkStored, const TBarItem* after) {
  if (!subItem || !button || subItem == button) return false;
  return AddItemToLinks(subItem->ItemLinks(), *button, before, visible, append, checkStored, after, true);
}

bool RemoveItemFromPopupMenu(TBarPopupMenu* menu, const TBarItem* button) {
  if (!menu) return false;
  const int index = IndexOfItemLink(button, menu->ItemLinks());
  if (index < 0) return false;
  menu->ItemLinks().Delete(index);
  return true;
}

void AddLookUpButtonsToPopupMenu(TCustomLookUp* lookUp, TBarPopupMenu* menu, TBarItem* after, bool skipWithoutId,
                                 bool reuse, const std::function<void(TBarItem&)>& onClick, bool append) {
  if (!lookUp || !menu) return;
  TBarManager& manager = menu->ItemLinks().Manager();
  for (int32_t i = 0; i < lookUp->Count(); ++i) {
    TCustomLookUpItem* entry = lookUp->Items(i);
    if (!entry) continue;
    const int32_t id = entry->GetId();
    if (skipWithoutId && id == kNoValueInt) continue;
    const std::string name = lookUp->Name() + "_" + IntValueToStr(id, 0);
    TBarItem* button = nullptr;
    if (reuse)
      if (TBarItem* found = manager.FindItem(name); found && found->Kind() == TBarItemKind::Button) button = found;
    if (!button) {
      // A name another item holds already stays with that item.
      button = &manager.AddItem(TBarItemKind::Button, manager.FindItem(name) ? std::string() : name);
      button->Caption = entry->GetCaption();
      button->Hint = entry->GetHint();
      button->Enabled = entry->GetEnabled();
      button->Tag = id;
      button->ShortCut = TextToShortCut(entry->GetIdStr());
      button->OnClick = onClick;
      if (const TBitmap* glyph = entry->GetGlyph(); glyph && !glyph->Empty()) button->Glyph = *glyph;
    }
    AddItemToPopupMenu(menu, button, nullptr, true, append, false, after);
    after = button;
  }
}

bool ExecuteShortCutInLinks(const TBarItemLinks& links, uint16_t shortCut) {
  std::set<const TBarItemLinks*> searched;
  return SearchShortCut(links, shortCut, searched);
}

void SetBarItemVisible(TBarItem* item, bool visible) {
  if (!item) return;
  ForEachLinks(item->Manager(), [&](TBarItemLinks& links) {
    bool changed = false;
    for (int i = 0; i < links.Count(); ++i)
      if (&links[i].Item() == item && links[i].Visible != visible) {
        links[i].Visible = visible;
        changed = true;
      }
    if (changed) links.Changed();
  });
}

void SetBarGroupVisible(const TBarGroup* group, bool visible) {
  if (!group) return;
  for (TBarItem* item : group->Items) SetBarItemVisible(item, visible);
}

void SetBarItemPaintStyle(TBarItem* item, TBarItemPaintStyle style) {
  if (!item) return;
  ForEachLinks(item->Manager(), [&](TBarItemLinks& links) {
    bool changed = false;
    for (int i = 0; i < links.Count(); ++i)
      if (&links[i].Item() == item) {
        links[i].UserPaintStyle = style;
        changed = true;
      }
    if (changed) links.Changed();
  });
}

void SetBarGroupPaintStyle(const TBarGroup* group, TBarItemPaintStyle style) {
  if (!group) return;
  for (TBarItem* item : group->Items) SetBarItemPaintStyle(item, style);
}

void SetBarsStyle(TBarManagerStyle style) {
  barsStyle = style;
  CoreGlobals().DefaultItemStyleFlat = style == bmsFlat;
}

TBarManagerStyle BarsStyle() { return barsStyle; }

int PullDownTriangleSize(int height) {
  return height <= 0 ? 0 : static_cast<int>(std::nearbyint(static_cast<double>(height) / 4.5));
}

void DrawPullDownTriangle(TCanvas& canvas, const TRect& rect, TColor colour) {
  const int c = PullDownTriangleSize(rect.Bottom - rect.Top);
  canvas.Pen = {colour, 1, TPenStyle::psSolid};
  canvas.Brush = {clWindowText, TBrushStyle::bsSolid};
  canvas.Polygon(
      {{rect.Right - c, rect.Bottom - 1}, {rect.Right - 1, rect.Bottom - 1}, {rect.Right - 1, rect.Bottom - c}});
}

}  // namespace hqz
