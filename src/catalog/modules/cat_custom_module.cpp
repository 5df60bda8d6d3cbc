/*
 * Builds the catalogue pair, the dialogs and the bound fields of a module, and moves the catalogue
 * between memory and its file. The constructor ties both catalogues to the same selection and form
 * handlers; DataModuleCreate then finishes what depends on a descendant's constructor. One record
 * carries the current item, and the link, check and view methods all act through it. A file is
 * opened either through the index or in full, and openedAsSystem_ remembers which, because saving
 * is allowed only after a full load. Writing first decides whether the contents may replace the
 * user's file, then sets a damaged one aside.
 */
#include "catalog/modules/cat_custom_module.h"

#include "catalog/base/catalog_messages.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/drawing/colours.h"
#include "core/files/file_ops.h"
#include "core/messages/message_box.h"
#include "core/text/cp1250_literal.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

constexpr int32_t kCatImageIndex = 3, kCatTabImageIndex = 4;
constexpr int32_t kMaxCatTextLength = 512;
// The row mask is 2^28 - 1, so its low 28 bits are set; the column mask below is 2^63 - 1, every
// bit of an int64_t but the sign.
constexpr int32_t kTableRowMask = 268435455;
constexpr int64_t kTableColMask = 9223372036854775807;

// Creates a field as a component of the owner, which keeps ownership; the returned pointer is only
// a reference. The property name says which property of the linked object the field stands for,
// and DataModuleCreate can still change it.
template <class TField>
TField* AddField(TComponent& owner, TQKDBRecord* record, const char* name, TCpText caption, const char* property) {
  auto* field = owner.CreateComponent<TField>(name);
  field->SetCaption(std::string(caption));
  field->SetValueProperty(property);
  field->SetRecord(record);
  return field;
}

// Gives the dialogs of both catalogues the same options and the same columns record, so a change
// to that record's columns concerns both. The record must exist before this is called.
void SetTreeDialog(TCatDlgTreeList& dialog, TQKDBRecord* columns) {
  dialog.Options = CatDisplayOptions({voInfoItemBtn, voInfoProdBtn, voSelProd, voSeltyp, voProd});
  dialog.StoreSize = true;
  dialog.MaxDisplayTreeLevel = 0;
  dialog.QKDBColumnsRecord = columns;
  dialog.ShowUnits = true;
  dialog.DragEnabled = false;
  dialog.GraphPaintStyle = tlgp_Glyph;
}

void SetManagerDialog(TCatManagerDlg& dialog) {
  dialog.SourCaption = "Dostępne elementy"_cp;
  dialog.DesCaption = "Wybrane elementy"_cp;
  dialog.Options = CatDisplayOptions({voInfoItemBtn, voInfoProdBtn, voSelProd, voSeltyp, voProd});
  dialog.SelNoLimit = 48;
  dialog.StoreSize = true;
}

}  // namespace

HQZ_DEFINE_CLASS(TDM_CatCustom, TCatDataModule)

