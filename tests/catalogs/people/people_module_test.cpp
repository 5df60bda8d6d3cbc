/*
 * Checks the persons catalogue through its module: registering and finding persons, fallbacks for
 * blank data, link texts, the file on disk and the record that links to a person. Tests of the
 * file save through one module, destroy it and load into a fresh one, so the compared values come
 * from the written bytes and not from memory. Messages to the user collect in boxes, which tests
 * clear before a step whose messages they count.
 */
#include "catalogs/people/people_module.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <set>

#include "catalog/cats/cat_collection.h"
#include "catalogs/people/people_test.h"
#include "catalogs/people/person_item.h"
#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "core/testing/recording_launcher.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/lookups/lookup_list.h"

namespace hqz {
namespace {

namespace fs = std::filesystem;

class People : public test::TPeopleTest {
 protected:
  // The reference is taken before the move and stays good afterwards, because the move hands over
  // ownership and leaves the person where it is. Tests use it to fill further fields of a person
  // already in the catalogue.
  TCatPersonItem& Add(const std::string& symbol, const std::string& name, const std::string& family) {
    auto person = std::make_unique<TCatPersonItem>();
    person->SetSymbol(symbol);
    person->D_Name = name;
    person->D_FamilyName = family;
    TCatPersonItem& added = *person;
    module->Cat().InsertItem(std::move(person));
    return added;
  }
  // A fresh module that reads the user's file.
  std::unique_ptr<TDM_CatPeople> Reread() {
    // The old module is destroyed before the new one is made, so the two never exist together.
    // Afterwards module is null and references from Add must not be used; a test that goes on with
    // the result moves it back into module.
    module.reset();
    auto again = CreateCatModule<TDM_CatPeople>();
    again->LoadCatalog(true);
    return again;
  }
};

TEST_F(People, RegisteringANameWithoutSymbolMakesThePersonOfTheUpperCaseName) {
  TStoredVectPicture stamp;
  stamp.NameStr = "PIECZATKA";
  // A symbol of blanks counts as none. The name is trimmed and upper-cased for the symbol, giving
  // JAN KOWALSKI, and split at its blank into Jan and Kowalski.
  module->RegisterPerson("  ", " Jan Kowalski ", stamp, 40000, "UP-12/05");
  ASSERT_EQ(module->Cat().GetCount(), 1);
  TCatPersonItem* person = module->FindPerson("JAN KOWALSKI");
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->GetSymbol(), "JAN KOWALSKI");
  EXPECT_EQ(person->D_Name, "Jan");
  EXPECT_EQ(person->D_FamilyName, "Kowalski");
  EXPECT_EQ(person->PowersNo, "UP-12/05");
  EXPECT_EQ(person->PowersDate, 40000);
  EXPECT_EQ(person->DesignerStampPicture.NameStr, "PIECZATKA");
  EXPECT_FALSE(person->GetVisible());
  // A second call with the same name updates that person.
  module->RegisterPerson("", "Jan Kowalski", stamp, 41000, "UP-13/06");
  ASSERT_EQ(module->Cat().GetCount(), 1);
  // Read through the pointer from the first call: the person was changed in place, not replaced by
  // a new one.
  EXPECT_EQ(person->PowersNo, "UP-13/06");
  // A full name of one word is the family name.
  module->RegisterPerson("NOWAK", "Nowak", stamp, kNoValueFloat, "");
  EXPECT_EQ(module->FindPerson("NOWAK")->D_Name, "");
  EXPECT_EQ(module->FindPerson("NOWAK")->D_FamilyName, "Nowak");
}

TEST_F(People, GetPersonFindsTheSymbolInAnyCaseAndJoinsTheNames) {
  TStoredVectPicture stamp;
  stamp.NameStr = "S";
  module->RegisterPerson("", "Jan Kowalski", stamp, 40000, "UP-12/05");
  std::string fullName, number;
  double date = 0;
  TStoredVectPicture out;
  ASSERT_TRUE(module->GetPerson("jan kowalski", fullName, out, date, number));
  EXPECT_EQ(fullName, "Jan Kowalski");
  EXPECT_EQ(number, "UP-12/05");
  EXPECT_EQ(date, 40000);
  EXPECT_EQ(out.NameStr, "S");
  // Unknown: the cancel marker, no number, no date, the picture unchanged.
  out.NameStr = "KEPT";
  // The name, date and number still hold Jan Kowalski's data from the call before, so the checks
  // below show that a failed search overwrites them.
  EXPECT_FALSE(module->GetPerson("Anna Nowak", fullName, out, date, number));
  EXPECT_EQ(fullName, "\n\n");
  EXPECT_EQ(number, "");
  EXPECT_EQ(date, kNoValueFloat);
  EXPECT_EQ(out.NameStr, "KEPT");
}

TEST_F(People, NamesComeFromTheDisplaySymbolWhenNotStored) {
  struct TCase {
    const char* Symbol;
    const char* Name;
    const char* Family;
    const char* Description;
  };
  // The first blank divides the symbol: JAN MARIA ROKITA gives JAN, and all the rest, MARIA
  // ROKITA, is the family name.
  const TCase cases[] = {
      {"ADAM MALYSZ", "ADAM", "MALYSZ", "ADAM MALYSZ"},
      {"KOWALSKI", "", "", ""},  // no blank: neither
      {"JAN MARIA ROKITA", "JAN", "MARIA ROKITA", "JAN MARIA ROKITA"},
  };
  for (const TCase& c : cases) {
    TCatPersonItem person;
    person.SetSymbol(c.Symbol);
    EXPECT_EQ(person.Name(), c.Name) << c.Symbol;
    EXPECT_EQ(person.FamilyName(), c.Family) << c.Symbol;
    EXPECT_EQ(person.GetDescription(), c.Description) << c.Symbol;
  }
  TCatPersonItem person;
  person.SetSymbol("X");
  // With a stored family name and no first name, the description is the family name alone, without
  // a leading blank. A description set explicitly, as below, wins over the names.
  person.D_FamilyName = "Nowak";
  EXPECT_EQ(person.GetDescription(), "Nowak");
  person.SetDescription("Projektant instalacji");
  EXPECT_EQ(person.GetDescription(), "Projektant instalacji");
}

TEST_F(People, BlankInvoiceAndHomeDataFallBack) {
  TCatPersonItem person;
  person.D_Country = 48;
  person.D_HomeAddress = "ul. Polna 1";
  person.D_HomePostCode = "60-001";
  person.D_HomeLocality = "Poznań";
  // Home country falls back to D_Country, and invoice country to home country, so 48 reaches
  // InvCountry in two steps. Once D_HomeCountry is 49 the invoice country follows it, while a
  // stored invoice address hides the home address.
  EXPECT_EQ(person.HomeCountry(), 48);
  EXPECT_EQ(person.InvAddress(), "ul. Polna 1");
  EXPECT_EQ(person.InvPostCode(), "60-001");
  EXPECT_EQ(person.InvLocality(), "Poznań");
  EXPECT_EQ(person.InvCountry(), 48);
  person.D_HomeCountry = 49;
  person.D_InvAddress = "ul. Leśna 2";
  EXPECT_EQ(person.InvCountry(), 49);
  EXPECT_EQ(person.InvAddress(), "ul. Leśna 2");
}

TEST_F(People, AnUnparsableQualificationDateGivesNoValue) {
  TCatPersonItem person;
  EXPECT_EQ(person.PowersDate, kNoValueFloat);
  EXPECT_EQ(person.PowersDateStr(), "");
  for (const char* text : {"", "  ", "jutro", "31.02.2010x"}) {
    // Set anew on each pass, so the missing value must come from the text just given and not from
    // the pass before. The last text has an impossible day as well as a trailing letter.
    person.PowersDate = 40000;
    person.SetPowersDateStr(text);
    EXPECT_EQ(person.PowersDate, kNoValueFloat) << text;
  }
}

// The links are built as the producers' are: every part encoded, so that a
// foreign persons file cannot add fields to a mail.
TEST_F(People, TheLinksEncodeTheirTextsAndTheHomeButtonOpensTheHomeAddress) {
  // Outer blanks are trimmed, the inner one becomes %20 and the scheme is put in front.
  EXPECT_EQ(TDM_CatPeople::PageLink(" www.example.pl/a b "), "http://www.example.pl/a%20b");
  const std::string mail = TDM_CatPeople::MailLink(" jan@example.pl?bcc=x@y.pl ");
  // The question mark and equals sign typed into the address are encoded, so bcc stays part of the
  // address and does not become a field. The @ signs stay as they are.
  EXPECT_EQ(mail.rfind("mailto:jan@example.pl%3Fbcc%3Dx@y.pl?subject=", 0), 0u) << mail;
  // The first question mark in the whole link must be the one that starts the subject.
  EXPECT_EQ(mail.find('?'), mail.find("?subject="));
  EXPECT_EQ(mail.substr(mail.size() - 9), "&body=%20");
  // The single ampersand is the one before body, so the subject adds no field of its own.
  EXPECT_EQ(std::count(mail.begin(), mail.end(), '&'), 1);
  TRecordingLauncher launcher;
  EXPECT_TRUE(TDM_CatPeople::OpenPage("dom.example.pl"));
  EXPECT_EQ(launcher.LastUrl(), "http://dom.example.pl");
  EXPECT_TRUE(TDM_CatPeople::CallSkype(" 61 123 45 67 "));
  EXPECT_EQ(launcher.LastUrl().rfind("skype:", 0), 0u) << launcher.LastUrl();
  // Text of blanks alone counts as empty, which keeps the button disabled.
  for (const auto& [text, enabled] : {std::pair{"", false}, {"   ", false}, {"a", true}})
    EXPECT_EQ(TDM_CatPeople::LinkButtonEnabled(text), enabled) << text;
}

TEST_F(People, ThePersonsFileIsWrittenPrivateAndReadBackSorted) {
  // Inserted as B, A, C, and expected back as C, A, B: Adam Kowalski, Jan Kowalski, Anna
  // Zielińska. That differs from both the insertion order and the symbol order, so only sorting by
  // names can give it.
  Add("B", "Anna", "Zielińska").PowersNo = "123";
  TCatPersonItem& jan = Add("A", "Jan", "Kowalski");
  jan.D_HomeEmail = "jan@dom.pl";
  jan.D_BankAccount = "12 3456 7890";
  jan.PowersDate = 40000;
  Add("C", "Adam", "Kowalski");
  // Under this mask a file created in the ordinary way is readable by everyone, so the 0600 below
  // shows that the save itself restricts the mode.
  const mode_t umask = ::umask(022);
  ASSERT_TRUE(module->SaveCatalog());
  ::umask(umask);
  EXPECT_EQ(fs::status(PeopleFile()).permissions(), fs::perms(0600));
  auto again = Reread();
  TCustomCat& cat = again->Cat();
  ASSERT_EQ(cat.GetCount(), 3);
  // The family names in order, then the first names.
  EXPECT_EQ(cat.GetItemAt(0)->GetSymbol(), "C");
  EXPECT_EQ(cat.GetItemAt(1)->GetSymbol(), "A");
  EXPECT_EQ(cat.GetItemAt(2)->GetSymbol(), "B");
  const TCatPersonItem* read = again->FindBySymbol("A");
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->D_HomeEmail, "jan@dom.pl");
  EXPECT_EQ(read->D_BankAccount, "12 3456 7890");
  EXPECT_EQ(read->PowersDate, 40000);
  EXPECT_EQ(again->FindBySymbol("B")->PowersNo, "123");
  EXPECT_TRUE(boxes.Calls.empty());
  // A replacement keeps the file's mode.
  fs::permissions(PeopleFile(), fs::perms(0640));
  // 0640 differs from the 0600 of a new file, so finding it again shows that the mode was carried
  // over from the replaced file.
  ASSERT_TRUE(again->SaveCatalog());
  EXPECT_EQ(fs::status(PeopleFile()).permissions(), fs::perms(0640));
}

