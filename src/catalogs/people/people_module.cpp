/*
 * Runs the catalogue of persons: its set-up, its file, look-up and registration of persons, and
 * the links behind their web, mail and Skype fields. The constructor builds the person record and
 * configures the catalogues, and DataModuleCreate then adjusts the fields inherited from the base
 * module. Linking an item feeds two records, the general one of the base class and the person
 * record, which the person window reads side by side. One program-wide module is kept here,
 * together with a borrowed pointer to the field record of the module built last, through which
 * PersonFieldStream reaches the stored fields.
 */
#include "catalogs/people/people_module.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "catalog/base/catalog_messages.h"
#include "catalog/base/catalogue_paths.h"
#include "catalog/cats/cat_collection.h"
#include "catalog/dialogs/cat_item_windows.h"
#include "catalogs/people/person_item.h"
#include "catalogs/physics/base/item_record.h"
#include "catalogs/physics/modules/bridge_prod_common.h"
#include "catalogs/physics/modules/prod_module.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/collections/comparer.h"
#include "core/desktop/launcher.h"
#include "core/files/file_ops.h"
#include "core/files/safe_file.h"
#include "core/messages/message_box.h"
#include "core/settings/config_store.h"
#include "core/stream/file_errors.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "core/text/text_compare.h"
#include "core/text/text_utils.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_entries.h"