TDM_CatCustom::TDM_CatCustom() {
  glyphs_.TransparentColor = clFuchsia;

  // IndCat is built before Cat because Cat takes it as its index and copies its selection and form
  // handlers further down.
  TIndCat& ind = *(indCat_ = CreateComponent<TIndCat>("IndCat"));
  ind.HelpContext = kHelpCatCustom;
  ind.ImageIndex = kCatImageIndex;
  ind.SetTabImageIndex(kCatTabImageIndex);
  ind.Id = 0;
  ind.ViewEx = false;
  ind.SelectEx = false;
  ind.FormatEnabled = true;
  ind.SortEnabled = true;
  ind.OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool getData) {
    CatItemSelChange(sender, item, getData);
  };
  ind.OnGetFormEx = [this](TComponent* sender, TCatDisplayMode mode, TCatItem* item, TCustomCatItemForm0*& form) {
    CatGetFormEx(sender, mode, item, form);
  };
  // The event's second string is not used: the search goes by symbol alone, through FindItem and
  // so through Cat.
  ind.OnFindCatItemEx = [this](const std::string& symbol, const std::string&, TCatItem*& item) {
    IndCatFindCatItemEx(symbol, item);
  };

  TCat& cat = *(cat_ = CreateComponent<TCat>("Cat"));
  cat.HelpContext = kHelpCatCustom;
  cat.SetDataProtected(true);
  cat.Caption = "Katalog"_cp;
  cat.ImageIndex = kCatImageIndex;
  cat.SetTabImageIndex(kCatTabImageIndex);
  cat.Id = 0;
  cat.DefaultExt = "xxx";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|xxx (*.xxx)|*.xxx"_cp;
  cat.FilterIndex = 2;
  cat.OpenTitle = "Otwórz"_cp;
  cat.StoreTitle = "Zachowaj"_cp;
  cat.ViewEx = false;
  cat.SelectEx = false;
  cat.SearchEx = false;
  cat.AllowEmptySymbols = true;
  cat.AllowDuplicates = false;
  cat.FormatEnabled = true;
  cat.SortEnabled = true;
  cat.ExportSQLTables = true;
  // No class for new items yet: until a descendant sets a registered one, CatGetNewItem creates
  // nothing and inserting a table row fails.
  cat.NewCatItemClassTypeId = kNoValueInt;
  cat.SetIndCat(indCat_);
  cat.OnGetNewItem = [this](TCustomCat& sender, std::unique_ptr<TCatItem>& item) { CatGetNewItem(sender, item); };
  cat.OnInsertItem = [this](TCustomCat&, TCatItem*, bool& canDoIt) { CatInsertItem(canDoIt); };
  // One handler serves both loading and storing, as it merely asks for the default routine in
  // either case.
  const TCustomCat::TFileEvent loadItems = [this](TCustomCat&, std::string&, TFileVerInfo*&, bool& useDefault) {
    CatLoadItems(useDefault);
  };
  cat.OnLoadItems = loadItems;
  cat.OnStoreItems = loadItems;
  // The handler receives the catalogue as its sender, so the same code can work for Cat and
  // IndCat.
  cat.OnItemSelChange = ind.OnItemSelChange;
  cat.OnGetDataFromControls = [this](TCustomCat&, TCatItem* item, bool showErrMsg, bool validateMode, bool& modified,
                                     bool& result) {
    // The event's flag becomes mode 1 (take the input if all controls accept it) or mode 0 (take
    // it unasked). Mode 2, which only asks, is not reached this way.
    CatGetDataFromControls(item, showErrMsg, validateMode ? 1 : 0, modified, result);
  };
  cat.OnGetFormEx = ind.OnGetFormEx;
  cat.OnTabEdit = [this](TComponent*) { CatTabEdit(); };
  catDlg_.SetName("CatDlg");
  indCatDlg_.SetName("IndCatDlg");
  catManDlg_.SetName("CatManDlg");
  indCatManDlg_.SetName("IndCatManDlg");
  // A single dialog object serves editing, viewing and selecting in Cat, so settings made for one
  // of these uses hold for the others too.
  cat.SetEditCatDlg(&catDlg_);
  cat.SetViewCatDlg(&catDlg_);
  cat.SetSelectCatDlg(&catDlg_);
  cat.SetCatManagerDlg(&catManDlg_);
  ind.SetViewCatDlg(&indCatDlg_);
  ind.SetSelectCatDlg(&indCatDlg_);
  ind.SetCatManagerDlg(&indCatManDlg_);

  record_ = CreateComponent<TQKDBRecord>("R_CatItem");
  TPropertyStringField& symbol =
      *(symbol_ = AddField<TPropertyStringField>(*this, record_, "PF_Symbol", "Symbol"_cp, "Symbol"));
  symbol.SetMaxLength(kMaxCatTextLength);
  symbol.SetCharCase(ecUpperCase);
  symbol.SetDisplayLength(10);
  symbol.SetTabDisplayLength(10);
  symbol.SetTreeDisplayLength(10);
  symbol.SetOption(TQKField0::kOptDontExitControlIfWrongData, true);
  symbol.SetHint(
      std::string("W polu tym należy wprowadzić !LTerm_CatSymbol¤symbol katalogowy!l elementu katalogu. \r\n"
                  "Każdy element katalogu musi mieć unikalny symbol."_cp));
  symbol.OnCheckText = [this](TCustomQKField& sender, bool showErrMsg, bool validateStrict, const std::string& text,
                              uint8_t& result, bool& useDefaultProc) {
    PF_SymbolCheckText(sender, showErrMsg, validateStrict, text, result, useDefaultProc);
  };

  TPropertyStringField& description =
      *(description_ = AddField<TPropertyStringField>(*this, record_, "PF_Description", "Opis"_cp, "D_Description"));
  description.SetDefaultValueProperty("D_");
  description.SetRequired(false);
  description.SetMaxLength(kMaxCatTextLength);
  description.SetDisplayLength(kMaxCatTextLength);
  description.SetTabDisplayLength(40);
  description.SetTreeDisplayLength(40);

  TPropertyStringField& producer =
      *(producer_ = AddField<TPropertyStringField>(*this, record_, "PF_Producer", "Producent"_cp, "Producer"));
  producer.SetRequired(false);
  producer.SetBtnStyle(btnsArrowDown);
  producer.SetMaxLength(20);
  producer.SetCharCase(ecUpperCase);
  producer.SetDisplayLength(20);
  producer.SetDisplayStyle(dsCaptionGlyph);
  // The hook is read once, here: a producers' catalogue assigned after the module is built does
  // not reach this field.
  if (TCustomCat* producers = CatModuleHooks().ProducersIndCat) producer.SetCat(producers);

  TPropertyLookUpField& typ = *(typ_ = AddField<TPropertyLookUpField>(*this, record_, "PF_Typ", "Typ"_cp, "Typ"));
  typ.SetRequired(false);
  typ.SetBtnStyle(btnsArrowDown);
  typ.SetTabDisplayLength(2);
  typ.SetTreeDisplayLength(2);
  typ.SetValueMode(vmItemId);

  needOrder_ = AddField<TPropertyBooleanField>(*this, record_, "PF_NeedOrder", "Na zamówienie"_cp, "NeedOrder");
  removed_ = AddField<TPropertyBooleanField>(*this, record_, "PF_Removed", "Wycofany z produkcji"_cp, "Removed");
  visible_ = AddField<TPropertyBooleanField>(*this, record_, "PF_Visible", "Widoczny"_cp, "Visible");
  predefinied_ = AddField<TPropertyBooleanField>(*this, record_, "PF_Predefinied", "Predefiniowany"_cp, "Predefinied");
  recommended_ = AddField<TPropertyBooleanField>(*this, record_, "PF_Recommended", "Zalecany"_cp, "Recommended");
  isDefault_ = AddField<TPropertyBooleanField>(*this, record_, "PF_IsDefault", "Domyślny"_cp, "IsDefault");

  // The tree columns are containers around the symbol and description fields of R_CatItem, not
  // fields of their own, so a change to either field's settings also concerns its column. This has
  // to come before the dialogs are given the record.
  treeList_ = CreateComponent<TQKDBRecord>("CatTreeList");
  pfcSymbol_ = CreateComponent<TQKFieldContainer>("PFC_Symbol");
  pfcSymbol_->SetQKField(symbol_);
  pfcSymbol_->SetRecord(treeList_);
  pfcDescription_ = CreateComponent<TQKFieldContainer>("PFC_Description");
  pfcDescription_->SetQKField(description_);
  pfcDescription_->SetRecord(treeList_);

  SetTreeDialog(catDlg_, treeList_);
  SetTreeDialog(indCatDlg_, treeList_);
  SetManagerDialog(catManDlg_);
  SetManagerDialog(indCatManDlg_);
}

