/*
 * Builds and runs the data module of the radiator catalogue, kept as a single instance behind
 * DM_CatRad. The constructor creates the lookups first, then the catalogues with their indexes,
 * dialogs and event handlers, and last the records. DataModuleCreate then applies stored settings
 * and hands the picture and block catalogues to the library hook. Loading fills the indexes from
 * files, while the find methods search the catalogues paired with them. Records point into
 * catalogue items, so both clearing and destruction unlink the records before the items go.
 */
#include "catalogs/physics/modules/rad_module.h"

#include <memory>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalogue_paths.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalog/modules/cat_module_variants.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_utils.h"
#include "core/utilities_startup.h"
#include "records/binding/record.h"
#include "records/lookups/generated_lookups.h"
#include "records/lookups/lookup_entries.h"
#include "records/lookups/lookup_group.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/sub_lookup.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// Passed to LoadSettings and SaveSettings of the options record alike; the two calls must agree or
// stored options are not found again.
constexpr int kUserFamilyStore = 1;
constexpr int32_t kRadImageIndex = 38, kSymbolCatImageIndex = 64, kDztImageIndex = 2, kIndDztImageIndex = 39;
constexpr int32_t kSelNoLimit = 48;
constexpr TCpText kRadCaption = "Katalog grzejników"_cp;
constexpr TCpText kDztCaption = "Katalog zaworów wbudowanych w grzejnikach"_cp;
constexpr TCpText kSymbolLibraryFilter = "Wszystkie pliki (*.*)|*.*|Bloki systemowe (*.sbl)|*.sbl"_cp;

// The holder is empty until CreateRadModule and again after FreeRadModule. As a local static it is
// set up on first use, whatever the order in which other globals start.
std::unique_ptr<TDM_CatRad>& Module() {
  static std::unique_ptr<TDM_CatRad> module;
  return module;
}

// Hooks set from outside. They live apart from the module, so they can be filled before it is
// created and they outlast it.
TRadModuleSeams& Seams() {
  static TRadModuleSeams seams;
  return seams;
}

// One row per selection lookup. Name is the tail of two component names and Types lists type ids
// from LUp_Types. The list's backing array is static like kSelections, so it stays valid when the
// constructor reads it.
struct TSelectionRow {
  const char* Name;
  std::initializer_list<int32_t> Types;
};
// The numbers must match the ids given in BuildLookUps. A row such as {"PlytoweVK", {3, 19}}
// becomes SLUp_PlytoweVK, holding types 3 and 19, and LUp_PlytoweVK, which selects through it.
const TSelectionRow kSelections[] = {
    {"Plytowe", {2}},      {"PlytoweVK", {3, 19}},  {"Konwektorowe", {4}},       {"KonwektoroweVK", {5, 20}},
    {"Czlonowe", {1, 23}}, {"Lazienkowe", {6, 21}}, {"RuryH", {11, 12, 13, 14}}, {"RuryOzebrH", {7, 8, 9, 10}},
    {"Scienne", {22}},
};

// The search fields of the catalogue dialogs, ids of the program's list.
constexpr int32_t kSearchFields[] = {0, 1, 2, 3, 4, 5, 6, 20, 37, 38};

// Common setup of the tree dialogs for radiators and valves, both for the catalogue and for its
// index. The picture and block dialogs set their own, shorter option lists instead.
void SetTreeDialog(TCatDlgTreeList& dialog, TCpText listCaption) {
  dialog.ListCaption = std::string(listCaption);
  dialog.StoreSize = true;
  dialog.Options = CatDisplayOptions({voInfoItemBtn, voInfoProdBtn, voSelProd, voSeltyp, voProd});
  dialog.MaxDisplayTreeLevel = 2;
  dialog.DragEnabled = false;
}

// Counterpart of SetTreeDialog for the dialogs that move items between two lists, hence the two
// captions.
void SetManagerDialog(TCatManagerDlg& dialog, TCpText source, TCpText destination) {
  dialog.SourCaption = std::string(source);
  dialog.DesCaption = std::string(destination);
  dialog.Options = CatDisplayOptions({voInfoItemBtn, voInfoProdBtn, voSelProd, voSeltyp, voProd});
  dialog.SelNoLimit = kSelNoLimit;
  dialog.StoreSize = true;
}

