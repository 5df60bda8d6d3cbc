/*
 * Assembles the catalogue of one kind of building part from components created in the caller's
 * data module, keeping plain pointers to them. The constructor wires everything in one pass, with
 * the type look-up made before the catalogue that refers to it and the stored settings read last.
 * The destructor still uses the catalogue, so the module's components must outlive this object.
 */
#include "project/buildparts/build_part_cat.h"

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalog/modules/cat_data_module.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part.h"
#include "project/buildparts/build_part_globals.h"
#include "records/binding/record.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// The symbols of the building tree are unique and never empty.

TCustomQKField* AddColumn(TCatDataModule& module, TQKDBRecord& record, const char* name, const char* caption,
                          const char* value) {
  // The value argument names the property the column shows, such as "DisplaySymbol"; it is not the
  // text itself.
  auto* field = module.CreateComponent<TPropertyStringField>(name);
  field->SetValueProperty(value);
  field->SetCaption(ToCp1250(caption));
  field->SetRequired(false);
  field->SetReadOnly(true);
  field->SetStoreEnabled(false);
  field->SetRecord(&record);
  return field;
}

}  // namespace

TBuildPartCatalogue::TBuildPartCatalogue(TCatDataModule& module, const TBuildPartCatTexts& texts, TNewItem newItem)
    : module_(module) {
  types_ = module.CreateComponent<TCatTypesLookUp>("LUp_Types");
  FillLookUp(*types_, {{texts.TypeCaption, texts.TypeId}});

  cat_ = module.CreateComponent<TCat>("Cat");
  TCat& cat = *cat_;
  cat.SetCaption(std::string(texts.Caption));
  cat.OpenTitle = std::string(texts.OpenTitle);
  cat.StoreTitle = std::string(texts.StoreTitle);
  cat.Filter = std::string(texts.Filter);
  cat.DefaultExt = std::string(texts.DefaultExt);
  cat.SetItemsTypeLookUp(types_);
  cat.AllowDuplicates = false;
  cat.AllowEmptySymbols = false;
  cat.MaxSymbolLength = TCustomDatBuildPart::kTreeSymbolLength;
  // The factory is a plain function pointer captured by value, so the handler stays valid after
  // the constructor returns.
  cat.OnGetNewItem = [newItem](TCustomCat&, std::unique_ptr<TCatItem>& item) { item = newItem(); };
  cat.OnInsertItem = [](TCustomCat&, TCatItem*, bool& canDoIt) { canDoIt = true; };

  if (texts.WithLookUp) {
    lookUp_ = module.CreateComponent<TCatLookUp>("LookUp");
    lookUp_->SetCat(cat_);
  }

  treeColumns_ = module.CreateComponent<TQKDBRecord>("R_CatTreeListColumns");
  PF_TLSymbol = AddColumn(module, *treeColumns_, "PF_TLSymbol", "Symbol", "DisplaySymbol");
  // When the linked object is null or no TCatItem, the cast gives null and both output arguments
  // stay as they came in.
  PF_TLSymbol->OnGetValueHint = [](TCustomQKField& sender, std::string& text, bool& useDefaultProc) {
    if (const auto* item = dynamic_cast<const TCatItem*>(sender.GetLinkedObject())) {
      text = BuildPartTreeHint(*item);
      useDefaultProc = false;
    }
  };
  PF_TLDescription = AddColumn(module, *treeColumns_, "PF_TLDescription", "Opis", "Description");

  module.ReadCatSettings(cat, "Cat\\", CoreGlobals().CatalogueFolder);
}

TBuildPartCatalogue::~TBuildPartCatalogue() { cat_->Clear(); }

bool TBuildPartCatalogue::FindItem(const std::string& key, TCatItem*& item) const {
  // A miss overwrites the caller's pointer with null.
  item = cat_->FindByDisplaySymbol(key);
  return item != nullptr;
}

// The "Cat\" prefix must match the one the constructor reads with, or saved settings are not found
// again.
void TBuildPartCatalogue::SaveSettings() const { module_.WriteCatSettings(*cat_, "Cat\\"); }

void UseTreeSymbolCheck(TCustomQKField& symbol) {
  symbol.OnCheckText = [](TCustomQKField& sender, bool, bool, const std::string& text, uint8_t& result,
                          bool& useDefaultProc) {
    // Fetched at each check, so a symbol check installed later works without rewiring the field.
    // It may receive a null item.
    const auto& check = BuildPartGlobals().CheckSymbol;
    useDefaultProc = !check;
    if (check) result = check(sender, dynamic_cast<TCatItem*>(sender.GetLinkedObject()), text);
  };
}

std::string BuildPartTreeHint(const TCatItem& item) {
  // Symbol " A1 " with description "Hall" gives "!BA1!b\r\nHall"; an empty description still
  // leaves the line break.
  return "!B" + TrimStr(item.GetDisplaySymbol()) + "!b\r\n" + TrimStr(item.GetDescription());
}

}  // namespace hqz
