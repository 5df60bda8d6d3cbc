/*
 * Keeps the project's multilayer and standard components together with its default thermal
 * bridges, and connects them to the catalogue modules, to the physics globals and to the
 * components placed in rooms. The constructor makes the catalogues and hooks this module into
 * those shared places; the destructor takes the hooks out again. Between the two, the project
 * stages clear, read, write, check and calculate both catalogues, as a rule in the order
 * multilayer, then standard. An import passes through a separate catalogue, and the materials its
 * components need are first marked by a flag and then moved into the project once the load is
 * over.
 */
#include "rooms/modules/dat_bc_module.h"

#include <exception>
#include <memory>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/building/bc_multilayer.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "catalogs/physics/modules/bc_standard_module.h"
#include "catalogs/physics/modules/bridge_module.h"
#include "catalogs/physics/modules/mat_lam_module.h"
#include "catalogs/physics/modules/mat_module.h"
#include "catalogs/physics/modules/mat_r_module.h"
#include "catalogs/physics/physics_modules.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/collections/object_collection.h"
#include "core/messages/message_box.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_parts.h"
#include "core/text/string_table.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "project/global/dat_global.h"
#include "records/lookups/lookup_group.h"
#include "rooms/modules/def_bridge_record.h"
#include "rooms/modules/module_messages.h"
#include "rooms/modules/zac_record.h"
#include "rooms/placed/placed_links.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatBC, TComponent)

namespace {

constexpr int32_t kPartMultilayer = 82, kPartStandard = 84;
// Files before this stream version hold the catalogues in the old collection form.
constexpr int32_t kOldFormVersion = -4;
// The item flag of materials brought in by an import.
constexpr uint32_t kImportMark = 2048;

// Set as the last step of the constructor, so DM_DatBC() does not give out a module that is still
// being built.
TDM_DatBC* current = nullptr;

}  // namespace

TDM_DatBC* DM_DatBC() { return current; }

// The order matters: the catalogues exist before they are wired, and the default bridges are
// filled before the record over them is made. The shared hooks installed further down capture this
// module, so the destructor has to remove them.
TDM_DatBC::TDM_DatBC() : slot_(ProjectModules().Components, *this) {
  SetName("DM_DatBC");
  multilayer_ = CreateComponent<TCat>("CatMultyLayer");
  standard_ = CreateComponent<TCat>("CatStandard");
  import_ = CreateComponent<TCat>("CatForImportBC");
  SetUpCatalogue(*multilayer_, "Przegrody wielowarstwowe"_cp, "Katalog przegród wielowarstwowych."_cp, 60205,
                 "Wszystkie pliki (*.*)|*.*|Przegrody wielowarstwowe (*.lbc)|*.lbc"_cp,
                 "Otwórz przegrody wielowarstwowe"_cp, "Zachowaj przegrody wielowarstwowe"_cp);
  SetUpCatalogue(*standard_, "Przegrody typowe"_cp, "Katalog przegród typowych."_cp, 60206,
                 "Wszystkie pliki (*.*)|*.*|Typowe przegrody (*.sbc)|*.sbc"_cp, "Otwórz typowe przegrody"_cp,
                 "Zachowaj typowe przegrody"_cp);
  import_->AllowDuplicates = false;
  import_->AllowEmptySymbols = false;
  import_->SetDisplayMode(cdmViewItems);
  multilayer_->RegisterClipboardFormat(10005);
  standard_->RegisterClipboardFormat(10004);
  multilayer_->SetLinkedCat(standard_);
  multilayer_->OnLoadItemsExt = [this](TCustomCat& sender, std::string& fileName, TFileVerInfo*&, bool& useDefault,
                                       TCustomCat*& tempCat) {
    // The catalogue's own loading is switched off; what it receives is the temporary catalogue
    // filled by the import.
    useDefault = false;
    ImportComponents(sender, true, fileName, tempCat);
  };
  standard_->OnLoadItemsExt = [this](TCustomCat& sender, std::string& fileName, TFileVerInfo*&, bool& useDefault,
                                     TCustomCat*& tempCat) {
    useDefault = false;
    ImportComponents(sender, false, fileName, tempCat);
  };
  multilayer_->OnLoadedNewItem = [this](TCustomCat&, TCatItem*& item) { MarkImportedMaterials(item); };
  // Runs after the marks of the single items are complete, so a material used by several loaded
  // components is moved once.
  multilayer_->OnLoadedItems = [this](TCustomCat&) { TakeImportedMaterials(); };
  WireToModules();
  RebuildDefaultBridges();
  defBridgeRecord_ = CreateComponent<TDefBridgeRecord>("DefThernalBridges", bridges_);
  PhysicsGlobals().FindComponent = [this](const std::string& symbol) -> TCatBCItem* {
    TCatBCItem* item = nullptr;
    return FindMultyLayerBC(symbol, item) ? item : nullptr;
  };
  PhysicsGlobals().ProjectDefaultBridgeSymbol = [this](int32_t typ) { return GetDefaultBridgeSymbol(typ); };
  zac_ = std::make_unique<TZacRecord>(*this);
  PlacedLinks().RecalcShadingFormulas = [this](TDatZac& zac) { zac_->RecalcFormulas(zac); };
  // The components placed in rooms bind to the project's components.
  PlacedLinks().MultyLayerCat = multilayer_;
  current = this;
}