// Leaves loading and storing to the default routines, offers no item of its own when a new one is
// asked for, and lets every insertion through. It replaces these four handlers, so a catalogue
// that needs a different one must assign it after this call.
void SetDefaultFileEvents(TCustomCat& cat) {
  const TCustomCat::TFileEvent useDefault = [](TCustomCat&, std::string&, TFileVerInfo*&, bool& useDefaultRutine) {
    useDefaultRutine = true;
  };
  cat.OnLoadItems = useDefault;
  cat.OnStoreItems = useDefault;
  cat.OnGetNewItem = [](TCustomCat&, std::unique_ptr<TCatItem>& item) { item.reset(); };
  cat.OnInsertItem = [](TCustomCat&, TCatItem*, bool& canDoIt) { canDoIt = true; };
}

// Sets up a catalogue of *.sbl symbols together with its index, which shares its id and image. The
// file name, table name and duplicates rule differ between pictures and blocks and are left to the
// caller.
void SetSymbolCat(TCat& cat, TIndCat& indCat, uint8_t id, TCpText caption) {
  cat.Caption = std::string(caption);
  cat.ImageIndex = kSymbolCatImageIndex;
  cat.SetTabImageIndex(kSymbolCatImageIndex);
  cat.Id = id;
  cat.DefaultExt = "sbl";
  cat.Filter = std::string(kSymbolLibraryFilter);
  // The filter string is made of caption and mask pairs. It has two of them, so 2 counts from one
  // and picks *.sbl.
  cat.FilterIndex = 2;
  cat.SetIndCat(&indCat);
  indCat.ImageIndex = kSymbolCatImageIndex;
  indCat.Id = id;
  SetDefaultFileEvents(cat);
  // Answers with no form, so these catalogues offer none for their items, unlike the radiator
  // catalogue with its CatGetFormEx.
  cat.OnGetFormEx = [](TComponent*, TCatDisplayMode, TCatItem*, TCustomCatItemForm0*& form) { form = nullptr; };
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatRad, TCatDataModule)

TRadModuleSeams& RadModuleSeams() { return Seams(); }
// Assigning an empty value drops the hooks. If this happens while the module lives, its destructor
// finds no hook and skips the two calls that take the libraries back.
void ResetRadModuleSeams() { Seams() = {}; }

// Null before creation and after release, so callers outside that span must test it.
TDM_CatRad* DM_CatRad() { return Module().get(); }

void CreateRadModule() { Module() = CreateCatModule<TDM_CatRad>(); }

void FreeRadModule() { Module().reset(); }

// The order matters: BuildCatalogues hands types_ and searchFields_ to the catalogues and dialogs,
// so the lookups have to exist by then.
TDM_CatRad::TDM_CatRad() {
  SetName("DM_CatRad");
  BuildLookUps();
  BuildCatalogues();
  BuildItemRecord();
  BuildRowRecords();
  BuildOptionsRecord();
}

// Unlinks the records first, while the items they point to still exist.
TDM_CatRad::~TDM_CatRad() {
  for (TQKDBRecord* record : {rCatItem_, rSeriesCatItem_, rSeries_, rKvDn_, rConn_, rSize_})
    record->ForceLinkedObject(nullptr);
  // Registering null under both names withdraws the pointers given out in DataModuleCreate, which
  // would otherwise outlive the catalogues. The hook is optional and may be unset.
  if (const auto& registerLibrary = Seams().RegisterPictureLibrary) {
    registerLibrary("RADBLO", nullptr);
    registerLibrary("RADPIC", nullptr);
  }
}