// The record lets go of its item before the components are destroyed, so it does not hold a
// pointer to an item that goes with its catalogue.
TDM_CatCustom::~TDM_CatCustom() { record_->ForceLinkedObject(nullptr); }

// Only a window of the items shows the table: made then, over every field
// the record has by that time.
TDBTabData& TDM_CatCustom::TD_CatItems() {
  if (table_) return *table_;
  TDBTabData& table = *(table_ = CreateComponent<TDBTabData>("TD_CatItems"));
  table.SetQKDBRecord(record_);
  table.SetQKDBRowRecord(record_);
  table.SetCompareKey(0);
  table.SetFirstLineOnly(false);
  table.SetRowMask(kTableRowMask);
  table.SetColMask(kTableColMask);
  table.SetShowUnits(false);
  table.OnInsRow = [this](TCustomTabData&, int32_t row, bool& isOk) { TD_CatItemsInsRow(row, isOk); };
  table.OnDelRow = [this](TCustomTabData&, int32_t row, bool& isOk) { TD_CatItemsDelRow(row, isOk); };
  table.OnGetCount = [this](TLinesDataSource&, int32_t& count) { TD_CatItemsGetCount(count); };
  table.OnGetRecordLinkedObject = [this](TDBTabData&, int32_t row, TStreamableObject*& object) {
    TD_CatItemsGetRecordLinkedObject(row, object);
  };
  return table;
}

