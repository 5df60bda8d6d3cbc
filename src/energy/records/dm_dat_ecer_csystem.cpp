/*
 * Holds the records, tables and rules for editing one cooling system, its items and its auxiliary
 * devices. Linking a system sets off the rest: its first item is linked, the device record is
 * cleared, and visibility and limits are worked out again. Field changes end in
 * CheckedFieldChanged, which calls the hooks supplied from outside, while catalogue choices first
 * renew the limits of their values. The tables keep no rows of their own but ask the linked system
 * each time. HoldRecords and ReleaseRecords bracket larger changes, during which visibility
 * updates and rechecks are skipped.
 */
#include "energy/records/dm_dat_ecer_csystem.h"

#include <initializer_list>
#include <memory>

#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/params/cooling_catalogs.h"
#include "catalogs/climate/params/range_catalog.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "core/text/string_table.h"
#include "core/values/no_value.h"
#include "energy/records/energy_lookups.h"
#include "energy/records/energy_records.h"
#include "energy/records/system_field_defs.h"
#include "energy/systems/c_system.h"
#include "energy/systems/pom_system.h"
#include "project/common/field_defs.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/tables/db_tab_data.h"

namespace hqz {

HQZ_DEFINE_CLASS(TDM_DatEcerCSystem, TComponent)

namespace {

// The most recently built module, returned by DM_DatEcerCSystem; this pointer does not own it.
TDM_DatEcerCSystem* g_module = nullptr;

TQKDBRecord* AddRecord(TComponent& holder, const char* name, const TFieldTable& table) {
  auto* record = holder.CreateComponent<TQKDBRecord>(name);
  for (const TFieldDef& def : table.Fields()) AddTableField(holder, *record, def);
  return record;
}

// A catalogue choice of an item and the value whose band it sets.
struct TChoice {
  const char* Choice;
  const char* Value;
  const char* LookUp;
  // The catalogue module; null while it does not exist.
  TDM_CatParams* (*Module)();
};

// The modules are reached through functions, so each is asked for when needed and not during
// static initialization. A new choice needs only a row here, provided both fields exist in the
// records.
const TChoice kChoices[] = {
    {"PF_WCSymbolCRC32", "PF_WC", "CLUp_Wi", [] { return static_cast<TDM_CatParams*>(DM_CatWi()); }},
    {"PF_ESEERSymbolCRC32", "PF_ESEER", "CLUp_ESEER", [] { return static_cast<TDM_CatParams*>(DM_CatESEER()); }},
    {"PF_EtaCeSymbolCRC32", "PF_EtaCe", "CLUp_EtaCe", [] { return static_cast<TDM_CatParams*>(DM_CatEtaCe()); }},
    {"PF_EtaCdSymbolCRC32", "PF_EtaCd", "CLUp_EtaCd", [] { return static_cast<TDM_CatParams*>(DM_CatEtaCd()); }},
    {"PF_EtaCsSymbolCRC32", "PF_EtaCs", "CLUp_EtaCs", [] { return static_cast<TDM_CatParams*>(DM_CatEtaCs()); }}};

// The band of a value from the chosen item: w_i 0.25 to 1.75 times the
// carrier's factor, the others the item's own minimum and maximum. False
// when the item is not found.
bool ChoiceBand(const TChoice& choice, int32_t crc, double& low, double& high) {
  // Low and high are written only when the result is true, so a caller must not use them
  // otherwise.
  TDM_CatParams* module = choice.Module();
  TCatItem* item = nullptr;
  if (!module || IsNoValueInt(crc) || !module->FindItemByCRC32(crc, item) || !item) return false;
  // A carrier item has a single factor, so the band is derived: Wi = 2 gives 0.5 to 3.5. Other
  // items carry both limits, and one missing limit makes the whole band unusable.
  if (const auto* carrier = dynamic_cast<const TCatWiItem*>(item)) {
    if (IsNoValueFloat(carrier->Wi)) return false;
    low = 0.25 * carrier->Wi;
    high = 1.75 * carrier->Wi;
    return true;
  }
  const auto* range = dynamic_cast<const TCatRangeItem*>(item);
  if (!range || IsNoValueFloat(range->Min) || IsNoValueFloat(range->Max)) return false;
  low = range->Min;
  high = range->Max;
  return true;
}

}  // namespace

// BuildTables needs the item and device records, and the link handler set in BuildRecords uses the
// device table, so nothing may be linked until both have run. The global pointer is set last, when
// the module is complete.
TDM_DatEcerCSystem::TDM_DatEcerCSystem() : slot_(ProjectModules().CoolingTools, *this) {
  SetName("DM_DatEcerCSystem");
  BuildRecords();
  BuildTables();
  g_module = this;
}

// The item and device records are released before the system that holds their objects. The global
// pointer is cleared only if it still names this module, so a newer one stays reachable.
TDM_DatEcerCSystem::~TDM_DatEcerCSystem() {
  UnlinkItemRecords();
  system_->ForceLinkedObject(nullptr);
  if (g_module == this) g_module = nullptr;
}

void TDM_DatEcerCSystem::BuildRecords() {
  system_ = AddRecord(*this, "R_DataCSystem", CSystemFields());
  item_ = AddRecord(*this, "R_DataCSystemItem", CSystemItemFields());
  tool_ = AddRecord(*this, "R_DataSToolItem", SToolItemFields());
  AttachCoolingLookUps(*this);
  AddSeasonToolsOption(*this, *system_, true);
  for (const TChoice& choice : kChoices) {
    auto* lookUp = CreateComponent<TCatLookUp>(choice.LookUp);
    // The look-up gets its catalogue only here, so the catalogue modules should exist before this
    // one is built; ChoiceBand, in contrast, asks for the module on each call.
    if (TDM_CatParams* module = choice.Module()) lookUp->SetCat(&module->Cat());
    TCustomQKField* field = Field(choice.Choice);
    field->SetLookUp(lookUp);
    field->OnChange = [this](TCustomQKField& sender) { CatalogueChoiceChanged(sender); };
  }
  // Runs on linking null too: then no item is linked and the season option is not read-only. The
  // item is linked here and not left to UpdateVisibility, which does nothing while the records are
  // held.
  system_->OnLinkObject = [this](TCustomQKDBRecord&) {
    TDatCSystem* system = CurrentCSystem();
    LinkCSystemItem(system && system->ItemCount() > 0 ? static_cast<TDatCSystemItem*>(system->Item(0)) : nullptr);
    tool_->LinkObject(nullptr);
    if (TCustomQKField* telFromL = Field("PF_TelFromL"))
      telFromL->SetReadOnly(system && system->ParentOfSameClass() != nullptr);
    // Called before UpdateVisibility, so that whatever the hook changes in the record is taken
    // into account there.
    if (Hooks.RefreshSystemState) Hooks.RefreshSystemState(*system_);
    UpdateVisibility();
    tools_->RecountViews();
    tools_->InvalidateViews();
  };
  for (const char* name : {"PF_CInstExist", "PF_CMultySystem"})
    Field(name)->OnChange = [this](TCustomQKField&) {
      // Visibility comes first, because it may link another item, and the recheck should see the
      // final state.
      UpdateVisibility();
      CheckedFieldChanged();
    };
  // Gives the remaining fields the plain handler. It must come after the handlers above and skip
  // fields that have one, or the choices would no longer renew their limits. The device record is
  // not covered.
  for (TQKDBRecord* record : {system_, item_})
    for (int32_t i = 0; i < record->GetFieldCount(); ++i)
      if (TCustomQKField* field = record->GetField(i); field && !field->OnChange)
        field->OnChange = [this](TCustomQKField&) { CheckedFieldChanged(); };

  // PF_CInstExist is not in the group: hidden along with it, an installation could never be
  // switched on.
  fgSystem_ = CreateComponent<TQKFieldsGroup>("FG_CSystem");
  for (const char* name : {"PF_CMultySystem", "PF_CInstDescription", "PF_CInstYearBuild", "PF_TelFromL"})
    fgSystem_->AddMember(Field(name));
  fgMulti_ = CreateComponent<TQKFieldsGroup>("FG_CMultySystem");
  fgMulti_->AddMember(Field("PF_CSymbol"));
}

void TDM_DatEcerCSystem::BuildTables() {
  items_ = CreateComponent<TDBTabData>("TD_CSystemItems");
  items_->SetQKDBRecord(item_);
  items_->SetQKDBRowRecord(item_);
  items_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TDatCSystem* system = CurrentCSystem();
    count = system ? system->ItemCount() : 0;
  };
  // A row outside the list gives null rather than an item, as can happen when the table asks
  // before its count is renewed.
  items_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TDatCSystem* system = CurrentCSystem();
    object = system && row >= 0 && row < system->ItemCount() ? system->Item(row) : nullptr;
  };
  // Moving to another row relinks the item record, which also renews the limits of the catalogue
  // values for that item.
  items_->OnCellEnter = [this](TCustomTabData&, int32_t row, int32_t) {
    const TDatCSystem* system = CurrentCSystem();
    if (system && row >= 0 && row < system->ItemCount())
      LinkCSystemItem(static_cast<TDatCSystemItem*>(system->Item(row)));
  };
  items_->OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) { isOk = InsertSystemRow(row); };
  items_->OnDelRow = [this](TCustomTabData&, int32_t row, bool& isOk) { isOk = DeleteSystemRow(row); };

  tools_ = CreateComponent<TDBTabData>("TD_DataSToolItems");
  tools_->SetQKDBRecord(tool_);
  tools_->SetQKDBRowRecord(tool_);
  tools_->OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TDatCSystem* system = CurrentCSystem();
    count = system ? system->SToolItems.Count() : 0;
  };
  tools_->OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TDatCSystem* system = CurrentCSystem();
    object = system && row >= 0 && row < system->SToolItems.Count() ? system->SToolItem(row) : nullptr;
  };
  tools_->OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) { isOk = InsertToolRow(row); };
  tools_->OnDelRow = [this](TCustomTabData&, int32_t row, bool& isOk) { isOk = DeleteToolRow(row); };
  for (const auto& [name, length] : {std::pair{"PF_SCTDescr", 40}, std::pair{"PF_SCTqel", 8}, std::pair{"PF_SCTtel", 8},
                                     std::pair{"PF_CSymbol", 40}})
    Field(name)->SetTabDisplayLength(length);
  // A device's run time reads as the season length while it keeps its default; an empty device shows nothing.
  for (const char* name : {"PF_SCTDescr", "PF_SCTqel", "PF_SCTtel"}) {
    // Only the run time has the season text; the other two columns need the handler just to blank
    // empty devices.
    const bool runTime = std::string_view(name) == "PF_SCTtel";
    Field(name)->OnGetText = [this, runTime](TCustomQKField& sender, std::string& text, bool, bool& useDefaultProc) {
      useDefaultProc = true;
      const TDatAddSToolItem* device = CurrentSToolItem();
      if (!device) return;
      if (device->IsEmpty()) {
        useDefaultProc = false;
        text.clear();
        return;
      }
      const TDatCSystem* system = CurrentCSystem();
      // Replaces only the displayed text and leaves the stored hours alone. Once a device's hours
      // differ from the default, the number is shown again.
      if (runTime && system && system->TelFromSeason() && sender.IsDefaultValue()) {
        useDefaultProc = false;
        text = LoadStr(kTextSeasonToolHours);
      }
    };
  }
}