// Creates the lookups that the catalogues, dialogs and record fields draw on. Their component
// names serve as keys, as Field shows for finding a component by name.
void TDM_CatRad::BuildLookUps() {
  types_ = CreateComponent<TCatTypesLookUp>("LUp_Types");
  // The second value of each entry is the type id that kSelections refers to. The rows are grouped
  // by kind and not by number, for example 19 follows 6, so a new row needs an unused id rather
  // than the next one in sequence.
  FillLookUp(
      *types_,
      {{"Zamieniacz"_cp, 255},
       {"Inny"_cp, 0, "INNY"_cp},
       {"Grzejnik członowy"_cp, 1, "CZL|Grzejniki członowe"_cp},
       {"Grzejnik płytowy"_cp, 2, "PLY|Grzejniki płytowe"_cp},
       {"Grzejnik płytowy VK"_cp, 3, "PLYVK|Grzejniki płytowe VK"_cp},
       {"Grzejnik konwektorowy"_cp, 4, "KON|Grzejniki konwektorowe"_cp},
       {"Grzejnik konwektorowy VK"_cp, 5, "KONVK|Grzejniki konwektorowe VK"_cp},
       {"Grzejnik łazienkowy"_cp, 6, "LAZ|Grzejniki łazienkowe"_cp},
       {"Grzejnik płytowy VK z zaworem na dole"_cp, 19, "PLYVKZD|Grzejniki płytowe VK z zaworem na dole"_cp},
       {"Grzejnik konwektorowy VK z zaworem na dole"_cp, 20, "KONVKZD|Grzejniki konwektorowe VK z zaworem na dole"_cp},
       {"Grzejnik łazienkowy VK z zaworem na dole"_cp, 21, "LAZVKZD|Grzejniki łazienkowe VK z zaworem na dole"_cp},
       {"Grzejnik członowy VK"_cp, 23, "CZLVK|Grzejniki członowe VK"_cp},
       {"Grzejnik członowy VK z zaworem na dole"_cp, 24, "CZLVKZD|Grzejniki członowe VK z zaworem na dole"_cp},
       {"Rura ożebrowana pojedyncza"_cp, 7, "ROZ1"_cp},
       {"Rura ożebrowana podwójna"_cp, 8, "ROZ2"_cp},
       {"Rura ożebrowana potrójna"_cp, 9, "ROZ3"_cp},
       {"Rura ożebrowana poczwórna"_cp, 10, "ROZ4"_cp},
       {"Rura gładka pozioma pojedyncza"_cp, 11, "RGP1"_cp},
       {"Rura gładka pozioma podwójna"_cp, 12, "RGP2"_cp},
       {"Rura gładka pozioma potrójna"_cp, 13, "RGP3"_cp},
       {"Rura gładka pozioma poczwórna"_cp, 14, "RGP4"_cp},
       {"Ściana grzejna"_cp, 22, "SCG"_cp},
       {"Rura gładka pionowa pojedyncza"_cp, 15},
       {"Rura gładka pionowa podwójna"_cp, 16},
       {"Rura gładka pionowa potrójna"_cp, 17},
       {"Rura gładka pionowa poczwórna"_cp, 18}});

  connTypes_ = CreateComponent<TLookUp>("LUp_ConnTypes");
  for (int32_t i = 0; i < kRadConnVariants; ++i) {
    const std::string code(kRadConnCodes[static_cast<size_t>(i)]);
    // The connection code serves as symbol and caption, and the hint opens with a picture
    // reference built from it: code X gives RADPIC.X between two \xA4 bytes. RADPIC is the name
    // under which DataModuleCreate registers the picture catalogue, so the two must stay equal.
    // The hex escape ends at the R, which is no hex digit.
    connTypes_->GetItemList().Add(std::make_unique<TLookUpItem>(
        code, i, code, "\xA4RADPIC." + code + "\xA4" + std::string("Wariant podłączenia grzejnika."_cp)));
  }

  beta2_ = CreateComponent<TLookUp>("LUp_Beta2");
  FillLookUp(*beta2_, {{"Przy ścianie zewnętrznej"_cp, 0, "1.00"_cp},
                       {"Przy ścianie wewnętrznej"_cp, 1, "1.10"_cp},
                       {"Pod stropem"_cp, 2, "1.10"_cp}});

  // Makes a lookup of evenly spaced numbers, described by range and step instead of a list of
  // entries. From 5 to 100 by 5 there are 20 values, from 0.1 to 10 by 0.1 there are 100. The
  // masks carry %S where the number goes, and a doubled %% stands for a percent sign.
  const auto numbers = [this](const char* name, double min, double max, double step, uint8_t decimals,
                              TCpText captionMask, TCpText hintMask, int32_t columns) {
    auto* lookUp = CreateComponent<TNumLookUp>(name);
    lookUp->SetMinValue(min);
    lookUp->SetMaxValue(max);
    lookUp->SetIncrement(step);
    lookUp->SetNumFp(decimals);
    lookUp->SetCaptionMask(captionMask);
    lookUp->SetHintMask(hintMask);
    lookUp->Columns = columns;
  };
  numbers("LUp_Lmax", 0.1, 10, 0.1, 2, "%S m"_cp, "Maksymalna długość %S m."_cp, 10);
  // Three lookups with the same range and texts; changing one of them alone means taking it out of
  // this loop.
  for (const char* name : {"LUp_Hmax", "LUp_Gmax", "LUp_LByH"})
    numbers(name, 0.1, 10, 0.1, 2, "%S m"_cp, "Masymalna długość %S m."_cp, 10);
  numbers("LUp_Qpr", 5, 100, 5, 0, ""_cp, "Udział mocy grzejnika %S %%"_cp, 0);
  numbers("LUp_Beta1Pipe", 0.05, 0.95, 0.05, 2, ""_cp, "Współczynnik rozpływu %S."_cp, 0);
  numbers("LUp_dT", 5, 100, 5, 0, ""_cp, "Zalecane obliczeniowe ochłodzenie wody w grzejniku %S K."_cp, 0);

  tvCheck_ = CreateComponent<TLookUp>("LUp_TVCheck");
  // The blank entry has the id -1, so "not chosen" stays distinct from the answer "Nie", which is
  // 0.
  FillLookUp(*tvCheck_, {{""_cp, -1}, {"Tak"_cp, 1, "T"_cp}, {"Nie"_cp, 0, "N"_cp}});
  nl_ = CreateComponent<TLookUp>("LUp_NL");

  // Only the ids of the wanted fields are set here. The lookup they select from belongs to the
  // system module and is attached in DataModuleCreate.
  searchFields_ = CreateComponent<TSubLookUp>("SLUp_CatSearchFields");
  for (int32_t id : kSearchFields) searchFields_->GetSubSet().Include(id);
}

