/*
 * Models toolbars, popup menus and the commands on them. The manager owns the items, bars and
 * menus; a link places an item in a bar, menu or sub-item by plain pointer and may override its
 * caption and paint style. Edits to a link list are reported to the manager, which passes them on
 * to its listeners. RecordDesign takes a snapshot keyed by names that ResetBar and ResetToDesign
 * later restore, so it has to run before a reset has anything to put back.
 */
#include "controls/bars/bar_model.h"

#include <algorithm>
#include <stdexcept>

#include "core/text/text_compare.h"

namespace hqz {

// ---- links ----

const std::string& TBarItemLink::Caption() const { return UserCaption ? *UserCaption : item_->Caption; }

// An unset override follows the item, so a later change of the item's style shows through; once
// set, the link's own value wins.
TBarItemPaintStyle TBarItemLink::PaintStyle() const { return UserPaintStyle ? *UserPaintStyle : item_->PaintStyle; }

// Visible is kept as it is, and no listener is told from here.
void TBarItemLink::ResetUserSettings() {
  UserCaption.reset();
  UserPaintStyle.reset();
  BeginGroup = false;
}

TBarItemLink& TBarItemLinks::operator[](int index) const {
  if (index < 0 || index >= Count()) throw std::out_of_range("bar item link index");
  return *links_[static_cast<size_t>(index)];
}

int TBarItemLinks::IndexOf(const TBarItemLink& link) const {
  for (int i = 0; i < Count(); ++i)
    if (links_[static_cast<size_t>(i)].get() == &link) return i;
  return -1;
}

// Any position is accepted: with 3 links, 10 appends and -1 goes to the front. Links live on the
// heap, so the returned reference survives later growth of the list.
TBarItemLink& TBarItemLinks::Insert(int position, TBarItem& item) {
  position = std::clamp(position, 0, Count());
  auto it = links_.insert(links_.begin() + position, std::make_unique<TBarItemLink>(item));
  TBarItemLink& link = **it;
  Changed();
  return link;
}

// The target is the index after the move: taking A from 0 to 2 in A B C erases it first, leaving B
// C, then inserts at 2 for B C A. A bad source index or a move to the same place notifies nobody.
void TBarItemLinks::Move(int from, int to) {
  if (from < 0 || from >= Count()) return;
  to = std::clamp(to, 0, Count() - 1);
  if (from == to) return;
  std::unique_ptr<TBarItemLink> link = std::move(links_[static_cast<size_t>(from)]);
  links_.erase(links_.begin() + from);
  links_.insert(links_.begin() + to, std::move(link));
  Changed();
}

void TBarItemLinks::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  links_.erase(links_.begin() + index);
  Changed();
}

void TBarItemLinks::Clear() {
  if (links_.empty()) return;
  links_.clear();
  Changed();
}

// Drops every link to the item, since one list may hold several, and reports once for all of them.
bool TBarItemLinks::RemoveItem(const TBarItem& item) {
  const auto gone = std::remove_if(links_.begin(), links_.end(), [&](const auto& l) { return l->item_ == &item; });
  if (gone == links_.end()) return false;
  links_.erase(gone, links_.end());
  Changed();
  return true;
}

void TBarItemLinks::Changed() { manager_->NotifyLinksChanged(*this); }

// ---- items, bars, menus ----

TBarItem::TBarItem(TBarManager& manager, TBarItemKind kind, std::string name)
    : Name(std::move(name)), manager_(&manager), kind_(kind), itemLinks_(manager, nullptr, nullptr, this) {}

bool TBarItem::AcceptsClicks() const {
  return kind_ == TBarItemKind::Button || kind_ == TBarItemKind::PullDownButton ||
         kind_ == TBarItemKind::PullDown2Button;
}

void TBarItem::Click() {
  if (OnClick) OnClick(*this);
}

// The list learns its owner through one of three slots: bar, popup menu or item. SetLinksData
// relies on the last to recognise a sub-item's own list.
TBar::TBar(TBarManager& manager, std::string name) : Name(std::move(name)), links_(manager, this, nullptr, nullptr) {}

TBarPopupMenu::TBarPopupMenu(TBarManager& manager, std::string name)
    : Name(std::move(name)), links_(manager, nullptr, this, nullptr) {}

