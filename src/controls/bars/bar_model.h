#pragma once
// The program's own model of tool bars and menus: the items a user can place,
// the links that place them on bars, pop-up menus and sub-items, the bars and
// the manager that owns them all. The Qt side realises it on a main window's
// tool bars and menus and follows its changes through IBarManagerListener.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/drawing/canvas.h"
#include "records/lookups/lookup.h"

namespace hqz {

class TBar;
class TBarItem;
class TBarManager;
class TBarPopupMenu;
class TImageList;

// A name given twice to items or bars of one manager.
HQZ_EXCEPTION(EBarError, Exception);

enum TBarItemPaintStyle : uint8_t { psStandard, psCaption, psCaptionInMenu, psCaptionGlyph };
enum TBarManagerStyle : uint8_t { bmsStandard, bmsEnhanced, bmsFlat };
enum TBarMenuAnimations : uint8_t { maNone, maRandom, maUnfold, maSlide };
enum TBarButtonStyle : uint8_t { bsDefault, bsChecked, bsDropDown };
enum TBarDockingStyle : uint8_t { dsTop, dsBottom, dsLeft, dsRight };

enum class TBarItemKind : uint8_t {
  Button,           // a plain button
  PullDownButton,   // pulls down when held or double-clicked
  PullDown2Button,  // split button whose arrow pulls down
  SubItem,          // opens its own links as a menu
  Container,        // stands for a list of links shown in its place
  Edit,
  Combo,
  LookupCombo,
};

// The pull-down of a bar button: the button, no text callback (bar buttons
// have none), the link's caption, the button's top-left corner on the screen
// and its size.
using TBarPullDownEvent = std::function<void(TBarItem& sender, const TSetTextEvent& onSetText, const std::string& text,
                                             int32_t x, int32_t y, int32_t w, int32_t h)>;

// The Tag that marks a command the user created.
inline constexpr int32_t kUserCommandTag = 2147483647;

// One place where an item is shown: on a bar, in a pop-up menu or sub-item.
class TBarItemLink {
 public:
  explicit TBarItemLink(TBarItem& item) : item_(&item) {}

  TBarItem& Item() const { return *item_; }
  // The user's caption when one is set, else the item's.
  const std::string& Caption() const;
  // The user's paint style when one is set, else the item's.
  TBarItemPaintStyle PaintStyle() const;
  // Drops the user's caption and paint style and the group start.
  void ResetUserSettings();

  std::optional<std::string> UserCaption;
  std::optional<TBarItemPaintStyle> UserPaintStyle;
  bool BeginGroup = false;
  bool Visible = true;

 private:
  friend class TBarItemLinks;
  TBarItem* item_;
};

// The ordered links of a bar, pop-up menu or sub-item. Changes tell the
// manager's listeners (LinksChanged).
class TBarItemLinks {
 public:
  TBarItemLinks(TBarManager& manager, TBar* bar, TBarPopupMenu* menu, TBarItem* subItem)
      : manager_(&manager), bar_(bar), menu_(menu), subItem_(subItem) {}
  TBarItemLinks(const TBarItemLinks&) = delete;
  TBarItemLinks& operator=(const TBarItemLinks&) = delete;

  TBarManager& Manager() const { return *manager_; }
  // The owner: exactly one of the three is set.
  TBar* Bar() const { return bar_; }
  TBarPopupMenu* Menu() const { return menu_; }
  TBarItem* SubItem() const { return subItem_; }

  int Count() const { return static_cast<int>(links_.size()); }
  // std::out_of_range outside 0..Count - 1.
  TBarItemLink& operator[](int index) const;
  // The position of link, -1 when it is not one of these.
  int IndexOf(const TBarItemLink& link) const;

  // A new link to item at position (limited to 0..Count).
  TBarItemLink& Insert(int position, TBarItem& item);
  TBarItemLink& Add(TBarItem& item) { return Insert(Count(), item); }
  // Moves the link at from to position to (both limited to the links), with
  // all its settings.
  void Move(int from, int to);
  // Frees the link at index; nothing outside 0..Count - 1.
  void Delete(int index);
  void Clear();
  // Frees every link to item; true when there was one.
  bool RemoveItem(const TBarItem& item);
  // Tells the listeners after a link's own settings were changed.
  void Changed();

 private:
  TBarManager* manager_;
  TBar* bar_;
  TBarPopupMenu* menu_;
  TBarItem* subItem_;
  std::vector<std::unique_ptr<TBarItemLink>> links_;
};

// A command of the bars: what every link to it shows and runs.
class TBarItem {
 public:
  TBarItem(TBarManager& manager, TBarItemKind kind, std::string name);
  TBarItem(const TBarItem&) = delete;
  TBarItem& operator=(const TBarItem&) = delete;

  TBarManager& Manager() const { return *manager_; }
  TBarItemKind Kind() const { return kind_; }
  bool IsUserCommand() const { return Tag == kUserCommandTag; }
  // Buttons of every kind take clicks; sub-items, containers and boxes do not.
  bool AcceptsClicks() const;
  // The links of a sub-item or container (empty for other kinds).
  TBarItemLinks& ItemLinks() { return itemLinks_; }
  const TBarItemLinks& ItemLinks() const { return itemLinks_; }
  // Runs OnClick when set.
  void Click();

