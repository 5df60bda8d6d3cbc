#pragma once
// The three climate station catalogue modules: the stations of the new
// climate data (on the catalogue module pattern, read as an index at start;
// a new station is imported from a monthly climate text file), and the older
// pair of plain modules, meteorological stations each naming an
// actinometric station. The project refers to a station by its display
// symbol; the finders search the module's catalogue, its linked catalogues
// and the system catalogue.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalog/dialogs/cat_dlg_tree_list.h"
#include "catalog/dialogs/cat_manager_dlg.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalog/modules/cat_data_module.h"
#include "catalogs/climate/stations/station_month_rows.h"
#include "catalogs/climate/stations/station_new_item.h"
#include "catalogs/climate/stations/station_old_items.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"

namespace hqz {

class TCatLookUp;
class TDBTabData;
class TPropertyFloatField;
class TPropertyIntegerField;
class TPropertyLookUpField;
class TPropertyStringField;
class TQKDBRecord;

// The catalogue files in the catalogue folder and their signatures.
inline constexpr char kStMeteoNewCatFile[] = "StacjeMeteorologiczneNowe.smn";
inline constexpr char kStMeteoNewSignature[] = "VTRCDSMN1.60";
inline constexpr uint32_t kStMeteoNewClipboardCode = 10020;
inline constexpr char kStMeteoCatFile[] = "Stacjemeteorologiczne.stm";
inline constexpr char kStMeteoSignature[] = "VTRCDSTM1.60";
inline constexpr char kStActiCatFile[] = "Stacjeaktynometryczne.sta";
inline constexpr char kStActiSignature[] = "VTRCDSTA1.60";
// Hourly climate data have a signature but no catalogue file.
inline constexpr char kHourMeteoSignature[] = "VTRCDHME1.60";

// The open dialog of a station import: true when the user chose a file,
// which then is FileName. The program shows its open dialog; none: no
// file is chosen.
struct TStationModuleSeams {
  std::function<bool(std::string& fileName, const std::string& filter, const std::string& title)> ChooseTextFile;
};
TStationModuleSeams& StationModuleSeams();
// Back to none (tests).
void ResetStationModuleSeams();

// ---- the stations of the new climate data ----

class TDM_CatStMeteoNew : public TDM_CatCustom {
  HQZ_CLASS(TDM_CatStMeteoNew)
 public:
  TDM_CatStMeteoNew();
  ~TDM_CatStMeteoNew() override;

  uint32_t GetClipboardCode() const override { return kStMeteoNewClipboardCode; }
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }
  // The item's views and the month table.
  void RefreshItemViews() override;

  // ---- look-ups (null: none) ----
  using TDM_CatCustom::FindItem;
  // By display symbol: own items, the linked catalogues, then IndCat.
  TCatStMeteoNewItem* FindItem(const std::string& displaySymbol);
  // The same chain by symbol.
  TCatStMeteoNewItem* FindBySymbol(const std::string& symbol);
  // The station shown in R_CatItem.
  TCatStMeteoNewItem* CurrentStation() const;
  // The station nearest to the point among those shown on the map: the
  // system catalogue's when it has any, else the user catalogue's.
  TCatStMeteoNewItem* NearestStMeteo(double latitude, double longitude);

  // A station read from a text file the user chooses (filter "*.txt");
  // null when the user cancels. A file that cannot be read raises its
  // error, naming the file, and no station is made. Cat's new items come
  // from here; there the error is shown and no item is made.
  std::unique_ptr<TCatStMeteoNewItem> ImportStation();
  // The user catalogue emptied; the record and the month table show no
  // station.
  void ClearCatalog();

  // ---- components ----
  // The look-up list over IndCat (the stations of the project's fields).
  TCatLookUp& LookUp() const { return *lookUp_; }
  // The month table of the current station and its record.
  TQKDBRecord& R_Month() const { return *rMonth_; }
  TDBTabData& TD_Month() const { return *tdMonth_; }
  TPropertyLookUpField& PF_DisplayTextType() const { return *displayTextType_; }

 private:
  TFileVerInfo signatures_{kStMeteoNewSignature, "", "", "", "", true, nullptr};
  TCatLookUp* lookUp_ = nullptr;  // owned as a component
  TQKDBRecord* rMonth_ = nullptr;
  TDBTabData* tdMonth_ = nullptr;
  TPropertyLookUpField* displayTextType_ = nullptr;
  std::array<TStMeteoNewMonthRow, 12> rows_;
  void BuildItemFields();
  void BuildMonthTable();
};