// Searches the system, item and device records in that order, so a name present in two gives the
// earlier one. Unknown names give null, which many callers here do not test, so the names they
// pass must exist.
TCustomQKField* TDM_DatEcerCSystem::Field(const std::string& name) const {
  for (const TQKDBRecord* record : {system_, item_, tool_})
    if (TCustomQKField* field = record->FindField(name)) return field;
  return nullptr;
}

// Leaves the system itself linked.
void TDM_DatEcerCSystem::UnlinkItemRecords() {
  tool_->ForceLinkedObject(nullptr);
  item_->ForceLinkedObject(nullptr);
}

// ---- the linked objects ----

TDatCSystem* TDM_DatEcerCSystem::CurrentCSystem() const { return ClassCast<TDatCSystem>(system_->LinkedObject()); }

TDatCSystemItem* TDM_DatEcerCSystem::CurrentCSystemItem() const {
  return ClassCast<TDatCSystemItem>(item_->LinkedObject());
}

TDatAddSToolItem* TDM_DatEcerCSystem::CurrentSToolItem() const {
  return ClassCast<TDatAddSToolItem>(tool_->LinkedObject());
}

// Linking the system that is already linked goes through null first, so that it counts as a new
// link and the records follow the object's present content.
void TDM_DatEcerCSystem::LinkCSystem(TDatCSystem* system) {
  if (system_->LinkedObject() == system) system_->LinkObject(nullptr);
  system_->LinkObject(system);
}