TEST_F(People, NoFileAndNoPersonsWriteNothing) {
  module->LoadCatalog(true);
  EXPECT_TRUE(boxes.Calls.empty());  // a missing file is no error
  // False here means that an empty catalogue had nothing to write, not that a write failed; no
  // message is expected either.
  EXPECT_FALSE(module->SaveCatalog());
  EXPECT_FALSE(fs::exists(PeopleFile()));
}

// A damaged or foreign file is named, leaves the catalogue empty and is
// never replaced: it is set aside before the next save, the user told once.
TEST_F(People, ADamagedFileIsNamedAndSetAsideBeforeTheNextSave) {
  Add("A", "Jan", "Kowalski");
  ASSERT_TRUE(module->SaveCatalog());
  const std::string whole = test::ReadFileBytes(PeopleFile());
  // Five bytes short, the file starts like a real one but ends too early; the second case has
  // foreign content after its opening characters.
  const std::string cut = whole.substr(0, whole.size() - 5);
  for (const std::string& bytes : {cut, std::string("VTRCDSMN1.60 not persons at all")}) {
    // Emptied on each pass, so the folder listing below cannot include a file set aside by the
    // pass before.
    fs::remove_all(UserFolder());
    fs::create_directories(UserFolder());
    test::WriteFileBytes(PeopleFile(), bytes);
    boxes.Clear();
    auto again = Reread();
    EXPECT_EQ(again->Cat().GetCount(), 0);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_NE(boxes.LastText().find(PeopleFile()), std::string::npos) << boxes.LastText();
    // An empty catalogue is not written, so a person is needed for the save to happen and the
    // damaged file to be moved away.
    again->RegisterPerson("", "Anna Nowak", {}, kNoValueFloat, "");
    boxes.Clear();
    ASSERT_TRUE(again->SaveCatalog());
    EXPECT_EQ(test::FolderEntries(UserFolder()), (std::set<std::string>{"Ludzie.per", "Ludzie.per.damaged"}));
    EXPECT_EQ(test::ReadFileBytes(PeopleFile() + ".damaged"), bytes);
    ASSERT_EQ(boxes.Calls.size(), 1u);
    EXPECT_NE(boxes.LastText().find("Ludzie.per.damaged"), std::string::npos);
    boxes.Clear();
    // The file now in place is the one this module wrote, so the second save sets nothing aside
    // and shows no message.
    ASSERT_TRUE(again->SaveCatalog());
    EXPECT_TRUE(boxes.Calls.empty());
    // Handed back so that Reread in the next pass destroys this module before it makes another.
    module = std::move(again);
  }
}

