#include "controls/bars/bar_store.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "core/settings/config_store.h"

namespace hqz {

namespace {

constexpr int32_t kVersion = 1;
// More entries than a user makes by hand: a larger count is damage.
constexpr int32_t kMaxCount = 10000;

using TValues = std::vector<std::pair<std::string, TConfigValue>>;

std::string Key(const std::string& prefix, int i, const char* field) {
  return prefix + std::to_string(i) + "." + field;
}

void PutLinks(TValues& v, const std::string& owner, const TBarItemLinks& links) {
  const std::vector<TBarLinkData> data = TBarManager::LinksData(links);
  v.emplace_back(owner + ".Links", static_cast<int32_t>(data.size()));
  for (size_t j = 0; j < data.size(); ++j) {
    const std::string p = owner + ".Link";
    const int n = static_cast<int>(j) + 1;
    v.emplace_back(Key(p, n, "Item"), data[j].ItemName);
    if (data[j].UserCaption) v.emplace_back(Key(p, n, "Caption"), *data[j].UserCaption);
    v.emplace_back(Key(p, n, "PaintStyle"), data[j].UserPaintStyle ? int32_t{*data[j].UserPaintStyle} : int32_t{-1});
    v.emplace_back(Key(p, n, "BeginGroup"), int32_t{data[j].BeginGroup});
    v.emplace_back(Key(p, n, "Visible"), int32_t{data[j].Visible});
  }
}

// What a stored model holds, read in full before anything is applied.
struct TStoredCommand {
  std::string Name, Caption, Hint, Description, Category;
  int32_t Kind = 0, ImageIndex = -1, ShortCut = 0;
};
struct TStoredItem {
  std::string Name, Caption;
  int32_t ImageIndex = -1, ShortCut = 0;
};
struct TStoredBar {
  std::string Name, Caption;
  bool User = false, Visible = true, Floating = false, QuickCustomizing = true;
  int32_t Dock = dsTop, Left = 0, Top = 0;
  std::vector<TBarLinkData> Links;
};
struct TStoredLinks {
  std::string Name;
  std::vector<TBarLinkData> Links;
};
struct TStoredOptions {
  int32_t Style = bmsFlat, MenuAnimations = maNone;
  bool ShowHint = true, ShowShortCutInHint = true, RecentItemsFirst = false, FullMenusAfterDelay = true;
};
struct TStoredModel {
  TStoredOptions Options;
  std::vector<TStoredCommand> Commands;
  std::vector<TStoredItem> Items;
  std::vector<TStoredBar> Bars;
  std::vector<TStoredLinks> Menus, SubItems;
};

// Reads values of one section; the first missing or unusable one is kept as
// the damaged key and every later read fails at once.
class TReader {
 public:
  TReader(TConfigStore& store, std::string section) : store_(store), section_(std::move(section)) {}

  const std::string& Damaged() const { return damaged_; }
  bool Has(const std::string& ident) { return store_.ValueExists(section_, ident); }

  std::string Text(const std::string& ident) {
    const std::optional<TConfigValue> v = Value(ident);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    Damage(ident);
    return {};
  }
  std::optional<std::string> OptionalText(const std::string& ident) {
    if (!damaged_.empty() || !Has(ident)) return std::nullopt;
    return Text(ident);
  }
  int32_t Int(const std::string& ident, int32_t low, int32_t high) {
    const std::optional<TConfigValue> v = Value(ident);
    if (v && std::holds_alternative<int32_t>(*v)) {
      const int32_t i = std::get<int32_t>(*v);
      if (i >= low && i <= high) return i;
    }
    Damage(ident);
    return low;
  }
  bool Bool(const std::string& ident) { return Int(ident, 0, 1) != 0; }

  std::vector<TBarLinkData> Links(const std::string& owner) {
    std::vector<TBarLinkData> links;
    const int32_t count = Int(owner + ".Links", 0, kMaxCount);
    for (int n = 1; n <= count && damaged_.empty(); ++n) {
      const std::string p = owner + ".Link";
      TBarLinkData d;
      d.ItemName = Text(Key(p, n, "Item"));
      d.UserCaption = OptionalText(Key(p, n, "Caption"));
      const int32_t style = Int(Key(p, n, "PaintStyle"), -1, psCaptionGlyph);
      if (style >= 0) d.UserPaintStyle = static_cast<TBarItemPaintStyle>(style);
      d.BeginGroup = Bool(Key(p, n, "BeginGroup"));
      d.Visible = Bool(Key(p, n, "Visible"));
      links.push_back(std::move(d));
    }
    return links;
  }