// The hooks in the physics globals and the placed links capture this module or point at its
// catalogue, and the catalogue modules and look-ups hold pointers to it as well. They are released
// here because the members and components go away after this body; a later call would otherwise
// reach a destroyed object.
TDM_DatBC::~TDM_DatBC() {
  if (current == this) current = nullptr;
  PhysicsGlobals().FindComponent = nullptr;
  PhysicsGlobals().ProjectDefaultBridgeSymbol = nullptr;
  PlacedLinks().RecalcShadingFormulas = nullptr;
  // The link is cleared only while it still points at this module's catalogue, so a catalogue set
  // by someone else in the meantime stays in place.
  if (PlacedLinks().MultyLayerCat == multilayer_) PlacedLinks().MultyLayerCat = nullptr;
  if (TDM_CatBCMultyLayer* module = DM_CatBCMultyLayer()) {
    // Undoes the chain made in WireToModules, but only if it is still that chain.
    if (module->CatForSelect().GetLinkedCat() == &module->NextCatForSelect())
      module->CatForSelect().SetLinkedCat(nullptr);
    module->SetAdjacentCat(nullptr);
  }
  if (TDM_CatBC* bc = DM_CatBC())
    for (int32_t i = 0; i < bc->LUpG_AllSelections->Count(); ++i)
      if (auto* lookUp = dynamic_cast<TCatLookUp*>(bc->LUpG_AllSelections->Get(i))) lookUp->SetCat(nullptr);
}

void TDM_DatBC::SetUpCatalogue(TCat& cat, TCpText caption, TCpText hint, int32_t helpContext, TCpText filter,
                               TCpText openTitle, TCpText storeTitle) {
  cat.SetCaption(caption);
  cat.SetHint(hint);
  cat.HelpContext = helpContext;
  cat.Filter = filter;
  cat.FilterIndex = 2;
  cat.OpenTitle = openTitle;
  cat.StoreTitle = storeTitle;
  cat.AllowEmptySymbols = true;
  cat.AllowDuplicates = false;
  cat.VisibleIfEmpty = true;
  cat.SetSorted(true);
  cat.SetDisplayMode(cdmEditandSelectItems);
  cat.OnInsertItem = [](TCustomCat&, TCatItem*, bool& canDoIt) { canDoIt = true; };
}

