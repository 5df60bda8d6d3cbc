/*
 * Sets up the producers catalogue with its look-ups, fields and dialogs, and connects it to the
 * rest of the program. The constructor builds the components; DataModuleCreate then attaches the
 * handlers and publishes the module through shared hooks, which the destructor withdraws. When an
 * item is shown, CatGetFormEx picks its form and sets which fields can be edited, and
 * CatItemSelChange refreshes the page tables. The link functions turn code page 1250 text into
 * encoded UTF-8 before the launcher opens it. Catalogue files can be read or written only once the
 * producer signatures exist.
 */
#include "catalogs/physics/modules/prod_module.h"

#include <algorithm>
#include <type_traits>

#include "catalog/base/catalog_globals.h"
#include "catalog/base/catalog_messages.h"
#include "catalog/dialogs/cat_lookup.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/items/series_items.h"
#include "catalogs/physics/base/item_record.h"
#include "catalogs/physics/radiators/prod_item.h"
#include "catalogs/physics/radiators/prod_item_record.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/desktop/launcher.h"
#include "core/messages/message_box.h"
#include "core/messages/program_ids.h"
#include "core/settings/config_store.h"
#include "core/text/cp1250_literal.h"
#include "core/text/date_text.h"
#include "core/text/string_table.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/tables/db_tab_data.h"
#include "shell/system_module.h"