// Creates each catalogue next to an index and joins the two with SetIndCat. Links between
// catalogues, such as pictures and dialogs, come after the catalogues they name, and the selection
// lookups come last because they list items of indCat_.
void TDM_CatRad::BuildCatalogues() {
  const std::string caption(kRadCaption);
  indCat_ = CreateComponent<TIndCat>("IndCat");
  indCat_->Caption = caption;
  indCat_->HelpContext = kHelpCatRad;
  indCat_->ImageIndex = kRadImageIndex;
  indCat_->SetTabImageIndex(kRadImageIndex);
  indCat_->Id = kRadCatId;
  indCat_->AnalyseDescriptions = true;
  indCat_->SetItemsTypeLookUp(types_);

  TCat& cat = *(cat_ = CreateComponent<TCat>("Cat"));
  cat.FileName = kRadCatFile;
  cat.HelpContext = kHelpCatRad;
  cat.SetDataProtected(true);
  cat.Caption = caption;
  cat.ImageIndex = kRadImageIndex;
  cat.SetTabImageIndex(kRadImageIndex);
  cat.Id = kRadCatId;
  cat.SetItemsTypeLookUp(types_);
  cat.DefaultExt = ".rad";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Grzejniki (*.rad)|*.rad|Grzejniki 16 (*.gr#)|*.gr#"_cp;
  cat.FilterIndex = 2;
  cat.SQLTableName = "catrad";
  cat.OpenTitle = "Otwórz grzejniki"_cp;
  cat.StoreTitle = "Zachowaj grzejniki"_cp;
  cat.SearchEx = true;
  // An empty symbol is accepted here but a repeated one is not. The valve catalogue below refuses
  // both.
  cat.AllowEmptySymbols = true;
  cat.AllowDuplicates = false;
  cat.AnalyseDescriptions = true;
  cat.ExportSQLTables = true;
  // The limit is taken from the item class, so the catalogue and its items cannot drift apart.
  cat.MaxSymbolLength = TCatRadItem0::kMaxSymbolLength;
  cat.NewCatItemClassTypeId = kNoValueInt;
  cat.SetIndCat(indCat_);
  SetDefaultFileEvents(cat);
  // The index answers a search by asking the full catalogue through FindInCat. The second argument
  // is ignored, and item becomes null when nothing is found.
  indCat_->OnFindCatItemEx = [this](const std::string& symbol, const std::string&, TCatItem*& item) {
    FindInCat(symbol, item);
  };
  // Catalogue and index share the form and selection handlers, which receive the sender to tell
  // them apart. The casts are needed because a braced list in a range loop must have elements of
  // one type.
  for (TCustomCat* c : {static_cast<TCustomCat*>(cat_), static_cast<TCustomCat*>(indCat_)}) {
    c->OnGetFormEx = [this](TComponent* sender, TCatDisplayMode mode, TCatItem* item, TCustomCatItemForm0*& form) {
      CatGetFormEx(sender, mode, item, form);
    };
    c->OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool getData) {
      CatItemSelChange(sender, item, getData);
    };
  }
  SetTreeDialog(CatDlg, "Symbole grzejników"_cp);
  SetTreeDialog(IndCatDlg, "Symbole grzejników"_cp);
  SetManagerDialog(CatManDlg, "Dostępne grzejniki"_cp, "Wybrane grzejniki"_cp);
  SetManagerDialog(IndCatManDlg, "Dostępne grzejniki"_cp, "Wybrane grzejniki"_cp);

  // The valve pair is set up like the radiator pair but gets neither an id nor a type lookup.
  const std::string dztCaption(kDztCaption);
  indCatDzt_ = CreateComponent<TIndCat>("IndCatDzt");
  indCatDzt_->Caption = dztCaption;
  indCatDzt_->ImageIndex = kIndDztImageIndex;
  TCat& dzt = *(catDzt_ = CreateComponent<TCat>("CatDzt"));
  dzt.Caption = dztCaption;
  dzt.SetDataProtected(true);
  dzt.ImageIndex = kDztImageIndex;
  dzt.DefaultExt = ".dztrad";
  dzt.Filter = std::string(
      "Wszystkie pliki (*.*)|*.*|Zawory grzejnikowe (*.dztrad)|*.dztrad|Zawory grzejnikowe 16 (*.dz#)|*.dz#"_cp);
  dzt.OpenTitle = "Otwórz zawory grzejnikowe"_cp;
  dzt.StoreTitle = "Zachowaj zawory grzejnikowe"_cp;
  dzt.AllowEmptySymbols = false;
  dzt.AllowDuplicates = false;
  dzt.SetIndCat(indCatDzt_);
  SetDefaultFileEvents(dzt);
  SetTreeDialog(CatDztDlg, "Symbole zaworów"_cp);
  SetTreeDialog(IndCatDztDlg, "Symbole zaworów"_cp);
  SetManagerDialog(CatDztManDlg, "Dostępne zawory"_cp, "Wybrane zawory"_cp);
  SetManagerDialog(IndCatDztManDlg, "Dostępne zawory"_cp, "Wybrane zawory"_cp);

  indCatPictures_ = CreateComponent<TIndCat>("IndCatPictures");
  catPictures_ = CreateComponent<TCat>("CatPictures");
  SetSymbolCat(*catPictures_, *indCatPictures_, kRadPicturesCatId, "Grzrjniki - Obrazki"_cp);
  catPictures_->FileName = kRadPicturesFile;
  catPictures_->SQLTableName = "catradpic";
  // Turns the default start of the SQL export off for the pictures.
  catPictures_->OnBeginSQLExport = [](TCustomCat&, bool& useDefaultProc) { useDefaultProc = false; };
  CatPicturesDlg.ListCaption = "Obrazki"_cp;
  CatPicturesDlg.Options = CatDisplayOptions({voSelProd, voSeltyp, voProd});

  indCatBlocks_ = CreateComponent<TIndCat>("IndCatBlocks");
  catBlocks_ = CreateComponent<TCat>("CatBlocks");
  SetSymbolCat(*catBlocks_, *indCatBlocks_, kRadBlocksCatId, "Grzejniki - Bloki"_cp);
  // The block library takes the radiator catalogue's file name with another extension, so renaming
  // kRadCatFile renames both.
  catBlocks_->FileName = CatFileWithExt(kRadCatFile, ".sbl");
  catBlocks_->Hint = "Odbiorniki|Katalog odbiorników."_cp;
  catBlocks_->SetItemsTypeLookUp(types_);
  // Block symbols may repeat, in contrast to the radiator and valve catalogues.
  catBlocks_->AllowDuplicates = true;
  CatBlocksDlg.ListCaption = "Symbole odbiorników i przyborów"_cp;
  CatBlocksDlg.Options = CatDisplayOptions({voInfoItemBtn, voSelProd, voSeltyp});

  // Catalogue and index use one and the same picture catalogue.
  cat_->SetPicturesCat(catPictures_);
  indCat_->SetPicturesCat(catPictures_);

  cat_->SetDialogs(&CatDlg, &CatManDlg);
  indCat_->SetDialogs(&IndCatDlg, &IndCatManDlg);
  catDzt_->SetDialogs(&CatDztDlg, &CatDztManDlg);
  indCatDzt_->SetDialogs(&IndCatDztDlg, &IndCatDztManDlg);
  // Pictures and blocks are chosen from a tree only, so they have no manager dialog.
  catPictures_->SetDialogs(&CatPicturesDlg, nullptr);
  catBlocks_->SetDialogs(&CatBlocksDlg, nullptr);
  for (TCatDlgTreeList* dialog : {&CatDlg, &IndCatDlg}) dialog->SetSearchFieldsLookUp(searchFields_);

  // Creates an index of documents and a catalogue to go with it. The last two parameters are
  // references to the member pointers, which is how the lambda fills them.
  const auto docs = [this](const char* indName, const char* tempName, TIndCat*& ind, TCat*& temp) {
    ind = CreateComponent<TIndCat>(indName);
    temp = CreateComponent<TCat>(tempName);
    temp->SetIndCat(ind);
  };
  docs("IndCatDoc", "TempCatDoc", indCatDoc_, tempCatDoc_);
  docs("IndCatDztDoc", "TempCatDztDoc", indCatDztDoc_, tempCatDztDoc_);
  // Finds the document entry with the same symbol as the item and lends out that entry's
  // collection. A null item or a symbol without an entry gives null; the item is tested first,
  // before its symbol is read.
  cat_->OnGetDocItems = [this](TCatItem* item, TObjectCollection*& docItems) {
    TCatItem* entry = nullptr;
    docItems = item && FindDocItem(item->GetSymbol(), entry) ? entry->GetDocItems() : nullptr;
  };
  // Copies the handler as it stands now, so this line has to follow the assignment above.
  indCat_->OnGetDocItems = cat_->OnGetDocItems;
  catDzt_->OnGetDocItems = [this](TCatItem* item, TObjectCollection*& docItems) {
    TCatItem* entry = nullptr;
    docItems = item && FindDztDocItem(item->GetSymbol(), entry) ? entry->GetDocItems() : nullptr;
  };

  // The lookups that list catalogue items.
  all_ = CreateComponent<TCatLookUp>("LUp_All");
  // This lookup lists the whole index without a type filter. It is not put into selections_, so
  // the group's calls do not reach it and ClearCatalogues clears it separately.
  all_->SetCat(indCat_);
  all_->SetCatManagerDlg(&IndCatManDlg);
  selections_ = CreateComponent<TLookUpGroup>("LUpG_AllSelections");
  // Each row yields a filter and a lookup that uses it. The filter holds the allowed type ids and
  // takes their texts from types_. Joining selections_ is what makes a lookup take part in
  // ReadSelections, WriteSelections and FindSelection.
  for (const TSelectionRow& row : kSelections) {
    auto* sub = CreateComponent<TSubLookUp>(std::string("SLUp_") + row.Name);
    for (int32_t typ : row.Types) sub->GetSubSet().Include(typ);
    sub->SetLookUp(types_);
    auto* selection = CreateComponent<TCatLookUp>(std::string("LUp_") + row.Name);
    selection->SetCat(indCat_);
    selection->SetSubLookUp(sub);
    selection->SetCatManagerDlg(&IndCatManDlg);
    selection->SetLookUpGroup(selections_);
  }
}

