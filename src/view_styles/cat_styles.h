#pragma once
// The style catalogue module: the catalogue of the named formats of one
// view at a time (one ".for" file per view in the user's format folder),
// its item record, and the two operations the view formats call: choose
// and apply a saved format, and save the present one under a new name.
//
// Created once at start-up (StartViewStyles). The catalogue dialog is
// reached through the catalogue's edit entry (the catalogue windows), the
// item's edit dialog through IStyleItemEditDialog; both are installed by
// the gui.
#include <memory>
#include <string>

#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "core/objects/component.h"
#include "core/stream/object_stream.h"
#include "records/views/view_format.h"

namespace hqz {

class TCat;
class TCatItem;
class TCatViewFormatStyleItem;
class TCustomLookUp;
class TCustomQKField;
class TIndCat;
class TQKDBRecord;
class TDM_CatStyles;

// What closing the edit dialog with OK found.
enum class TStyleEditVerdict { Close, BlankSymbol, DuplicateSymbol };

// The edit dialog of a new format (TF_CatViewFormatStyleItemEdit): shows the
// module's item record, which is linked to Item, modally; true after OK.
// The dialog asks CheckEditedItem before it closes with OK.
class IStyleItemEditDialog {
 public:
  virtual bool EditStyleItem(TDM_CatStyles& module, TCatViewFormatStyleItem& item) = 0;

 protected:
  ~IStyleItemEditDialog() = default;
};
// Not owned; null removes it (then nothing is saved). Returns the previous one.
IStyleItemEditDialog* InstallStyleItemEditDialog(IStyleItemEditDialog* dialog);

// The file of a view's formats: the names of the node's component and of
// every owner of it that has a name, the outermost first, joined with "_",
// then ".for"; empty without component or without any name.
std::string StyleFileName(const TCustomItemViewFormat& node);

class TDM_CatStyles : public TComponent, public IViewFormatStyles {
  HQZ_CLASS(TDM_CatStyles)
 public:
  // Builds the catalogues, the type lookup and the item record, and reads
  // the catalogues' settings from store 1.
  TDM_CatStyles();
  ~TDM_CatStyles() override;

  TCat& CatViewFormatStyle() const { return *catViewFormatStyle_; }
  TIndCat& IndCatViewFormatStyle() const { return *indCatViewFormatStyle_; }
  TCustomLookUp& LUp_Types() const { return *types_; }
  TQKDBRecord& R_CatViewFormatStyleItem() const { return *record_; }
  TCustomQKField& PF_Symbol() const { return *symbol_; }
  TCustomQKField& PF_Description() const { return *description_; }
  const TCatDlgTreeList& CatDlgViewFormatStyle() const { return catDlg_; }
  const TCatDlgTreeList& IndCatDlgViewFormatStyle() const { return indCatDlg_; }
  // The signature chain of the style files ("VTRCDSTY1.60").
  TFileVerInfo& StyleSignatures() { return signatures_; }

  // The catalogue's item of the symbol; null when none.
  TCatItem* FindStyle(const std::string& symbol);

  // Prepares the catalogue for Node's view: its caption names the view, its
  // file is the view's file, read afresh. False (not ready) when the view
  // has no file or reading failed. A file read with damage is reported; the
  // formats that could be read are offered, and the file is not written
  // (a new format is not saved into it) until it reads whole.
  bool PrepareFor(const TCustomItemViewFormat& node);
  bool Ready() const { return ready_; }
  // The full name of the prepared view's file; empty when not ready.
  const std::string& StyleFilePath() const { return filePath_; }

  bool ChooseAndApplyStyle(TCustomItemViewFormat& node, const std::string& preset) override;
  void SaveAsStyle(TCustomItemViewFormat& node) override;

  // Closing the edit dialog with OK: a blank symbol or one that another item
  // has is shown as an error and keeps the dialog open.
  TStyleEditVerdict CheckEditedItem(const TCatItem& item);

 private:
  // The prepared file into the catalogue (a missing file gives an empty one).
  // A file that cannot be read whole (a record skipped, or none readable) is
  // reported when Report asks, and marked not to be written.
  void LoadStyles(bool report);
  // Writes the catalogue to the prepared file when it holds items and the
  // file was read whole (the file before is kept as its backup), then
  // empties it.
  void StoreStylesAndReset();
  void ItemSelChange(TCustomCat& sender, TCatItem* item);

  TCat* catViewFormatStyle_ = nullptr;                         // owned as a component
  TIndCat* indCatViewFormatStyle_ = nullptr;                   // owned as a component
  TCustomLookUp* types_ = nullptr;                             // owned as a component
  TQKDBRecord* record_ = nullptr;                              // owned as a component
  TCustomQKField *symbol_ = nullptr, *description_ = nullptr;  // owned as components
  TCatDlgTreeList catDlg_, indCatDlg_;
  TFileVerInfo signatures_;
  bool ready_ = false;
  bool readWhole_ = true;  // the prepared file was read without damage (or is new)
  std::string filePath_;
};

}  // namespace hqz
