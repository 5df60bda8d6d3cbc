/*
 * Sets up the catalogue module of the new-data stations: its file settings, the fields of a
 * station, a twelve-row month table, the search for the station nearest to a point, and the import
 * of a text file. The month table keeps no data; its callbacks point the module's own rows_ at the
 * current station whenever a row is asked for. Those pointers hold only while that station exists,
 * so a change of station has to go through RefreshItemViews.
 */
#include <cerrno>
#include <filesystem>
#include <fstream>

#include "catalog/cats/cat_collection.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalogs/climate/stations/station_fields.h"
#include "catalogs/climate/stations/station_modules.h"
#include "core/base/codepage.h"
#include "core/messages/message_box.h"
#include "core/stream/file_errors.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_entries.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// The squared distance on the map beyond which no station is near.
constexpr double kNearestLimit = 200;

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatStMeteoNew, TDM_CatCustom)

TDM_CatStMeteoNew::TDM_CatStMeteoNew() {
  SetName("DM_CatStMeteoNew");
  TCat& cat = Cat();
  cat.FileName = kStMeteoNewCatFile;
  cat.DefaultExt = "smn";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Stacje meteorologiczne nowe (*.smn)|*.smn"_cp;
  cat.Caption = "Katalog stacji meteorologicznych "_cp;
  cat.NewCatItemClassTypeId = static_cast<int32_t>(TCatStMeteoNewItem::StaticClass().GetRegistrationCode());
  // A new station is imported; a file that cannot be read makes none.
  cat.OnGetNewItem = [this](TCustomCat&, std::unique_ptr<TCatItem>& item) {
    // Cleared first, so that a cancelled choice and a failed import both end with no item.
    // Cancelling shows no message, as ImportStation then returns null without throwing.
    item.reset();
    try {
      item = ImportStation();
    } catch (const std::exception& e) {
      ShowError(CatalogueErrorText(e));
    }
  };
  lookUp_ = CreateComponent<TCatLookUp>("LookUp");
  lookUp_->SetCat(&IndCat());
  BuildItemFields();
  BuildMonthTable();
}

// The month record may still be linked to an element of rows_, which the record does not own; the
// link is dropped before the rows go.
TDM_CatStMeteoNew::~TDM_CatStMeteoNew() { rMonth_->ForceLinkedObject(nullptr); }

void TDM_CatStMeteoNew::BuildItemFields() {
  TQKDBRecord& r = R_CatItem();
  PF_Symbol().SetCaption("Miejscowość"_cp);
  // The source's data type is not kept with a station: the field shows
  // the WMO station number that the hint names beside it.
  TPropertyFloatField& datType = AddStationField<TPropertyFloatField>(*this, r, "PF_DatType", "ISO", "StNum");
  // The field reads StNum, a double that holds a whole number, hence no decimals.
  datType.SetNumFp(0);
  datType.SetHint("typ danych meteorologicznych [iso, wec, tmy, try, cwy, hsy] oraz kod (nr) stacji WMO"_cp);
  AddStationField<TPropertyStringField>(*this, r, "PF_ActiCountry", "Kraj", "ActiCountry");
  AddStationFloat(*this, r, "GeoN", "Szer.geogr.", 3);
  AddStationFloat(*this, r, "GeoE", "Dług.geogr."_cp, 3);
  AddStationFloat(*this, r, "MeteoFileVer", "Wersja", 2);
  for (const char* value : {"YearAverDBT", "YAmplMDBT", "MinAverMDBT", "MaxAverMDBT"})
    AddStationFloat(*this, r, value, value, 2, "°C"_cp);
  AddStationFloat(*this, r, "TotalDT", "Minimalna średnia dzienna temperatura w roku"_cp, 1, "°C"_cp);
  AddStationFloat(*this, r, "TotalDRH", "Średnia dzienna wilgotność względna w dniu j.w."_cp, 0, "%"_cp);

  auto* sides = CreateComponent<TLookUp>("LUp_DisplayTextType");
  // The numbers are the stored values of DisplayTextType. The 0 of an imported station has no
  // entry here.
  FillLookUp(*sides, {{"z prawej strony"_cp, 1}, {"z lewej strony"_cp, 2}, {"na górze"_cp, 3}, {"na dole"_cp, 4}});
  displayTextType_ = &AddStationField<TPropertyLookUpField>(*this, r, "PF_DisplayTextType",
                                                            "Sposób wyświetlania miejscowości"_cp, "DisplayTextType");
  displayTextType_->SetLookUp(sides);
  displayTextType_->SetValueMode(vmItemId);
  displayTextType_->SetReadOnly(false);
}