// Each catalogue module is optional, and wiring skips the ones that do not exist. It is done once,
// from the constructor, so the modules have to be there before this one is made.
void TDM_DatBC::WireToModules() {
  if (TDM_CatBCMultyLayer* module = DM_CatBCMultyLayer()) {
    module->WireCatalogue(*multilayer_);
    module->CatForSelect().SetLinkedCat(&module->NextCatForSelect());
    module->SetAdjacentCat(multilayer_);
    multilayer_->SetItemsTypeLookUp(module->Cat().GetItemsTypeLookUp());
  }
  if (TDM_CatBCStandard* module = DM_CatBCStandard()) module->WireCatalogue(*standard_);
  if (TDM_CatBC* bc = DM_CatBC())
    for (int32_t i = 0; i < bc->LUpG_AllSelections->Count(); ++i)
      if (auto* lookUp = dynamic_cast<TCatLookUp*>(bc->LUpG_AllSelections->Get(i))) lookUp->SetCat(multilayer_);
}

bool TDM_DatBC::FindMultyLayerBC(const std::string& symbol, TCatBCItem*& item) const {
  // An item found under the symbol that is not a building component becomes null in the cast and
  // counts as not found.
  item = dynamic_cast<TCatBCItem*>(multilayer_->FindByDisplaySymbol(symbol));
  return item != nullptr;
}

bool TDM_DatBC::CheckComponentSymbol(const std::string& symbol, bool required, bool show) const {
  TCheckResult& check = CheckResult();
  // The result is shared by the whole program, so it is emptied first; a return of true then
  // leaves no message from an earlier check behind.
  check.Clear();
  TCatBCItem* item = nullptr;
  if (TrimStr(symbol).empty()) {
    // A symbol of nothing but spaces counts as blank too.
    if (!required) return true;
    check.SetMessageId(0, kMsgFieldMustNotBeEmpty);
  } else if (FindMultyLayerBC(symbol, item)) {
    return true;
  } else {
    check.SetId(ckNoCatalogueElement);
    check.Level = 2;
    check.CatalogueName = LoadStr(kStrComponentCatalogueName);
    check.EnteredText = AnsiUpperCase(symbol);
  }
  if (show) ShowCheckResult();
  return false;
}

std::string TDM_DatBC::GetDefaultBridgeSymbol(int32_t typ) const { return bridges_.ListedSymbol(typ); }

void TDM_DatBC::RebuildDefaultBridges() {
  const TDM_CatThermalBridge* module = DM_CatThermalBridge();
  const std::vector<int32_t> types = module ? module->BridgeTypes() : std::vector<int32_t>{};
  // The record lets go of its bridge before the lists are emptied, otherwise it could go on
  // pointing at an entry that no longer exists. During the constructor's call there is no record
  // yet, hence the test. Without a bridge module the type list is empty and the lists are built
  // for no types.
  if (defBridgeRecord_) defBridgeRecord_->R_DefThernalBridge().FastLinkObject(nullptr);
  bridges_.Clear(static_cast<int32_t>(types.size()));
  bridges_.Fill(types);
}

// Works per result set over both catalogues at once, so the shares of multilayer and standard
// components add up to 100 together and not per catalogue. With QEo of 30 and 10 the sum is 40 and
// the shares are 75 and 25.
void TDM_DatBC::CalcEnergyShares() {
  constexpr int kSets = 3;
  const auto qEo = TBCQ_EResSetItem::vQEo, share = TBCQ_EResSetItem::vQEoproc;
  std::vector<TCatBCItem*> items;
  for (const TCat* cat : {multilayer_, standard_})
    for (int32_t i = 0; i < cat->GetCount(); ++i)
      if (auto* item = dynamic_cast<TCatBCItem*>(cat->GetItemAt(i))) items.push_back(item);
  for (int set = 0; set < kSets; ++set) {
    // Starting from no value instead of 0 keeps a set without results recognisable.
    double sum = kNoValueFloat;
    for (TCatBCItem* item : items) sum = AddValues(sum, item->ResultSet(set).Values[qEo]);
    // A sum of zero, for instance from 5 and -5, would be a division by zero; the shares of such a
    // set are left as they were.
    if (IsNoValueFloat(sum) || sum == 0) continue;
    for (TCatBCItem* item : items) {
      auto& values = item->ResultSet(set).Values;
      // A component without QEo gets no share; its old value is not touched.
      if (!IsNoValueFloat(values[qEo])) values[share] = values[qEo] * 100 / sum;
    }
  }
}

