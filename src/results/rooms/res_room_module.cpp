/*
 * Builds the catalogues, records and tables of the room results once, in the constructor, and then
 * carries each load through them. Reading fills the part tree and lists its parts, the after-load
 * step applies the norm and the radiator choice, sorts and lays out the rows, and clearing takes
 * it all back. Catalogues, order vectors and containers only point at parts of the tree, so they
 * are emptied before the tree is.
 */
#include "results/rooms/res_room_module.h"

#include <algorithm>
#include <memory>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/tables/db_tab_data.h"
#include "records/tables/tab_row_record.h"
#include "records/tables/tab_view_format.h"
#include "results/buildparts/res_room.h"
#include "results/ecer/res_part_containers.h"
#include "results/energy/energy_modules.h"
#include "results/modules/res_common_module.h"
#include "results/modules/res_module.h"
#include "results/modules/result_modules.h"
#include "results/tables/res_rad_module.h"

namespace hqz {
namespace {

TDM_ResRoom* gModule = nullptr;

}  // namespace

HQZ_DEFINE_CLASS(TDM_ResRoom, TComponent)

TDM_ResRoom* DM_ResRoom() { return gModule; }

TDM_ResRoom::TDM_ResRoom() : rows_(*this) {
  SetName("DM_ResRoom");
  RegisterResRoomClasses();
  BuildCatalogues();
  BuildRecords();
  BuildTables();
  rows_.SetCleared();
  // Set last, so DM_ResRoom() stays null until everything it would hand out is built.
  gModule = this;
}

TDM_ResRoom::~TDM_ResRoom() {
  // Raised before ClearResults, which then leaves the container catalogues and the table views
  // alone.
  destroying_ = true;
  // Another instance registered since then stays registered.
  if (gModule == this) gModule = nullptr;
  ClearResults();
}

void TDM_ResRoom::BuildCatalogues() {
  // Makes one catalogue with its own dialog; the dialog comes back through the reference, so each
  // call sets two members.
  const auto make = [this](const char* name, TCpText caption, const char* dialog, TCatDlgTreeList*& dlg) {
    TCat* cat = CreateComponent<TCat>(name);
    cat->SetCaption(std::string(caption));
    cat->SetSorted(false);
    dlg = CreateComponent<TCatDlgTreeList>(dialog);
    dlg->HelpContext = kCatHelpContext;
    cat->SetViewCatDlg(dlg);
    return cat;
  };
  catAll_ = make("CatAll", "Katalog struktury budynku"_cp, "CatAllDlg", catAllDlg_);
  catSet_ = make("CatSet", "Katalog pomieszczeń"_cp, "CatDlg", catDlg_);
  catForCO_ = make("CatForCO", "Katalog pomieszczeń"_cp, "CatDlgForCO", catDlgForCO_);
}

// ---- the protocol ----

void TDM_ResRoom::ReadResults(TObjectStream& stream) {
  // Row counts describe the old tree, so they are dropped before it changes and again at the end,
  // in case one was taken while the tree was half filled.
  rows_.MarkStale();
  // The containers hold plain pointers to parts, so they must go before the section reader
  // replaces those parts.
  ClearContainers();
  TResRoomSection::ReadResults(stream);
  DistributeContainers();
  for (int32_t i = 0; i < Count(); ++i) catAll_->ListItem(*Part(i));
  for (TResRoom* room : Rooms()) {
    catSet_->ListItem(*room);
    catForCO_->ListItem(*room);
  }
  setOrder_ = Rooms();
  forCOOrder_ = Rooms();
  rows_.MarkStale();
}

// The building first, then the zones and room groups with a certificate
// result in tree order. A part's seasonal balance has a diagram only where
// the balance was computed per part: per zone in calculation modes 1 and 2,
// per room group in mode 2.
void TDM_ResRoom::DistributeContainers() {
  const TDM_ResEo* eo = ResEoModule();
  // Without the module the mode is no value, which matches neither 1 nor 2, so zones and groups
  // get no seasonal diagram.
  const double mode = eo ? eo->Parameters().Number("PF_CalcMode") : kNoValueFloat;
  const auto add = [](TCat* cat, std::unique_ptr<TCatItem> container) {
    // The container is passed by value, so it is freed here when its catalogue is not given.
    if (cat) cat->InsertItem(std::move(container));
  };
  // With all four catalogues given, a zone in mode 1 gets four containers and a room group three,
  // as only the zone has its seasonal diagram; in mode 2 both get four.
  const auto addPart = [&](TCustomResBuildPart* part, bool eoPerPart) {
    const TResRoomContainerCats& cats = ContainerCats;
    add(cats.ECer, std::make_unique<TResEcerBuildPartContainer>(part));
    if (eoPerPart) add(cats.EoDiagram, std::make_unique<TResDiagramBuildPartContainer>(part));
    add(cats.ECerHDiagram, std::make_unique<TResDiagramBuildPartContainer>(part));
    add(cats.ECerCDiagram, std::make_unique<TResDiagramBuildPartContainer>(part));
  };
  if (TCustomResBuildPart* building = ResBuildPartGlobals().Building; building && building->GetECerResult())
    addPart(building, true);
  for (int32_t i = 0; i < Count(); ++i) {
    TCustomResBuildPart* part = Part(i);
    if (!part->GetECerResult()) continue;
    if (part->Kind() == TResPartKind::Zone) addPart(part, mode == 1 || mode == 2);
    if (part->Kind() == TResPartKind::RoomGroup) addPart(part, mode == 2);
  }
  if (ContainerCats.ECer) ContainerCats.ECer->Relink();
}

void TDM_ResRoom::ClearContainers() {
  for (TCat* cat : {ContainerCats.ECer, ContainerCats.EoDiagram, ContainerCats.ECerHDiagram, ContainerCats.ECerCDiagram})
    if (cat) cat->Clear();
}

void TDM_ResRoom::ClearResults() {
  // At the end the catalogues' modules may be gone before this one.
  if (!destroying_) ClearContainers();
  // Listings and order vectors let go of the parts first; after the section's own clearing they
  // would point at freed objects.
  for (TCat* cat : {catSet_, catForCO_, catAll_}) cat->ReleaseListedItems();
  setOrder_.clear();
  forCOOrder_.clear();
  TResRoomSection::ClearResults();
  rows_.SetCleared();
  if (!destroying_) RefreshTableViews();
}

void TDM_ResRoom::AfterLoad() {
  const TDM_Res* results = DM_Res();
  const auto* common = dynamic_cast<const TDM_ResCommon*>(ResultModules().Common);
  // The norm field as just read: the stored norm is taken only once the whole load has ended.
  const int32_t norm = results && results->PF_QNorm ? results->PF_QNorm->GetAsInteger() : -1;
  // Without the common module, radiators count as not selected.
  AfterLoad(norm, common && common->PF_RadSelect->GetAsBoolean());
}

// Records given from outside win. While the radiator module does not exist nothing is set, and the
// next after-load step tries again.
void TDM_ResRoom::TakeRadiatorRecords() {
  if (PartRecords.Radiator) return;
  TDM_ResRad* radiators = DM_ResRad();
  if (!radiators) return;
  PartRecords.Radiator = &radiators->R_ResRoomHqz();
  PartRecords.RadiatorHeader = &radiators->R_ResRoomHqzHeader();
  PartRecords.RadiatorUnits = &radiators->R_ResRoomHqzUnits();
}

// Visibility comes first, because the visible lists, the widths and the row counts are all worked
// out from it.
void TDM_ResRoom::AfterLoad(int32_t norm, bool radiatorsSelected) {
  TakeRadiatorRecords();
  norm_ = norm;
  radiatorsSelected_ = radiatorsSelected;
  // Any other norm, such as the -1 used when none is known, hides both groups.
  FieldGroup("FG_Only_EN_12831_ResSet").SetVisible(norm == 1);
  FieldGroup("FG_Only_PN_B03406_ResSet").SetVisible(norm == 0);
  for (TCustomQKDBRecord* record :
       {static_cast<TCustomQKDBRecord*>(rBCItem_), static_cast<TCustomQKDBRecord*>(rBCItemHeader_),
        static_cast<TCustomQKDBRecord*>(rBCItemUnits_)})
    record->BuildVisibleLists();
  AlignWidths();
  SortSet();
  SortForCO();
  // 3 is both flags, 1 and 2, so the record lists and the field lists are both rebuilt.
  TD_ResFormatChange(3);
  tdResSet_->RelayoutViews();
}

TDisplayDevice TDM_ResRoom::TD_ResDevice() const {
  const TTabViewFormat* format = tdRes_->GetViewFormat();
  return format ? format->GetDevice() : iv_Screen;
}

void TDM_ResRoom::TD_ResFormatChange(int32_t flags) {
  // The header and units lines take their fields from R_BCItem, so their rows are rebuilt before
  // the visible lists are.
  if (flags & 2) {
    rBCItemHeader_->RebuildRowFields();
    rBCItemUnits_->RebuildRowFields();
    for (TCustomQKDBRecord* record :
         {static_cast<TCustomQKDBRecord*>(rBCItem_), static_cast<TCustomQKDBRecord*>(rBCItemHeader_),
          static_cast<TCustomQKDBRecord*>(rBCItemUnits_), PartRecords.Radiator, PartRecords.RadiatorHeader,
          PartRecords.RadiatorUnits})
      if (record) record->BuildVisibleLists();
  }
  if (flags & 1) {
    for (const char* name :
         {"RG_Dat_EN_12831", "RG_Res_EN_12831", "RG_Dat_PN_B_03406", "RG_Res_PN_B_03406", "RG_RadRes"})
      Group(name).BuildVisibleLists(true);
    // An empty function would throw when called, so it is tested once before the loops.
    if (PartRecords.PartGroup)
      for (TResPartKind kind : {TResPartKind::Zone, TResPartKind::RoomGroup, TResPartKind::Floor})
        for (bool en : {true, false})
          if (TQKDBRecordsGroup* group = PartRecords.PartGroup(kind, en)) group->BuildVisibleLists(true);
  }
  // Earlier counts rest on the old lists. They go stale after the rebuilding, and the renumbering
  // comes last so that it sees the new lists and widths.
  rows_.MarkStale();
  if (flags & 2) AlignWidths();
  rows_.Renumber(TD_ResDevice());
}

void TDM_ResRoom::RefreshTableViews() {
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(tdResSet_), static_cast<TCustomTabData*>(tdRadRes_),
                                static_cast<TCustomTabData*>(tdRes_), static_cast<TCustomTabData*>(tdResForCO_)})
    table->UpdateViews();
}