// Runs on the finished components, after the constructor. The section names used here must match
// those in SaveSettings, or settings written in one session are not read in the next.
void TDM_CatRad::DataModuleCreate() {
  const std::string& folder = CoreGlobals().CatalogueFolder;
  ReadCatSettings(*cat_, "Cat\\", folder);
  ReadCatSettings(*indCat_, "IndCat\\", folder);
  ReadCatSettings(*catDzt_, "CatDzt\\", folder);
  ReadCatSettings(*indCatDzt_, "IndCatDzt\\", folder);
  // With the name set in the constructor the key is CatCalcData\DM_CatRad.
  rOptions_->LoadSettings("CatCalcData\\" + Name(), kUserFamilyStore);
  // These fields start hidden. A name with no matching field is passed over, because Field returns
  // null for it.
  for (const char* name :
       {"PF_MirrorValve", "PF_NM", "PF_NV", "PF_NeedOrder", "PF_Removed", "PF_Visible", "PF_SeriesNeedOrder",
        "PF_SeriesRemoved", "PF_SeriesVisible", "PF_NNeedOrder", "PF_NRemoved", "PF_PictureSymbol"})
    if (TCustomQKField* field = Field(name)) field->SetVisible(false);
  // Without a system module the search lookup keeps its ids but has no lookup to take the entries
  // from.
  if (TDM_System* system = DM_System()) searchFields_->SetLookUp(&system->LUp_CatSearchFields());
  if (const auto& registerLibrary = Seams().RegisterPictureLibrary) {
    registerLibrary("RADBLO", catBlocks_);
    registerLibrary("RADPIC", catPictures_);
  }
}