// ---- the manager ----

TBarManager::TBarManager(std::string ownerName, std::string name)
    : ownerName_(std::move(ownerName)), name_(std::move(name)) {}

// The listeners are not told while everything goes.
TBarManager::~TBarManager() { listeners_.clear(); }

template <typename F>
void TBarManager::Notify(F&& call) {
  // A listener may remove itself (or another) while it is told.
  const std::vector<IBarManagerListener*> listeners = listeners_;
  // The copy fixes who may be told, the live list who still is: if the first listener removes the
  // second, the second is skipped, and one added meanwhile waits for the next notification.
  for (IBarManagerListener* l : listeners)
    if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

void TBarManager::AddListener(IBarManagerListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) listeners_.push_back(&listener);
}

void TBarManager::RemoveListener(IBarManagerListener& listener) { std::erase(listeners_, &listener); }

void TBarManager::NotifyBarsChanged() {
  Notify([](IBarManagerListener& l) { l.BarsChanged(); });
}
void TBarManager::NotifyBarChanged(TBar& bar) {
  Notify([&](IBarManagerListener& l) { l.BarChanged(bar); });
}
void TBarManager::NotifyItemsChanged() {
  Notify([](IBarManagerListener& l) { l.ItemsChanged(); });
}
void TBarManager::NotifyLinksChanged(TBarItemLinks& links) {
  Notify([&](IBarManagerListener& l) { l.LinksChanged(links); });
}
void TBarManager::NotifyCategoriesChanged() {
  Notify([](IBarManagerListener& l) { l.CategoriesChanged(); });
}
void TBarManager::NotifyOptionsChanged() {
  Notify([](IBarManagerListener& l) { l.OptionsChanged(); });
}

// The flag changes before the call, so listeners already see the new state; setting the same state
// again is silent.
void TBarManager::SetCustomizing(bool on) {
  if (customizing_ == on) return;
  customizing_ = on;
  Notify([](IBarManagerListener& l) { l.CustomizingChanged(); });
}

void TBarManager::SelectItemForCustomizing(TBarItem& item) {
  Notify([&](IBarManagerListener& l) { l.ItemSelected(item); });
}

TBarItem& TBarManager::Item(int index) const {
  if (index < 0 || index >= ItemCount()) throw std::out_of_range("bar item index");
  return *items_[static_cast<size_t>(index)];
}

TBarItem& TBarManager::AddItem(TBarItemKind kind, std::string name) {
  // Unnamed items may repeat, but a given name must be unique because saved links and the design
  // find items by it. The check precedes the insertion, so a throw leaves the list unchanged.
  if (!name.empty() && FindItem(name)) throw EBarError("Duplicate bar item name: " + name);
  items_.push_back(std::make_unique<TBarItem>(*this, kind, std::move(name)));
  TBarItem& item = *items_.back();
  NotifyItemsChanged();
  return item;
}

TBarItem* TBarManager::FindItem(const std::string& name) const {
  for (const auto& item : items_)
    if (AnsiSameText(item->Name, name)) return item.get();
  return nullptr;
}

int TBarManager::IndexOfItem(const TBarItem& item) const {
  for (int i = 0; i < ItemCount(); ++i)
    if (items_[static_cast<size_t>(i)].get() == &item) return i;
  return -1;
}

// Links and groups hold plain pointers to the item, so they are cleared while it still exists; an
// item this manager does not own is ignored.
void TBarManager::DeleteItem(TBarItem& item) {
  const int index = IndexOfItem(item);
  if (index < 0) return;
  for (const auto& bar : bars_) bar->ItemLinks().RemoveItem(item);
  for (const auto& menu : menus_) menu->ItemLinks().RemoveItem(item);
  for (const auto& other : items_)
    if (other.get() != &item) other->ItemLinks().RemoveItem(item);
  for (TBarGroup& group : Groups) std::erase(group.Items, &item);
  // Kept alive until it is out of the list, so that listeners never see it.
  std::unique_ptr<TBarItem> gone = std::move(items_[static_cast<size_t>(index)]);
  items_.erase(items_.begin() + index);
  NotifyItemsChanged();
}

TBar& TBarManager::Bar(int index) const {
  if (index < 0 || index >= BarCount()) throw std::out_of_range("bar index");
  return *bars_[static_cast<size_t>(index)];
}

