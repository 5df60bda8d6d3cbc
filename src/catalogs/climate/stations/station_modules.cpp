/*
 * Holds the program's three station modules and builds the two older ones. The TDM_CatStation
 * constructor wires the catalogues, dialogs and record from a TKind, and the derived constructors
 * then add their fields to that record. A selection in either catalogue runs through
 * CurrentChanged into R_CatItem, which is also where the current item is read back from. The
 * meteorological module hangs a month table on it whose rows are filled on request, and the
 * actinometric module lends its FindItem to ActiStationFinder for as long as it lives.
 */
#include "catalogs/climate/stations/station_modules.h"

#include "catalog/modules/cat_module_hooks.h"
#include "catalogs/climate/stations/station_fields.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

constexpr int32_t kHelpStationDialogs = 62520;
// Shared by the symbol fields and Cat.MaxSymbolLength, so that the record and the catalogue agree
// on the limit.
constexpr int32_t kMaxStationSymbolLength = 20;
constexpr int32_t kMaxDescriptionLength = 512;

// Members are destroyed last to first, so modules still there at program exit go in the order
// FreeStationModules uses: Acti, MeteoNew, Meteo.
struct TStationModules {
  std::unique_ptr<TDM_CatStMeteo> Meteo;
  std::unique_ptr<TDM_CatStMeteoNew> MeteoNew;
  std::unique_ptr<TDM_CatStActi> Acti;
};

TStationModules& Modules() {
  static TStationModules modules;
  return modules;
}

TStationModuleSeams& Seams() {
  static TStationModuleSeams seams;
  return seams;
}

// The symbol field of an older station record: the display symbol, at most
// 20 characters.
void AddSymbolField(TComponent& owner, TQKDBRecord& record, TCpText caption) {
  AddStationField<TPropertyStringField>(owner, record, "PF_Symbol", std::string(caption), "DisplaySymbol")
      .SetMaxLength(kMaxStationSymbolLength);
}

const TDM_CatStation::TKind kMeteoKind{"DM_CatStMeteo",
                                       kStMeteoCatFile,
                                       kStMeteoSignature,
                                       "stm",
                                       "Wszystkie pliki (*.*)|*.*|Stacje meteo (*.stm)|*.stm"_cp,
                                       "Katalog stacji meteorologicznych"_cp,
                                       "Otwórz stacje meteorologiczne"_cp,
                                       "Zachowaj stacje meteorologiczne"_cp,
                                       &TCatStMeteoItem::StaticClass()};
const TDM_CatStation::TKind kActiKind{"DM_CatStActi",
                                      kStActiCatFile,
                                      kStActiSignature,
                                      "sta",
                                      "Wszystkie pliki (*.*)|*.*|Stacje aktynometryczne (*.sta)|*.sta"_cp,
                                      "Katalog stacji aktynometrycznych"_cp,
                                      "Otwórz stacje aktynometryczne"_cp,
                                      "Zachowaj stacje aktynometryczne"_cp,
                                      &TCatStActiItem::StaticClass()};

}  // namespace

TStationModuleSeams& StationModuleSeams() { return Seams(); }
void ResetStationModuleSeams() { Seams() = {}; }

TDM_CatStMeteoNew* DM_CatStMeteoNew() { return Modules().MeteoNew.get(); }
TDM_CatStMeteo* DM_CatStMeteo() { return Modules().Meteo.get(); }
TDM_CatStActi* DM_CatStActi() { return Modules().Acti.get(); }

// Each pointer is tested by itself, so a second call keeps the existing modules, and a call after
// one that threw makes just those still lacking.
void CreateStationModules() {
  TStationModules& m = Modules();
  if (!m.Meteo) m.Meteo = std::make_unique<TDM_CatStMeteo>();
  if (!m.MeteoNew) m.MeteoNew = CreateCatModule<TDM_CatStMeteoNew>();
  if (!m.Acti) m.Acti = std::make_unique<TDM_CatStActi>();
}

void FreeStationModules() {
  TStationModules& m = Modules();
  m.Acti.reset();
  m.MeteoNew.reset();
  m.Meteo.reset();
}

// ---- the plain modules ----

HQZ_DEFINE_CLASS(TDM_CatStation, TCatDataModule)