// Mirrors DataModuleCreate section by section. The picture and block catalogues have no stored
// settings.
void TDM_CatRad::SaveSettings() const {
  WriteCatSettings(*cat_, "Cat\\");
  WriteCatSettings(*indCat_, "IndCat\\");
  WriteCatSettings(*catDzt_, "CatDzt\\");
  WriteCatSettings(*indCatDzt_, "IndCatDzt\\");
  rOptions_->SaveSettings("CatCalcData\\" + Name(), kUserFamilyStore);
}

// ---- files ----

void TDM_CatRad::LoadSystemCatalogues(bool sorted) {
  // The full catalogues are only emptied and given their sorting; what this method reads from
  // files goes into the indexes.
  for (TCat* c : {cat_, catDzt_}) {
    c->Reset();
    c->SetSorted(sorted);
  }
  // Reading an index starts it afresh.
  indCat_->SetKeepStreamOpen(true);
  // Reads the radiator file from the program folder into the index. The stream setting is made
  // before the read, and the signatures are dereferenced, so the radiators startup must have set
  // them.
  TDM_CatCustom::ReadCatFile(*indCat_, kRadCatFile, TCatalogueFolder::Program, *RadiatorsGlobals().RadiatorSignatures,
                             sorted, true);
  // Relinking comes after the read, when the entries are present.
  indCat_->Relink();
  catPictures_->Reset();
  catPictures_->SetSorted(sorted);
  indCatPictures_->SetKeepStreamOpen(false);
  // Passes true where the radiator index passes sorted, so the caller's choice reaches the picture
  // catalogue but not its index. The stream is not kept open here either.
  TDM_CatCustom::ReadCatFile(*indCatPictures_, kRadPicturesFile, TCatalogueFolder::Program, SymbolLibrarySignatures(),
                             true, true);
  indCatPictures_->Relink();
}