 private:
  std::optional<TConfigValue> Value(const std::string& ident) {
    if (!damaged_.empty()) return std::nullopt;
    return store_.ReadValue(section_, ident);
  }
  void Damage(const std::string& ident) {
    if (damaged_.empty()) damaged_ = section_ + "\\" + ident;
  }

  TConfigStore& store_;
  std::string section_;
  std::string damaged_;
};

TStoredModel ReadModel(TReader& r) {
  TStoredModel m;
  m.Options.Style = r.Int("Style", bmsStandard, bmsFlat);
  m.Options.ShowHint = r.Bool("ShowHint");
  m.Options.ShowShortCutInHint = r.Bool("ShowShortCutInHint");
  m.Options.MenuAnimations = r.Int("MenuAnimations", maNone, maSlide);
  m.Options.RecentItemsFirst = r.Bool("MenusShowRecentItemsFirst");
  m.Options.FullMenusAfterDelay = r.Bool("ShowFullMenusAfterDelay");
  const int32_t commands = r.Int("Commands", 0, kMaxCount);
  for (int i = 1; i <= commands && r.Damaged().empty(); ++i) {
    TStoredCommand c;
    c.Name = r.Text(Key("Command", i, "Name"));
    c.Kind = r.Int(Key("Command", i, "Kind"), 0, static_cast<int32_t>(TBarItemKind::LookupCombo));
    c.Caption = r.Text(Key("Command", i, "Caption"));
    c.Hint = r.Text(Key("Command", i, "Hint"));
    c.Description = r.Text(Key("Command", i, "Description"));
    c.Category = r.Text(Key("Command", i, "Category"));
    c.ImageIndex = r.Int(Key("Command", i, "ImageIndex"), -1, INT32_MAX);
    c.ShortCut = r.Int(Key("Command", i, "ShortCut"), 0, 0xFFFF);
    m.Commands.push_back(std::move(c));
  }
  const int32_t items = r.Int("Items", 0, kMaxCount);
  for (int i = 1; i <= items && r.Damaged().empty(); ++i) {
    TStoredItem s;
    s.Name = r.Text(Key("Item", i, "Name"));
    s.Caption = r.Text(Key("Item", i, "Caption"));
    s.ImageIndex = r.Int(Key("Item", i, "ImageIndex"), -1, INT32_MAX);
    s.ShortCut = r.Int(Key("Item", i, "ShortCut"), 0, 0xFFFF);
    m.Items.push_back(std::move(s));
  }
  const int32_t bars = r.Int("Bars", 0, kMaxCount);
  for (int i = 1; i <= bars && r.Damaged().empty(); ++i) {
    TStoredBar b;
    b.Name = r.Text(Key("Bar", i, "Name"));
    b.Caption = r.Text(Key("Bar", i, "Caption"));
    b.User = r.Bool(Key("Bar", i, "User"));
    b.Visible = r.Bool(Key("Bar", i, "Visible"));
    b.Dock = r.Int(Key("Bar", i, "Dock"), dsTop, dsRight);
    b.Floating = r.Bool(Key("Bar", i, "Floating"));
    b.QuickCustomizing = r.Bool(Key("Bar", i, "QuickCustomizing"));
    b.Left = r.Int(Key("Bar", i, "Left"), INT32_MIN, INT32_MAX);
    b.Top = r.Int(Key("Bar", i, "Top"), INT32_MIN, INT32_MAX);
    b.Links = r.Links("Bar" + std::to_string(i));
    m.Bars.push_back(std::move(b));
  }
  using TLinksList = std::tuple<const char*, std::string, std::vector<TStoredLinks>*>;
  for (const auto& [count, prefix, list] :
       {TLinksList{"Menus", "Menu", &m.Menus}, TLinksList{"SubItems", "SubItem", &m.SubItems}}) {
    const int32_t n = r.Int(count, 0, kMaxCount);
    for (int i = 1; i <= n && r.Damaged().empty(); ++i) {
      TStoredLinks l;
      l.Name = r.Text(Key(prefix, i, "Name"));
      l.Links = r.Links(prefix + std::to_string(i));
      list->push_back(std::move(l));
    }
  }
  return m;
}

void Apply(TBarManager& manager, const TStoredModel& m) {
  manager.Style = static_cast<TBarManagerStyle>(m.Options.Style);
  manager.ShowHint = m.Options.ShowHint;
  manager.ShowShortCutInHint = m.Options.ShowShortCutInHint;
  manager.MenuAnimations = static_cast<TBarMenuAnimations>(m.Options.MenuAnimations);
  manager.MenusShowRecentItemsFirst = m.Options.RecentItemsFirst;
  manager.ShowFullMenusAfterDelay = m.Options.FullMenusAfterDelay;
  for (const TStoredCommand& c : m.Commands) {
    // A name the design uses now belongs to the design.
    if (c.Name.empty() || manager.FindItem(c.Name)) continue;
    TBarItem& item = manager.AddItem(static_cast<TBarItemKind>(c.Kind), c.Name);
    item.Tag = kUserCommandTag;
    item.Caption = c.Caption;
    item.Hint = c.Hint;
    item.Description = c.Description;
    item.Category = manager.IndexOfCategory(c.Category);
    item.ImageIndex = c.ImageIndex;
    item.ShortCut = static_cast<uint16_t>(c.ShortCut);
  }
  for (const TStoredItem& s : m.Items) {
    TBarItem* item = manager.FindItem(s.Name);
    if (!item || item->IsUserCommand()) continue;
    item->Caption = s.Caption;
    item->ImageIndex = s.ImageIndex;
    item->ShortCut = static_cast<uint16_t>(s.ShortCut);
  }
  for (const TStoredLinks& l : m.SubItems)
    if (TBarItem* item = manager.FindItem(l.Name); item && item->Kind() == TBarItemKind::SubItem)
      manager.SetLinksData(item->ItemLinks(), l.Links);
  for (const TStoredBar& b : m.Bars) {
    TBar* bar = manager.FindBar(b.Name);
    if (b.User && !bar && !b.Name.empty()) bar = &manager.AddBar(b.Name);
    if (!bar || bar->Designed == b.User) continue;
    bar->Caption = b.Caption;
    bar->Visible = b.Visible;
    bar->DockingStyle = static_cast<TBarDockingStyle>(b.Dock);
    bar->Floating = b.Floating;
    bar->AllowQuickCustomizing = b.QuickCustomizing;
    bar->FloatLeft = b.Left;
    bar->FloatTop = b.Top;
    manager.SetLinksData(bar->ItemLinks(), b.Links);
    manager.NotifyBarChanged(*bar);
  }
  for (const TStoredLinks& l : m.Menus)
    if (TBarPopupMenu* menu = manager.FindPopupMenu(l.Name)) manager.SetLinksData(menu->ItemLinks(), l.Links);
  manager.NotifyItemsChanged();
  manager.NotifyOptionsChanged();
}

}  // namespace

void SaveBarModel(const TBarManager& manager, int store) {
  TConfigStore* target = ConfigStore(store);
  if (!target) return;
  TValues v;
  v.emplace_back("Version", kVersion);
  v.emplace_back("Style", int32_t{manager.Style});
  v.emplace_back("ShowHint", int32_t{manager.ShowHint});
  v.emplace_back("ShowShortCutInHint", int32_t{manager.ShowShortCutInHint});
  v.emplace_back("MenuAnimations", int32_t{manager.MenuAnimations});
  v.emplace_back("MenusShowRecentItemsFirst", int32_t{manager.MenusShowRecentItemsFirst});
  v.emplace_back("ShowFullMenusAfterDelay", int32_t{manager.ShowFullMenusAfterDelay});
  std::vector<const TBarItem*> commands, items, subItems;
  for (int i = 0; i < manager.ItemCount(); ++i) {
    const TBarItem& item = manager.Item(i);
    if (item.Name.empty()) continue;
    (item.IsUserCommand() ? commands : items).push_back(&item);
    if (item.Kind() == TBarItemKind::SubItem) subItems.push_back(&item);
  }
  v.emplace_back("Commands", static_cast<int32_t>(commands.size()));
  for (size_t i = 0; i < commands.size(); ++i) {
    const TBarItem& c = *commands[i];
    const int n = static_cast<int>(i) + 1;
    v.emplace_back(Key("Command", n, "Name"), c.Name);
    v.emplace_back(Key("Command", n, "Kind"), static_cast<int32_t>(c.Kind()));
    v.emplace_back(Key("Command", n, "Caption"), c.Caption);
    v.emplace_back(Key("Command", n, "Hint"), c.Hint);
    v.emplace_back(Key("Command", n, "Description"), c.Description);
    v.emplace_back(Key("Command", n, "Category"), manager.CategoryName(c.Category));
    v.emplace_back(Key("Command", n, "ImageIndex"), std::max(c.ImageIndex, int32_t{-1}));
    v.emplace_back(Key("Command", n, "ShortCut"), int32_t{c.ShortCut});
  }
  v.emplace_back("Items", static_cast<int32_t>(items.size()));
  for (size_t i = 0; i < items.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    v.emplace_back(Key("Item", n, "Name"), items[i]->Name);
    v.emplace_back(Key("Item", n, "Caption"), items[i]->Caption);
    v.emplace_back(Key("Item", n, "ImageIndex"), std::max(items[i]->ImageIndex, int32_t{-1}));
    v.emplace_back(Key("Item", n, "ShortCut"), int32_t{items[i]->ShortCut});
  }
  v.emplace_back("Bars", manager.BarCount());
  for (int i = 0; i < manager.BarCount(); ++i) {
    const TBar& bar = manager.Bar(i);
    const int n = i + 1;
    v.emplace_back(Key("Bar", n, "Name"), bar.Name);
    v.emplace_back(Key("Bar", n, "Caption"), bar.Caption);
    v.emplace_back(Key("Bar", n, "User"), int32_t{!bar.Designed});
    v.emplace_back(Key("Bar", n, "Visible"), int32_t{bar.Visible});
    v.emplace_back(Key("Bar", n, "Dock"), int32_t{bar.DockingStyle});
    v.emplace_back(Key("Bar", n, "Floating"), int32_t{bar.Floating});
    v.emplace_back(Key("Bar", n, "QuickCustomizing"), int32_t{bar.AllowQuickCustomizing});
    v.emplace_back(Key("Bar", n, "Left"), bar.FloatLeft);
    v.emplace_back(Key("Bar", n, "Top"), bar.FloatTop);
    PutLinks(v, "Bar" + std::to_string(n), bar.ItemLinks());
  }
  v.emplace_back("Menus", manager.PopupMenuCount());
  for (int i = 0; i < manager.PopupMenuCount(); ++i) {
    v.emplace_back(Key("Menu", i + 1, "Name"), manager.PopupMenu(i).Name);
    PutLinks(v, "Menu" + std::to_string(i + 1), manager.PopupMenu(i).ItemLinks());
  }
  v.emplace_back("SubItems", static_cast<int32_t>(subItems.size()));
  for (size_t i = 0; i < subItems.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    v.emplace_back(Key("SubItem", n, "Name"), subItems[i]->Name);
    PutLinks(v, "SubItem" + std::to_string(n), subItems[i]->ItemLinks());
  }
  target->WriteValues(manager.Section() + "\\" + kBarModelSection, v);
}

TBarModelLoad LoadBarModel(TBarManager& manager, int store) {
  TBarModelLoad result;
  TConfigStore* source = ConfigStore(store);
  if (!source) return result;
  TReader r(*source, manager.Section() + "\\" + kBarModelSection);
  if (!r.Has("Version")) return result;
  result.Stored = true;
  r.Int("Version", kVersion, kVersion);
  const TStoredModel model = ReadModel(r);
  result.DamagedKey = r.Damaged();
  if (result.DamagedKey.empty()) Apply(manager, model);
  return result;
}

}  // namespace hqz