namespace hqz {
namespace {

// The sole owner of the program's module; DM_CatProd lends out the bare pointer, which is invalid
// after FreeProdModule.
std::unique_ptr<TDM_CatProd> programModule;

TProdModuleSeams& Seams() {
  // A local static is created on first use, so the seams can be reached during start-up whatever
  // the order in which other globals are initialised.
  static TProdModuleSeams seams;
  return seams;
}

constexpr int kUserFamilyStore = 1;
constexpr char kProducerWindowName[] = "TF_CatProdItem";
constexpr int32_t kProducerPicturesId = 120;

// Creates one field from its table entry and adds it to the record. The field is owned by the
// module, not by the record or the caller.
template <class TField>
TField* AddFirmField(TComponent& owner, TQKDBRecord& record, const TItemFieldDef& def) {
  auto* field = owner.CreateComponent<TField>(def.Name);
  field->SetValueProperty(def.Value);
  // Boolean fields get no default-value property. The test is made at compile time, so the call is
  // not even instantiated for them.
  if constexpr (!std::is_same_v<TField, TPropertyBooleanField>) field->SetDefaultValueProperty(def.Default);
  field->SetCaption(ToCp1250(def.Caption));
  field->SetRequired(false);
  field->SetStoreEnabled(def.Stored);
  field->SetRecord(&record);
  return field;
}

// The check codes of a date field.
constexpr uint8_t kCheckRequired = 1, kCheckNotADate = 13;

// A character a link may hold as it is: the unreserved ones and the
// delimiters of a link's parts.
bool LinkChar(unsigned char c) {
  // Bytes above 127 match neither test, so every byte of a multi-byte UTF-8 character gets
  // encoded. The percent sign counts as allowed, which keeps text that is already encoded from
  // being encoded twice: "a%20b" stays as it is, while "a b" becomes "a%20b".
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

std::string LinkEncode(std::string_view cp1250) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : ToUtf8(cp1250)) {
    const auto c = static_cast<unsigned char>(ch);
    if (LinkChar(c)) {
      out += ch;
    } else {
      // The high four bits give the first hex digit and the low four the second. The letter "ł" is
      // the bytes C5 82 in UTF-8, so it becomes "%C5%82".
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string MailAddressEncode(std::string_view cp1250) {
  std::string out;
  const std::string utf8 = ToUtf8(cp1250);
  size_t from = 0;
  // Cuts the text at each "@" and encodes the pieces between them separately, so "a?b@c" becomes
  // "a%3Fb@c". The loop has no end condition of its own, because the piece after the last "@", or
  // the whole text when there is none, must still be encoded before the break.
  for (size_t at = utf8.find('@');; at = utf8.find('@', from)) {
    out += PercentEncode(std::string_view(utf8).substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) break;
    out += '@';
    from = at + 1;
  }
  return out;
}

namespace {

// The program's full title: firm, program word and version.
std::string ProgramTitle() { return FirmName() + " " + ProgramWord() + " " + LoadStr(kStrVersion); }

}  // namespace

TProdModuleSeams& ProdModuleSeams() { return Seams(); }
void ResetProdModuleSeams() { Seams() = {}; }

HQZ_DEFINE_CLASS(TDM_CatProd, TDM_CatCustomWithPic)

TDM_CatProd::TDM_CatProd() {
  SetName("DM_CatProd");
  types_ = CreateComponent<TCatTypesLookUp>("LUp_Types");
  FillLookUp(*types_, {{"Zamieniacz"_cp, 255, "ZAM"_cp},
                       {"Nieznany producent"_cp, 0},
                       {"Producent"_cp, 1},
                       {"Dystrybutor"_cp, 2},
                       {"Hurtownia"_cp, 3},
                       {"Sklep"_cp, 4},
                       {"Biuro projektów"_cp, 5},
                       {"Firma wykonawcza"_cp, 6}});
  // The ids are given explicitly and do not follow the position: the fourth entry has id 4, and 3
  // is not used.
  activities_ = CreateComponent<TLookUp>("LUp_Activities");
  FillLookUp(
      *activities_,
      {{"Produkcja rur"_cp, 0}, {"Produkcja armatury"_cp, 1}, {"Produkcja grzejników"_cp, 2}, {"Produkcja kształtek"_cp, 4}});

  TCat& cat = Cat();
  cat.FileName = kProducersCatFile;
  cat.HelpContext = kHelpCatProd;
  cat.SetDataProtected(true);
  cat.Caption = "Katalog producentów"_cp;
  cat.ImageIndex = 3;
  cat.SetTabImageIndex(3);
  cat.Id = 0;
  cat.DefaultExt = "pro";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Producenci (*.pro)|*.pro|Producenci 16 (*.pr#)|*.pr#"_cp;
  cat.FilterIndex = 2;
  cat.SQLTableName = "catprod";
  cat.OpenTitle = "Otwórz producentów"_cp;
  cat.StoreTitle = "Zachowaj producentów"_cp;
  cat.SearchEx = false;
  cat.AllowEmptySymbols = false;
  cat.AllowDuplicates = false;
  cat.ExportSQLTables = true;
  // The symbol field further down takes its length from the same constant, so the edit and the
  // catalogue agree on the longest symbol.
  cat.MaxSymbolLength = TCatProdItem::kMaxSymbolLength;
  cat.NewCatItemClassTypeId = kNoValueInt;
  cat.SetItemsTypeLookUp(types_);
  TIndCat& ind = IndCat();
  ind.HelpContext = kHelpCatProd;
  ind.Caption = "Katalog firm"_cp;
  ind.ImageIndex = 3;
  ind.Id = 0;
  // The index catalogue shares the type list with the main catalogue, so a change to that list
  // shows in both.
  ind.SetItemsTypeLookUp(types_);
  for (TCatDlgTreeList* dialog : {&CatDlg(), &IndCatDlg()}) {
    dialog->HelpContext = kHelpCatProdDialog;
    dialog->ListCaption = "Symbole producentów"_cp;
    dialog->StoreSize = true;
    dialog->Options = CatDisplayOptions({voInfoItemBtn});
    dialog->MaxDisplayTreeLevel = 0;
    dialog->DragEnabled = false;
  }

  for (TCustomCat* pictures : {static_cast<TCustomCat*>(&CatPictures()), static_cast<TCustomCat*>(&IndCatPictures())}) {
    pictures->Caption = "Producenci - Obrazki"_cp;
    pictures->Id = kProducerPicturesId;
  }
  CatPictures().FileName = kProducerPicturesFile;

  PF_Symbol().SetMaxLength(TCatProdItem::kMaxSymbolLength);
  PF_Producer().SetCaption("Symbol producenta"_cp);
  PF_Typ().SetLookUp(types_);
  BuildFirmFields();
  BuildSeries();
  BuildPageTables();
  lookUp_ = CreateComponent<TCatLookUp>("LookUp");
  lookUp_->SetCat(&cat);
}

// The field table decides which class each firm field gets; any kind other than look-up or boolean
// becomes a string field. The fields named below are used without a null check, so the table must
// contain them.
void TDM_CatProd::BuildFirmFields() {
  TQKDBRecord& record = R_CatItem();
  for (const TItemFieldDef& def : ProducerFirmFields()) {
    switch (def.Kind) {
      case TItemFieldKind::LookUp: AddFirmField<TPropertyLookUpField>(*this, record, def); break;
      case TItemFieldKind::Boolean: AddFirmField<TPropertyBooleanField>(*this, record, def); break;
      default: AddFirmField<TPropertyStringField>(*this, record, def); break;
    }
  }
  // The cast is unchecked: the table has to list PF_Activities with the look-up kind, or the
  // object behind the pointer would be of another class.
  static_cast<TPropertyLookUpField*>(record.FindField("PF_Activities"))->SetLookUp(activities_);
  record.FindField("PF_WWW")->SetHint("Adres strony internetowej firmy."_cp);
  record.FindField("PF_Email")->SetHint("Adres poczty elektronicznej firmy."_cp);
  record.FindField("PF_InvName")->SetReadOnly(true);
  // Only the firm data, the kind and the visibility are a producer's stored values.
  for (TCustomQKField* f :
       {static_cast<TCustomQKField*>(&PF_Symbol()), static_cast<TCustomQKField*>(&PF_Description()),
        static_cast<TCustomQKField*>(&PF_Producer()), static_cast<TCustomQKField*>(&PF_NeedOrder()),
        static_cast<TCustomQKField*>(&PF_Removed()), static_cast<TCustomQKField*>(&PF_Predefinied()),
        static_cast<TCustomQKField*>(&PF_Recommended()), static_cast<TCustomQKField*>(&PF_IsDefault()),
        static_cast<TCustomQKField*>(&PF_PictureSymbol())})
    f->SetStoreEnabled(false);
  // The description is bound to the item's own property and given an empty default property name,
  // so it names no property to take a default from.
  PF_Description().SetValueProperty("Description");
  PF_Description().SetDefaultValueProperty("");
}

TDM_CatProd::~TDM_CatProd() {
  // The records let go of their items first, while the module's catalogues still exist.
  for (TQKDBRecord* record : {rSeries_, rSeriesCatItem_, rDesigner_}) record->ForceLinkedObject(nullptr);
  // The hooks are shared by the whole program. Only the module whose index is installed may clear
  // them; one that never installed its hooks, or was replaced by a later module, leaves them
  // alone.
  if (CatModuleHooks().ProducersIndCat != &IndCat()) return;
  CatModuleHooks().ProducersIndCat = nullptr;
  InstallProducerCatalog(nullptr);
  CatalogGlobals().ShowProducer = nullptr;
}

TFileVerInfo& TDM_CatProd::GetCatFileVerInfo() {
  const auto& signatures = RadiatorsGlobals().ProducerSignatures;
  // The signatures are needed to handle the file, so a call made too early fails with a clear
  // error instead of dereferencing an empty pointer.
  if (!signatures) throw EStreamError("The producers catalogue cannot be read or written before StartRadiators");
  return *signatures;
}

void TDM_CatProd::DataModuleCreate() {
  TDM_CatCustomWithPic::DataModuleCreate();
  TQKDBRecord& record = R_CatItem();
  for (const char* hidden :
       {"PF_DocVisible", "PF_Visible", "PF_Activities", "PF_LastUpdateDate", "PF_SkypePhone", "PF_PictureSymbol"})
    record.FindField(hidden)->SetVisible(false);
  PF_Producer().SetEnabled(false);
  PF_Producer().SetVisible(false);
  // The symbol gets only the field's own check.
  PF_Symbol().OnCheckText = [](TCustomQKField&, bool, bool, const std::string&, uint8_t&, bool& useDefaultProc) {
    useDefaultProc = true;
  };
  record.FindField("PF_LastUpdateDate")->OnCheckText =
      [](TCustomQKField&, bool, bool validateStrict, const std::string& text, uint8_t& result, bool& useDefaultProc) {
        // Switches off the field's own check, so the code from LastUpdateDateCheck is the final
        // answer.
        useDefaultProc = false;
        result = LastUpdateDateCheck(text, validateStrict);
      };
  // The country lists belong to the system module. If that does not exist yet, the two country
  // fields are left without a list, so it should be created before this module.
  if (TDM_System* system = DM_System())
    for (const char* country : {"PF_Country", "PF_InvCountry"})
      static_cast<TPropertyLookUpField*>(record.FindField(country))->SetLookUp(&system->LUp_Countries());

  // Both catalogues report to the same handlers, which tell them apart by the sender. The lambdas
  // capture this module, which also owns the catalogues.
  for (TCustomCat* cat : {static_cast<TCustomCat*>(&Cat()), static_cast<TCustomCat*>(&IndCat())}) {
    cat->OnGetFormEx = [this](TComponent* sender, TCatDisplayMode mode, TCatItem* item, TCustomCatItemForm0*& form) {
      CatGetFormEx(sender, mode, item, form);
    };
    cat->OnItemSelChange = [this](TCustomCat& sender, TCatItem* item, bool getData) {
      CatItemSelChange(sender, item, getData);
    };
  }
  CatPictures().OnGetFormEx = [this](TComponent* sender, TCatDisplayMode mode, TCatItem* item,
                                     TCustomCatItemForm0*& form) { CatPicturesGetFormEx(sender, mode, item, form); };

  CatModuleHooks().ProducersIndCat = &IndCat();
  InstallProducerCatalog(&Cat());
  // The module reports an unknown producer itself: the item's own report
  // would show the same error a second time.
  CatalogGlobals().ShowProducer = [this](const std::string& producer, IEditorHost* form) {
    ShowProducer(form, producer);
    return true;
  };
}

// ---- operations ----

bool TDM_CatProd::ShowProducer(IEditorHost* form, const std::string& displaySymbol) {
  TCatItem* item = nullptr;
  // An item that is found but is not a producer is treated like an unknown symbol. The search gets
  // the text as passed in; only the error message trims it.
  auto* producer = FindItemByDisplaySymbol(displaySymbol, item) ? dynamic_cast<TCatProdItem*>(item) : nullptr;
  if (!producer) {
    ShowErrorId(kMsgNoProducerInfo, {TrimStr(displaySymbol)});
    return false;
  }
  // With no window installed nothing appears, yet the answer is still true: the result says
  // whether the producer was found, not whether it was shown.
  if (IProducerWindow* window = Seams().ProducerWindow) window->ShowProducerWindow(*this, *producer, form);
  return true;
}

TCatProdItem* TDM_CatProd::FindInCat(const std::string& symbol) {
  TCatItem* item = nullptr;
  // The result of the search is not needed: the item stays null when nothing is found, and the
  // cast turns null or an item of another class into null.
  FindItem(symbol, item);
  return dynamic_cast<TCatProdItem*>(item);
}

void TDM_CatProd::LoadSystemCatalogues(bool sorted) { OpenSystemCat(sorted, false, false, true); }

void TDM_CatProd::LoadDocIndex() {
  // Resetting comes first, so that without signatures the index ends up empty instead of keeping
  // the previous content.
  IndCatDoc().Reset();
  if (!CatalogGlobals().DocListSignatures) return;
  ReadCatFile(IndCatDoc(), CatDoc().FileName, TCatalogueFolder::Documents, *CatalogGlobals().DocListSignatures, true,
              true);
  IndCatDoc().Relink();
}

TCatItem* TDM_CatProd::GetPictureBlock(const std::string& symbol) { return PictureBlock(CatPictures(), symbol); }

std::string TDM_CatProd::ViewItems(const std::string& symbol) { return RunCatDialog(Cat(), cdmViewItems, symbol); }

// ---- handlers ----

void TDM_CatProd::CatGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item,
                               TCustomCatItemForm0*& form) {
  // All records drop their item before the form is kept, replaced or removed, so no field stays
  // linked to the previous item in the meantime.
  UnlinkItem();
  for (TQKDBRecord* record : {rSeries_, rSeriesCatItem_}) record->FastLinkObject(nullptr);
  // A form is reused only when its tag equals the item's registration code; otherwise a form built
  // for one class would be given an item of another.
  const bool keep = form && item && form->Tag == item->GetRegistrationCode();
  if (!item) {
    form = nullptr;
  } else if (!keep) {
    ICatItemForms* forms = CatModuleHooks().ItemForms;
    TCustomCatItemForm0* old = form;
    // The old form is handed over to the form factory, and its pointer is kept here to recognise
    // below whether a new form came back. Without a factory there is no form.
    form = forms ? forms->CreateItemForm(*item, sender, old, displayMode) : nullptr;
    // A material item's generic form keeps its own mode; a producer's form
    // takes the mode when it is new, a series' form always.
    if (form && !dynamic_cast<TMatCatItem*>(item) && (item->GetSeries() || form != old))
      form->SetDisplayMode(displayMode);
  }
  const bool editing = displayMode == cdmEditItems;
  for (TQKDBRecord* record : {rSeries_, &R_CatItem()}) record->SetFieldsReadOnlyFlag(!editing, false);
  // The loop above sets the flag for the whole record, so this field is locked again here and
  // stays read-only in edit mode too.
  R_CatItem().FindField("PF_InvName")->SetReadOnly(true);
}

void TDM_CatProd::CatItemSelChange(TCustomCat& sender, TCatItem* newItem, bool getDataFromItem) {
  // When data is to be taken from the item, the generic handler runs twice: first with the data
  // request, then without it. The tables are refreshed only after both, so that they show the new
  // selection.
  if (getDataFromItem) TDM_CatCustom::CatItemSelChange(sender, newItem, true);
  TDM_CatCustom::CatItemSelChange(sender, newItem, false);
  for (TDBTabData* table : {tdPeople_, tdDistributors_, tdDesigners_, tdSeries_}) table->UpdateViews();
  tdSeries_->EnterRowCell(0, 0);
}

void TDM_CatProd::CatPicturesGetFormEx(TComponent* sender, TCatDisplayMode displayMode, TCatItem* item,
                                       TCustomCatItemForm0*& form) {
  TCustomQKDBRecord* block = CatModuleHooks().BlockRecord;
  if (block) block->FastLinkObject(nullptr);
  // A form that already exists is returned untouched, but the block record has been unlinked by
  // then in either case.
  if (form) return;
  ICatItemForms* forms = CatModuleHooks().ItemForms;
  form = item && forms ? forms->CreateItemForm(*item, sender, nullptr, displayMode) : nullptr;
  if (!form) return;
  form->SetDisplayMode(displayMode);
  // The edit modes are tested as a range, from cdmEditItems to cdmEditandSelectItems. This depends
  // on the order of the enumeration: a mode inserted between the two would count as an edit mode.
  if (block) block->SetFieldsReadOnlyFlag(displayMode < cdmEditItems || displayMode > cdmEditandSelectItems, false);
}

void TDM_CatProd::SaveSettings() const {
  // The prefixes keep the settings of the two catalogues apart, as both are written by the same
  // function.
  WriteCatSettings(Cat(), "Cat\\");
  WriteCatSettings(IndCat(), "IndCat\\");
}

uint8_t TDM_CatProd::LastUpdateDateCheck(const std::string& text, bool validateStrict) {
  if (TrimStr(text).empty()) return validateStrict ? kCheckRequired : 0;
  double date = 0;
  // Only whether the text can be parsed matters here; the date itself is discarded.
  return ParseShortDate(TrimStr(text), date) ? 0 : kCheckNotADate;
}

// ---- the producer window ----

int32_t TDM_CatProd::StoredProducerWindowPage() {
  const int32_t page = ConfigReadInteger(kProducerWindowName, "TabIndex", kUserFamilyStore, 0);
  // The stored number may come from outside the valid range, so it is limited at both ends: with
  // two pages, 5 becomes 1 and -3 becomes 0.
  return std::clamp(page, 0, kProducerWindowPages - 1);
}

void TDM_CatProd::StoreProducerWindowPage(int32_t page) {
  ConfigWriteInteger(page, kProducerWindowName, "TabIndex", kUserFamilyStore);
}

bool TDM_CatProd::ProducerButtonEnabled(const std::string& text) { return !TrimStr(text).empty(); }

std::string TDM_CatProd::ProducerPageLink(const std::string& www) { return "http://" + LinkEncode(TrimStr(www)); }

std::string TDM_CatProd::ProducerMailLink(const std::string& email) {
  // Only the values are encoded; "?subject=" and "&body=" are added as they are, because they must
  // keep working as separators. The title is converted to UTF-8 first, and the body is a single
  // blank.
  return "mailto:" + MailAddressEncode(TrimStr(email)) + "?subject=" + PercentEncode(ToUtf8(ProgramTitle())) +
         "&body=" + PercentEncode(" ");
}

bool TDM_CatProd::OpenProducerPage(const std::string& www) { return OpenUrl(ProducerPageLink(www)); }

bool TDM_CatProd::SendProducerMail(const std::string& email) { return OpenUrl(ProducerMailLink(email)); }

// ---- the program's module ----

TDM_CatProd* DM_CatProd() { return programModule.get(); }

TDM_CatProd& CreateProdModule() {
  // The pointer is assigned only after the module has been made, so DM_CatProd still answers null
  // to code that runs during the creation.
  if (!programModule) programModule = CreateCatModule<TDM_CatProd>();
  return *programModule;
}

// The pointer is cleared before the module is destroyed, so DM_CatProd already answers null while
// the destructor runs. Calling this without a module does nothing.
void FreeProdModule() { programModule.reset(); }

}  // namespace hqz
