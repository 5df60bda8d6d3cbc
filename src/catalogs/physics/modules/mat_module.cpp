/*
 * Joins the homogeneous and the heterogeneous material catalogue into one service for the rest of
 * the program. The constructor builds the shared lists and records and gives the lists to the
 * fields of both catalogue modules; DataModuleCreate then links the catalogues and publishes the
 * hooks in PhysicsGlobals. The destructor takes all of this back, so both catalogue modules must
 * outlive this one. A change of the U-value norm passes through its field, whose OnChange updates
 * the global copy and starts a new check. The check stages run over both catalogues, the
 * homogeneous one first.
 */
#include "catalogs/physics/modules/mat_module.h"

#include <typeinfo>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/mat_items.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_lookups.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "core/base/core_globals.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"

namespace hqz {
namespace {

// Does not own the module; the caller of CreateMatModule does. It is null until DataModuleCreate
// has run and again after the destructor.
TDM_CatMat* gMatModule = nullptr;

// A missing list or an unknown id gives an empty text, so callers need no null test.
std::string LookUpIdStr(const TLookUp* lookUp, int32_t id) {
  const TCustomLookUpItem* item = lookUp ? lookUp->ItemById(id) : nullptr;
  return item ? item->GetIdStr() : std::string();
}

// The item as a material. Nearly every item is a homogeneous material or a
// heterogeneous layer: their exact types are told apart at once, and only the
// rest (air layers, foreign items) walks the class tree of a dynamic cast.
TCatMatItem0* AsMaterial(TCatItem* item) {
  // Must come before typeid, which throws std::bad_typeid when a null pointer is dereferenced in
  // it.
  if (!item) return nullptr;
  const std::type_info& type = typeid(*item);
  if (type == typeid(TCatMatLamItem)) return static_cast<TCatMatLamItem*>(item);
  if (type == typeid(TCatMatRItem)) return static_cast<TCatMatRItem*>(item);
  return dynamic_cast<TCatMatItem0*>(item);
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatMat, TCatDataModule)

TDM_CatMat* DM_CatMat() { return gMatModule; }

// Creation takes two steps. After the constructor alone, the catalogues are not linked, no hook is
// set and DM_CatMat() does not return the module.
std::unique_ptr<TDM_CatMat> CreateMatModule(TDM_CatMatLam& lam, TDM_CatMatR& r) {
  auto module = std::make_unique<TDM_CatMat>(lam, r);
  module->DataModuleCreate();
  return module;
}

// The order matters: the lists come before the records, since BuildLayerRecord uses usedMat_ and
// BuildDataRecord uses uNormsOffered_.
TDM_CatMat::TDM_CatMat(TDM_CatMatLam& lam, TDM_CatMatR& r) : lam_(lam), r_(r) {
  SetName("DM_CatMat");
  FillHumCondLookUp(*(humCond_ = CreateComponent<TLookUp>("HumCond")));
  FillRoughnessLookUp(*(roughness_ = CreateComponent<TLookUp>("LUp_Roughness")));
  FillMatTypesLookUp(*(matTypes_ = CreateComponent<TLookUp>("LUp_MatTypes")));
  FillBCTypesLookUp(*(bcTypes_ = CreateComponent<TLookUp>("LUp_BCTypes")));
  FillDataSourceLookUp(*(dataSource_ = CreateComponent<TLookUp>("LUp_DataSource")));
  FillUNormLookUp(*(uNorms_ = CreateComponent<TLookUp>("LUp_UNorm")));
  uNormsOffered_ = CreateComponent<TSubLookUp>("SLUp_UNorm");
  uNormsOffered_->SetLookUp(uNorms_);
  uNormsOffered_->Include(kUNormEN6946);
  FillExternalSurfaceMatLookUp(*(externalSurface_ = CreateComponent<TLookUp>("LUp_ExternalSurfaceMat")));
  allSelections_ = CreateComponent<TLookUpGroup>("LUpG_AllSelections");
  usedMat_ = CreateComponent<TCatLookUp>("LUp_UsedMat");
  usedMat_->SetCat(&lam_.Cat());
  usedMat_->CatDisplayMode = cdmEditandSelectItems;
  usedMat_->SetLookUpGroup(allSelections_);
  importLam_ = CreateComponent<TCat>("CatForImportMatLam");
  importR_ = CreateComponent<TCat>("CatForImportMatR");
  BuildLayerRecord();
  BuildDataRecord();
  BuildSurfaceColumns();
  // The catalogue records take the shared lists.
  for (TDM_CatCustom* module : {static_cast<TDM_CatCustom*>(&lam_), static_cast<TDM_CatCustom*>(&r_)}) {
    module->PF_Typ().SetLookUp(matTypes_);
  }
  lam_.PF_Roughness().SetLookUp(roughness_);
  r_.PF_Roughness().SetLookUp(roughness_);
  lam_.PF_DataSource().SetLookUp(dataSource_);
  r_.PF_DataSource().SetLookUp(dataSource_);
  // Heterogeneous materials pick their pictures from the picture catalogue of the homogeneous
  // module, so there is one set of pictures for both.
  r_.PF_PictureSymbol().SetCat(&lam_.CatPictures());
}

TDM_CatMat::~TDM_CatMat() {
  // Cleared only when it still points here, so destroying an older module does not remove a newer
  // one.
  if (gMatModule == this) gMatModule = nullptr;
  TPhysicsGlobals& g = PhysicsGlobals();
  // Several hooks capture this module and would call into a destroyed object. The catalogue
  // pointer tells whether the installed hooks belong to this pair of catalogues; otherwise they
  // are left in place.
  if (g.MatLamCat == &lam_.Cat()) {
    g.FindMaterial = nullptr;
    g.MatLamCat = nullptr;
    g.LayerRecord = nullptr;
    g.LayerVariables = nullptr;
    g.MatLamRecord = nullptr;
    g.MatRRecord = nullptr;
    g.ExternalSurfaceText = nullptr;
    g.BCTypeCaption = nullptr;
    g.BCTypeHint = nullptr;
  }
  // The fields of lam_ and r_ live on after this module, so they must let go of the lists it
  // created.
  r_.PF_PictureSymbol().SetCat(nullptr);
  lam_.Cat().SetLinkedCat(nullptr);
  lam_.IndCat().SetLinkedCat(nullptr);
  for (TDM_CatCustom* module : {static_cast<TDM_CatCustom*>(&lam_), static_cast<TDM_CatCustom*>(&r_)}) {
    module->PF_Typ().SetLookUp(nullptr);
  }
  for (TCustomQKField* f :
       {static_cast<TCustomQKField*>(&lam_.PF_Roughness()), static_cast<TCustomQKField*>(&r_.PF_Roughness()),
        static_cast<TCustomQKField*>(&lam_.PF_DataSource()), static_cast<TCustomQKField*>(&r_.PF_DataSource())})
    f->SetLookUp(nullptr);
}

// The catalogues are linked before the hooks are installed, so the first look-up through
// FindMaterial already reaches both kinds of material. The import catalogues are linked in the
// same way.
void TDM_CatMat::DataModuleCreate() {
  usedMat_->SetAddEditItem(true);
  lam_.Cat().SetLinkedCat(&r_.Cat());
  lam_.IndCat().SetLinkedCat(&r_.IndCat());
  importLam_->SetLinkedCat(importR_);
  matTypes_->RemoveItemById(kMatTypReplacement);
  gMatModule = this;
  InstallHooks();
}

void TDM_CatMat::InstallHooks() {
  TPhysicsGlobals& g = PhysicsGlobals();
  g.FindMaterial = [this](const std::string& symbol) { return FindMaterial(symbol); };
  g.MatLamCat = &lam_.Cat();
  g.LayerRecord = layerRecord_;
  g.MatLamRecord = &lam_.R_CatItem();
  g.MatRRecord = &r_.R_CatItem();
  g.ExternalSurfaceText = [this](int32_t id) { return LookUpIdStr(externalSurface_, id); };
  g.BCTypeCaption = [this](int32_t typ) {
    const TCustomLookUpItem* item = bcTypes_->ItemById(typ);
    return item ? item->GetCaption() : std::string();
  };
  // StoredHint belongs to TLookUpItem, hence the cast. For an unknown id the cast of null gives
  // null again, and the hint is empty.
  g.BCTypeHint = [this](int32_t typ) {
    const auto* item = dynamic_cast<const TLookUpItem*>(bcTypes_->ItemById(typ));
    return item ? item->StoredHint() : std::string();
  };
  // Copied by hand, because BuildDataRecord set the initial norm before OnChange was attached.
  // Later changes reach the global through that handler.
  g.UNorm = UNorm();
}

// Returns null when the symbol is unknown or the item found is not a material.
TCatMatItem0* TDM_CatMat::FindMaterial(const std::string& displaySymbol) const {
  return AsMaterial(lam_.Cat().FindByDisplaySymbol(displaySymbol, true));
}

TStreamableObject* TDM_CatMat::CurrentLayer() const { return layerRecord_->LinkedObject(); }

// ---- the project's data ----

void TDM_CatMat::BuildDataRecord() {
  dataRecord_ = CreateComponent<TQKDBRecord>("R_Data");
  TDataLookUpField& norm = *(uNorm_ = CreateComponent<TDataLookUpField>("PF_UNorm"));
  norm.SetCaption("Norma na wsp. U"_cp);
  norm.SetDisplayStyle(dsCaptionGlyph);
  norm.SetValueMode(vmItemId);
  norm.SetLookUp(uNormsOffered_);
  norm.DefaultValue = kUNormEN6946;
  // A project stored with a norm the list no longer offers keeps it.
  norm.AcceptNotLookUpValues = true;
  // Set before OnChange is assigned below, so building the record neither raises DataVersion nor
  // starts a check.
  norm.SetAsInteger(kUNormEN6946);
  norm.SetRecord(dataRecord_);
  // The global norm and the data version change first, so that the check started at the end
  // already computes with the new norm.
  norm.OnChange = [this](TCustomQKField&) {
    PhysicsGlobals().UNorm = UNorm();
    // The components compute again with the other norm's tables.
    ++CoreGlobals().DataVersion;
    if (OnCheckAllData) OnCheckAllData();
  };
}

int32_t TDM_CatMat::UNorm() const { return uNorm_->GetAsInteger(); }

void TDM_CatMat::SetUNorm(int32_t value) {
  // The field fires its OnChange when the value changes.
  uNorm_->SetAsInteger(value);
}

// When the norm really changes, the reset fires OnChange and with it a full check, before the
// selections are cleared.
void TDM_CatMat::ClearData(bool clearSelections) {
  SetUNorm(kUNormEN6946);
  if (clearSelections) allSelections_->ClearAll();
}

void TDM_CatMat::ReadData(TObjectStream& stream) { dataRecord_->LoadValues(stream, false, false); }

void TDM_CatMat::DataLoaded() { dataRecord_->NotifyValuesChanged(true, true); }

void TDM_CatMat::WriteData(TObjectStream& stream) const { dataRecord_->StoreValues(stream); }

void TDM_CatMat::WriteResultTexts(TObjectStream& stream) const { dataRecord_->StoreResultTexts(stream); }

void TDM_CatMat::ReadSelections(TObjectStream& stream) { allSelections_->ReadFromStream(stream); }

void TDM_CatMat::WriteSelections(TObjectStream& stream) const { allSelections_->WriteToStream(stream); }

// ---- check stages ----

void TDM_CatMat::GiveSubstituteIds() {
  // One counter serves both catalogues and is not restarted for the second. Items with a symbol
  // are passed over; a symbol of blanks counts as empty.
  int32_t counter = 0;
  for (TCustomCat* cat : {static_cast<TCustomCat*>(&lam_.Cat()), static_cast<TCustomCat*>(&r_.Cat())})
    for (int32_t i = 0; i < cat->GetCount(); ++i)
      if (TCatItem* item = cat->GetItemAt(i); item && TrimStr(item->GetSymbol()).empty()) item->AssignHashedId(counter);
}

// Substitute ids are given before anything is calculated. The first result is kept in a variable
// so that both catalogues are always calculated: with "lam_… && r_…" in one expression, a failure
// in the first would skip the second.
bool TDM_CatMat::CheckDataStage1() {
  GiveSubstituteIds();
  const bool lam = lam_.Cat().CalcAll();
  return r_.Cat().CalcAll() && lam;
}

bool TDM_CatMat::CheckDataStage2() {
  const bool lam = lam_.Cat().CalcAll2();
  return r_.Cat().CalcAll2() && lam;
}

bool TDM_CatMat::CheckResultsStage1() {
  const bool lam = lam_.Cat().CalcAll3();
  return r_.Cat().CalcAll3() && lam;
}

// Fourth and last pass, after CalcAll, CalcAll2 and CalcAll3 of the earlier stages. Here too a
// false from lam_ does not stop the pass over r_.
bool TDM_CatMat::CheckResultsStage2() {
  const bool lam = lam_.Cat().CalcAll4();
  return r_.Cat().CalcAll4() && lam;
}

}  // namespace hqz