  std::string Name;
  std::string Caption;
  std::string Hint;
  std::string Description;
  // Index into the manager's categories; negative = none.
  int32_t Category = -1;
  int32_t Tag = 0;
  // Key code in the low byte plus the modifier bits (shortcut_word.h).
  uint16_t ShortCut = 0;
  // Into the manager's image list; negative = none.
  int32_t ImageIndex = -1;
  TBitmap Glyph;
  TBarItemPaintStyle PaintStyle = psStandard;
  TBarButtonStyle ButtonStyle = bsDefault;
  bool Enabled = true;
  bool Down = false;
  // Offered in the command lists of the customising window.
  bool VisibleForCustomizing = true;
  // The menu a drop-down button opens (owned by the manager), or none.
  TBarPopupMenu* DropDownMenu = nullptr;
  bool DropDownEnabled = true;

  // Of the pull-down kinds: held (or double-clicked) they call OnPullDown,
  // else open DropDownMenu; QuickPullDown pulls down on the next timer tick.
  TBarPullDownEvent OnPullDown;
  bool QuickPullDown = false;
  bool DrawBlackTriangle = true;

  std::function<void(TBarItem&)> OnClick;
  // Asked before a shortcut search looks at the item: lets the command that
  // stands behind it update its enabled state for the active control.
  std::function<void(TBarItem&)> OnUpdate;

 private:
  TBarManager* manager_;
  TBarItemKind kind_;
  TBarItemLinks itemLinks_;
};

class TBar {
 public:
  TBar(TBarManager& manager, std::string name);
  TBar(const TBar&) = delete;
  TBar& operator=(const TBar&) = delete;

  TBarManager& Manager() const { return links_.Manager(); }
  TBarItemLinks& ItemLinks() { return links_; }
  const TBarItemLinks& ItemLinks() const { return links_; }
  // The user may close it: AllowClose and not the main menu.
  bool CanClose() const { return AllowClose && !IsMainMenu; }

  std::string Name;
  std::string Caption;
  bool Visible = true;
  // Not listed in the customising window.
  bool Hidden = false;
  bool AllowClose = true;
  bool IsMainMenu = false;
  // A bar of the program's design (else one the user made).
  bool Designed = false;
  bool AllowReset = true;
  bool AllowQuickCustomizing = true;
  // Where the user put it: docked at a side or floating at (FloatLeft, FloatTop).
  TBarDockingStyle DockingStyle = dsTop;
  bool Floating = false;
  int32_t FloatLeft = 0;
  int32_t FloatTop = 0;

 private:
  TBarItemLinks links_;
};

class TBarPopupMenu {
 public:
  TBarPopupMenu(TBarManager& manager, std::string name);
  TBarPopupMenu(const TBarPopupMenu&) = delete;
  TBarPopupMenu& operator=(const TBarPopupMenu&) = delete;

  TBarItemLinks& ItemLinks() { return links_; }
  const TBarItemLinks& ItemLinks() const { return links_; }

  std::string Name;

 private:
  TBarItemLinks links_;
};

// A named set of items whose visibility or paint style is set at once.
struct TBarGroup {
  std::string Name;
  std::vector<TBarItem*> Items;
};

struct TBarCategory {
  std::string Name;
  bool Visible = true;
};

// Told of every change of a manager. The calls come after the change.
class IBarManagerListener {
 public:
  // Bars were added, removed or reordered.
  virtual void BarsChanged() {}
  // A bar's caption, visibility, closability, main-menu flag or placement.
  virtual void BarChanged(TBar& /*bar*/) {}
  // Items were added, removed or changed (captions, shortcuts, images, ...).
  virtual void ItemsChanged() {}
  // Links of a bar, menu or sub-item were added, removed, moved or changed.
  virtual void LinksChanged(TBarItemLinks& /*links*/) {}
  virtual void CategoriesChanged() {}
  // Style, hints, menu and icon options.
  virtual void OptionsChanged() {}
  // The customising mode was switched on or off.
  virtual void CustomizingChanged() {}
  // The user picked an item on a bar or menu while customising.
  virtual void ItemSelected(TBarItem& /*item*/) {}

 protected:
  ~IBarManagerListener() = default;
};

// The saved form of one link, by item name (design snapshots, the store).
struct TBarLinkData {
  std::string ItemName;
  std::optional<std::string> UserCaption;
  std::optional<TBarItemPaintStyle> UserPaintStyle;
  bool BeginGroup = false;
  bool Visible = true;
  bool operator==(const TBarLinkData&) const = default;
};

class TBarManager {
 public:
  TBarManager(std::string ownerName, std::string name = "BarManager");
  TBarManager(const TBarManager&) = delete;
  TBarManager& operator=(const TBarManager&) = delete;
  ~TBarManager();

  const std::string& Name() const { return name_; }
  const std::string& OwnerName() const { return ownerName_; }
  // The settings section of the manager: owner name, "\" and Name.
  std::string Section() const { return ownerName_ + "\\" + name_; }