TDM_CatStation::TDM_CatStation(const TKind& kind) : signatures_(kind.Signature, "", "", "", "", true, nullptr) {
  SetName(kind.Name);
  indCat_ = CreateComponent<TIndCat>("IndCat");
  TCat& cat = *(cat_ = CreateComponent<TCat>("Cat"));
  cat.FileName = kind.FileName;
  cat.DefaultExt = kind.Extension;
  cat.Filter = std::string(kind.Filter);
  cat.Caption = std::string(kind.Caption);
  cat.OpenTitle = std::string(kind.OpenTitle);
  cat.StoreTitle = std::string(kind.StoreTitle);
  cat.SetDataProtected(true);
  cat.MaxSymbolLength = kMaxStationSymbolLength;
  cat.AllowEmptySymbols = false;
  cat.AllowDuplicates = false;
  cat.NewCatItemClassTypeId = static_cast<int32_t>(kind.ItemClass->GetRegistrationCode());
  // The class pointer is captured by value, so the handler does not depend on the kind reference
  // after construction. The static_cast is unchecked: ItemClass must be a class derived from
  // TCatItem.
  cat.OnGetNewItem = [itemClass = kind.ItemClass](TCustomCat&, std::unique_ptr<TCatItem>& item) {
    item.reset(static_cast<TCatItem*>(itemClass->CreateInstance().release()));
  };
  cat.OnInsertItem = [](TCustomCat&, TCatItem*, bool& canDoIt) { canDoIt = true; };
  // One handler serves loading and storing; setting the flag leaves the work to the catalogue's
  // own routine.
  const TCustomCat::TFileEvent useDefault = [](TCustomCat&, std::string&, TFileVerInfo*&, bool& useDefaultRutine) {
    useDefaultRutine = true;
  };
  cat.OnLoadItems = useDefault;
  cat.OnStoreItems = useDefault;
  cat.SetIndCat(indCat_);

  indCatDoc_ = CreateComponent<TIndCat>("IndCatDoc");
  tempCatDoc_ = CreateComponent<TCat>("TempCatDoc");
  tempCatDoc_->SetIndCat(indCatDoc_);

  // The user catalogue and the index get the same handlers, so a choice in either one becomes the
  // module's current item.
  for (TCustomCat* c : {static_cast<TCustomCat*>(cat_), static_cast<TCustomCat*>(indCat_)}) {
    c->OnItemSelChange = [this](TCustomCat&, TCatItem* item, bool getDataFromItem) {
      // The records are read-only: there is nothing to take from them.
      if (!getDataFromItem) CurrentChanged(item);
    };
    c->OnGetDocItems = [this](TCatItem* item, TObjectCollection*& docItems) { docItems = CatGetDocItems(item); };
    c->OnGetFormEx = [](TComponent* sender, TCatDisplayMode mode, TCatItem* item, TCustomCatItemForm0*& form) {
      ICatItemForms* forms = CatModuleHooks().ItemForms;
      if (!item || !forms) {
        form = nullptr;
        return;
      }
      // Tag remembers the class the form was made for. A second item of the same class reuses the
      // form and just sets the display mode again; an item of another class has CreateItemForm
      // called with the old form passed in.
      const uint32_t classId = item->GetRegistrationCode();
      if (!form || form->Tag != classId) form = forms->CreateItemForm(*item, sender, form, mode);
      if (!form) return;
      form->SetDisplayMode(mode);
      form->Tag = classId;
    };
  }
  for (TCatDlgTreeList* dialog : {&CatDlg, &IndCatDlg}) {
    dialog->ListCaption = std::string("Symbole stacji"_cp);
    dialog->HelpContext = kHelpStationDialogs;
  }
  cat.SetDialogs(&CatDlg, &CatManDlg);
  indCat_->SetDialogs(&IndCatDlg, &IndCatManDlg);

  rCatItem_ = CreateComponent<TQKDBRecord>("R_CatItem");
  ReadCatSettings(*cat_, "Cat\\");
  ReadCatSettings(*indCat_, "IndCat\\");
}

TDM_CatStation::~TDM_CatStation() { rCatItem_->ForceLinkedObject(nullptr); }

// The record lets go of its item before Clear can free it. The file name is kept in Cat, but the
// file is read into IndCat, so Cat stays empty here. Both are relinked after the read, when the
// index has its new items.
void TDM_CatStation::LoadCatalog(bool sorted) {
  CurrentChanged(nullptr);
  cat_->Clear();
  cat_->SetSorted(sorted);
  TDM_CatCustom::ReadCatFile(*indCat_, cat_->FileName, TCatalogueFolder::Program, signatures_, sorted, true);
  cat_->Relink();
  indCat_->Relink();
}

// IndCat keeps its items, yet a current item from it is dropped from the record as well.
void TDM_CatStation::ClearCatalog() {
  CurrentChanged(nullptr);
  cat_->Clear();
  tempCatDoc_->Clear();
}

// The item is tested before its producer is asked for, and entry is tested too, so a lookup that
// succeeds without an entry also gives null.
TObjectCollection* TDM_CatStation::CatGetDocItems(TCatItem* item) {
  TCatItem* entry = nullptr;
  if (!item || !FindCatItemCached(item->GetProducer(), *tempCatDoc_, indCatDoc_, entry) || !entry) return nullptr;
  return entry->GetDocItems();
}

// The record's link is the one place the current item is kept; there is no second copy to keep in
// step.
TCatItem* TDM_CatStation::Current() const { return AsCatItem(rCatItem_->LinkedObject()); }

void TDM_CatStation::CurrentChanged(TCatItem* item) { rCatItem_->LinkObject(item); }