// The stamp of a person is kept in the stored form of pictures without
// drawing objects: a stamp with objects fails the read of the file.
TEST_F(People, AStampWithDrawingObjectsFailsTheReadAndTheFileIsKept) {
  TCatPersonItem& jan = Add("A", "Jan", "Kowalski");
  TStoredLayer layer;
  layer.FontName = "STAMPFONT";
  jan.DesignerStampPicture.UserLayers.push_back(layer);
  ASSERT_TRUE(module->SaveCatalog());
  std::string bytes = test::ReadFileBytes(PeopleFile());
  // The layer's object count stands 24 bytes after its font name.
  const size_t font = bytes.find("STAMPFONT");
  ASSERT_NE(font, std::string::npos);
  // Nine is the length of STAMPFONT, so the offset starts right behind the name.
  const size_t count = font + 9 + 24;
  // Confirms that the four bytes are a zero count before one is changed; if the stored layout
  // shifts, the test stops here instead of damaging some other field.
  ASSERT_EQ(bytes.substr(count, 4), std::string(4, '\0'));
  // The count is now nonzero though no object follows, and the file keeps its length.
  bytes[count] = 1;
  test::WriteFileBytes(PeopleFile(), bytes);
  boxes.Clear();
  auto again = Reread();
  EXPECT_EQ(again->Cat().GetCount(), 0);
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find(PeopleFile()), std::string::npos);
  // Nothing to write: the file stays as it is.
  EXPECT_FALSE(again->SaveCatalog());
  // The failed read left the catalogue empty, so the save returns false before touching the file,
  // and the bytes stay in place under their own name.
  EXPECT_EQ(test::ReadFileBytes(PeopleFile()), bytes);
  module = std::move(again);
}