// ---- views ----

void TDM_ResRoom::SaveView(TObjectStream& stream) {
  // LoadView walks the same three tables in the same order; changing one list alone would hand a
  // table the format of another.
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(tdResSet_), static_cast<TCustomTabData*>(tdRes_),
                                static_cast<TCustomTabData*>(tdResForCO_)})
    table->StoreFormat(stream);
}

void TDM_ResRoom::LoadView(TObjectStream& stream) {
  // A fresh view format is the table's default view.
  const auto defaultView = [](TCustomTabData& table) {
    // Switching the format off and on replaces a half-read one before it is reset.
    table.SetHasViewFormat(false);
    table.SetHasViewFormat(true);
    table.ResetFormat();
  };
  for (TCustomTabData* table : {static_cast<TCustomTabData*>(tdResSet_), static_cast<TCustomTabData*>(tdRes_),
                                static_cast<TCustomTabData*>(tdResForCO_)}) {
    // Each table has its own try, so a format that fails in another way than a read error costs
    // only that table its view and the loop goes on.
    try {
      table->LoadFormat(stream);
    } catch (const EReadError&) {
      // What the project reads after a misaligned view is the results module's to judge.
      defaultView(*table);
      // A read error ends the loop, and the tables after this one are not touched.
      throw;
    } catch (const Exception&) {
      defaultView(*table);
    }
  }
  rows_.MarkStale();
}

}  // namespace hqz
