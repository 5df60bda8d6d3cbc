#pragma once
// The user's layout of a customisable tab set in a settings store: the order
// of the tabs, the tabs added, and their captions, hints and tool-bar names.
#include <cstdint>
#include <string>

namespace hqz {

class TTabs;

// What the layout store works on: a tab set of any painting class.
class ITabSetLayout {
 public:
  virtual ~ITabSetLayout() = default;
  virtual TTabs& TabList() = 0;
  virtual int32_t GetTabIndex() const = 0;
  virtual void SetTabIndex(int32_t tabIndex) = 0;
  // As the user's insert: the window may refuse or name it; selects it.
  virtual bool InsertTab(int32_t position) = 0;
  // As the user's move: the window may refuse; selects the moved tab.
  virtual bool MoveTab(int32_t from, int32_t to) = 0;
  virtual void RepaintTabs() = 0;
};

// Writes "Count" and one "Items\n" section per tab under section of store;
// tabs without identifier get one.
void SaveTabSetLayout(ITabSetLayout& tabSet, const std::string& section, int store);
// Applies a stored layout; a missing or damaged one leaves what was applied
// before the damage. The selection is the one before the load.
void LoadTabSetLayout(ITabSetLayout& tabSet, const std::string& section, int store);

}  // namespace hqz
