/*
 * Builds and runs the catalogue of linear thermal bridges and answers questions about bridges and
 * their types. The constructor makes the lists and fields and ties them to the catalogues;
 * DataModuleCreate then publishes the catalogue and its look-ups to the rest of the program, and
 * the destructor withdraws them. Type order, captions and codes all come from the one list in
 * types_. One owned instance serves the program, made by CreateThermalBridgeModule and ended by
 * FreeThermalBridgeModule.
 */
#include "catalogs/physics/modules/bridge_module.h"

#include <algorithm>
#include <utility>

#include "catalog/base/catalog_globals.h"
#include "catalog/dialogs/cat_windows.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "core/checks/check_result.h"
#include "core/collections/int_set.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"

namespace hqz {
namespace {

// Sole owner of the instance; the pointer and reference handed out below are borrowed and end with
// FreeThermalBridgeModule.
std::unique_ptr<TDM_CatThermalBridge> programModule;

// A function-local static is made on first use, so a list can be installed during start-up
// whatever the order in which other statics are set up.
TThermalBridgeSeams& Seams() {
  static TThermalBridgeSeams seams;
  return seams;
}

}  // namespace

TThermalBridgeSeams& ThermalBridgeSeams() { return Seams(); }
// Assigns into the same object, so a reference obtained earlier stays valid and sees the cleared
// pointer.
void ResetThermalBridgeSeams() { Seams() = {}; }

HQZ_DEFINE_CLASS(TDM_CatThermalBridge, TDM_CatCustomWithPic)

TDM_CatThermalBridge::TDM_CatThermalBridge() {
  SetName("DM_CatThermalBridge");
  // Has to precede the SetItemsTypeLookUp and SetLookUp calls below, which pass on types_.
  BuildLists();
  TCat& cat = Cat();
  cat.FileName = kThermalBridgeCatFile;
  cat.Caption = "Katalog mostków cieplnych"_cp;
  cat.DefaultExt = "mc";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Mostki cieplne (*.mc)|*.mc"_cp;
  cat.OpenTitle = "Otwórz mostki cieplne"_cp;
  cat.StoreTitle = "Zachowaj mostki cieplne"_cp;
  cat.SQLTableName = "catthermalbridge";
  cat.AllowEmptySymbols = false;
  cat.NewCatItemClassTypeId = static_cast<int32_t>(TCatThermalBridgeItem::StaticClass().GetRegistrationCode());
  cat.SetItemsTypeLookUp(types_);
  IndCat().SetItemsTypeLookUp(types_);
  PF_Typ().SetLookUp(types_);
  CatPictures().FileName = kThermalBridgePicturesFile;
  CatPictures().Caption = "Mostki cieplne - Obrazki"_cp;
  BuildBridgeFields();
}

void TDM_CatThermalBridge::BuildBridgeFields() {
  // The property name doubles as the caption until a caller sets another, as is done for psiE_.
  // None of these values is required, so a bridge may leave them blank.
  const auto add = [this](const char* name, const char* property) {
    auto* field = CreateComponent<TPropertyFloatField>(name);
    field->SetCaption(property);
    field->SetValueProperty(property);
    field->SetRequired(false);
    field->SetRecord(&R_CatItem());
    return field;
  };
  l2d_ = add("PF_L2D", "L2D");
  psiE_ = add("PF_PsiE", "PsiE");
  // Ψ is drawn from the symbol font: code page 1250 has no Greek letters.
  psiE_->SetCaption("!^Y!-e"_cp);
  psiE_->SetUnits("W/(m·K)"_cp);
  psiE_->SetNumFp(3);
  psiOI_ = add("PF_PsiOI", "PsiOI");
  psiI_ = add("PF_PsiI", "PsiI");
}

TDM_CatThermalBridge::~TDM_CatThermalBridge() {
  // The flag is set only when this module added its pictures, so a library that someone else
  // listed under the same name is left alone. The list is fetched again because it may have been
  // uninstalled since.
  if (pictureCatListed_)
    if (IPictureCatList* list = Seams().PictureCats) list->RemovePictureCat(CatPictures());
  TPhysicsGlobals& g = PhysicsGlobals();
  // The callbacks capture this module and must not outlive it. They are cleared only while the
  // globals still point at this catalogue: if a second module has installed its own since, that
  // one stays in place.
  if (g.ThermalBridgeCat == &Cat()) {
    g.ThermalBridgeCat = nullptr;
    g.FindThermalBridge = nullptr;
    g.BridgeTypeCaption = nullptr;
  }
}

void TDM_CatThermalBridge::DataModuleCreate() {
  TDM_CatCustomWithPic::DataModuleCreate();
  for (TPropertyFloatField* hidden : {l2d_, psiOI_, psiI_}) hidden->SetVisible(false);
  // The symbol is the display symbol, which any text may be.
  PF_Symbol().OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t& result, bool& useDefaultProc) {
    // Zero accepts the text, and clearing the flag keeps the field's default check from running
    // and refusing it.
    result = 0;
    useDefaultProc = false;
  };
  if (IPictureCatList* list = Seams().PictureCats; list && !list->HasPictureCat(kThermalBridgePicturesName)) {
    list->AddPictureCat(kThermalBridgePicturesName, CatPictures());
    pictureCatListed_ = true;
  }
  TPhysicsGlobals& g = PhysicsGlobals();
  g.ThermalBridgeCat = &Cat();
  g.FindThermalBridge = [this](const std::string& displaySymbol) { return FindBridge(displaySymbol); };
  g.BridgeTypeCaption = [this](int32_t typ) { return BridgeTypeCaption(typ); };
}

