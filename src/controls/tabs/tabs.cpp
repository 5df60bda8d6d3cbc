/*
 * Keeps the tabs as lines of the form "caption|hint", each with an optional TTabObject that the
 * list owns. Objects are made on first need, and a tab without one behaves as visible, enabled and
 * without identifier. Tabs are addressed in two ways: by position in the list, and by tab index,
 * which is the identifier or, where there is none, the position. Changes to the list are reported
 * to the owner, which may be null and which also holds the selected position.
 */
#include "controls/tabs/tabs.h"

#include <algorithm>

#include "core/base/exception.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"

namespace hqz {

std::string TabLineCaption(std::string_view line) { return std::string(line.substr(0, line.find('|'))); }

// "Open| Opens a file" gives "Opens a file", "Open" gives itself, and "Open|" gives an empty hint.
std::string TabLineHint(std::string_view line) {
  const size_t bar = line.find('|');
  return bar == std::string_view::npos ? std::string(line) : TrimStr(line.substr(bar + 1));
}

TTabs::TTabs(ITabsOwner* owner) : owner_(owner) {}

TTabs::~TTabs() = default;

const std::string& TTabs::Strings(int32_t position) const {
  // The static string gives the returned reference something to point to when the position is
  // outside the list.
  static const std::string empty;
  return position >= 0 && position < Count() ? items_[position].Line : empty;
}

void TTabs::Invalidate() {
  if (owner_) owner_->InvalidateTabs();
}

void TTabs::Adopt(TTabObject& object) { object.owner_ = this; }

int32_t TTabs::Add(std::string_view line) {
  const int32_t identifier = NewIdentifier();
  items_.push_back({std::string(line), nullptr});
  const int32_t position = Count() - 1;
  // The object is made at once so that the identifier is held and the next NewIdentifier passes
  // over it.
  TabObjectAt(position).Identifier = identifier;
  Invalidate();
  return position;
}

TTabObject& TTabs::AddTab(std::string_view line) { return TabObjectAt(Add(line)); }

// A position equal to Count appends. Unlike Add, the new tab gets identifier -1 and is addressed
// by its position until it is given one.
void TTabs::Insert(int32_t position, std::string_view line) {
  if (position < 0 || position > Count()) throw ERangeError("Tab position out of range");
  items_.insert(items_.begin() + position, TItem{std::string(line), nullptr});
  // While a tab is being moved the slot stays without an object, so that the moved tab's own
  // object can be set there and keep its identity.
  if (!owner_ || !owner_->MovingTab()) {
    std::unique_ptr<TTabObject> object = owner_ ? owner_->NewTabObject(position) : nullptr;
    if (!object) object = std::make_unique<TTabObject>();
    object->Identifier = -1;
    SetTabObjectAt(position, std::move(object));
  }
  // Keeps the same tab selected: with position 2 selected, inserting at 1 or 2 makes it 3, and
  // inserting at 3 leaves it.
  if (owner_ && owner_->SelectedPosition() >= position) owner_->SetSelectedPosition(owner_->SelectedPosition() + 1);
  Invalidate();
}

void TTabs::Delete(int32_t position) {
  if (position < 0 || position >= Count()) throw ERangeError("Tab position out of range");
  const bool moving = owner_ && owner_->MovingTab();
  items_.erase(items_.begin() + position);
  if (!owner_) return;
  // During a move the selection is left alone and no click is fired, as the tab is not really
  // going away.
  if (moving) {
    owner_->RepaintTabs();
    return;
  }
  const int32_t former = owner_->SelectedPosition();
  // The selection is dropped before the owner hears of the change, so it does not point past the
  // shortened list.
  owner_->SetSelectedPosition(-1);
  owner_->InvalidateTabs();
  // Deleting the selected last tab of three selects position 1, the new last one. The click below
  // is fired when the selected tab itself was deleted.
  if (Count() > 0 && former >= 0) owner_->SelectPosition(std::min(former, Count() - 1));
  owner_->RepaintTabs();
  if (former == position) owner_->FireClick();
}

void TTabs::Put(int32_t position, std::string_view line) {
  if (position < 0 || position >= Count()) throw ERangeError("Tab position out of range");
  // The object of the tab is untouched, so its identifier and the user's own caption and hint
  // outlast a new line.
  items_[position].Line = std::string(line);
  Invalidate();
}

// Destroys the tab objects with their items, so pointers obtained from the list are no longer
// valid.
void TTabs::Clear() {
  items_.clear();
  if (owner_) owner_->SetSelectedPosition(-1);
  Invalidate();
}

void TTabs::AddStrings(const std::vector<std::string>& lines) {
  if (owner_) owner_->BeginTabsUpdate();
  // These tabs start without objects and so without identifiers; their tab index is their
  // position.
  for (const std::string& line : lines) items_.push_back({line, nullptr});
  if (owner_) owner_->EndTabsUpdate();
  Invalidate();
}

void TTabs::LoadDesign(const std::vector<TTabDesign>& tabs) {
  if (owner_) owner_->BeginTabsUpdate();
  items_.clear();
  if (owner_) owner_->SetSelectedPosition(-1);
  for (const TTabDesign& tab : tabs) {
    items_.push_back({tab.Line, nullptr});
    const int32_t position = Count() - 1;
    TTabObject& object = TabObjectAt(position);
    // Identifiers equal the design positions, so a tab index keeps meaning the same designed tab
    // after the user has moved it.
    object.Identifier = position;
    object.SetStoredText(tab.StoredText);
    object.Predefinied = tab.Predefinied;
    if (tab.Glyph) object.SetGlyph(tab.Glyph);
    // Has to follow SetGlyph, which resets the index to -1. An ImageIndex of -1 keeps the glyph
    // just set, any other clears it, and a missing one becomes the position.
    object.SetImageIndex(tab.ImageIndex.value_or(position));
  }
  if (owner_) owner_->EndTabsUpdate();
  Invalidate();
}

void TTabs::LoadDesign(const std::vector<std::string>& lines) {
  std::vector<TTabDesign> tabs;
  tabs.reserve(lines.size());
  for (const std::string& line : lines) {
    TTabDesign tab;
    tab.Line = line;
    tabs.push_back(std::move(tab));
  }
  LoadDesign(tabs);
}

// The target is the position after removal: moving 0 to 2 in A B C D gives B C A D. The object
// travels with its line, and the selected position is left to the caller.
void TTabs::Move(int32_t from, int32_t to) {
  if (from < 0 || from >= Count() || to < 0 || to >= Count()) throw ERangeError("Tab position out of range");
  if (from == to) return;
  TItem item = std::move(items_[from]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(item));
  Invalidate();
}

// Creates the missing object, so even a lookup may add one, with identifier -1. The object has its
// own allocation, so the reference survives shifts in the list but not the tab's deletion.
TTabObject& TTabs::TabObjectAt(int32_t position) {
  if (position < 0 || position >= Count()) throw ERangeError("Tab position out of range");
  TItem& item = items_[position];
  if (!item.Object) {
    item.Object = std::make_unique<TTabObject>();
    Adopt(*item.Object);
  }
  return *item.Object;
}

void TTabs::SetTabObjectAt(int32_t position, std::unique_ptr<TTabObject> object) {
  if (position < 0 || position >= Count()) throw ERangeError("Tab position out of range");
  TItem& item = items_[position];
  // Two separate owners can be equal here just when both are null, and then there is nothing to
  // do. Otherwise the former object is destroyed, and a null one leaves the slot empty until
  // TabObjectAt fills it.
  if (item.Object == object) return;
  if (object) Adopt(*object);
  item.Object = std::move(object);
}

// The caller becomes the owner and the line stays in the list. The object's GetPosition gives -1
// until it is put back into a list.
std::unique_ptr<TTabObject> TTabs::TakeTabObjectAt(int32_t position) {
  if (position < 0 || position >= Count()) throw ERangeError("Tab position out of range");
  return std::move(items_[position].Object);
}

// Returns null for an index that leads to no tab, where TabObjectAt would raise.
TTabObject* TTabs::GetTabObject(int32_t tabIndex) {
  const int32_t position = TabIndexToPosition(tabIndex);
  return position >= 0 && position < Count() ? &TabObjectAt(position) : nullptr;
}

int32_t TTabs::PositionOf(const TTabObject* object) const {
  for (int32_t i = 0; i < Count(); ++i)
    if (object && items_[i].Object.get() == object) return i;
  return -1;
}

TTabObject* TTabs::FindBySymbol(std::string_view symbol) {
  const std::string wanted = AnsiUpperCase(symbol);
  TTabObject* found = nullptr;
  for (TItem& item : items_)
    if (!found && item.Object && item.Object->PictureSymbol() == wanted) found = item.Object.get();
  return found;
}

// Gives the lowest free identifier, so that of a deleted tab can be used again. Sorting lets one
// pass find the gap: with 0, 1 and 3 taken the candidate stops at 2, and a repeated number is
// below the candidate and changes nothing.
int32_t TTabs::NewIdentifier() const {
  std::vector<int32_t> taken;
  taken.reserve(items_.size());
  for (const TItem& item : items_)
    if (item.Object && item.Object->Identifier >= 0) taken.push_back(item.Object->Identifier);
  std::sort(taken.begin(), taken.end());
  int32_t candidate = 0;
  for (const int32_t identifier : taken) {
    if (identifier > candidate) break;
    if (identifier == candidate) ++candidate;
  }
  return candidate;
}

int32_t TTabs::IdentifierAt(int32_t position) const {
  if (position < 0 || position >= Count() || !items_[position].Object) return -1;
  return items_[position].Object->Identifier;
}

int32_t TTabs::PositionToTabIndex(int32_t position) const {
  if (position < 0 || position >= Count()) return -1;
  const int32_t identifier = IdentifierAt(position);
  return identifier != -1 ? identifier : position;
}

int32_t TTabs::TabIndexToPosition(int32_t tabIndex) const {
  // Without this test -1 would match the first tab that has no identifier.
  if (tabIndex < 0) return -1;
  for (int32_t i = 0; i < Count(); ++i)
    if (IdentifierAt(i) == tabIndex) return i;
  // With no such identifier the index is taken as a position, unchecked, so callers test it
  // against Count. With identifiers 2, 0, 1, index 2 gives position 0, and index 7 gives 7.
  return tabIndex;
}

std::string TTabs::CaptionAt(int32_t position) const {
  if (position < 0 || position >= Count()) return {};
  const TItem& item = items_[position];
  if (item.Object && !item.Object->CustomCaption().empty()) return item.Object->CustomCaption();
  return TabLineCaption(item.Line);
}

std::string TTabs::GetCaption(int32_t tabIndex) const { return CaptionAt(TabIndexToPosition(tabIndex)); }

std::string TTabs::HintAt(int32_t position) const {
  if (position < 0 || position >= Count()) return {};
  const TItem& item = items_[position];
  if (item.Object && !item.Object->CustomHint().empty()) return item.Object->CustomHint();
  std::string hint = TabLineHint(item.Line);
  // "Open|" has an empty hint part, so the caption serves instead, the user's own one if there is
  // one.
  return hint.empty() ? CaptionAt(position) : hint;
}

std::string TTabs::GetHint(int32_t tabIndex) const { return HintAt(TabIndexToPosition(tabIndex)); }

bool TTabs::VisibleAt(int32_t position) const {
  if (position < 0 || position >= Count()) return false;
  // The answer for a missing object equals the default of a new TTabObject, so creating one later
  // does not change how the tab shows.
  return !items_[position].Object || items_[position].Object->Visible();
}

bool TTabs::EnabledAt(int32_t position) const {
  if (position < 0 || position >= Count()) return false;
  return !items_[position].Object || items_[position].Object->Enabled();
}

bool TTabs::Usable(int32_t position) const { return VisibleAt(position) && EnabledAt(position); }

}  // namespace hqz