  // ---- items, in the manager's item order ----
  int ItemCount() const { return static_cast<int>(items_.size()); }
  TBarItem& Item(int index) const;
  // Appends an item; a name already taken (without regard to case) raises
  // EBarError. Items without a name are never looked up by name.
  TBarItem& AddItem(TBarItemKind kind, std::string name);
  // The item of that name (compared without case), none when absent.
  TBarItem* FindItem(const std::string& name) const;
  // Removes every link to the item and every drop-down reference, then frees it.
  void DeleteItem(TBarItem& item);
  int IndexOfItem(const TBarItem& item) const;

  // ---- bars, in the manager's bar order ----
  int BarCount() const { return static_cast<int>(bars_.size()); }
  TBar& Bar(int index) const;
  // Appends a bar; a name already taken raises EBarError.
  TBar& AddBar(std::string name);
  TBar* FindBar(const std::string& name) const;
  void DeleteBar(TBar& bar);
  int IndexOfBar(const TBar& bar) const;
  // Moves a bar to position to (limited to the bars).
  void MoveBar(TBar& bar, int to);

  // ---- pop-up menus ----
  int PopupMenuCount() const { return static_cast<int>(menus_.size()); }
  TBarPopupMenu& PopupMenu(int index) const;
  TBarPopupMenu& AddPopupMenu(std::string name);
  TBarPopupMenu* FindPopupMenu(const std::string& name) const;

  // ---- categories and groups ----
  std::vector<TBarCategory> Categories;
  // The index of the first category of that exact name; -1 when none.
  int IndexOfCategory(const std::string& name) const;
  // The category's name, empty for a negative or unknown index.
  std::string CategoryName(int32_t index) const;
  std::vector<TBarGroup> Groups;

  // ---- options ----
  TBarManagerStyle Style = bmsFlat;
  bool ShowHint = true;
  bool ShowShortCutInHint = true;
  TBarMenuAnimations MenuAnimations = maNone;
  bool MenusShowRecentItemsFirst = false;
  bool ShowFullMenusAfterDelay = true;
  bool LargeIcons = false;
  bool AllowResetBars = true;
  bool UseSystemFont = true;
  // The image list of the items' ImageIndex (not owned), or none.
  TImageList* Images = nullptr;

  // ---- the design and its reset ----
  // Takes the present bars, menus and items as the program's design: the
  // bars become designed bars, and ResetBar and ResetToDesign go back to it.
  void RecordDesign();
  bool HasDesign() const { return !design_.Items.empty() || !design_.Links.empty(); }
  // The bar's links as designed; nothing for a user bar.
  void ResetBar(TBar& bar);
  // Frees the user bars and user commands and puts back the designed links,
  // captions, shortcuts, images and bar settings.
  void ResetToDesign();

  // ---- the customising mode ----
  bool Customizing() const { return customizing_; }
  void SetCustomizing(bool on);
  // Tells the listeners that the user picked item on a bar while customising.
  void SelectItemForCustomizing(TBarItem& item);

  // ---- change notices ----
  void AddListener(IBarManagerListener& listener);
  void RemoveListener(IBarManagerListener& listener);
  void NotifyBarsChanged();
  void NotifyBarChanged(TBar& bar);
  void NotifyItemsChanged();
  void NotifyLinksChanged(TBarItemLinks& links);
  void NotifyCategoriesChanged();
  void NotifyOptionsChanged();

  // The saved form of links, and links rebuilt from it (names of missing
  // items are passed over).
  static std::vector<TBarLinkData> LinksData(const TBarItemLinks& links);
  void SetLinksData(TBarItemLinks& links, const std::vector<TBarLinkData>& data);

 private:
  template <typename F>
  void Notify(F&& call);

  struct TItemDesign {
    std::string Caption;
    uint16_t ShortCut = 0;
    int32_t ImageIndex = -1;
    TBitmap Glyph;
    std::string Hint;
    std::string Description;
    int32_t Category = -1;
  };
  struct TBarDesign {
    std::string Caption;
    bool Visible = true;
    TBarDockingStyle DockingStyle = dsTop;
    bool Floating = false;
    int32_t FloatLeft = 0, FloatTop = 0;
  };
  struct TDesign {
    std::vector<std::pair<std::string, TItemDesign>> Items;
    std::vector<std::pair<std::string, TBarDesign>> Bars;
    // By owner: "B" bar name, "M" menu name, "S" sub-item name.
    std::vector<std::pair<std::string, std::vector<TBarLinkData>>> Links;
  };
  const std::vector<TBarLinkData>* DesignLinks(const std::string& key) const;

  std::string ownerName_;
  std::string name_;
  std::vector<std::unique_ptr<TBarItem>> items_;
  std::vector<std::unique_ptr<TBar>> bars_;
  std::vector<std::unique_ptr<TBarPopupMenu>> menus_;
  std::vector<IBarManagerListener*> listeners_;
  TDesign design_;
  bool customizing_ = false;
};

}  // namespace hqz
