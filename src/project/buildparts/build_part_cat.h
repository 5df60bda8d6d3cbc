#pragma once
// The catalogue a build-part module keeps of its kind of part (floors,
// zones, room groups): Cat with its one item type, its file-dialog texts and
// the symbol rules of the building tree, optionally a catalogue look-up, the
// tree-list columns of the kind and the user's settings of the catalogue.
// The parts themselves are items of the rooms module's building tree; the
// catalogue is what the module's dialogs and look-ups work on.
#include <cstdint>
#include <memory>
#include <string>

#include "core/text/cp1250_literal.h"

namespace hqz {

class TCat;
class TCatDataModule;
class TCatItem;
class TCatLookUp;
class TCatTypesLookUp;
class TCustomQKField;
class TQKDBRecord;

// The texts of one kind of part; a catalogue without files of its own leaves
// the file-dialog texts empty.
struct TBuildPartCatTexts {
  TCpText Caption = ""_cp;
  TCpText OpenTitle = ""_cp;
  TCpText StoreTitle = ""_cp;
  TCpText Filter = ""_cp;
  TCpText DefaultExt = ""_cp;
  TCpText TypeCaption = ""_cp;  // the one entry of LUp_Types
  int32_t TypeId = 0;
  bool WithLookUp = false;  // whether the module offers a look-up of the catalogue
};

// Made as components of the module ("LUp_Types", "Cat", "LookUp",
// "R_CatTreeListColumns" with "PF_TLSymbol" and "PF_TLDescription"); the
// settings SelectEx, ViewEx and InitialDir are read under "Cat\" and the
// module's name. New items come from NewItem; inserting is always allowed.
class TBuildPartCatalogue {
 public:
  using TNewItem = std::unique_ptr<TCatItem> (*)();
  TBuildPartCatalogue(TCatDataModule& module, const TBuildPartCatTexts& texts, TNewItem newItem);
  ~TBuildPartCatalogue();
  TBuildPartCatalogue(const TBuildPartCatalogue&) = delete;
  TBuildPartCatalogue& operator=(const TBuildPartCatalogue&) = delete;

  TCat& Cat() const { return *cat_; }
  // Null unless the texts asked for one.
  TCatLookUp* LookUp() const { return lookUp_; }
  TCatTypesLookUp& Types() const { return *types_; }
  TQKDBRecord& TreeColumns() const { return *treeColumns_; }
  TCustomQKField *PF_TLSymbol = nullptr, *PF_TLDescription = nullptr;

  // The item of Cat with that display symbol; false when there is none.
  bool FindItem(const std::string& key, TCatItem*& item) const;
  // The settings back to the user's store.
  void SaveSettings() const;

 private:
  TCatDataModule& module_;
  TCat* cat_ = nullptr;                 // owned by the module as a component
  TCatLookUp* lookUp_ = nullptr;        // owned by the module as a component
  TCatTypesLookUp* types_ = nullptr;    // owned by the module as a component
  TQKDBRecord* treeColumns_ = nullptr;  // owned by the module as a component
};

// The symbol field of a build-part record checks a typed symbol with the
// symbol check of the building tree (BuildPartGlobals().CheckSymbol) for the
// part linked to the record; without that check, with the field's own.
void UseTreeSymbolCheck(TCustomQKField& symbol);

// The tree hint of a part: the symbol in bold, a line break and the
// description, both trimmed.
std::string BuildPartTreeHint(const TCatItem& item);

}  // namespace hqz