namespace hqz {
namespace {

constexpr int kUserFamilyStore = 1;
// Must equal the form name used by the person window if the chosen tab and the tab layout are to
// stay under one name in the settings.
constexpr char kPersonWindowName[] = "TF_CatPersonItem";
constexpr int32_t kPeoplePicturesId = 121;
// Two line feeds: the cancel marker of the catalogue dialogs.
constexpr char kNoPerson[] = "\n\n";

// In record order: the order of a person's stored values.
constexpr TItemFieldDef kPersonFields[] = {
    {"PF_Name", "Imię", TItemFieldKind::Text, "D_Name", "Name", true},
    {"PF_FamilyName", "Nazwisko", TItemFieldKind::Text, "D_FamilyName", "FamilyName", true},
    {"PF_Title", "Tytuł", TItemFieldKind::LookUp, "D_Title", "", true},
    {"PF_MobilePhone", "Telefon komórkowy", TItemFieldKind::Text, "D_MobilePhone", "", true},
    {"PF_WWW", "WWW", TItemFieldKind::Text, "D_WWW", "", true},
    {"PF_Email", "Email", TItemFieldKind::Text, "D_Email", "", true},
    {"PF_Phone", "Telefon", TItemFieldKind::Text, "D_Phone", "", true},
    {"PF_SkypePhone", "Skype", TItemFieldKind::Text, "D_SkypePhone", "", true},
    {"PF_Fax", "Fax", TItemFieldKind::Text, "D_Fax", "", true},
    {"PF_Address", "Ulica", TItemFieldKind::Text, "D_Address", "", true},
    {"PF_PostCode", "Kod pocztowy", TItemFieldKind::Text, "D_PostCode", "", true},
    {"PF_Locality", "Miejscowość", TItemFieldKind::Text, "D_Locality", "", true},
    {"PF_Country", "Kraj", TItemFieldKind::Integer, "D_Country", "", true},
    {"PF_HomeWWW", "WWW", TItemFieldKind::Text, "D_HomeWWW", "", true},
    {"PF_HomeEmail", "Email", TItemFieldKind::Text, "D_HomeEmail", "", true},
    {"PF_HomePhone", "Telefon", TItemFieldKind::Text, "D_HomePhone", "", true},
    {"PF_HomeSkypePhone", "Skype", TItemFieldKind::Text, "D_HomeSkypePhone", "", true},
    {"PF_HomeMobilePhone", "Telefon komórkowy", TItemFieldKind::Text, "D_HomeMobilePhone", "", true},
    {"PF_HomeFax", "Fax", TItemFieldKind::Text, "D_HomeFax", "", true},
    {"PF_HomeAddress", "Ulica", TItemFieldKind::Text, "D_HomeAddress", "", true},
    {"PF_HomePostCode", "Kod pocztowy", TItemFieldKind::Text, "D_HomePostCode", "", true},
    {"PF_HomeLocality", "Miejscowość", TItemFieldKind::Text, "D_HomeLocality", "", true},
    {"PF_HomeCountry", "Kraj", TItemFieldKind::Integer, "D_HomeCountry", "HomeCountry", true},
    {"PF_InvName", "Nazwa", TItemFieldKind::Text, "D_InvName", "InvName", true},
    {"PF_InvAddress", "Ulica", TItemFieldKind::Text, "D_InvAddress", "InvAddress", true},
    {"PF_InvPostCode", "Kod pocztowy", TItemFieldKind::Text, "D_InvPostCode", "InvPostCode", true},
    {"PF_InvLocality", "Miejscowość", TItemFieldKind::Text, "D_InvLocality", "InvLocality", true},
    {"PF_InvCountry", "Kraj", TItemFieldKind::Integer, "D_InvCountry", "InvCountry", true},
    {"PF_InvNIP", "NIP", TItemFieldKind::Text, "D_InvNIP", "", true},
    {"PF_InvPerson", "Osoba", TItemFieldKind::Text, "D_InvPerson", "", true},
    {"PF_BankName", "Nazwa banku", TItemFieldKind::Text, "D_BankName", "", true},
    {"PF_BankAccount", "Numer konta", TItemFieldKind::Text, "D_BankAccount", "", true},
    {"PF_Activities", "Zakres działalności", TItemFieldKind::Integer, "Activities", "", true},
    {"PF_PowersNo", "Numer uprawnień", TItemFieldKind::Text, "PowersNo", "", true},
    {"PF_PowersDate", "Data wydania uprawnień", TItemFieldKind::Float, "PowersDate", "", true},
    // The date as the window shows and takes it.
    {"PF_PowersDateStr", "Data wydania uprawnień", TItemFieldKind::Text, "PowersDateStr", "", false},
};

// The owner of the program's module. DM_CatPeople hands out its plain pointer, which is null
// before CreatePeopleModule and after FreePeopleModule.
std::unique_ptr<TDM_CatPeople> programModule;
// Not owned: it points into a living TDM_CatPeople, whose constructor sets it and whose destructor
// clears it.
const TItemRecord* installedRecord = nullptr;

// The person of the symbol in the catalogue, of the person class only.
TCatPersonItem* AsPerson(TCatItem* item) { return dynamic_cast<TCatPersonItem*>(item); }

// The family names in the locale's order, then the first names.
void ComparePersons(const TStreamableObject* a, const TStreamableObject* b, int32_t& result, int32_t) {
  const auto* first = dynamic_cast<const TCatPersonItem*>(a);
  const auto* second = dynamic_cast<const TCatPersonItem*>(b);
  if (!first || !second) {
    // Keeps the order consistent when an item is no person: against a person it gives 0 - 1 = -1
    // and sorts first, and two such items give 0 and count as equal.
    result = (first != nullptr) - (second != nullptr);
    return;
  }
  result = CompareStrLocale(first->FamilyName(), second->FamilyName());
  // First names matter just when the family names compare equal in the locale.
  if (result == 0) result = CompareStrLocale(first->Name(), second->Name());
}

// The file's bytes, the catalogue read from them unguarded: a record that
// cannot be read fails the whole read, which leaves the catalogue empty.
void ReadPeopleFile(TCustomCat& cat, const std::string& path) {
  std::ifstream in(ToUtf8(path), std::ios::binary);
  // errno is read straight after the failed open, before another call can change it.
  if (!in) RaiseFileOpenError(path, errno);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto s = TObjectStream::CreateMemory(bytes);
  cat.LoadFromStream(*s);
  // The load can return normally and still have stopped early. ReadWhole tells the two apart, and
  // raising here makes an incomplete read fail like an unreadable one.
  if (!cat.GetItems().ReadWhole) s->RaiseDamaged();
}

}  // namespace

const IItemFieldStream& PersonFieldStream(const char* action) {
  // InstalledFieldStream takes its pointer by reference, so the empty one is static and outlives
  // the call.
  static const std::unique_ptr<IItemFieldStream> none;
  if (!installedRecord) return InstalledFieldStream(none, "Persons", action, "the persons' item record");
  // The reference lives as long as the module that owns the record; callers should not keep it
  // beyond that.
  return *installedRecord;
}

HQZ_DEFINE_CLASS(TDM_CatPeople, TDM_CatCustomWithPic)

TDM_CatPeople::TDM_CatPeople() {
  SetName("DM_CatPeople");
  // Comes first because the title look-up below is attached to a field of this record.
  itemRecord_ = std::make_unique<TItemRecord>("DM_CatPeople", "R_Person", kPersonFields);
  titles_ = CreateComponent<TLookUp>("LUp_Title");
  FillLookUp(*titles_, {{"inż."_cp, 0}, {"mgr inż."_cp, 1}, {"dr inż."_cp, 2}, {"prof."_cp, 3}});
  positions_ = CreateComponent<TLookUp>("LUp_Positions");
  FillLookUp(*positions_, {{"Inny"_cp, 0},
                           {"Właściciel"_cp, 1},
                           {"Prezes"_cp, 2},
                           {"Dyrektor techniczny"_cp, 3},
                           {"Dyrektor generalny"_cp, 4},
                           {"Projektant"_cp, 5},
                           {"Doradca techiczny"_cp, 6},
                           {"Główny księgowy"_cp, 7},
                           {"Przedstawiciel handlowy"_cp, 8},
                           {"Prokurent"_cp, 9},
                           {"Dyrektor marketingu"_cp, 10},
                           {"Marketing"_cp, 11},
                           {"Księgowość"_cp, 12},
                           {"Dział techniczny"_cp, 13}});
  // The cast is unchecked and relies on PF_Title being declared with the LookUp kind in
  // kPersonFields. Changing the kind there would make it invalid.
  static_cast<TPropertyLookUpField*>(itemRecord_->Record().FindField("PF_Title"))->SetLookUp(titles_);
  BuildLinkRecord();
  compare_ = CreateComponent<TCompare>("CompareEvent");
  // Set before the catalogue receives the compare object further down, so the catalogue gets one
  // that is ready to use.
  compare_->OnCompare = &ComparePersons;

  TCat& cat = Cat();
  cat.FileName = kPeopleCatFile;
  cat.SetDataProtected(true);
  cat.Caption = "Katalog osób"_cp;
  cat.DefaultExt = "per";
  cat.Filter = "Wszystkie pliki (*.*)|*.*|Osoby (*.per)|*.per"_cp;
  cat.FilterIndex = 2;
  cat.SQLTableName = "catperson";
  cat.OpenTitle = "Otwórz osoby"_cp;
  cat.StoreTitle = "Zachowaj osoby"_cp;
  cat.AllowEmptySymbols = false;
  cat.AllowDuplicates = false;
  cat.ExportSQLTables = true;
  // The same constant limits the symbol field in DataModuleCreate, which keeps what can be typed
  // in step with what the catalogue accepts.
  cat.MaxSymbolLength = TCatPersonItem::kMaxSymbolLength;
  cat.NewCatItemClassTypeId = kPersonClassId;
  cat.SetCompareObject(compare_);
  // Both picture catalogues get identical settings. The casts give the two entries one common
  // type, which the braced list needs.
  for (TCustomCat* pictures : {static_cast<TCustomCat*>(&CatPictures()), static_cast<TCustomCat*>(&IndCatPictures())}) {
    pictures->Caption = "Osoby - Obrazki"_cp;
    pictures->DefaultExt = "sbl";
    pictures->Filter = "Wszystkie pliki (*.*)|*.*|Bloki systemowe (*.sbl)|*.sbl"_cp;
    pictures->ExportSQLTables = false;
    pictures->Id = kPeoplePicturesId;
  }
  // Left to the end on purpose of lifetime: if something above throws, the destructor does not run
  // and the record is freed, and a pointer set earlier would be left dangling.
  installedRecord = itemRecord_.get();
}

TDM_CatPeople::~TDM_CatPeople() {
  // Cleared just when it is still this module's record. If module B was built after module A,
  // destroying A leaves B's record installed. The body runs before itemRecord_ is freed, so the
  // pointer does not outlast the record.
  if (installedRecord == itemRecord_.get()) installedRecord = nullptr;
}

void TDM_CatPeople::DataModuleCreate() {
  TDM_CatCustomWithPic::DataModuleCreate();
  // The fields set here belong to the base module, so its own creation step runs first. The
  // positions look-up was already made by the constructor.
  PF_Symbol().SetMaxLength(TCatPersonItem::kMaxSymbolLength);
  PF_Typ().SetCaption("Stanowisko"_cp);
  // Any firm's name: no producer of the producers catalogue.
  PF_Producer().SetCaption("Firma"_cp);
  PF_Typ().SetLookUp(positions_);
}

void TDM_CatPeople::LinkItem(TCatItem* item) {
  TDM_CatCustomWithPic::LinkItem(item);
  // An item of another class links null, so the person record is emptied instead of still showing
  // the person linked before.
  itemRecord_->Record().FastLinkObject(AsPerson(item));
}

void TDM_CatPeople::UnlinkItem() {
  TDM_CatCustomWithPic::UnlinkItem();
  // Both records have to be released together; a person record left linked would keep a pointer to
  // an item that may be deleted.
  itemRecord_->Record().FastLinkObject(nullptr);
}

// ---- the file ----

void TDM_CatPeople::LoadCatalog(bool sorted) {
  IndCat().Reset();
  TCat& cat = Cat();
  // The file is read just into an empty catalogue, so calling this again does not replace persons
  // already in memory. Resetting the index and FinishLoad happen on each call.
  if (cat.GetCount() == 0) {
    cat.SetSorted(sorted);
    const std::string path = CatalogueFileToLoad(TCatalogueFolder::Program, kPeopleCatFile);
    // A file not there yet is no error: the catalogue starts empty.
    uint32_t attr = 0;
    // The attributes themselves are not used; the call serves as the test that the file exists.
    if (!path.empty() && GetFileAttr(path, attr))
      cat.GetItems().ReadFile(path, signatures_, true, false, [&] { ReadPeopleFile(cat, path); });
  }
  FinishLoad(false);
}

bool TDM_CatPeople::SaveCatalog() {
  return WriteCatFileWith(Cat(), [this](const std::string& path) {
    // The catalogue is written to a temporary file that takes the place of the real one at Commit,
    // so a failure on the way leaves the previous file as it was.
    TSafeFileWriter writer(path, true, kPeopleFileMode);
    if (!writer.Open()) return false;
    try {
      auto s = TObjectStream::CreateFile(writer.TempName(), fmCreate);
      Cat().StoreToStream(*s);
      // Closed before Commit, so that all the data has reached the temporary file and it is no
      // longer held open when it is put in place.
      s->Close();
      if (!writer.Commit()) return false;
    } catch (const std::exception& e) {
      // The stream was local to the try block and is already destroyed here, so the temporary file
      // is not in use when it is discarded.
      writer.Discard();
      ShowError(FormatMessageId(kMsgCatStoreError, {path}) + "|" + CatalogueErrorText(e));
      return false;
    }
    TCatCollection& items = Cat().GetItems();
    // Updated after a successful commit alone. From then on the file holds what is in memory, so
    // the collection counts as read whole even if an earlier load had failed.
    items.FileName = path;
    items.ReadWhole = true;
    return true;
  });
}

// ---- persons ----

TCatPersonItem* TDM_CatPeople::FindPerson(const std::string& displaySymbol) {
  // An item that matches but is not of the person class gives null, just like no match.
  // FindBySymbol does the same for the plain symbol.
  return AsPerson(Cat().FindByDisplaySymbol(displaySymbol, true));
}

TCatPersonItem* TDM_CatPeople::FindBySymbol(const std::string& symbol) {
  return AsPerson(Cat().FindBySymbol(symbol, true));
}

bool TDM_CatPeople::ShowPerson(TComponent* owner, const std::string& symbol) {
  TCatPersonItem* person = FindBySymbol(symbol);
  if (!person) {
    // The message is shown here, so a caller that gets false need not report it again.
    ShowErrorId(kMsgNoPersonInfo, {TrimStr(symbol)});
    return false;
  }
  ShowItemInfo(owner, *person, &Cat());
  return true;
}

void TDM_CatPeople::RegisterPerson(const std::string& symbol, const std::string& fullName,
                                   const TStoredVectPicture& stamp, double powersDate, const std::string& powersNo) {
  const std::string name = TrimStr(fullName);
  // The key is trimmed and put in upper case: " jk " becomes "JK". With a blank symbol the full
  // name serves instead, so "Jan Kowalski" is kept under "JAN KOWALSKI".
  std::string key = AnsiUpperCase(TrimStr(symbol));
  if (key.empty()) key = AnsiUpperCase(name);
  TCatPersonItem* person = FindPerson(key);
  if (!person) {
    auto made = std::make_unique<TCatPersonItem>();
    made->SetSymbol(key);
    // The plain pointer is taken before the move, which leaves made empty; the catalogue then
    // holds the person, and the fields are filled in afterwards.
    person = made.get();
    Cat().InsertItem(std::move(made));
    Cat().Relink();
  }
  // A person found and a person just made go through the same steps from here, so registering a
  // key again overwrites the names, powers and stamp of the earlier entry.
  person->SetDisplaySymbol({});
  person->SetSymbol(key);
  person->SetVisible(false);
  // The first blank divides the name: "Jan Maria Kowalski" gives the first name "Jan" and the
  // family name "Maria Kowalski". A single word becomes the family name with an empty first name.
  const size_t blank = name.find(' ');
  person->D_Name = blank == std::string::npos ? std::string() : TrimStr(name.substr(0, blank));
  person->D_FamilyName = blank == std::string::npos ? name : TrimStr(name.substr(blank + 1));
  person->PowersNo = powersNo;
  person->PowersDate = powersDate;
  person->DesignerStampPicture = stamp;
}

bool TDM_CatPeople::GetPerson(const std::string& symbol, std::string& fullName, TStoredVectPicture& stamp,
                              double& powersDate, std::string& powersNo) {
  // The key is formed as in RegisterPerson but without falling back on a name, so a person
  // registered with a blank symbol is found by passing the full name here.
  const TCatPersonItem* person = FindPerson(AnsiUpperCase(TrimStr(symbol)));
  if (!person) {
    // A missing person is reported both by the result and by the marker in the name. The number
    // and date are reset, while stamp keeps what the caller had in it.
    fullName = kNoPerson;
    powersNo.clear();
    powersDate = kNoValueFloat;
    return false;
  }
  // The blank goes in just when both parts exist, so a person with a family name alone comes back
  // without a leading blank. This reverses the split in RegisterPerson.
  fullName = person->D_Name.empty()         ? person->D_FamilyName
             : person->D_FamilyName.empty() ? person->D_Name
                                            : person->D_Name + " " + person->D_FamilyName;
  powersNo = person->PowersNo;
  powersDate = person->PowersDate;
  stamp = person->DesignerStampPicture;
  return true;
}

TCatItem* TDM_CatPeople::PictureOf(const std::string& pictureSymbol) {
  // Searches the catalogue's own pictures; those of IndCatPictures are not looked at.
  return PictureBlock(CatPictures(), pictureSymbol);
}

// ---- links ----

bool TDM_CatPeople::LinkButtonEnabled(const std::string& text) { return !TrimStr(text).empty(); }

// Web and mail links are built by the producers' module, so a change of its rules changes the
// persons' links as well.
std::string TDM_CatPeople::PageLink(const std::string& www) { return TDM_CatProd::ProducerPageLink(www); }

std::string TDM_CatPeople::MailLink(const std::string& email) { return TDM_CatProd::ProducerMailLink(email); }

bool TDM_CatPeople::OpenPage(const std::string& www) { return OpenUrl(PageLink(www)); }

bool TDM_CatPeople::SendMail(const std::string& email) { return OpenUrl(MailLink(email)); }

// The number is trimmed here because, unlike a page or mail address, it does not pass through a
// link builder first.
bool TDM_CatPeople::CallSkype(const std::string& number) { return SkypeCall(TrimStr(number)); }

int32_t TDM_CatPeople::StoredPersonWindowPage() {
  const int32_t page = ConfigReadInteger(kPersonWindowName, "TabIndex", kUserFamilyStore, 0);
  // The settings may hold a number that fits no page. A stored -4 gives page 0, a number that is
  // too large gives the last page, and a missing entry gives the default 0.
  return std::clamp(page, 0, kPersonWindowPages - 1);
}

void TDM_CatPeople::StorePersonWindowPage(int32_t page) {
  // Written as it comes; the limits are applied on reading.
  ConfigWriteInteger(page, kPersonWindowName, "TabIndex", kUserFamilyStore);
}

// ---- the program's module ----

TDM_CatPeople* DM_CatPeople() { return programModule.get(); }

TDM_CatPeople& CreatePeopleModule() {
  // Repeated calls return the same module. After FreePeopleModule a new one is made, so references
  // from before must not be used again.
  if (!programModule) programModule = CreateCatModule<TDM_CatPeople>();
  return *programModule;
}

// Destroying the module also withdraws its field record through the destructor. Windows that hold
// a reference to the module have to be closed by then.
void FreePeopleModule() { programModule.reset(); }

void StartPeople() { RegisterStreamable(TCatPersonItem::StaticClass()); }

}  // namespace hqz
