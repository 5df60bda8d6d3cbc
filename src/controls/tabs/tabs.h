#pragma once
// A tab set's list of tabs: one line ("caption|hint") and one tab object per
// tab, in screen order. Public numbers of tabs are tab indexes: a tab's
// identifier, or its position when it has none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/tabs/tab_object.h"
#include "controls/tabs/tabs_owner.h"

namespace hqz {

// A tab as a window built in code describes it: the line and the stored text
// of its object (see TTabObject::SetStoredText).
struct TTabDesign {
  std::string Line;
  std::string StoredText;
  bool Predefinied = true;
  std::optional<int32_t> ImageIndex;  // none: the design position
  const TBitmap* Glyph = nullptr;     // copied
};

class TTabs {
 public:
  // The owner is the tab set (not owned); null for a free list.
  explicit TTabs(ITabsOwner* owner = nullptr);
  ~TTabs();
  TTabs(const TTabs&) = delete;
  TTabs& operator=(const TTabs&) = delete;

  ITabsOwner* Owner() const { return owner_; }
  int32_t Count() const { return static_cast<int32_t>(items_.size()); }
  // The line of a position; empty outside the list.
  const std::string& Strings(int32_t position) const;

  // Appends a line whose tab gets NewIdentifier; returns the position.
  int32_t Add(std::string_view line);
  TTabObject& AddTab(std::string_view line);
  // A line without identifier; a selection at or after it moves up by one.
  void Insert(int32_t position, std::string_view line);
  // Frees the tab's object and selects the former selected position again
  // (the last one when that is past the end).
  void Delete(int32_t position);
  void Put(int32_t position, std::string_view line);
  void Clear();
  // Lines added without identifiers, repainting suspended meanwhile.
  void AddStrings(const std::vector<std::string>& lines);
  // What a window description's "Strings" then "Objects" give: identifiers
  // equal to the design positions.
  void LoadDesign(const std::vector<TTabDesign>& tabs);
  void LoadDesign(const std::vector<std::string>& lines);
  // Moves a line with its object (the move of a tab set).
  void Move(int32_t from, int32_t to);

  // The object of a position, made on demand; ERangeError outside the list.
  TTabObject& TabObjectAt(int32_t position);
  // Frees the object held there unless it is the same.
  void SetTabObjectAt(int32_t position, std::unique_ptr<TTabObject> object);
  // Takes the object out of a position (none left there).
  std::unique_ptr<TTabObject> TakeTabObjectAt(int32_t position);
  // The object of a tab index; null when its position is outside the list.
  TTabObject* GetTabObject(int32_t tabIndex);
  // The position of an object of this list, -1 when it is not there.
  int32_t PositionOf(const TTabObject* object) const;
  // The tab whose picture symbol equals the symbol in upper case; null.
  TTabObject* FindBySymbol(std::string_view symbol);

  // The smallest of 0, 1, 2, ... that no tab carries.
  int32_t NewIdentifier() const;
  int32_t PositionToTabIndex(int32_t position) const;
  int32_t TabIndexToPosition(int32_t tabIndex) const;

  // Effective caption and hint, by position and by tab index; empty outside.
  std::string CaptionAt(int32_t position) const;
  std::string GetCaption(int32_t tabIndex) const;
  std::string HintAt(int32_t position) const;
  std::string GetHint(int32_t tabIndex) const;

  // The identifier of a position, -1 when none (or outside the list).
  int32_t IdentifierAt(int32_t position) const;
  bool Usable(int32_t position) const;  // enabled and visible
  bool VisibleAt(int32_t position) const;
  bool EnabledAt(int32_t position) const;

 private:
  struct TItem {
    std::string Line;
    std::unique_ptr<TTabObject> Object;
  };
  void Invalidate();
  void Adopt(TTabObject& object);

  ITabsOwner* owner_;
  std::vector<TItem> items_;
};

// The caption part of a line: the text before the first "|".
std::string TabLineCaption(std::string_view line);
// The hint part: the text after the first "|", trimmed (the whole line
// without "|").
std::string TabLineHint(std::string_view line);

}  // namespace hqz