// Goes through null for the same reason as LinkCSystem. The limits are renewed afterwards because
// they depend on the new item's choices; a null item disables all the catalogue values.
void TDM_DatEcerCSystem::LinkCSystemItem(TDatCSystemItem* item) {
  item_->LinkObject(nullptr);
  item_->LinkObject(item);
  UpdateItemLimits();
}

// ---- the state of the installation ----

bool TDM_DatEcerCSystem::InstallationShown() const {
  const TDatCSystem* system = CurrentCSystem();
  return system && system->GetInstExist() > 0;
}

bool TDM_DatEcerCSystem::SystemsTableShown() const {
  const TDatCSystem* system = CurrentCSystem();
  // InstallationShown is tested first and is true only with a system linked, so system is not null
  // when it is dereferenced.
  return InstallationShown() && system->GetMultiSystem() > 0;
}

bool TDM_DatEcerCSystem::DontInheritShown() const {
  const TDatCSystem* system = CurrentCSystem();
  return SystemsTableShown() && system->ParentOfSameClass() != nullptr;
}

// Unlike the option for the systems, this one depends neither on the installation nor on the
// table, only on there being a parent to inherit from.
bool TDM_DatEcerCSystem::DontInheritToolsShown() const {
  const TDatCSystem* system = CurrentCSystem();
  return system && system->ParentOfSameClass() != nullptr;
}

