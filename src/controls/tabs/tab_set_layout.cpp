/*
 * Stores and restores how the user arranged a tab set, matching tabs by identifier, since
 * positions change when tabs are moved. Saving gives an identifier to tabs that lack one and
 * writes a numbered section per tab. Loading first applies the items, adding tabs whose identifier
 * is unknown, and then moves the tabs into the stored order. Both work through ITabSetLayout, so
 * the window may refuse an insert or a move.
 */
#include "controls/tabs/tab_set_layout.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "controls/tabs/tabs.h"
#include "core/settings/config_store.h"

namespace hqz {

namespace {

// Items are numbered from 1: the tab at position 0 is stored under "Items\1".
std::string ItemSection(const std::string& section, int32_t item) {
  return section + "\\Items\\" + std::to_string(item);
}

// The identifier's tab after position j, or -1.
int32_t FindFrom(const TTabs& tabs, int32_t from, int32_t identifier) {
  // The search includes the position from itself.
  for (int32_t k = from; k < tabs.Count(); ++k)
    if (tabs.IdentifierAt(k) == identifier) return k;
  return -1;
}

void ReadTabSetLayout(ITabSetLayout& tabSet, const std::string& section, int store, std::vector<int32_t>& order) {
  TTabs& tabs = tabSet.TabList();
  const int32_t count = ConfigReadByte(section, "Count", store, 0);
  for (int32_t n = 1; n <= count; ++n) {
    const std::string item = ItemSection(section, n);
    const int32_t identifier = ConfigReadInteger(item, "OryginalIndex", store, -1);
    // An item that is missing or has no stored identifier cannot be matched to a tab and is
    // skipped.
    if (identifier == -1) continue;
    TTabObject* tab = nullptr;
    if (const int32_t k = FindFrom(tabs, 0, identifier); k >= 0) {
      tab = &tabs.TabObjectAt(k);
    } else if (tabSet.InsertTab(-1) && tabs.Count() > 0) {
      tab = &tabs.TabObjectAt(tabs.Count() - 1);
      tab->Identifier = identifier;
      tabSet.RepaintTabs();
    }
    if (!tab) continue;
    // Only tabs that exist take a place in the order, and each one place:
    // a dropped or repeated item would push the later ones out of theirs.
    if (std::find(order.begin(), order.end(), identifier) == order.end()) order.push_back(identifier);
    tab->Predefinied = ConfigReadBool(item, "Predefinied", store, false);
    tab->SetCustomCaption(ConfigReadString(item, "Caption", store, ""));
    tab->SetCustomHint(ConfigReadString(item, "Hint", store, ""));
    tab->ToolBarName = ConfigReadString(item, "ToolBarName", store, "");
    // The program has no user images: a stored image gives none.
    tab->SetCustomImageIndex(-1);
  }
  // Positions before j are already settled, so the search starts at j. With tabs 0, 1, 2 and the
  // order 2, 0, 1, the first pass moves 2 to the front and the others are then in place. Tabs the
  // layout does not name end up behind the ordered ones.
  for (int32_t j = 0; j < static_cast<int32_t>(order.size()) && j < tabs.Count(); ++j) {
    const int32_t k = FindFrom(tabs, j, order[j]);
    if (k > j) tabSet.MoveTab(k, j);
  }
}

}  // namespace

void SaveTabSetLayout(ITabSetLayout& tabSet, const std::string& section, int store) {
  TTabs& tabs = tabSet.TabList();
  ConfigWriteInteger(tabs.Count(), section, "Count", store);
  for (int32_t i = 0; i < tabs.Count(); ++i) {
    const std::string item = ItemSection(section, i + 1);
    TTabObject& tab = tabs.TabObjectAt(i);
    ConfigWriteString(tab.ToolBarName, item, "ToolBarName", store);
    ConfigWriteBool(tab.Predefinied, item, "Predefinied", store);
    ConfigWriteString(tab.CustomCaption(), item, "Caption", store);
    ConfigWriteString(tab.CustomHint(), item, "Hint", store);
    // The new identifier is kept in the tab as well as written, so the running tab set and the
    // store agree on it.
    if (tab.Identifier == -1) tab.Identifier = tabs.NewIdentifier();
    ConfigWriteInteger(tab.Identifier, item, "OryginalIndex", store);
    ConfigWriteInteger(-1, item, "ImageIndex", store);
  }
}

void LoadTabSetLayout(ITabSetLayout& tabSet, const std::string& section, int store) {
  // InsertTab and MoveTab both select the tab they touch, so the selection is noted before the
  // first of them runs.
  const int32_t tabIndex = tabSet.GetTabIndex();
  std::vector<int32_t> order;
  try {
    ReadTabSetLayout(tabSet, section, store, order);
  } catch (const std::exception&) {
    // A damaged layout keeps what was applied before the damage.
  }
  // Placed after the catch so that the selection comes back even when reading stopped halfway.
  tabSet.SetTabIndex(tabIndex);
}

}  // namespace hqz
