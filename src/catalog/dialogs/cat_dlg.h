#pragma once
// The catalogue dialog: the component beside a catalogue that decides which
// window opens on it, which buttons and filters the window shows and what
// comes back. The catalogue's entry points (SelectItem, ViewItems,
// EditItems...) run the dialogs set on it; the window itself is reached
// through ICatWindows.
#include <bitset>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "catalog/dialogs/cat_windows.h"
#include "core/objects/component.h"

namespace hqz {

class TCatItem;
class TCustomCat;
class TCustomLookUp;
class TIntSet;

// The options of the catalogue windows, bit n for option n.
enum TCatDisplayOption : uint8_t {
  voDKManBtn,
  voOpenBtn,
  voSaveBtn,
  voInfoItemBtn,
  voSelctBtn,
  voSortBtn,
  voFormatBtn,
  voInfoProdBtn,
  voSelProd,
  voSeltyp,
  voProd,
  voSearch,
  voDontChangeFormDisplayMode,
  voHideDisabledCommands,
};
using TCatDisplayOptions = uint16_t;
constexpr TCatDisplayOptions CatDisplayOptions(std::initializer_list<TCatDisplayOption> options) {
  TCatDisplayOptions set = 0;
  for (TCatDisplayOption o : options) set = static_cast<TCatDisplayOptions>(set | (1u << o));
  return set;
}
constexpr bool HasOption(TCatDisplayOptions options, TCatDisplayOption option) { return (options >> option) & 1u; }

class TCatDlg : public TComponent {
  HQZ_CLASS(TCatDlg)
 public:
  static constexpr TCatDisplayOptions kDefaultOptions =
      CatDisplayOptions({voDKManBtn, voInfoItemBtn, voInfoProdBtn, voSelProd, voSeltyp, voProd});

  TCatDlg();
  ~TCatDlg() override;

  // Read as the catalogue's caption while empty.
  std::string Caption;
  std::string GetCaption() const;
  // Read as GetCaption while empty.
  std::string ListCaption;
  std::string GetListCaption() const;
  int32_t HelpContext = 0;
  TCatDisplayOptions Options = kDefaultOptions;
  TCatDisplayOptions GetOptions() const { return Options; }
  void SetOptions(TCatDisplayOptions options) { Options = options; }
  // The window keeps its size in the settings.
  bool StoreSize = false;
  // The catalogue the dialog opens on (not owned; cleared when it goes).
  // The catalogue's dialog setters keep the other side of the link.
  TCustomCat* GetCat() const { return cat_; }
  void SetCat(TCustomCat* cat);
  int32_t ItemsListBoxWidth = 0;
  // Settings the windows read: a byte (2) and a set of small numbers (0, 1 and 3).
  uint8_t WindowByte = 2;
  std::bitset<256> WindowSet;
  // A list the windows use.
  std::vector<std::string> WindowList;
  // The item types the caller offers (the select and view entries set it,
  // the edit entries clear it; not owned, valid while the dialog runs).
  const TIntSet* CallerItemTypes = nullptr;
  // The search fields the window offers (not owned; cleared when it goes).
  void SetSearchFieldsLookUp(TCustomLookUp* lookUp);

  // The window of a dialog while it is open (the windows tell it); null otherwise.
  void* OwnWindow() const { return openWindow_; }
  void WindowOpened(void* window) { openWindow_ = window; }
  // The own open window; else, following the back links from the
  // catalogue, the open window of the first catalogue whose chosen dialog
  // has one; else the same along the linked catalogues.
  void* GetOpenWindow() const;

  // ---- the virtual operations, in their order ----
  // The catalogue window on Symbol in the catalogue's display mode; Chosen
  // is Symbol unless the window ends with a symbol.
  virtual void Execute(const std::string& symbol, std::string& chosen);
  // The extended window (embedded in Panel when given); the base has none
  // and answers empty.
  virtual void ExecuteEx(const std::string& symbol, bool saveModes, std::string& chosen, TCatItem* item, void* panel,
                         bool flag);
  // The own search fields, else the program-wide default (CatalogGlobals).
  virtual TCustomLookUp* GetSearchFieldsLookUp() const;
  // Whether ExecuteEx opens a window of its own: a dialog without one runs
  // its entries through the plain window, so that its edit entry opens.
  virtual bool HasExtendedWindow() const { return false; }
  // Nothing in the base.
  virtual void LocateItem(const std::string& /*symbol*/) {}
  virtual void LocateAndUpdate(const std::string& /*symbol*/) {}
  virtual void RefreshWindow() {}

  // ---- the entries the catalogue calls (nothing without a catalogue) ----
  void DoSelect(const std::string& symbol, std::string& chosen);
  void DoView(const std::string& symbol, std::string& chosen);
  void DoEditInPanel(const std::string& symbol, bool saveModes, std::string& chosen, TCatItem* item, void* panel,
                     bool flag);
  void DoEdit(const std::string& symbol, std::string& chosen);

 protected:
  void Notification(TComponent* component) override;
  // The window settings of the options and the catalogue's display mode.
  TCatWindowRequest MakeRequest(const std::string& symbol) const;
  // Runs the window with the catalogue's dialog-open flag on, then calls
  // the catalogue-changed notification.
  TCatWindowResult RunWindow(const TCatWindowRequest& request);

 private:
  // Modes From then To along the chain (so that every catalogue changes),
  // then Execute while a dialog is open on the catalogue or the extended
  // window is off, else ExecuteEx.
  void Run(TCatDisplayMode from, TCatDisplayMode to, bool extended, const std::string& symbol, std::string& chosen);

  TCustomCat* cat_ = nullptr;              // not owned
  TCustomLookUp* searchFields_ = nullptr;  // not owned
  void* openWindow_ = nullptr;             // not owned
};

// The program-wide catalogue-changed notification, when set.
void NotifyCatalogueChanged(TCustomCat& cat);

}  // namespace hqz