void TDM_DatBC::RenumberItems() {
  int32_t counter = 0;
  // AssignId moves the counter on itself, so the standard items continue where the multilayer
  // items end and no number occurs in both catalogues.
  for (const TCat* cat : {multilayer_, standard_})
    for (int32_t i = 0; i < cat->GetCount(); ++i) cat->GetItemAt(i)->AssignId(counter);
}

// ---- stages ----

void TDM_DatBC::Clear() {
  // The bridges are not left empty by a clear: they return to the defaults for the known bridge
  // types.
  RebuildDefaultBridges();
  multilayer_->Clear();
  standard_->Clear();
}

// The bridges come first, without a position of their own, then the two catalogues. ReadPart reads
// in exactly this order, so both must change together. The recorded positions let a single
// catalogue be found without reading what stands before it.
void TDM_DatBC::WritePart(TObjectStream& s, IProjectParts& parts) {
  bridges_.Write(s);
  parts.WritePartPosition(s, kPartMultilayer);
  multilayer_->StoreToStream(s);
  parts.WritePartPosition(s, kPartStandard);
  standard_->StoreToStream(s);
}

void TDM_DatBC::ReadPart(TObjectStream& s, IProjectParts& /*parts*/) {
  // Reading replaces the bridges, so the record must not stay linked to one of them.
  defBridgeRecord_->R_DefThernalBridge().FastLinkObject(nullptr);
  bridges_.Read(s);
  const TDM_CatThermalBridge* module = DM_CatThermalBridge();
  if (module) bridges_.Fill(module->BridgeTypes());
  // Sorting is off during the load so that the items stay in the order of the stream; the numbers
  // given at the end follow that order.
  multilayer_->SetSorted(false);
  standard_->SetSorted(false);
  multilayer_->LoadFromStream(s);
  standard_->LoadFromStream(s);
  RenumberItems();
}

// Here the parts are sought by number, so the order in the file does not matter, and the standard
// catalogue is read before the multilayer one. The default bridges are rebuilt instead of read.
// Exceptions end here and do not reach the caller.
void TDM_DatBC::ReadOldFormatPart(TObjectStream& s, IProjectParts& parts) {
  int32_t currentPart = kPartStandard;
  try {
    RebuildDefaultBridges();
    multilayer_->SetSorted(false);
    standard_->SetSorted(false);
    for (const auto& [part, cat] : {std::pair{kPartStandard, standard_}, std::pair{kPartMultilayer, multilayer_}}) {
      // Noted before the seek, so the message names the right part whether the seek or the reading
      // fails.
      currentPart = part;
      if (!parts.SeekPart(s, part)) throw EReadError("File part not found");
      cat->ReadItems(s);
    }
  } catch (const std::exception& e) {
    // The project opens without its components; the user is told which part
    // could not be read.
    Clear();
    // The program's own exceptions carry their text in Message(); other standard exceptions give
    // it through what().
    const auto* error = dynamic_cast<const Exception*>(&e);
    ShowErrorId(kMsgOldComponentsPartNotRead,
                {std::to_string(currentPart), error ? error->Message() : std::string(e.what())});
  }
}

void TDM_DatBC::WriteResults(TObjectStream& s, IProjectParts& /*parts*/) {
  bridges_.WriteResults(s);
  multilayer_->StoreToStreamExt(s);
  standard_->StoreToStreamExt(s);
}

