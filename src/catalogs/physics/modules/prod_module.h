#pragma once
// The producers module: the producers catalogue "Producenci.pro" (read as
// an index, items read when they are looked up), its pictures and
// documentation, the record of the current producer with its firm data,
// the firm kinds and activities. While it exists it answers the display
// producer of every catalogue item, shows producers for the item forms,
// and its index is the catalogue of the producer fields of the modules
// created after it. The producer window is reached through IProducerWindow;
// the texts behind its buttons (the firm's page, a mail to the firm, the
// page it opens on) are built here.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "catalog/modules/cat_module_variants.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "core/stream/object_stream.h"

namespace hqz {

class IEditorHost;
class TCatProdItem;
class TCatSeriesItem;
class TCustomCatItemForm0;
class TQKDBRecord;
class TDBTabData;
class TCatLookUp;

inline constexpr char kProducersCatFile[] = "Producenci.pro";
inline constexpr char kProducerPicturesFile[] = "Producenci_HQZ.sbl";
inline constexpr int32_t kHelpCatProd = 64004;
inline constexpr int32_t kHelpCatProdDialog = 62520;

class TDM_CatProd;

// A text (code page 1250) for a link, in UTF-8: the characters a link may
// hold stay, every other byte is percent-encoded.
std::string LinkEncode(std::string_view cp1250);
// A mail address as one value of a link: "@" stays, every other delimiter
// ("?", "=", "&" ...) is encoded, so the address can add no field.
std::string MailAddressEncode(std::string_view cp1250);

// The producer's information window ("Informacja o producencie lub
// dystrybutorze") shown for a form (not owned, may be null). Installed by
// the catalogue windows; none: nothing is shown.
class IProducerWindow {
 public:
  virtual void ShowProducerWindow(TDM_CatProd& module, TCatProdItem& producer, IEditorHost* form) = 0;

 protected:
  ~IProducerWindow() = default;
};

struct TProdModuleSeams {
  IProducerWindow* ProducerWindow = nullptr;  // not owned
};
TProdModuleSeams& ProdModuleSeams();
// Back to none (tests).
void ResetProdModuleSeams();

class TDM_CatProd : public TDM_CatCustomWithPic {
  HQZ_CLASS(TDM_CatProd)
 public:
  TDM_CatProd();
  // Takes its hooks back (display producers, producer information, the
  // producer fields' catalogue).
  ~TDM_CatProd() override;
  // The settings read, the fields bound and hidden, the hooks installed.
  void DataModuleCreate() override;
  TFileVerInfo& GetCatFileVerInfo() override;

  // ---- operations ----
  // Finds the producer of the display symbol and shows its window for the
  // form; an unknown producer gives error 198651 with the trimmed symbol
  // and false.
  bool ShowProducer(IEditorHost* form, const std::string& displaySymbol);
  // The producer of a symbol (own items, then the system catalogue, read in full); null when none.
  TCatProdItem* FindInCat(const std::string& symbol);
  // Cat reset and sorted as asked; the system catalogue and the pictures'
  // index opened from the shipped files.
  void LoadSystemCatalogues(bool sorted);
  // The documentation index named after the catalogue file.
  void LoadDocIndex();
  // The block of the symbol in CatPictures; null for a blank symbol or an
  // item that is no block.
  TCatItem* GetPictureBlock(const std::string& symbol);
  // The view dialog of Cat on the symbol; the chosen symbol, or Symbol.
  // Cat's current item is reset afterwards, also when the dialog fails.
  std::string ViewItems(const std::string& symbol);
  // The project stage "clear": Cat and the documentation cache emptied, the
  // pictures but the predefined ones freed.
  void ClearCatalogues() { ClearCats(); }
  void SaveSettings() const;

  // ---- handlers ----
  // The form of an item through the item forms: none without an item, the
  // current form kept when its tag is the item's class id; the records
  // read-only unless the mode is edit.
  void CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item, TCustomCatItemForm0*& form);
  // The generic handler, then the page tables reload and the series table
  // enters its first cell.
  void CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem);
  // The block form of a picture (the block record read-only outside the
  // edit modes); an existing form is kept.
  void CatPicturesGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item,
                            TCustomCatItemForm0*& form);

  // ---- field checks ----
  // A blank text answers 1 when the check is strict, else 0; a date 0; any other text 13.
  static uint8_t LastUpdateDateCheck(const std::string& text, bool validateStrict);

  // ---- the producer window ----
  // The pages the window shows: data (0) and documentation (1).
  static constexpr int32_t kProducerWindowPages = 2;
  // The page stored for the window ("TabIndex" of "TF_CatProdItem", store
  // 1), at most the last page; 0 when none is stored.
  static int32_t StoredProducerWindowPage();
  static void StoreProducerWindowPage(int32_t page);
  // The buttons beside the WWW, e-mail, Skype and person edits are enabled
  // exactly when their text is not blank.
  static bool ProducerButtonEnabled(const std::string& text);
  // "http://" and the trimmed address; characters a link may not hold are
  // percent-encoded.
  static std::string ProducerPageLink(const std::string& www);
  // "mailto:" with the trimmed address, the program's title as subject and
  // an empty body; the address, subject and body are percent-encoded, so
  // that nothing in the address adds fields to the mail.
  static std::string ProducerMailLink(const std::string& email);
  // Both open their link through the launcher; false when nothing opened.
  static bool OpenProducerPage(const std::string& www);
  static bool SendProducerMail(const std::string& email);

  // ---- components ----
  TCatTypesLookUp& LUp_Types() const { return *types_; }
  TLookUp& LUp_Activities() const { return *activities_; }
  // The look-up list over Cat.
  TCatLookUp& LookUp() const { return *lookUp_; }
  // A series entry, the member under the cursor, the table of the entries.
  TQKDBRecord& R_Series() const { return *rSeries_; }
  TQKDBRecord& R_SeriesCatItem() const { return *rSeriesCatItem_; }
  TDBTabData& TD_Series() const { return *tdSeries_; }
  // The tables of the window's hidden pages: never a row, no row inserted
  // or deleted, no order; and the record of the designers' page.
  TDBTabData& TD_People() const { return *tdPeople_; }
  TDBTabData& TD_Distributors() const { return *tdDistributors_; }
  TDBTabData& TD_Designers() const { return *tdDesigners_; }
  TDBTabData& TD_Task() const { return *tdTask_; }
  TQKDBRecord& R_Designer() const { return *rDesigner_; }

 private:
  // Owned as components.
  TCatTypesLookUp* types_ = nullptr;
  TLookUp* activities_ = nullptr;
  TCatLookUp* lookUp_ = nullptr;
  TQKDBRecord *rSeries_ = nullptr, *rSeriesCatItem_ = nullptr, *rDesigner_ = nullptr;
  TDBTabData *tdSeries_ = nullptr, *tdPeople_ = nullptr, *tdDistributors_ = nullptr, *tdDesigners_ = nullptr,
             *tdTask_ = nullptr;
  void BuildFirmFields();
  // prod_module_tables.cpp
  void BuildSeries();
  void BuildPageTables();
  TCatSeriesItem* CurrentSeries() const;
};

// The program's producers module; null before CreateProdModule and after FreeProdModule.
TDM_CatProd* DM_CatProd();
// Makes the program's module (once; a second call keeps the first).
TDM_CatProd& CreateProdModule();
void FreeProdModule();

}  // namespace hqz