void TDM_CatCustom::DataModuleCreate() {
  // Made read-only before any item is shown, so LockFields passes over this field and UnlockFields
  // does not open it for an edited item.
  predefinied_->SetReadOnly(true);
  visible_->SetVisible(false);
  // The record shows and edits the display forms.
  symbol_->SetValueProperty("DisplaySymbol");
  // GetClipboardCode is virtual and is asked here because a call from the constructor would not
  // reach a descendant's override.
  producer_->SetValueProperty("DisplayProducer");
  // Code 0 is no format: registering it for two catalogues would clash.
  if (const uint32_t code = GetClipboardCode()) cat_->RegisterClipboardFormat(code, cat_->Caption, cat_->Hint);
  // The two prefixes keep the settings of Cat and IndCat apart in the store.
  ReadCatSettings(*cat_, "Cat\\");
  ReadCatSettings(*indCat_, "IndCat\\");
  // Copied this late because a descendant's constructor may have replaced the caption of Cat.
  treeList_->Caption = cat_->Caption;
}

// ---- record and item ----

void TDM_CatCustom::UnlinkItem() { record_->FastLinkObject(nullptr); }

void TDM_CatCustom::LinkItem(TCatItem* item) { record_->FastLinkObject(item); }

void TDM_CatCustom::FireItemChanges() { record_->FireChangeAll(); }

void TDM_CatCustom::PushItemLink() { record_->PushLinkedObject(); }

void TDM_CatCustom::PopItemLink() { record_->PopLinkedObject(); }

bool TDM_CatCustom::ItemControlsAccept(bool validate) { return record_->AllControlsAccept(validate); }

void TDM_CatCustom::RefreshItemViews() { record_->RefreshViews(-1, false); }

TCatItem* TDM_CatCustom::CurrentItem() const {
  TStreamableObject* linked = record_->LinkedObject();
  if (!linked) return nullptr;
  TCatItem* item = AsCatItem(linked);
  // A linked object of another kind raises instead of giving null, so callers can take null to
  // mean that nothing is linked.
  if (!item) throw EConvertError("Invalid class typecast");
  return item;
}

// ---- look-ups ----

bool TDM_CatCustom::FindItem(const std::string& symbol, TCatItem*& item) {
  item = cat_->FindBySymbol(symbol, true);
  return item != nullptr;
}

bool TDM_CatCustom::FindItemByCRC32(int32_t crc, TCatItem*& item) {
  item = crc == kNoValueInt ? nullptr : cat_->FindByCRC32(crc);
  return item != nullptr;
}

bool TDM_CatCustom::FindItemByDisplaySymbol(const std::string& displaySymbol, TCatItem*& item) {
  item = cat_->FindByDisplaySymbol(displaySymbol, true);
  return item != nullptr;
}

// ---- files ----

void TDM_CatCustom::ReadCatFile(TCustomCat& cat, const std::string& fileName, TCatalogueFolder shipped,
                                TFileVerInfo& info, bool sorted, bool showError) {
  const std::string path = CatalogueFileToLoad(shipped, fileName);
  // When the look-up gives no path, the bare name is still passed on, so the load itself meets the
  // missing file and showError keeps its effect.
  cat.LoadFromFile(path.empty() ? fileName : path, info, sorted, showError);
}