void TDM_DatEcerCSystem::UpdateVisibility() {
  // Skipped while held; ReleaseRecords makes up for it.
  if (held_ > 0) return;
  const bool table = SystemsTableShown();
  fgSystem_->SetVisible(InstallationShown());
  fgMulti_->SetVisible(table);
  Field("PF_CDontInherMultiSystemData")->SetVisible(DontInheritShown());
  Field("PF_DontInherSToolsTableData")->SetVisible(DontInheritToolsShown());
  // Without the table the item record edits the first system.
  const TDatCSystem* system = CurrentCSystem();
  if (!table) {
    auto* first = system && system->ItemCount() > 0 ? static_cast<TDatCSystemItem*>(system->Item(0)) : nullptr;
    // Compared first, so that an item already linked is not unlinked and linked again at each
    // change of an option.
    if (CurrentCSystemItem() != first) LinkCSystemItem(first);
  }
  items_->RecountViews();
  items_->InvalidateViews();
  // Called last, so that the window reads a finished state.
  if (StateChanged) StateChanged();
}

void TDM_DatEcerCSystem::UpdateItemLimits() {
  const TDatCSystemItem* item = CurrentCSystemItem();
  for (const TChoice& choice : kChoices) {
    auto* value = dynamic_cast<TCustomFloatField*>(Field(choice.Value));
    if (!value) continue;
    double low = 0, high = 0;
    // Without a linked item or a catalogue item found, the former limits stay in the field, but it
    // is disabled and not required.
    const bool found = item && ChoiceBand(choice, Field(choice.Choice)->GetAsInteger(), low, high);
    if (found) {
      value->SetMinValue(low);
      value->SetMaxValue(high);
    }
    value->SetEnabled(found);
    value->SetRequired(found);
  }
}

// All the bands are renewed whichever choice changed, so the sender is not needed. Only the table
// row of the edited item is repainted; with no item in the list there is no row to repaint.
void TDM_DatEcerCSystem::CatalogueChoiceChanged(TCustomQKField&) {
  UpdateItemLimits();
  if (const TDatCSystem* system = CurrentCSystem()) {
    const int32_t row = system->Items.IndexOf(CurrentCSystemItem());
    if (row >= 0) items_->InvalidateRowInViews(row);
  }
  CheckedFieldChanged();
}

void TDM_DatEcerCSystem::CheckedFieldChanged() {
  if (held_ > 0) return;
  if (Hooks.RefreshCheckField) Hooks.RefreshCheckField();
  // The recheck is left out during a bulk update, though the refresh above still runs. Without an
  // InBulkUpdate hook no bulk update is assumed.
  if (Hooks.Recheck && !(Hooks.InBulkUpdate && Hooks.InBulkUpdate())) Hooks.Recheck();
}

// ---- the tables ----