TCatItem* TDM_CatStation::Find(const std::string& text, bool bySymbol) {
  return bySymbol ? cat_->FindBySymbol(text, true) : cat_->FindByDisplaySymbol(text, true);
}

// ---- meteorological stations ----

HQZ_DEFINE_CLASS(TDM_CatStMeteo, TDM_CatStation)

TDM_CatStMeteo::TDM_CatStMeteo() : TDM_CatStation(kMeteoKind) {
  TQKDBRecord& r = R_CatItem();
  AddSymbolField(*this, r, "Miejscowość"_cp);
  AddStationField<TPropertyStringField>(*this, r, "PF_ActiStation", "Nazwa stacji aktynometrycznej:", "ActiStation");
  AddStationField<TPropertyIntegerField>(*this, r, "PF_Id", "Idenfyfikator stacji", "Id");
  for (const char* value : {"Ta", "T0", "Te"}) AddStationFloat(*this, r, value, value, 2);

  TQKDBRecord& m = *(rMonth_ = CreateComponent<TQKDBRecord>("R_Month"));
  AddStationField<TPropertyIntegerField>(*this, m, "PF_M", "Miesiąc"_cp, "M");
  AddStationFloat(*this, m, "Te_m", "Te_m", 1);
  AddStationField<TPropertyIntegerField>(*this, m, "PF_Ld_m", "N!-d!+", "Ld_m");
  AddIrradianceFields(*this, m);
  // The month numbers are set once, row 0 being month 1 and row 11 month 12; station and
  // actinometric station are filled in when a row is asked for.
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i].Month = static_cast<int32_t>(i + 1);

  TDBTabData& table = *(tdMonth_ = CreateComponent<TDBTabData>("TD_Month"));
  table.SetQKDBRecord(rMonth_);
  table.SetQKDBRowRecord(rMonth_);
  table.OnGetCount = [this](TLinesDataSource&, int32_t& count) {
    const TCatStMeteoItem* station = CurrentStation();
    count = station && station->GetCatStActiItem() ? 12 : 0;
  };
  table.OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    const TCatStMeteoItem* station = CurrentStation();
    const TCatStActiItem* acti = station ? station->GetCatStActiItem() : nullptr;
    // Cleared before the checks, so a row outside 0..11 or a station without its actinometric
    // station yields no object. Otherwise the row gets both pointers anew on each request, since
    // the current station may have changed since the last one.
    object = nullptr;
    if (!acti || row < 0 || row >= 12) return;
    TStMeteoMonthRow& month = rows_[static_cast<size_t>(row)];
    month.Station = station;
    month.Acti = acti;
    object = &month;
  };
}

// rows_ is destroyed before the base class and the components it owns, so the month record must
// drop its link to a row first.
TDM_CatStMeteo::~TDM_CatStMeteo() { rMonth_->ForceLinkedObject(nullptr); }

// The cast gives null both when nothing is found and when the item found is of another class.
TCatStMeteoItem* TDM_CatStMeteo::FindItem(const std::string& displaySymbol) {
  return dynamic_cast<TCatStMeteoItem*>(Find(displaySymbol, false));
}

TCatStMeteoItem* TDM_CatStMeteo::FindBySymbol(const std::string& symbol) {
  return dynamic_cast<TCatStMeteoItem*>(Find(symbol, true));
}

TCatStMeteoItem* TDM_CatStMeteo::CurrentStation() const { return dynamic_cast<TCatStMeteoItem*>(Current()); }

// The base goes first, so that the table's handlers, which ask CurrentStation, already see the new
// item when the views update. The month record is unlinked in between because its row may still
// hold the previous station's pointers.
void TDM_CatStMeteo::CurrentChanged(TCatItem* item) {
  TDM_CatStation::CurrentChanged(item);
  rMonth_->FastLinkObject(nullptr);
  tdMonth_->UpdateViews();
}

// ---- actinometric stations ----

HQZ_DEFINE_CLASS(TDM_CatStActi, TDM_CatStation)

TDM_CatStActi::TDM_CatStActi() : TDM_CatStation(kActiKind) {
  TQKDBRecord& r = R_CatItem();
  AddSymbolField(*this, r, "Symbol"_cp);
  AddStationField<TPropertyStringField>(*this, r, "PF_Description", "Opis", "Description")
      .SetMaxLength(kMaxDescriptionLength);
  // The finder captures this module, so it is valid just as long as the module exists.
  ActiStationFinder() = [this](const std::string& displaySymbol) { return FindItem(displaySymbol); };
}

// Taken out here, as a finder left behind would call into a destroyed module.
TDM_CatStActi::~TDM_CatStActi() { ActiStationFinder() = nullptr; }

TCatStActiItem* TDM_CatStActi::FindItem(const std::string& displaySymbol) {
  return dynamic_cast<TCatStActiItem*>(Find(displaySymbol, false));
}

TCatStActiItem* TDM_CatStActi::FindBySymbol(const std::string& symbol) {
  return dynamic_cast<TCatStActiItem*>(Find(symbol, true));
}

}  // namespace hqz