void TDM_CatStMeteoNew::BuildMonthTable() {
  // One record serves the table both as its record and as its row record, so it is relinked from
  // row to row.
  TQKDBRecord& m = *(rMonth_ = CreateComponent<TQKDBRecord>("R_Month"));
  AddStationField<TPropertyIntegerField>(*this, m, "PF_M", "Miesiąc"_cp, "M");
  AddStationField<TPropertyIntegerField>(*this, m, "PF_Ld", "Ld(m)", "Ld");
  AddStationFloat(*this, m, "MDBT", "MDBT", 1, "°C"_cp);
  AddStationField<TPropertyIntegerField>(*this, m, "PF_Ldh", "Ld!-h!+", "Ldh");
  for (const char* value : {"MDBTh", "MINDBT", "MAXDBT", "MSKYT"}) AddStationFloat(*this, m, value, value, 1, "°C"_cp);
  AddStationFloat(*this, m, "AverMDRH", "MRH", 0, "%"_cp);
  for (const char* value : {"ITH", "IDH", "ISH"}) AddStationFloat(*this, m, value, value, 0);
  AddIrradianceFields(*this, m);
  // Month is fixed once for each row, 1..12; only the Station pointer changes later.
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].Month = static_cast<int32_t>(i + 1);

  TDBTabData& table = *(tdMonth_ = CreateComponent<TDBTabData>("TD_Month"));
  table.SetQKDBRecord(rMonth_);
  table.SetQKDBRowRecord(rMonth_);
  // Without a current station the table is empty, which keeps the getters from reading through a
  // null Station.
  table.OnGetCount = [this](TLinesDataSource&, int32_t& count) { count = CurrentStation() ? 12 : 0; };
  table.OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TCatStMeteoNewItem* station = CurrentStation();
    // The object stays null for a missing station or a row outside 0..11. Otherwise row 0 yields
    // the row of month 1, pointed at the station that is current now. The rows are shared, so
    // asking again after a change of station redirects the same objects.
    object = nullptr;
    if (!station || row < 0 || row >= 12) return;
    TStMeteoNewMonthRow& month = rows_[static_cast<size_t>(row)];
    month.Station = station;
    object = &month;
  };
}

// The month record is unlinked before the table is updated, because its row may still point at the
// previous station. The update then lets the table's callbacks pick up the current one.
void TDM_CatStMeteoNew::RefreshItemViews() {
  TDM_CatCustom::RefreshItemViews();
  rMonth_->FastLinkObject(nullptr);
  tdMonth_->UpdateViews();
}

// ---- look-ups ----

TCatStMeteoNewItem* TDM_CatStMeteoNew::FindItem(const std::string& displaySymbol) {
  TCatItem* item = nullptr;
  FindItemByDisplaySymbol(displaySymbol, item);
  // Null both when nothing was found and when the item is of another class.
  return dynamic_cast<TCatStMeteoNewItem*>(item);
}

TCatStMeteoNewItem* TDM_CatStMeteoNew::FindBySymbol(const std::string& symbol) {
  TCatItem* item = nullptr;
  // The qualified name selects the base's search by symbol, since this class has a FindItem of its
  // own that searches by display symbol.
  TDM_CatCustom::FindItem(symbol, item);
  return dynamic_cast<TCatStMeteoNewItem*>(item);
}

TCatStMeteoNewItem* TDM_CatStMeteoNew::CurrentStation() const {
  return dynamic_cast<TCatStMeteoNewItem*>(CurrentItem());
}

// Compares squared differences in degrees, which rank stations as the distances themselves would,
// without a square root. Returns null when no station is closer than the limit.
TCatStMeteoNewItem* TDM_CatStMeteoNew::NearestStMeteo(double latitude, double longitude) {
  // The map shows the system catalogue's stations when it has any, each
  // read in full; else the user's.
  TCustomCat& shown = IndCat().GetCount() > 0 ? static_cast<TCustomCat&>(IndCat()) : Cat();
  TCatStMeteoNewItem* nearest = nullptr;
  // Starting from the limit makes it exclusive: a station 10° off in both directions scores 100 +
  // 100 = 200 and is passed over, while one 9° off in both scores 162 and is taken.
  double best = kNearestLimit;
  for (int32_t i = 0; i < shown.GetCount(); ++i) {
    // Each listed item is looked up again by its symbol, and the coordinates are taken from the
    // station so found; entries that yield none are skipped.
    TCatStMeteoNewItem* station = FindBySymbol(shown.GetItemAt(i)->GetSymbol());
    if (!station) continue;
    const double dLon = longitude - station->GeoE, dLat = latitude - station->GeoN;
    // Not below: the first of equal distances stays.
    if (const double distance = dLon * dLon + dLat * dLat; distance < best) {
      best = distance;
      nearest = station;
    }
  }
  return nearest;
}

// The item is unlinked before the catalogues are emptied, so that no field still refers to it, and
// the views are refreshed last to show the empty state.
void TDM_CatStMeteoNew::ClearCatalog() {
  UnlinkItem();
  ClearCats();
  RefreshItemViews();
}

// ---- the import ----

std::unique_ptr<TCatStMeteoNewItem> TDM_CatStMeteoNew::ImportStation() {
  const auto& choose = StationModuleSeams().ChooseTextFile;
  std::string fileName;
  // With no chooser installed, or a choice that is cancelled, the result is null rather than an
  // error.
  if (!choose || !choose(fileName, "*.txt|*.txt", Cat().OpenTitle)) return nullptr;
  std::ifstream text(std::filesystem::path(ToUtf8(fileName)), std::ios::binary);
  // errno is passed on at once, before another call can change it, because the stream itself does
  // not tell why opening failed.
  if (!text) RaiseFileOpenError(fileName, errno);
  return TCatStMeteoNewItem::CreateFromText(text, fileName);
}

}  // namespace hqz