// Reads the document index from the documents folder, from the radiator file's name with the
// extension .cdoc. FindDocItem looks entries up through this index.
void TDM_CatRad::LoadDocIndex() {
  indCatDoc_->Reset();
  indCatDoc_->SetKeepStreamOpen(true);
  TDM_CatCustom::ReadCatFile(*indCatDoc_, CatFileWithExt(kRadCatFile, ".cdoc"), TCatalogueFolder::Documents,
                             *CatalogGlobals().DocListSignatures, true, true);
  indCatDoc_->Relink();
}

// Writes with the same signatures that LoadSystemCatalogues reads with, which keeps the stored
// file readable. The result of the write goes back to the caller.
bool TDM_CatRad::SaveCat() { return TDM_CatCustom::WriteCatFile(*cat_, *RadiatorsGlobals().RadiatorSignatures); }

// ---- stages of the project ----

void TDM_CatRad::ClearCatalogues(bool withSelections) {
  // The records must let go of their items before the catalogues below release them, otherwise
  // they would point to freed objects.
  for (TQKDBRecord* record : {rCatItem_, rSeriesCatItem_, rSeries_, rKvDn_, rConn_, rSize_})
    record->ForceLinkedObject(nullptr);
  for (TCat* c : {cat_, catDzt_, tempCatDoc_, tempCatDztDoc_}) c->Clear();
  // Pictures and blocks lose only the items that lack the predefined flag, so the built-in ones
  // survive a change of project.
  for (TCat* c : {catPictures_, catBlocks_}) c->FreeItemsWithoutFlags(TCatItem::kPredefinied);
  // With false the chosen items in the selection lookups stay, while the catalogues are already
  // emptied.
  if (!withSelections) return;
  selections_->ClearAll();
  all_->Clear();
}