// ---- the older pair of plain modules ----

// What the two plain modules share: the user catalogue Cat backed by the
// system catalogue IndCat, the documentation catalogues, the dialogs and
// R_CatItem.
class TDM_CatStation : public TCatDataModule {
  HQZ_CLASS(TDM_CatStation)
 public:
  // What tells the two apart: names, texts and the item class.
  struct TKind {
    const char* Name;  // the module's name
    const char* FileName;
    const char* Signature;
    const char* Extension;
    TCpText Filter;
    TCpText Caption;
    TCpText OpenTitle;
    TCpText StoreTitle;
    const TClassRef* ItemClass;
  };
  ~TDM_CatStation() override;

  // Cat emptied (its list kept) and sorted as asked, IndCat read from the
  // catalogue folder with the catalogue's signature (a missing file or
  // another signature reported, naming the file) and linked.
  void LoadCatalog(bool sorted);
  // Cat and the documentation cache emptied.
  void ClearCatalog();
  // The signature of the catalogue's files (a writer of the file uses it).
  TFileVerInfo& GetCatFileVerInfo() { return signatures_; }

  // The document list of the documentation item of the item's producer;
  // null when there is none.
  TObjectCollection* CatGetDocItems(TCatItem* item);

  TCat& Cat() const { return *cat_; }
  TIndCat& IndCat() const { return *indCat_; }
  TIndCat& IndCatDoc() const { return *indCatDoc_; }
  TCat& TempCatDoc() const { return *tempCatDoc_; }
  TQKDBRecord& R_CatItem() const { return *rCatItem_; }
  TCatDlgTreeList CatDlg, IndCatDlg;
  TCatManagerDlg CatManDlg, IndCatManDlg;

 protected:
  explicit TDM_CatStation(const TKind& kind);
  // The current item of either catalogue; null when none.
  TCatItem* Current() const;
  // The item's record and tables follow a new current item.
  virtual void CurrentChanged(TCatItem* item);
  TCatItem* Find(const std::string& text, bool bySymbol);

 private:
  TFileVerInfo signatures_;
  TCat *cat_ = nullptr, *tempCatDoc_ = nullptr;  // owned as components
  TIndCat *indCat_ = nullptr, *indCatDoc_ = nullptr;
  TQKDBRecord* rCatItem_ = nullptr;
};

class TDM_CatStMeteo : public TDM_CatStation {
  HQZ_CLASS(TDM_CatStMeteo)
 public:
  TDM_CatStMeteo();
  ~TDM_CatStMeteo() override;

  // By display symbol, resp. symbol: Cat, its chain, then IndCat.
  TCatStMeteoItem* FindItem(const std::string& displaySymbol);
  TCatStMeteoItem* FindBySymbol(const std::string& symbol);
  TCatStMeteoItem* CurrentStation() const;

  // The month table: 12 rows while the current station and its
  // actinometric station exist, else none.
  TQKDBRecord& R_Month() const { return *rMonth_; }
  TDBTabData& TD_Month() const { return *tdMonth_; }

 protected:
  void CurrentChanged(TCatItem* item) override;

 private:
  TQKDBRecord* rMonth_ = nullptr;
  TDBTabData* tdMonth_ = nullptr;
  std::array<TStMeteoMonthRow, 12> rows_;
};

class TDM_CatStActi : public TDM_CatStation {
  HQZ_CLASS(TDM_CatStActi)
 public:
  // Installs ActiStationFinder() while it exists.
  TDM_CatStActi();
  ~TDM_CatStActi() override;

  TCatStActiItem* FindItem(const std::string& displaySymbol);
  TCatStActiItem* FindBySymbol(const std::string& symbol);
};

// The program's modules; null before CreateStationModules and after
// FreeStationModules.
TDM_CatStMeteoNew* DM_CatStMeteoNew();
TDM_CatStMeteo* DM_CatStMeteo();
TDM_CatStActi* DM_CatStActi();
// Makes the three once (meteorological, new-data, actinometric stations);
// freed in the reverse order.
void CreateStationModules();
void FreeStationModules();

}  // namespace hqz