// The seeds of the persons-file harness are whole files.
TEST_F(People, TheHarnessSeedsReadWhole) {
  for (const auto& [seed, count] : {std::pair{"empty", 0}, {"two_persons", 2}, {"texts_at_limit", 1}}) {
    fs::create_directories(UserFolder());
    fs::copy_file(std::string(HQZ_SOURCE_DIR "/fuzz/corpus/fuzz_people_file/") + seed, PeopleFile(),
                  fs::copy_options::overwrite_existing);
    auto again = Reread();
    EXPECT_EQ(again->Cat().GetCount(), count) << seed;
    // The count alone could also fit a read that broke off late; this flag tells that the end was
    // reached.
    EXPECT_TRUE(again->Cat().GetItems().ReadWhole) << seed;
    module = std::move(again);
  }
  // After the loop module holds the last seed, so texts_at_limit must stay last in the list. Its
  // 30-character symbol and 1000-character account number must come back uncut.
  EXPECT_EQ(module->FindBySymbol(std::string(30, 'S'))->D_BankAccount, std::string(1000, 'x'));
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(People, ShowingAnUnknownPersonShowsMessage2044) {
  EXPECT_FALSE(module->ShowPerson(nullptr, "  Nikt  "));
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.LastText().find("Brak informacji o osobie"), std::string::npos);
  EXPECT_NE(boxes.LastText().find("Nikt"), std::string::npos);
  // The name is trimmed before it goes into the message, so the two blanks typed in front of it
  // must not appear.
  EXPECT_EQ(boxes.LastText().find("  Nikt"), std::string::npos);
}