TBar& TBarManager::AddBar(std::string name) {
  // Unlike for items, empty names are checked too, so a second unnamed bar is refused.
  if (FindBar(name)) throw EBarError("Duplicate bar name: " + name);
  bars_.push_back(std::make_unique<TBar>(*this, std::move(name)));
  TBar& bar = *bars_.back();
  NotifyBarsChanged();
  return bar;
}

TBar* TBarManager::FindBar(const std::string& name) const {
  for (const auto& bar : bars_)
    if (AnsiSameText(bar->Name, name)) return bar.get();
  return nullptr;
}

int TBarManager::IndexOfBar(const TBar& bar) const {
  for (int i = 0; i < BarCount(); ++i)
    if (bars_[static_cast<size_t>(i)].get() == &bar) return i;
  return -1;
}

void TBarManager::DeleteBar(TBar& bar) {
  const int index = IndexOfBar(bar);
  if (index < 0) return;
  // Holding the bar until the return keeps the caller's reference valid while listeners are told,
  // though the list no longer has it.
  std::unique_ptr<TBar> gone = std::move(bars_[static_cast<size_t>(index)]);
  bars_.erase(bars_.begin() + index);
  NotifyBarsChanged();
}

void TBarManager::MoveBar(TBar& bar, int to) {
  const int from = IndexOfBar(bar);
  if (from < 0) return;
  to = std::clamp(to, 0, BarCount() - 1);
  if (from == to) return;
  std::unique_ptr<TBar> moved = std::move(bars_[static_cast<size_t>(from)]);
  bars_.erase(bars_.begin() + from);
  bars_.insert(bars_.begin() + to, std::move(moved));
  NotifyBarsChanged();
}

TBarPopupMenu& TBarManager::PopupMenu(int index) const {
  if (index < 0 || index >= PopupMenuCount()) throw std::out_of_range("bar popup menu index");
  return *menus_[static_cast<size_t>(index)];
}

// Adding a menu sends no notification, unlike adding an item or a bar.
TBarPopupMenu& TBarManager::AddPopupMenu(std::string name) {
  if (FindPopupMenu(name)) throw EBarError("Duplicate bar popup menu name: " + name);
  menus_.push_back(std::make_unique<TBarPopupMenu>(*this, std::move(name)));
  return *menus_.back();
}

TBarPopupMenu* TBarManager::FindPopupMenu(const std::string& name) const {
  for (const auto& menu : menus_)
    if (AnsiSameText(menu->Name, name)) return menu.get();
  return nullptr;
}

int TBarManager::IndexOfCategory(const std::string& name) const {
  // Category names are compared exactly, where items, bars and menus go through AnsiSameText.
  for (size_t i = 0; i < Categories.size(); ++i)
    if (Categories[i].Name == name) return static_cast<int>(i);
  return -1;
}

std::string TBarManager::CategoryName(int32_t index) const {
  if (index < 0 || static_cast<size_t>(index) >= Categories.size()) return {};
  return Categories[static_cast<size_t>(index)].Name;
}

// ---- saved links ----

std::vector<TBarLinkData> TBarManager::LinksData(const TBarItemLinks& links) {
  std::vector<TBarLinkData> data;
  for (int i = 0; i < links.Count(); ++i) {
    const TBarItemLink& link = links[i];
    // Overrides are copied as they are, so an unset one stays unset and keeps following the item
    // after a restore.
    data.push_back({link.Item().Name, link.UserCaption, link.UserPaintStyle, link.BeginGroup, link.Visible});
  }
  return data;
}

void TBarManager::SetLinksData(TBarItemLinks& links, const std::vector<TBarLinkData>& data) {
  // The new links are prepared aside before the old ones go; names that find no item are dropped
  // without an error.
  std::vector<std::unique_ptr<TBarItemLink>> rebuilt;
  for (const TBarLinkData& d : data) {
    TBarItem* item = FindItem(d.ItemName);
    // A sub-item never holds itself: its menu would open without end.
    if (!item || item == links.SubItem()) continue;
    auto link = std::make_unique<TBarItemLink>(*item);
    link->UserCaption = d.UserCaption;
    link->UserPaintStyle = d.UserPaintStyle;
    link->BeginGroup = d.BeginGroup;
    link->Visible = d.Visible;
    rebuilt.push_back(std::move(link));
  }
  links.Clear();
  for (auto& link : rebuilt) {
    TBarItemLink& added = links.Add(link->Item());
    added.UserCaption = link->UserCaption;
    added.UserPaintStyle = link->UserPaintStyle;
    added.BeginGroup = link->BeginGroup;
    added.Visible = link->Visible;
  }
  // The settings were assigned straight to the fields after Add, so this last call lets listeners
  // see the finished list.
  links.Changed();
}