namespace {

constexpr const char* kDamagedFileSetAside =
    "Plik katalogu '!B%S!b' nie został wczytany w całości. Zachowano go bez zmian jako '!B%S!b'.";

// A user's file that did not read whole is kept under a name of its own
// before the catalogue is written in its place: writing the items that
// could be read would drop the rest for good. False when it could not be
// set aside (then nothing may be written).
bool SetAsideDamagedFile(TCustomCat& cat, const std::string& path) {
  TCatCollection& items = cat.GetItems();
  // Nothing needs rescuing when the file was read whole, or when the items came from another file
  // than the one about to be written, such as the shipped one.
  if (items.ReadWhole || items.FileName != path) return true;
  const size_t dot = path.rfind('.');
  // A dot counts as the start of an extension only when no slash follows it: '/u/kat.abc' gives
  // the suffix '.abc.damaged', while '/u.x/kat' gives just '.damaged'.
  const bool hasExt = dot != std::string::npos && path.find('/', dot) == std::string::npos;
  const std::string aside = UniqueFileName(path, (hasExt ? path.substr(dot) : std::string()) + ".damaged");
  if (!RenameFileChecked(path, aside)) return false;
  // The damaged file has left its place, so the flag is raised; otherwise the next save would set
  // aside the file written now.
  items.ReadWhole = true;
  ShowError(Format(ToCp1250(kDamagedFileSetAside), {path, aside}));
  return true;
}

// A catalogue without items stands for an emptied one only when the file it
// came from is still there and did read whole: one whose file failed to load
// (or was missing) holds nothing because nothing was read.
bool IsEmptiedCatalogue(TCustomCat& cat) {
  const TCatCollection& items = cat.GetItems();
  uint32_t attr = 0;
  // The attributes are asked for at the moment of saving, so a file removed since the load no
  // longer counts, and neither does a directory of that name.
  return items.ReadWhole && GetFileAttr(items.FileName, attr) && (attr & faDirectory) == 0;
}

}  // namespace

bool TDM_CatCustom::WriteCatFile(TCustomCat& cat, TFileVerInfo& info) {
  return WriteCatFileWith(cat, [&](const std::string& path) { return cat.SaveToFile(path, info); });
}

bool TDM_CatCustom::WriteCatFileWith(TCustomCat& cat, const std::function<bool(const std::string& path)>& save) {
  // This must come before the file is set aside: a damaged file that gave no items at all is
  // refused here and stays where it is under its own name. With at least one item read, the save
  // goes on.
  if (cat.IsEmpty() || (cat.GetCount() == 0 && !IsEmptiedCatalogue(cat))) return false;
  const std::string path = CatalogueFileToSave(cat.FileName);
  if (path.empty()) {
    ShowError(FormatMessageId(kMsgCatStoreError, {cat.FileName}));
    return false;
  }
  // The rename has to succeed before save runs, since save writes to the same path and would
  // replace the only copy of the unread items.
  if (!SetAsideDamagedFile(cat, path)) return false;
  return save(path);
}

void TDM_CatCustom::ClearCats() { cat_->Clear(); }

void TDM_CatCustom::OpenSystemCat(bool sorted, bool, bool, bool) {
  cat_->Reset();
  cat_->SetSorted(sorted);
  // IndCat reads under the file name of Cat, so a descendant has to set the name in one place
  // only.
  ReadCatFile(*indCat_, cat_->FileName, TCatalogueFolder::Program, GetCatFileVerInfo(), sorted, true);
  indCat_->Relink();
  // Cat holds only the items looked up so far: written, it would stand for
  // the whole catalogue.
  openedAsSystem_ = true;
}

void TDM_CatCustom::LoadCat(bool sorted, bool, bool, bool) {
  indCat_->Reset();
  // Items already in Cat end the call with openedAsSystem_ unchanged, so a Cat filled only by
  // look-ups still cannot be saved as if it were the whole catalogue.
  if (!cat_->IsEmpty()) return;
  ReadCatFile(*cat_, cat_->FileName, TCatalogueFolder::Program, GetCatFileVerInfo(), sorted, true);
  cat_->Relink();
  openedAsSystem_ = false;
}

// The flag is tested first, so after OpenSystemCat no path is looked up and no file is set aside.
bool TDM_CatCustom::SaveCat() { return !openedAsSystem_ && WriteCatFile(*cat_, GetCatFileVerInfo()); }

void TDM_CatCustom::FinishLoad(bool) {
  cat_->Relink();
  indCat_->Relink();
}

}  // namespace hqz