// Bridges, then items: the answer is true only if every check that ran succeeded. With bridges not
// calculated in detail, or with no errors writer, the bridge check is left out and counts as
// passed.
bool TDM_DatBC::CheckData1() {
  bool bridgesOk = true;
  const TDM_DatGlobalHQZ* global = DM_DatGlobalHQZ();
  if (global && global->UseDetailedThermalBridges())
    if (TCustomErrorsWriter* writer = ErrorsWriter())
      bridgesOk = bridges_.CheckData(defBridgeRecord_->R_DefThernalBridge(), *writer);
  multilayer_->Pack();
  standard_->Pack();
  // Numbered after packing, so the numbers belong to the lists as the calculation finds them.
  RenumberItems();
  // Both catalogues are calculated, whatever the first answers.
  const bool multilayerOk = multilayer_->CalcAll();
  const bool standardOk = standard_->CalcAll();
  const bool itemsOk = multilayerOk && standardOk;
  return bridgesOk && itemsOk;
}

// The bridges are linked to their catalogue items and recalculated first. The components then take
// two full passes: every formula is evaluated before the first Recalculate, so no component is
// recalculated while the formulas of another are still waiting.
void TDM_DatBC::AfterLoad() {
  for (int32_t i = 0; i < bridges_.ListedCount(); ++i) {
    bridges_.Listed(i).RelinkCatItem();
    defBridgeRecord_->R_DefThernalBridge().RecalculateFormulasOf(&bridges_.Listed(i));
  }
  for (const TCat* cat : {multilayer_, standard_})
    for (int32_t i = 0; i < cat->GetCount(); ++i)
      if (auto* item = dynamic_cast<TCatBCItem*>(cat->GetItemAt(i))) item->EvaluateFormulas();
  for (const TCat* cat : {multilayer_, standard_})
    for (int32_t i = 0; i < cat->GetCount(); ++i)
      if (auto* item = dynamic_cast<TCatBCItem*>(cat->GetItemAt(i))) item->Recalculate();
}

void TDM_DatBC::BeginCalculation() {
  for (const TCat* cat : {multilayer_, standard_})
    for (int32_t i = 0; i < cat->GetCount(); ++i) {
      // Every item is reset, but only building components have the three result sets that are
      // emptied below. No value is used and not 0, so a component that no room uses stays
      // different from one with a result of 0.
      cat->GetItemAt(i)->ResetCalc();
      // The rooms sum their statistics into the rows afresh in every run.
      if (auto* item = dynamic_cast<TCatBCItem*>(cat->GetItemAt(i)))
        for (int set = 0; set < 3; ++set) item->ResultSet(set).Values.fill(kNoValueFloat);
    }
}

// The component items keep nothing for the length of a run.
void TDM_DatBC::EndCalculation() {}

void TDM_DatBC::DetachTables() { defBridgeRecord_->DetachTable(); }

TCustomCat* TDM_DatBC::MultilayerCat() const { return multilayer_; }
TCustomCat* TDM_DatBC::StandardCat() const { return standard_; }

TDBTabData* TDM_DatBC::DefaultBridgeTable() const { return &defBridgeRecord_->TD_DefThernalBridge(); }

// ---- import ----