// ---- the design ----

void TBarManager::RecordDesign() {
  design_ = {};
  for (const auto& item : items_) {
    design_.Items.emplace_back(item->Name, TItemDesign{item->Caption, item->ShortCut, item->ImageIndex, item->Glyph,
                                                       item->Hint, item->Description, item->Category});
    // The prefixes S, B and M keep a sub-item, a bar and a menu of the same name apart in the one
    // list of links.
    if (item->Kind() == TBarItemKind::SubItem || item->Kind() == TBarItemKind::Container)
      design_.Links.emplace_back("S" + item->Name, LinksData(item->ItemLinks()));
  }
  for (const auto& bar : bars_) {
    // Makes the bar part of the design: ResetToDesign deletes bars without this mark, and ResetBar
    // ignores them.
    bar->Designed = true;
    design_.Bars.emplace_back(bar->Name, TBarDesign{bar->Caption, bar->Visible, bar->DockingStyle, bar->Floating,
                                                    bar->FloatLeft, bar->FloatTop});
    design_.Links.emplace_back("B" + bar->Name, LinksData(bar->ItemLinks()));
  }
  for (const auto& menu : menus_) design_.Links.emplace_back("M" + menu->Name, LinksData(menu->ItemLinks()));
}

// Null means nothing was recorded under the key, which differs from a recorded empty list: that
// one empties the links on reset. The pointer leads into design_ and lasts until the next
// RecordDesign.
const std::vector<TBarLinkData>* TBarManager::DesignLinks(const std::string& key) const {
  for (const auto& entry : design_.Links)
    if (AnsiSameText(entry.first, key)) return &entry.second;
  return nullptr;
}

// Restores just the links; caption, visibility and docking are put back by ResetToDesign.
void TBarManager::ResetBar(TBar& bar) {
  if (!bar.Designed) return;
  if (const auto* links = DesignLinks("B" + bar.Name)) SetLinksData(bar.ItemLinks(), *links);
}

void TBarManager::ResetToDesign() {
  // This loop and the next run backwards because a deletion shifts the later indexes down.
  for (int i = BarCount() - 1; i >= 0; --i)
    if (!Bar(i).Designed) DeleteBar(Bar(i));
  for (int i = ItemCount() - 1; i >= 0; --i)
    if (Item(i).IsUserCommand()) DeleteItem(Item(i));
  for (const auto& [name, d] : design_.Items) {
    TBarItem* item = FindItem(name);
    // An item that was recorded but has been deleted since is passed over, not created again.
    if (!item) continue;
    item->Caption = d.Caption;
    item->ShortCut = d.ShortCut;
    item->ImageIndex = d.ImageIndex;
    item->Glyph = d.Glyph;
    item->Hint = d.Hint;
    item->Description = d.Description;
    item->Category = d.Category;
    if (const auto* links = DesignLinks("S" + name)) SetLinksData(item->ItemLinks(), *links);
  }
  for (const auto& [name, d] : design_.Bars) {
    TBar* bar = FindBar(name);
    if (!bar) continue;
    bar->Caption = d.Caption;
    bar->Visible = d.Visible;
    bar->DockingStyle = d.DockingStyle;
    bar->Floating = d.Floating;
    bar->FloatLeft = d.FloatLeft;
    bar->FloatTop = d.FloatTop;
    ResetBar(*bar);
    // The fields above were set directly, so listeners learn of them here.
    NotifyBarChanged(*bar);
  }
  for (const auto& menu : menus_)
    if (const auto* links = DesignLinks("M" + menu->Name)) SetLinksData(menu->ItemLinks(), *links);
  NotifyItemsChanged();
}

}  // namespace hqz