// ---- catalogues ----

void TDM_CatThermalBridge::LoadCatalogues(bool dataProtected) {
  Cat().Clear();
  Cat().SetDataProtected(dataProtected);
  // The flags mean sorted, without documents, without blocks, with pictures; the documents are
  // read separately by LoadDocumentation.
  LoadCat(true, false, false, true);
}

void TDM_CatThermalBridge::LoadDocumentation() {
  // Reset comes before the guard, so a call without document signatures still drops the documents
  // of the previous catalogue.
  IndCatDoc().Reset();
  if (!CatalogGlobals().DocListSignatures) return;
  ReadCatFile(IndCatDoc(), CatDoc().FileName, TCatalogueFolder::Documents, *CatalogGlobals().DocListSignatures, true,
              true);
  IndCatDoc().Relink();
}

void TDM_CatThermalBridge::StoreSettings() const {
  // The prefixes keep the settings of the two catalogues apart and must match those in
  // LoadSettings, or stored settings are not found again.
  WriteCatSettings(Cat(), "Cat\\");
  WriteCatSettings(IndCat(), "IndCat\\");
}

void TDM_CatThermalBridge::LoadSettings() {
  ReadCatSettings(Cat(), "Cat\\");
  ReadCatSettings(IndCat(), "IndCat\\");
}

// ---- look-ups ----

TCatThermalBridgeItem* TDM_CatThermalBridge::FindBridge(const std::string& displaySymbol) {
  TCatItem* item = nullptr;
  FindItemByDisplaySymbol(displaySymbol, item);
  // The cast yields null both when nothing was found and when the item is of another class, so
  // callers need a single test.
  return dynamic_cast<TCatThermalBridgeItem*>(item);
}

bool TDM_CatThermalBridge::FindBridgeWithType(const std::string& displaySymbol, int32_t typ,
                                              TCatThermalBridgeItem*& item) {
  item = FindBridge(displaySymbol);
  // An unknown symbol counts as a match, so a caller must test item before using it even after
  // true. With typ 2, a bridge of type 3 gives false and still leaves that bridge in item.
  return !item || item->GetTyp() == typ;
}

// ---- bridge types ----

std::vector<int32_t> TDM_CatThermalBridge::BridgeTypes() const {
  std::vector<int32_t> ids;
  for (int32_t i = 0; i < types_->Count(); ++i) ids.push_back(types_->Items(i)->GetId());
  return ids;
}

int32_t TDM_CatThermalBridge::BridgeTypeOrder(int32_t typ) const {
  // The no-value integer is answered here without a search. Type 0 gives 5, because five entries
  // stand before R in the list.
  return IsNoValueInt(typ) ? -1 : types_->IndexOfId(typ);
}

std::string TDM_CatThermalBridge::BridgeTypeCaption(int32_t typ) const {
  // An id that is not in the list gives empty text instead of an error, as does no value.
  const TCustomLookUpItem* item = IsNoValueInt(typ) ? nullptr : types_->ItemById(typ);
  return item ? item->GetCaption() : std::string();
}

std::string TDM_CatThermalBridge::BridgeTypeCode(int32_t typ) const {
  const TCustomLookUpItem* item = IsNoValueInt(typ) ? nullptr : types_->ItemById(typ);
  return item ? item->GetIdStr() : std::string();
}

bool TDM_CatThermalBridge::CheckDefaultBridge(const std::string& text, int32_t rowTyp, TCheckResult& result) const {
  return CheckDefaultBridgeSymbol(text, rowTyp, result);
}

std::string TDM_CatThermalBridge::SelectDefaultBridge(const std::string& text, int32_t rowTyp) {
  // The set limits what the dialog offers, yet the choice is checked again before it is accepted.
  // Cancelling and refusal both return the text passed in, so the caller can store the result
  // without telling the cases apart.
  TIntSet types;
  types.Include(kBridgeTypNotCalculated);
  types.Include(rowTyp);
  const std::string chosen = Cat().SelectItem(text, &types);
  // Tested before the check, since the cancel marker is not a symbol.
  if (chosen == kCatDialogCancelled) return text;
  // ShowCheckResult takes no argument, so the check fills the shared result and not a local one.
  TCheckResult& result = CheckResult();
  if (!CheckDefaultBridge(chosen, rowTyp, result)) {
    ShowCheckResult();
    return text;
  }
  return chosen;
}

// ---- the program's module ----

TDM_CatThermalBridge* DM_CatThermalBridge() { return programModule.get(); }

TDM_CatThermalBridge& CreateThermalBridgeModule() {
  if (!programModule) programModule = CreateCatModule<TDM_CatThermalBridge>();
  return *programModule;
}

// Runs the destructor, which withdraws the look-ups; a later CreateThermalBridgeModule makes a new
// instance. Without a module it does nothing.
void FreeThermalBridgeModule() { programModule.reset(); }

}  // namespace hqz