void TDM_DatBC::ImportComponents(TCustomCat& target, bool multilayer, const std::string& fileName,
                                 TCustomCat*& tempCat) {
  import_->SetCaption(target.GetCaption());
  // Leftovers of an earlier import would otherwise be offered again in the selection.
  import_->Clear();
  TDM_CatMat* mat = DM_CatMat();
  // Without the reading seam nothing is loaded, the import catalogue stays empty and the selection
  // below is skipped.
  if (ReadProjectFilePart) {
    ReadProjectFilePart(fileName, multilayer ? kPartMultilayer : kPartStandard, [&](TObjectStream& s, int32_t version) {
      // Version -5 takes the old form, -4 and above the current one.
      if (version < kOldFormVersion)
        import_->ReadItems(s);
      else
        import_->LoadFromStream(s);
    });
    // The materials of the other file are read before the user chooses; the handlers of the loaded
    // items look up in these copies what the chosen components need.
    if (mat) {
      ReadProjectFilePart(fileName, 12, [&](TObjectStream& s, int32_t version) { mat->ReadImportMatLam(s, version); });
      ReadProjectFilePart(fileName, 14, [&](TObjectStream& s, int32_t version) { mat->ReadImportMatR(s, version); });
    }
  }
  if (import_->GetCount() > 0 && ConfirmImportSelection && ConfirmImportSelection(*import_)) {
    // Made only after the user has confirmed, so a cancelled import leaves a null TempCat null.
    if (!tempCat) tempCat = target.CreateComponent<TCat>("CatImported");
    // Runs backwards because taking an item out moves the later ones down. With items 1 and 3
    // selected, 3 goes first and 1 is still at its place.
    for (int32_t i = import_->GetCount() - 1; i >= 0; --i)
      if (import_->GetItemAt(i)->GetSelected()) tempCat->InsertItem(import_->DeleteItemAt(i));
  }
  // The items the user did not choose are dropped here; the chosen ones already belong to the
  // temporary catalogue.
  import_->Clear();
  // From here on the mark means: a layer of a loaded component uses this
  // imported material. None may be left from a file or an earlier import.
  if (multilayer && mat)
    for (TCat* cat : {&mat->MatLam().Cat(), &mat->MatR().Cat(), &mat->CatForImportMatLam(), &mat->CatForImportMatR()})
      for (int32_t i = 0; i < cat->GetCount(); ++i)
        if (TCatItem* item = cat->GetItemAt(i)) item->SetFlag(kImportMark, false);
}

// Goes through both layer lists of each cross-section and compares by display symbol. Items that
// are not multilayer components have no layers to look at and are left alone. Setting the mark
// again for a second layer of the same material changes nothing.
void TDM_DatBC::MarkImportedMaterials(TCatItem* item) const {
  auto* component = dynamic_cast<TCatBCMultylayerItem*>(item);
  TDM_CatMat* mat = DM_CatMat();
  if (!component || !mat) return;
  for (int32_t c = 0; c < component->CrossCount(); ++c)
    for (TObjectCollection* layers : {&component->Cross(c)->List1(), &component->Cross(c)->List2()})
      for (int32_t i = 0; i < layers->Count(); ++i) {
        const auto* layer = dynamic_cast<const TDatMatLayer*>(layers->At(i));
        // The project's own materials come first.
        if (!layer || mat->FindMaterial(layer->GetDisplaySymbol())) continue;
        if (TCatItem* copy = mat->CatForImportMatLam().FindByDisplaySymbol(layer->GetDisplaySymbol()))
          copy->SetFlag(kImportMark, true);
      }
}

// Moves the marked copies into a local catalogue, one material kind at a time, and passes that to
// the matching merge of the material module. Copies without a mark stay in the import catalogues.
void TDM_DatBC::TakeImportedMaterials() {
  TDM_CatMat* mat = DM_CatMat();
  if (!mat) return;
  for (TCat* copies : {&mat->CatForImportMatLam(), &mat->CatForImportMatR()}) {
    TCat marked;
    marked.SetSorted(false);
    // The index advances only past an item that stays. After item 1 is taken out, the former item
    // 2 stands at 1 and would be missed by a plain increment.
    for (int32_t i = 0; i < copies->GetCount();) {
      TCatItem* item = copies->GetItemAt(i);
      if (!item || !item->HasFlag(kImportMark)) {
        ++i;
        continue;
      }
      // The mark serves only the import, so it is removed before the material joins the project.
      item->SetFlag(kImportMark, false);
      marked.InsertItem(copies->DeleteItemAt(i));
    }
    if (copies == &mat->CatForImportMatLam())
      mat->MergeLamMaterials(marked);
    else
      mat->MergeRMaterials(marked);
  }
  // The loaded components' layers look their materials up again.
  ++CoreGlobals().DataVersion;
}

}  // namespace hqz