void TDM_CatRad::ReadSelections(TObjectStream& stream) { selections_->ReadFromStream(stream); }

void TDM_CatRad::WriteSelections(TObjectStream& stream) const { selections_->WriteToStream(stream); }

// Null for an unknown id and also for a group member that is not a catalogue lookup.
TCatLookUp* TDM_CatRad::FindSelection(int32_t id) const { return dynamic_cast<TCatLookUp*>(selections_->FindById(id)); }

// ---- look-ups ----

bool TDM_CatRad::FindItem(const std::string& symbol, TCatItem*& item) {
  // Searches by the symbol as displayed, while FindInCat uses the item's own symbol. In both, item
  // is overwritten even on failure and is then null.
  item = cat_->FindByDisplaySymbol(symbol, true);
  return item != nullptr;
}

bool TDM_CatRad::FindInCat(const std::string& symbol, TCatItem*& item) {
  item = cat_->FindBySymbol(symbol, true);
  return item != nullptr;
}

bool TDM_CatRad::FindDocItem(const std::string& symbol, TCatItem*& item) {
  // The temporary catalogue is searched together with the document index, so cat_ itself is not
  // touched by a document search.
  return FindCatItemCached(symbol, *tempCatDoc_, indCatDoc_, item);
}

bool TDM_CatRad::FindDztDocItem(const std::string& symbol, TCatItem*& item) {
  return FindCatItemCached(symbol, *tempCatDztDoc_, indCatDztDoc_, item);
}

TCatItem* TDM_CatRad::GetPictureBlock(const std::string& symbol) { return PictureBlock(*catPictures_, symbol); }

// Differs from ViewItems only in the mode given to the dialog; both work on cat_ and return the
// dialog's text.
std::string TDM_CatRad::SelectItem(const std::string& symbol) { return RunCatDialog(*cat_, cdmSelectItem, symbol); }

std::string TDM_CatRad::ViewItems(const std::string& symbol) { return RunCatDialog(*cat_, cdmViewItems, symbol); }

TCustomQKField* TDM_CatRad::Field(const std::string& name) const {
  // Null when no component has that name or when it is not a field, for example a lookup.
  return dynamic_cast<TCustomQKField*>(FindComponent(name));
}

}  // namespace hqz