// The record of person links: its fields in order; the information field
// stands for the person's window while a symbol is given, and its help and
// pull-down show the person of the symbol.
TEST_F(People, ThePersonLinkRecordShowsThePersonOfItsSymbol) {
  TQKDBRecord& r = module->R_CatItemLink();
  const struct {
    const char* Name;
    const char* Caption;
  } fields[] = {{"PF_PersonSymbol", "Symbol"},    {"PF_PersonTitle", "Tytuł"},    {"PF_PersonName", "Imię"},
                {"PF_PersonFamilyName", "Nazwisko"}, {"PF_PersonTyp", "Stanowisko"}, {"PF_PersonRemarks", "Uwagi"},
                {"PF_PersonINfo", "Inf"}};
  ASSERT_EQ(r.GetFieldCount(), 7);
  for (int32_t i = 0; i < 7; ++i) {
    EXPECT_EQ(r.GetField(i)->Name(), fields[i].Name);
    // The expected captions are converted because the record holds its texts in code page 1250.
    EXPECT_EQ(r.GetField(i)->GetCaption(), ToCp1250(fields[i].Caption)) << fields[i].Name;
  }
  EXPECT_EQ(r.FindField("PF_PersonTitle")->GetLookUp(), static_cast<TCustomLookUp*>(&module->LUp_Title()));
  EXPECT_EQ(r.FindField("PF_PersonTyp")->GetLookUp(), static_cast<TCustomLookUp*>(&module->LUp_Positions()));
  TCustomQKField& symbol = *r.FindField("PF_PersonSymbol");
  TCustomQKField& info = *r.FindField("PF_PersonINfo");
  EXPECT_EQ(info.GetOwnHint(), ToCp1250("Informacja o osobie"));

  Add("KOWAL", "Jan", "Kowalski");
  const struct {
    const char* Symbol;
    bool Given;
    char Style;
  } cases[] = {{"", false, 45}, {"   ", false, 45}, {"KOWAL", true, 80}, {"NIKT", true, 80}};
  for (const auto& c : cases) {
    symbol.SetAsString(c.Symbol);
    EXPECT_EQ(IsNoValueFloat(info.GetAsFloat()), !c.Given) << c.Symbol;
    if (c.Given) {
      EXPECT_EQ(info.GetAsFloat(), 0) << c.Symbol;
    }
    // Cleared first, so the style compared below must have been written by the handler.
    char style = 0;
    info.OnGetTabCellStyle(info, style);
    EXPECT_EQ(style, c.Style) << c.Symbol;
  }
  symbol.SetAsString("NIKT");
  // No person has the symbol NIKT, so help and pull-down add one message each, which makes the two
  // counted below.
  info.OnHelp(info, {}, {});
  info.OnPullDown(info, {}, {}, 0, 0, 0, 0);
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_NE(boxes.LastText().find("Brak informacji o osobie"), std::string::npos);
  EXPECT_NE(boxes.LastText().find("NIKT"), std::string::npos);
  symbol.SetAsString("KOWAL");
  info.OnHelp(info, {}, {});
  // KOWAL is in the catalogue, so help finds the person and the count stays at two.
  EXPECT_EQ(boxes.Calls.size(), 2u);
}

TEST_F(People, TheStoredTabIsLimitedToTheLastTab) {
  // Indexes run from 0 to 2. Larger values, such as 3 and 99, come back as 2, and the negative one
  // as 0.
  for (const auto& [stored, shown] : {std::pair{0, 0}, {2, 2}, {3, 2}, {99, 2}, {-5, 0}}) {
    TDM_CatPeople::StorePersonWindowPage(stored);
    EXPECT_EQ(TDM_CatPeople::StoredPersonWindowPage(), shown) << stored;
  }
}

TEST_F(People, WithoutTheModuleAPersonCannotBeReadOrWritten) {
  TCatPersonItem person;
  person.SetSymbol("A");
  // The person is not in the catalogue and outlives the module. Storing it still needs the module,
  // and the memory stream rules out a file error as the cause of the exception.
  module.reset();
  auto s = TObjectStream::CreateMemory();
  EXPECT_THROW(person.Store(*s), EStreamError);
}

}  // namespace
}  // namespace hqz