bool TDM_DatEcerCSystem::InsertSystemRow(int32_t row) {
  TDatCSystem* system = CurrentCSystem();
  if (!system) return false;
  // The system names the class of its items, which must be TDatCSystemItem or derived from it for
  // the casts below to hold.
  std::unique_ptr<TStreamableObject> item = system->ItemClass()->CreateInstance();
  static_cast<TDatCSystemItem&>(*item).Owner = system;
  // Any row outside the list means the end: with three items, -1 and 7 both insert at 3, while 1
  // inserts before the second item.
  const int32_t at = row < 0 || row > system->ItemCount() ? system->ItemCount() : row;
  system->Items.AtInsert(at, std::move(item));
  // The list owns the item after the move, so it is fetched back from there to be linked for
  // editing.
  LinkCSystemItem(static_cast<TDatCSystemItem*>(system->Item(at)));
  items_->RecountViews();
  items_->InvalidateViews();
  return true;
}

bool TDM_DatEcerCSystem::DeleteSystemRow(int32_t row) {
  TDatCSystem* system = CurrentCSystem();
  if (!system || row < 0 || row >= system->ItemCount()) return false;
  // Unlinked before AtFree, whichever row goes, so that the record cannot point at a destroyed
  // item. No item is linked afterwards until a cell is entered or another link is made.
  item_->LinkObject(nullptr);
  system->Items.AtFree(row);
  items_->RecountViews();
  items_->InvalidateViews();
  return true;
}

bool TDM_DatEcerCSystem::InsertToolRow(int32_t row) {
  TDatCSystem* system = CurrentCSystem();
  if (!system) return false;
  auto device = std::make_unique<TDatAddSToolItem>();
  device->Owner = system;
  const int32_t count = system->SToolItems.Count();
  // Same rule as for systems, but the new device is not linked.
  const int32_t at = row < 0 || row > count ? count : row;
  system->SToolItems.AtInsert(at, std::move(device));
  tools_->RecountViews();
  tools_->InvalidateViews();
  return true;
}

bool TDM_DatEcerCSystem::DeleteToolRow(int32_t row) {
  TDatCSystem* system = CurrentCSystem();
  if (!system || row < 0 || row >= system->SToolItems.Count()) return false;
  // Inherited rows cannot be deleted here; the table is told so by the false result.
  if (system->SToolItem(row)->InheritedRow()) return false;
  // Only the device about to be freed has to be unlinked; another one stays linked.
  if (tool_->LinkedObject() == system->SToolItem(row)) tool_->LinkObject(nullptr);
  system->SToolItems.AtFree(row);
  tools_->RecountViews();
  tools_->InvalidateViews();
  return true;
}

// ---- checks and formulas ----

bool TDM_DatEcerCSystem::RunRecordChecks() {
  // Each check is called before "&& ok", so a failed system does not keep the item from being
  // checked. Only the linked item is checked, not every row, and with nothing linked the result is
  // true.
  bool ok = true;
  if (TDatCSystem* system = CurrentCSystem()) ok = system_->CheckValuesOf(system, 0, true, 0, "", false, false) && ok;
  if (TDatCSystemItem* item = CurrentCSystemItem()) ok = item_->CheckValuesOf(item, 0, true, 0, "", false, false) && ok;
  return ok;
}

void TDM_DatEcerCSystem::HoldRecords() { ++held_; }

void TDM_DatEcerCSystem::ReleaseRecords() {
  // Holds nest: after two holds the first release goes from 2 to 1 and returns, and the second
  // reaches 0 and updates. A release without a hold does nothing.
  if (held_ == 0 || --held_ > 0) return;
  UpdateVisibility();
  UpdateItemLimits();
}

TQKDBRecord* TDM_DatEcerCSystem::RecordOf(const TDatObject& object) const {
  if (ClassCast<TDatCSystemItem>(&object)) return item_;
  if (ClassCast<TDatCSystem>(&object)) return system_;
  if (ClassCast<TDatAddSToolItem>(&object)) return tool_;
  return nullptr;
}

// The object need not be the linked one; one of a class without a record here is left as it is.
void TDM_DatEcerCSystem::EvaluateFormulas(TDatObject& object) const {
  if (TQKDBRecord* record = RecordOf(object)) record->RecalculateFormulasOf(&object);
}

// Null before a module is built and after the current one is destroyed.
TDM_DatEcerCSystem* DM_DatEcerCSystem() { return g_module; }

}  // namespace hqz
