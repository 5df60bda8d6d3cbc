/*
 * Drives a radiators module made afresh for each test through its catalogue files, row texts,
 * calculated fields, tables, forms, selections, settings and dialogs. Most tests put radiators and
 * series into the module's Cat and link one to R_CatItem; the fields read through F and the rows
 * of the TD_ tables then follow the linked item. Refusals are reported in the shared CheckResult
 * and as recorded message boxes, so they have to be read right after the call that caused them.
 * Forms, pull-downs and windows are replaced through hooks, seams and a recorder. Hooks and seams
 * are shared by the whole process, which is why the fixture resets them on both sides of a test.
 */
#include "catalogs/physics/modules/rad_module.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "catalog/base/catalog_globals.h"
#include "catalog/items/mat_cat_item.h"
#include "catalog/modules/cat_custom_module.h"
#include "catalog/modules/cat_module_hooks.h"
#include "catalog/testing/recording_cat_windows.h"
#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/modules/rad_module_seams.h"
#include "catalogs/physics/modules/rad_module_texts.h"
#include "catalogs/physics/radiators/rad_output.h"
#include "catalogs/physics/radiators/rad_test_support.h"
#include "catalogs/physics/radiators/radiators_startup.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/base/format.h"
#include "core/checks/check_result.h"
#include "core/settings/config_store.h"
#include "core/stream/object_stream.h"
#include "core/values/property_formulas.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/lookups/lookup_group.h"
#include "records/tables/db_tab_data.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

// Each test gets its own folders and its own module. The helpers return references to items that
// Cat owns, so these end with the item and not with the test's variable.
class TRadModuleTest : public TRadTest {
 protected:
  void SetUp() override {
    // The order matters: the base first, then empty hooks and seams, then the folders and the
    // environment, and the module last, because it takes its settings and folders when it is made.
    TRadTest::SetUp();
    ResetRecordsGlobals();
    ResetCatModuleHooks();
    ResetRadModuleSeams();
    for (const std::string& folder : {Shipped(), dir_.Path() + "/data", dir_.Path() + "/config"})
      std::filesystem::create_directories(folder);
    ::setenv("XDG_DATA_HOME", (dir_.Path() + "/data").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_.Path() + "/config").c_str(), 1);
    // Has to be set before the module is made: without stored settings the catalogue dialogs start
    // in this folder.
    CoreGlobals().CatalogueFolder = dir_.Path() + "/shipped";
    module = CreateCatModule<TDM_CatRad>();
  }
  void TearDown() override {
    // The module goes before the hooks and globals it was built on. Resetting is harmless when a
    // test has already dropped it, as the settings test does.
    module.reset();
    ResetRadModuleSeams();
    ResetCatModuleHooks();
    ResetRecordsGlobals();
    TRadTest::TearDown();
  }
  std::string Shipped() const { return dir_.Path() + "/shipped/"; }
  // Lies below the XDG_DATA_HOME given in SetUp, so saving a catalogue writes into the test's
  // folder and leaves the real home alone.
  std::string User() const { return dir_.Path() + "/data/Zelmor/HQZ/"; }

  // A radiator of the builders, of type Typ, in the module's Cat.
  TCatRadItem& AddRadiator(const std::string& symbol, std::initializer_list<int32_t> nels, int32_t typ = 2) {
    // The numbers become the element counts of the sizes; an empty list gives a radiator without
    // sizes for tests that fill them from a text.
    auto rad = MakeRadiator(symbol, nels);
    rad->SetTyp(typ);
    // Bound before the move; Cat takes over the same object, so the reference stays good while the
    // item is in the catalogue.
    TCatRadItem& added = *rad;
    module->Cat().InsertItem(std::move(rad));
    return added;
  }
  TCatRadSeriesItem& AddSeries(const std::string& symbol, std::initializer_list<const char*> members) {
    auto series = std::make_unique<TCatRadSeriesItem>();
    series->SetSymbol(symbol);
    // An entry holds only the symbol of its member. Nothing here checks that such a radiator
    // exists, so a test adds the radiators itself when it needs them resolved.
    for (const char* member : members) {
      auto entry = std::make_unique<TSeriesItem>();
      entry->SetSymbol(member);
      series->InsertMember(series->GetMemberCount(), std::move(entry));
    }
    TCatRadSeriesItem& added = *series;
    module->Cat().InsertItem(std::move(series));
    return added;
  }
  TCustomQKField& F(const char* name) const {
    TCustomQKField* field = module->Field(name);
    EXPECT_NE(field, nullptr) << name;
    return *field;
  }

  // Declared before the module, so it is destroyed after it and the folder outlives whatever still
  // uses it.
  TTempDir dir_{"radmodule"};
  std::unique_ptr<TDM_CatRad> module;
};

class TTestForm : public TCustomCatItemForm0 {
 public:
  void SetDisplayMode(TCatDisplayMode mode) override { Mode = mode; }
  // A mode no test asks for, so a form that was not told its mode shows up in the comparison.
  TCatDisplayMode Mode = cdmSelectItem;
};

// Item forms made by the test; the current form of every catalogue is the
// last one made, and it records the selections it is told of.
class TTestItemForms : public ICatItemForms {
 public:
  // Ignores the old form and makes a new one every time. The size of Forms therefore counts the
  // requests, and an unchanged size proves that the module kept a form without asking.
  TCustomCatItemForm0* CreateItemForm(TCatItem&, TComponent*, TCustomCatItemForm0*, TCatDisplayMode) override {
    Forms.push_back(std::make_unique<TTestForm>());
    Forms.back()->OnItemSelChange = [this](TComponent&, TCatItem* item, bool) { Told.push_back(item); };
    return Forms.back().get();
  }
  TCustomCatItemForm0* CatForm(TCustomCat&) override { return Forms.empty() ? nullptr : Forms.back().get(); }
  std::vector<std::unique_ptr<TTestForm>> Forms;
  std::vector<TCatItem*> Told;
};

// A number's text with the program's decimal separator.
std::string D(const std::string& number) { return WithDecimalSeparator(number); }

// Nel, symbol, catalogue number, Qcor, withdrawn of every size.
std::string SizesOf(const TCatRadItem& rad) {
  // Example: a withdrawn size of 12 elements reads "12/S12/K12/1.05/R;", and one with nothing but
  // its count reads "10///-/;".
  std::string text;
  for (int32_t i = 0; i < rad.SizeCount(); ++i) {
    const TRadNItem& s = rad.Size(i);
    // std::to_string writes six decimals, so 1.05 comes as "1.050000" and is cut to its first four
    // characters.
    text += std::to_string(s.Nel) + "/" + s.GetSymbol() + "/" + s.GetCatSymbol() + "/" +
            (IsNoValueFloat(s.Qcor) ? "-" : std::to_string(s.Qcor).substr(0, 4)) + "/" + (s.GetRemoved() ? "R" : "") +
            ";";
  }
  return text;
}

// The stream of a radiator with its connection rows raised to Rows (as a
// catalogue of another program version may hold them).
std::unique_ptr<TCatRadItem> RadiatorWithConnRows(int32_t rows) {
  // Works on the stored bytes: it finds the block of connection rows, puts a longer one in its
  // place and loads the result, which yields a row count that the normal way of building a
  // radiator does not give.
  auto rad = MakeRadiator("CONN", {4});
  auto out = TObjectStream::CreateMemory();
  rad->Store(*out);
  std::string bytes = out->MemoryData();
  auto row = TObjectStream::CreateMemory();
  // A row consists of two doubles, and a new radiator has no value in either.
  row->WriteDouble(kNoValueFloat);
  row->WriteDouble(kNoValueFloat);
  std::string pattern;
  auto count = TObjectStream::CreateMemory();
  // The pattern is the row count followed by that many empty rows. The count alone could match
  // elsewhere in the stream; with all the rows behind it the match is the connection block.
  count->WriteInteger(kRadConnVariants);
  pattern = count->MemoryData();
  for (int32_t i = 0; i < kRadConnVariants; ++i) pattern += row->MemoryData();
  const size_t at = bytes.find(pattern);
  // If the stored layout of the rows changes, the pattern is not found. This expectation then
  // names the cause before the replace below throws for a position outside the string.
  EXPECT_NE(at, std::string::npos);
  auto raised = TObjectStream::CreateMemory();
  // The count and the rows must be raised together, since the loader reads as many rows as the
  // count says and the fields after them follow directly.
  raised->WriteInteger(rows);
  std::string more = raised->MemoryData();
  for (int32_t i = 0; i < rows; ++i) more += row->MemoryData();
  bytes.replace(at, pattern.size(), more);
  auto in = TObjectStream::CreateMemory(bytes);
  auto back = std::make_unique<TCatRadItem>();
  back->Load(*in);
  return back;
}

TEST_F(TRadModuleTest, EdgeCases) {
  struct TCase {
    const char* What;
    // Each check is a lambda, so a failing ASSERT leaves only that case and the loop goes on. The
    // cases share one module, which is why every one adds items under symbols of its own.
    std::function<void()> Check;
  };
  const TCase cases[] = {
      {"a radiator loaded with 18 connection rows shows 15",
       [&] {
         auto rad = RadiatorWithConnRows(18);
         // Loading keeps all 18 rows; only the table limits what it shows to 15.
         ASSERT_EQ(rad->ConnCount(), 18);
         module->R_CatItem().LinkObject(rad.get());
         EXPECT_EQ(module->TD_RadConnItems().GetCount(), 15);
         // The radiator belongs to this lambda and not to Cat. Without the unlinking the record
         // would point to a destroyed item when the next case starts.
         module->R_CatItem().LinkObject(nullptr);
       }},
      {"two sizes: a symbol alone, and everything with the withdrawn flag",
       [&] {
         TCatRadItem& rad = AddRadiator("R1", {});
         // The fields of an entry are count, symbol, catalogue number, a fourth one, Qcor, a sixth
         // one and the withdrawn flag. In the second entry "1,05" is the fifth and "T" the
         // seventh; the comma is read as the decimal separator.
         ASSERT_TRUE(SetRadSizesText(rad, "10|S10|||||;12|S12|K12||1,05||T"));
         EXPECT_EQ(SizesOf(rad), "10/S10//-/;12/S12/K12/1.05/R;");
       }},
      {"b0 entries 1,5 _ 2 _ _ give three rows",
       [&] {
         TCatRadItem& rad = AddRadiator("R2", {});
         // "_" is a row without a value. The one between 1,5 and 2 is kept because a value follows
         // it, while the two at the end are dropped, which leaves 3 of the 5 entries.
         SetRadKvDnText(rad, false, "1,5;_;2;_;_");
         ASSERT_EQ(rad.KvDnCount(), 3);
         EXPECT_EQ(rad.KvDn(0).b0, 1.5);
         EXPECT_TRUE(IsNoValueFloat(rad.KvDn(1).b0));
         EXPECT_EQ(rad.KvDn(2).b0, 2);
       }},
      {"a count and one field without a separator after it: no symbol",
       [&] {
         TCatRadItem& rad = AddRadiator("R3", {});
         // The entry ends before a second "|" closes the symbol, so "ABC" is not taken. The text
         // is still accepted and gives a size with its count alone.
         ASSERT_TRUE(SetRadSizesText(rad, "10|ABC"));
         EXPECT_EQ(SizesOf(rad), "10///-/;");
       }},
      {"a withdrawn, not recommended size shows the removed colour",
       [&] {
         TCatRadItem& rad = AddRadiator("R4", {4, 6, 8});
         rad.Size(2).SetRemoved(true);
         rad.Size(2).SetNotRecommend(true);
         // The size has both flags, so this fixes their order of precedence: withdrawn is asked
         // first. Size 1 has only the second flag and size 0 none, which covers the other two
         // results.
         EXPECT_EQ(RadSizeBackgroundColor(rad.Size(2)), CatalogGlobals().RemovedColor);
         rad.Size(1).SetNotRecommend(true);
         EXPECT_EQ(RadSizeBackgroundColor(rad.Size(1)), CatalogGlobals().NotRecommendedColor);
         EXPECT_EQ(RadSizeBackgroundColor(rad.Size(0)), clNone);
         module->R_CatItem().LinkObject(&rad);
         // Linking the size is enough to colour the record; no further refresh is called before
         // the colour is read.
         module->R_RadNItem().LinkObject(&rad.Size(2));
         EXPECT_EQ(module->R_RadNItem().BackGroundColor, CatalogGlobals().RemovedColor);
         module->R_RadNItem().LinkObject(nullptr);
         module->R_CatItem().LinkObject(nullptr);
       }},
      {"a series takes no fixed size above 0",
       [&] {
         AddRadiator("M1", {4, 8});
         AddSeries("SER", {"M1"});
         // 0 means that no size is forced and passes for a series. With 10 the call is refused,
         // and the message names the series and asks for an empty field.
         EXPECT_TRUE(module->CheckForcedSize("SER", false, 0));
         EXPECT_FALSE(module->CheckForcedSize("SER", false, 10));
         EXPECT_EQ(static_cast<uint32_t>(CheckResult().MsgId), kMsgRadSeriesForcedSize);
         EXPECT_EQ(CheckResult().GetText(),
                   ToCp1250("Dla typoszeregu grzejników '!BSER!b' nie można narzucać wielkości. Pozostaw puste pole."));
       }},
      {"Q0 stays empty at 70/69.6",
       [&] {
         TCatRadItem& rad = AddRadiator("R5", {10});
         module->R_CatItem().LinkObject(&rad);
         // Shows first that the field has a value at the default temperatures 75/65. The empty
         // value below therefore comes from the difference of 70 - 69.6 = 0.4 and not from the
         // radiator.
         EXPECT_FALSE(IsNoValueFloat(F("PF_Qo").GetAsFloat()));
         F("PF_Tz").SetAsFloat(70);
         F("PF_Tp").SetAsFloat(69.6);
         EXPECT_TRUE(IsNoValueFloat(F("PF_Qo").GetAsFloat()));
         module->R_CatItem().LinkObject(nullptr);
       }},
      {"a bare entry that is no element count refuses the whole text",
       [&] {
         TCatRadItem& rad = AddRadiator("R6", {4, 6});
         // The text is checked as a whole before anything is changed: the valid 10 in front of
         // "abc" is not applied either, and the radiator keeps its sizes 4 and 6.
         EXPECT_FALSE(SetRadSizesText(rad, "10;abc;12"));
         EXPECT_EQ(SizesOf(rad), "4///-/;6///-/;");
         EXPECT_EQ(static_cast<uint32_t>(CheckResult().Kind()), static_cast<uint32_t>(ckMessage));
         EXPECT_EQ(CheckResult().GetText(), ToCp1250("Wpis '!Babc!b' listy wielkości nie jest liczbą elementów. "
                                                     "Lista wielkości grzejnika nie została zmieniona."));
         // Typed into the field, the text is refused with the message.
         module->R_CatItem().LinkObject(&rad);
         boxes.Clear();
         EXPECT_FALSE(F("PF_NItems").SetTextFromControl("10;abc;12", true));
         EXPECT_EQ(rad.SizeCount(), 2);
         EXPECT_EQ(boxes.Calls.size(), 1u);
         // With "|" an entry whose count is no number is a size without a count.
         EXPECT_TRUE(F("PF_NItems").SetTextFromControl("10;x|S|;12", true));
         // "x|S|" has a "|", so it is taken as a size and not as a wrong count: Nel holds
         // -2147483647 for no count, and S is kept because a "|" closes it.
         EXPECT_EQ(SizesOf(rad), "10///-/;-2147483647/S//-/;12///-/;");
         module->R_CatItem().LinkObject(nullptr);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    c.Check();
  }
}

TEST_F(TRadModuleTest, RowTextsReadBackWhatTheyWrite) {
  TCatRadItem& rad = AddRadiator("R", {});
  // Written untidily on purpose, with blanks before entries, a decimal comma and a quoted entry.
  // The text read back is the tidy form: blanks gone and Qcor with four decimals and the program's
  // separator.
  ASSERT_TRUE(SetRadSizesText(rad, "  10|A|K1|2|1,05|T|; 12||||||T\r\n'14;X'|B"));
  EXPECT_EQ(RadSizesText(rad), "10|A|K1|2|" + D("1.0500") + "|T|;12||||||T;");
  // "14;X" is one quoted entry: no number, and it has a "|".
  EXPECT_EQ(rad.SizeCount(), 2);
  // The first pass changed the spelling, so it proves no round trip. Feeding the module its own
  // text does: the second result has to equal the first.
  ASSERT_TRUE(SetRadSizesText(rad, RadSizesText(rad)));
  EXPECT_EQ(RadSizesText(rad), "10|A|K1|2|" + D("1.0500") + "|T|;12||||||T;");
  SetRadKvDnText(rad, true, "1;-2,5");
  EXPECT_EQ(RadKvDnText(rad, true), D("1.00000") + ";" + D("-2.50000") + ";");
  // Both columns belong to the same rows. Filling one with two values creates two rows, and the
  // other column reads "_" for each.
  EXPECT_EQ(RadKvDnText(rad, false), "_;_;");
  SetRadConnText(rad, false, "1,1;_;1,2");
  // 18 characters are the first five entries: "1.100;" has 6, "_;" 2, "1.200;" 6 and two more "_;"
  // 4. The radiator keeps all 15 rows although only three were given.
  EXPECT_EQ(RadConnText(rad, false).substr(0, 18), D("1.100") + ";_;" + D("1.200") + ";_;_;");
  EXPECT_EQ(rad.ConnCount(), 15);
}

TEST_F(TRadModuleTest, FindItemCheckedReportsThroughTheCheckResult) {
  AddRadiator("R1", {4});
  TCatItem* item = nullptr;
  EXPECT_TRUE(module->FindItemChecked("r1", item, true, false));
  EXPECT_NE(item, nullptr);
  // The third argument says whether a symbol is required. Without it a blank text is accepted and
  // clears the item, which still pointed to R1 from the call above; with it the empty text is
  // refused.
  EXPECT_TRUE(module->FindItemChecked("  ", item, false, false));
  EXPECT_EQ(item, nullptr);
  EXPECT_FALSE(module->FindItemChecked("", item, true, false));
  EXPECT_EQ(CheckResult().GetText(), ToCp1250("Pole nie może pozostać puste."));
  boxes.Clear();
  // The last argument asks for the message box in addition to the check result. The entered text
  // is reported in capitals, so "nope" comes back as "NOPE".
  EXPECT_FALSE(module->FindItemChecked("nope", item, true, true));
  EXPECT_EQ(CheckResult().Kind(), ckNoCatalogueElement);
  EXPECT_EQ(CheckResult().EnteredText, "NOPE");
  EXPECT_EQ(CheckResult().CatalogueName, ToCp1250("Katalog grzejników"));
  EXPECT_EQ(boxes.Calls.size(), 1u);
}

TEST_F(TRadModuleTest, ForcedSizesByCountAndByLength) {
  TCatRadItem& rad = AddRadiator("R1", {10, 12});
  // A forced count must be one of the radiator's sizes exactly; 11 lies between 10 and 12 and is
  // refused.
  EXPECT_TRUE(module->CheckForcedSize("R1", false, 10));
  EXPECT_FALSE(module->CheckForcedSize("R1", false, 11));
  EXPECT_EQ(CheckResult().GetText(),
            ToCp1250("Podano nieprawidłową liczbę elementów (N = 11 el.) grzejnika o symbolu '!BR1!b'."));
  rad.SetPrefL(true);
  // With SetPrefL the same argument is a length in metres. The 12 elements give 0.05 + 0.06 * 12 =
  // 0.77 m, the 10 elements 0.65 m, and 2 m fits neither.
  EXPECT_TRUE(module->CheckForcedSize("R1", false, 0.05 + 0.06 * 12));
  EXPECT_FALSE(module->CheckForcedSize("R1", false, 2));
  EXPECT_EQ(CheckResult().GetText(),
            ToCp1250("Podano nieprawidłową długość  (L = " + D("2.000") + " m) grzejnika o symbolu '!BR1!b'."));
}

TEST_F(TRadModuleTest, PullDownsGoThroughTheSeams) {
  struct TDropped {
    TCustomLookUp* LookUp = nullptr;
  } dropped;
  // Only notes which list was to drop down, so the test can look at the entries the module has put
  // into it without any window.
  RadModuleSeams().DropDown = [&](void*, TCustomLookUp& lookUp, const TQKFieldSetTextCallback&) {
    dropped.LookUp = &lookUp;
  };
  TCatRadItem& rad = AddRadiator("R1", {10, 12});
  module->PullDownForcedSize(nullptr, true, "R1", nullptr);
  ASSERT_EQ(dropped.LookUp, &module->LUp_NL());
  // With the second argument true an entry that leaves the size open comes first, which makes 1 +
  // 2 = 3. The call with false below yields just the 2 sizes.
  ASSERT_EQ(module->LUp_NL().Count(), 3);
  EXPECT_EQ(module->LUp_NL().Items(0)->GetCaption(), ToCp1250("Dobór wielkości"));
  EXPECT_EQ(module->LUp_NL().Items(2)->GetCaption(), "N = 12 el.");
  EXPECT_EQ(module->LUp_NL().Items(2)->GetIdStr(), "12");
  EXPECT_EQ(module->LUp_NL().Items(2)->GetHint(), ToCp1250("Grzejnik o narzuconej wielkości N = 12 el.."));
  rad.SetPrefL(true);
  module->PullDownForcedSize(nullptr, false, "R1", nullptr);
  ASSERT_EQ(module->LUp_NL().Count(), 2);
  // The first size has 10 elements, so its length is 0.05 + 0.06 * 10 = 0.65 m. The list is filled
  // anew by each call and follows the change from counts to lengths.
  EXPECT_EQ(module->LUp_NL().Items(0)->GetCaption(), "L = " + D("0.650") + " m");
  boxes.Clear();
  // An empty symbol and an unknown one raise one box each.
  module->PullDownForcedSize(nullptr, false, "", nullptr);
  module->PullDownForcedSize(nullptr, false, "XX", nullptr);
  ASSERT_EQ(boxes.Calls.size(), 2u);
  EXPECT_EQ(boxes.Calls[1].Text, ToCp1250("W katalogu grzejników nie występuje grzejnik o symbolu '!BXX!b'."));

  // A type id of a selection drops that selection down; another opens the select dialog.
  module->PullDownRadiator(nullptr, 19, nullptr, "");
  // Type 19 drops down the very list that is found for type 3, so a list may serve more than one
  // type id. An id without a list answers null, which callers have to expect.
  EXPECT_EQ(dropped.LookUp, module->FindSelection(3));
  EXPECT_EQ(module->FindSelection(19)->Name(), "LUp_PlytoweVK");
  EXPECT_EQ(module->FindSelection(99), nullptr);
}

// The built-in lists keep the ids the files store, in the order the lists
// show them, with the identifiers the selection reads.
TEST_F(TRadModuleTest, BuiltInListsKeepTheirIdsAndIdentifiers) {
  const auto ids = [](const TCustomLookUp& list) {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < list.Count(); ++i) out.push_back(list.Items(i)->GetId());
    return out;
  };
  // Position and id differ: 19, 20, 21, 23 and 24 stand between 6 and 7. Code that has an id from
  // a file must therefore go through ItemById and not use it as an index.
  EXPECT_EQ(ids(module->LUp_Types()), (std::vector<int32_t>{255, 0, 1, 2, 3, 4, 5, 6, 19, 20, 21, 23, 24, 7, 8, 9, 10,
                                                             11, 12, 13, 14, 22, 15, 16, 17, 18}));
  EXPECT_EQ(ids(module->LUp_Beta2()), (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(ids(module->LUp_TVCheck()), (std::vector<int32_t>{-1, 1, 0}));
  const struct {
    const TCustomLookUp& List;
    int32_t Id;
    const char* IdStr;
  } cases[] = {{module->LUp_Types(), 255, ""},     {module->LUp_Types(), 0, "INNY"},
               {module->LUp_Types(), 22, "SCG"},   {module->LUp_Types(), 15, ""},
               {module->LUp_Beta2(), 0, "1.00"},   {module->LUp_Beta2(), 2, "1.10"},
               {module->LUp_TVCheck(), -1, ""},    {module->LUp_TVCheck(), 1, "T"},
               {module->LUp_TVCheck(), 0, "N"}};
  for (const auto& c : cases) EXPECT_EQ(c.List.ItemById(c.Id)->GetIdStr(), c.IdStr) << c.Id;
}

TEST_F(TRadModuleTest, ConnectionVariantsFollowTheRadiator) {
  ASSERT_EQ(module->LUp_ConnTypes().Count(), 15);
  EXPECT_EQ(module->LUp_ConnTypes().Items(0)->GetHint(), ToCp1250("¤RADPIC.AB¤Wariant podłączenia grzejnika."));
  TCatRadItem& rad = AddRadiator("R1", {4});
  // Only variant 1 gets a value, so after the update it is enabled while variant 0, still empty,
  // is not.
  rad.Conn(1).Beta3 = 1.1;
  rad.Pack();
  module->UpdateConnTypes(&rad, false);
  EXPECT_FALSE(module->LUp_ConnTypes().Items(0)->GetEnabled());
  EXPECT_TRUE(module->LUp_ConnTypes().Items(1)->GetEnabled());
  // Without a radiator the second argument decides: false disables the variants, true enables
  // them.
  module->UpdateConnTypes(nullptr, false);
  EXPECT_FALSE(module->LUp_ConnTypes().Items(1)->GetEnabled());
  module->UpdateConnTypes(nullptr, true);
  EXPECT_TRUE(module->LUp_ConnTypes().Items(0)->GetEnabled());
}

TEST_F(TRadModuleTest, RadiatorFileReadAndWrittenByteExact) {
  TCat cat;
  cat.SetDataProtected(true);
  // Saved by a plain TCat with the module's signature, so the expected bytes do not come from the
  // module whose writing is tested.
  cat.InsertItem(MakeRadiator("R300", {4, 8}, 0.3));
  cat.InsertItem(MakeRadiator("R500", {4, 8, 12}, 0.5));
  TFileVerInfo& info = *RadiatorsGlobals().RadiatorSignatures;
  ASSERT_TRUE(cat.SaveToFile(Shipped() + "Grzejniki.rad", info));
  const std::string shipped = ReadFileBytes(Shipped() + "Grzejniki.rad");

  // Both symbols must be found before the save is tried; a file of an empty catalogue would make
  // the byte comparison below say little.
  module->LoadSystemCatalogues(true);
  TCatItem* item = nullptr;
  for (const char* symbol : {"R300", "R500"}) ASSERT_TRUE(module->FindItem(symbol, item)) << symbol;
  ASSERT_EQ(module->Cat().GetCount(), 2);
  ASSERT_TRUE(module->SaveCat());
  EXPECT_EQ(ReadFileBytes(User() + "Grzejniki.rad"), shipped);
  // The shipped file is never written.
  EXPECT_EQ(ReadFileBytes(Shipped() + "Grzejniki.rad"), shipped);
}

TEST_F(TRadModuleTest, SelectionsTravelWithTheProject) {
  AddRadiator("P1", {4}, 2);
  AddRadiator("P2", {4}, 2);
  TCat& shippedCat = module->Cat();
  TFileVerInfo& info = *RadiatorsGlobals().RadiatorSignatures;
  // The catalogue is built in the module, saved as the shipped file, cleared and read again, so
  // that the selections refer to items that came from a file.
  ASSERT_TRUE(shippedCat.SaveToFile(Shipped() + "Grzejniki.rad", info));
  module->ClearCatalogues(true);
  module->LoadSystemCatalogues(true);
  TCatLookUp* plates = module->FindSelection(2);
  ASSERT_NE(plates, nullptr);
  TCatItem* p1 = module->IndCat().FindByDisplaySymbol("P1");
  TCatItem* p2 = module->IndCat().FindByDisplaySymbol("P2");
  ASSERT_TRUE(p1 && p2);
  // P2 is added before P1 to show that the list sorts its entries: P1 is first afterwards. A
  // second P1 is refused, so the count stays at 2.
  EXPECT_TRUE(plates->AddEntry(*p2));
  EXPECT_TRUE(plates->AddEntry(*p1));
  EXPECT_FALSE(plates->AddEntry(*p1));
  plates->CurrentText = "P2";
  ASSERT_EQ(plates->Count(), 2);
  EXPECT_EQ(plates->Items(0)->GetCaption(), "P1");

  auto out = TObjectStream::CreateMemory();
  module->WriteSelections(*out);
  // The plates' record of the group stream: end, kind 1, name, current
  // text, count and the entries.
  auto record = TObjectStream::CreateMemory();
  // Spells out the record as it must stand in the stream, with the entries in sorted order and not
  // in the order they were added.
  record->WriteCardinal(1);
  record->WriteStr("LUp_Plytowe");
  record->WriteStr("P2");
  record->WriteInteger(2);
  record->WriteStr("P1");
  record->WriteStr("P2");
  const std::string bytes = out->MemoryData();
  // The heading is 11 characters and a zero byte. The length is passed because a string made from
  // the literal alone would stop at that zero.
  EXPECT_EQ(bytes.substr(0, 12), std::string("LOOKUP_4.00\0", 12));
  // Searched for and not compared at a fixed place, because the stream holds the records of the
  // other selections too.
  EXPECT_NE(bytes.find(record->MemoryData()), std::string::npos);

  module->ClearCatalogues(true);
  EXPECT_EQ(plates->Count(), 0);
  auto in = TObjectStream::CreateMemory(bytes);
  module->ReadSelections(*in);
  ASSERT_EQ(plates->Count(), 2);
  EXPECT_EQ(plates->CurrentText, "P2");
  // The stream holds only symbols. Reading looks them up again and arrives at the same index item,
  // so p2 is still valid after the catalogues were cleared.
  EXPECT_EQ(plates->Entries()[1].Item, p2);
  EXPECT_EQ(module->FindSelection(4)->Count(), 0);
}

TEST_F(TRadModuleTest, SelectionsTheCatalogueLacksAreKeptAndWrittenBack) {
  AddRadiator("P1", {4}, 2);
  ASSERT_TRUE(module->Cat().SaveToFile(Shipped() + "Grzejniki.rad", *RadiatorsGlobals().RadiatorSignatures));
  module->ClearCatalogues(true);
  module->LoadSystemCatalogues(true);
  TCatLookUp* plates = module->FindSelection(2);
  ASSERT_NE(plates, nullptr);
  // A project that chose P1 and P9, opened while the catalogue has no P9.
  auto record = TObjectStream::CreateMemory();
  // The lookup reads only its own part of a record: current text, count and entries. The kind and
  // the name in front of it are handled by the group.
  record->WriteStr("P1");
  record->WriteInteger(2);
  record->WriteStr("P9");
  record->WriteStr("P1");
  // Writing left the position at the end of the stream, so reading would find nothing without
  // this.
  record->SetPosition(0);
  plates->LoadFromGroupStream(*record);
  ASSERT_EQ(plates->Count(), 1);
  EXPECT_EQ(plates->Items(0)->GetCaption(), "P1");
  auto out = TObjectStream::CreateMemory();
  plates->StoreToGroupStream(*out);
  auto expected = TObjectStream::CreateMemory();
  expected->WriteStr("P1");
  expected->WriteInteger(2);
  // The count covers the one entry shown and the one kept aside, 1 + 1 = 2. The entry the
  // catalogue lacks is written after the others, so the order changes from P9, P1 to P1, P9, but
  // no choice is lost.
  expected->WriteStr("P1");
  expected->WriteStr("P9");
  EXPECT_EQ(out->MemoryData(), expected->MemoryData());
}

TEST_F(TRadModuleTest, CalculatedFieldsOfASize) {
  TCatRadItem& rad = AddRadiator("R1", {10});
  // Both records are needed: the values combine the radiator's constants with the element count of
  // the linked size.
  module->R_CatItem().LinkObject(&rad);
  module->R_RadNItem().LinkObject(&rad.Size(0));
  // With 10 elements the builder's constants give 0.05 + 0.6 = 0.65 here, and 2 + 15 = 17 and 0.5
  // + 2 = 2.5 for PF_NM and PF_NV.
  EXPECT_DOUBLE_EQ(F("PF_Lall").GetAsFloat(), 0.05 + 0.06 * 10);
  EXPECT_DOUBLE_EQ(F("PF_Hall").GetAsFloat(), 0.6);
  EXPECT_DOUBLE_EQ(F("PF_NM").GetAsFloat(), 2 + 1.5 * 10);
  EXPECT_DOUBLE_EQ(F("PF_NV").GetAsFloat(), 0.5 + 0.2 * 10);
  const double q = F("PF_NQo").GetAsFloat();
  EXPECT_DOUBLE_EQ(q, CatalogueOutput(75, 65, 20, rad.C1, rad.C2, rad.MC, rad.A0, rad.A1, 10, rad.F0, rad.Fel));
  // The flow is the output divided by the temperature drop 75 - 65 = 10 and the specific heat of
  // water at the mean temperature (75 + 65) / 2 = 70.
  EXPECT_DOUBLE_EQ(F("PF_G").GetAsFloat(), q / (10 * WaterSpecificHeat(70)));
  // Changed directly on the item, with no notice to the record: the field is worked out at each
  // read, and one absent part makes the whole value empty.
  rad.H0 = kNoValueFloat;
  EXPECT_TRUE(IsNoValueFloat(F("PF_Hall").GetAsFloat()));
  module->R_RadNItem().LinkObject(nullptr);
  module->R_CatItem().LinkObject(nullptr);
}

TEST_F(TRadModuleTest, ItemFormsFollowTheItemAndTheMode) {
  TTestItemForms forms;
  CatModuleHooks().ItemForms = &forms;
  TCatRadItem& rad = AddRadiator("R1", {10});
  TCatRadSeriesItem& series = AddSeries("S1", {"R1"});
  TCustomCatItemForm0* form = nullptr;

  // No item: no form, and the records are unlinked.
  module->R_CatItem().LinkObject(&rad);
  // Both records are linked beforehand, so the nulls below are the work of the call.
  module->R_RadNItem().LinkObject(&rad.Size(0));
  module->CatGetFormEx(nullptr, cdmEditItems, nullptr, form);
  EXPECT_EQ(form, nullptr);
  EXPECT_EQ(module->R_CatItem().LinkedObject(), nullptr);
  EXPECT_EQ(module->R_RadNItem().LinkedObject(), nullptr);

  struct TCase {
    TCatDisplayMode Mode;
    bool ReadOnly;
  };
  for (const TCase& c : {TCase{cdmViewItems, true}, TCase{cdmEditItems, false}, TCase{cdmEditandSelectItems, true}}) {
    // A form made for this class would be kept with its old mode, so each pass starts without one.
    form = nullptr;
    module->CatGetFormEx(nullptr, c.Mode, &rad, form);
    ASSERT_NE(form, nullptr) << c.Mode;
    EXPECT_EQ(static_cast<TTestForm*>(form)->Mode, c.Mode);
    // The tag remembers the class the form was made for; the next request compares it to decide
    // whether the form can stay.
    EXPECT_EQ(form->Tag, rad.GetRegistrationCode());
    // The names come from several records, since the mode has to lock all of them and not only the
    // radiator's own.
    for (const char* name : {"PF_C1", "PF_SeriesItemSymbol", "PF_Bo", "PF_Beta3", "PF_Nel"})
      EXPECT_EQ(F(name).GetReadOnly(), c.ReadOnly) << name << " in mode " << c.Mode;
    EXPECT_TRUE(F("PF_ConVariant").GetReadOnly());
    EXPECT_TRUE(F("PF_Dn").GetReadOnly());
    for (const char* name : {"PF_PrefL", "PF_Visible", "PF_CatSymbolTemplate"})
      EXPECT_EQ(F(name).GetVisible(), c.Mode == cdmEditItems) << name;
  }
  // A form made for the item's class is kept; a series gets its own.
  const size_t made = forms.Forms.size();
  TCustomCatItemForm0* kept = form;
  module->CatGetFormEx(nullptr, cdmViewItems, &rad, form);
  EXPECT_EQ(form, kept);
  EXPECT_EQ(forms.Forms.size(), made);
  // The series has another registration code than the form's tag, so exactly one new form is asked
  // for.
  module->CatGetFormEx(nullptr, cdmViewItems, &series, form);
  EXPECT_EQ(forms.Forms.size(), made + 1);
  EXPECT_EQ(form->Tag, series.GetRegistrationCode());
}

TEST_F(TRadModuleTest, ASelectionLinksTheItemAndLaysOutTheSizes) {
  TTestItemForms forms;
  CatModuleHooks().ItemForms = &forms;
  TCustomCatItemForm0* form = nullptr;
  TCatRadItem& byCount = AddRadiator("R1", {10});
  TCatRadItem& byLength = AddRadiator("R2", {12});
  byLength.SetPrefL(true);
  TCatRadSeriesItem& series = AddSeries("S1", {"R1", "R2"});
  TCat& cat = module->Cat();
  // Makes the form that is told of the selections; CatForm has none to offer before.
  module->CatGetFormEx(nullptr, cdmViewItems, &byCount, form);

  struct TCase {
    TCatRadItem* Rad;
    bool NelShown;
  };
  for (const TCase& c : {TCase{&byCount, true}, TCase{&byLength, false}}) {
    module->CatItemSelChange(cat, c.Rad, false);
    EXPECT_EQ(module->R_CatItem().LinkedObject(), c.Rad);
    // A radiator chosen by count shows the count column, one chosen by length the length column,
    // never both.
    EXPECT_EQ(F("PF_Nel").GetVisible(), c.NelShown);
    EXPECT_EQ(F("PF_Lall").GetVisible(), !c.NelShown);
    for (const char* name : {"PF_NSymbol", "PF_NDztInSeriesIndex", "PF_NQcor"}) EXPECT_FALSE(F(name).GetVisible());
  }
  // A series: the entries' table stands on its first entry.
  module->CatItemSelChange(cat, &series, false);
  EXPECT_EQ(module->R_SeriesCatItem().LinkedObject(), &byCount);
  EXPECT_EQ(forms.Told, (std::vector<TCatItem*>{&byCount, &byLength, &series}));
  // Neither ViewEx nor SelectEx outside edit mode: the record keeps its item.
  cat.ViewEx = cat.SelectEx = false;
  // The record still shows the series: outside edit mode a selection is linked only if one of the
  // two extended views is on.
  module->CatItemSelChange(cat, &byLength, false);
  EXPECT_EQ(module->R_CatItem().LinkedObject(), &series);
  module->R_SeriesCatItem().LinkObject(nullptr);
  module->R_CatItem().LinkObject(nullptr);
}

// The tables of the rows are made when first asked for, all four over their
// records; a calculation option changed before refreshes no table.
TEST_F(TRadModuleTest, TheRowTablesAreMadeOnFirstUse) {
  const char* names[] = {"TD_Series", "TD_RadKvDnItems", "TD_RadConnItems", "TD_RadNItems"};
  // Looked up by component name, because calling the accessor would itself create the table.
  for (const char* name : names) EXPECT_EQ(module->FindComponent(name), nullptr) << name;
  TCustomQKField& tz = F("PF_Tz");
  ASSERT_TRUE(tz.OnChange);
  // Called while no table exists, so the handler may refresh only tables that are already there.
  tz.OnChange(tz);
  TDBTabData& sizes = module->TD_RadNItems();
  const TDBTabData* tables[] = {&module->TD_Series(), &module->TD_RadKvDnItems(), &module->TD_RadConnItems(), &sizes};
  const TQKDBRecord* records[] = {&module->R_Series(), &module->R_RadKvDnItem(), &module->R_RadConnItem(),
                                  &module->R_RadNItem()};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(module->FindComponent(names[i]), tables[i]) << names[i];
    EXPECT_EQ(tables[i]->GetQKDBRecord(), records[i]) << names[i];
  }
  // A second call returns the same table and does not make another.
  EXPECT_EQ(&module->TD_RadNItems(), &sizes);
}

TEST_F(TRadModuleTest, TablesInsertAndDeleteRowsOnlyWhereAllowed) {
  TCatRadItem& rad = AddRadiator("R1", {10, 12});
  TCatRadSeriesItem& series = AddSeries("S1", {"R1"});
  struct TCase {
    const char* What;
    TCatItem* Item;
    TDBTabData& Table;
    bool Insert;
    bool Edited;
    bool Done;
    int32_t CountAfter;
  };
  // Read once before the cases run, because they change the number and later ones expect it
  // relative to the start.
  const int32_t kvRows = rad.KvDnCount();
  // The cases run in order on the same two items, so each count builds on the one before: the
  // series goes 1, 2, 2, 1 and the sizes 2, 3. Hydraulic rows can be changed outside edit mode as
  // well, and connection rows not even inside it.
  const TCase cases[] = {
      {"a series entry outside edit mode", &series, module->TD_Series(), true, false, false, 1},
      {"a series entry in edit mode", &series, module->TD_Series(), true, true, true, 2},
      {"a series entry deleted outside edit mode", &series, module->TD_Series(), false, false, false, 2},
      {"a series entry deleted in edit mode", &series, module->TD_Series(), false, true, true, 1},
      {"a size outside edit mode", &rad, module->TD_RadNItems(), true, false, false, 2},
      {"a size in edit mode", &rad, module->TD_RadNItems(), true, true, true, 3},
      {"a hydraulic row", &rad, module->TD_RadKvDnItems(), true, false, true, kvRows + 1},
      {"a hydraulic row deleted", &rad, module->TD_RadKvDnItems(), false, false, true, kvRows},
      {"no connection row", &rad, module->TD_RadConnItems(), true, true, false, kRadConnVariants},
  };
  for (const TCase& c : cases) {
    // The tables show the rows of the item linked here, so this has to come before the insert or
    // delete.
    module->R_CatItem().LinkObject(c.Item);
    module->Cat().DisplayMode = c.Edited ? cdmEditItems : cdmViewItems;
    EXPECT_EQ(c.Insert ? c.Table.InsertRow(0) : c.Table.DeleteRow(0), c.Done) << c.What;
    EXPECT_EQ(c.Table.GetCount(), c.CountAfter) << c.What;
  }
  // Nineteen hydraulic rows take no more.
  module->R_CatItem().LinkObject(&rad);
  while (rad.KvDnCount() < kRadMaxKvDnRows) ASSERT_TRUE(module->TD_RadKvDnItems().InsertRow(0));
  EXPECT_FALSE(module->TD_RadKvDnItems().InsertRow(0));
  EXPECT_EQ(rad.KvDnCount(), kRadMaxKvDnRows);
  module->R_CatItem().LinkObject(nullptr);
}

TEST_F(TRadModuleTest, TheDocumentationIndexIsReadAfresh) {
  const std::string docs = dir_.Path() + "/docs";
  std::filesystem::create_directories(docs);
  CoreGlobals().CatalogueDocFolder = docs;
  TCat file;
  auto doc = std::make_unique<TCatDocItem>();
  doc->SetSymbol("R1");
  file.InsertItem(std::move(doc));
  const std::string path = docs + "/Grzejniki.cdoc";
  ASSERT_TRUE(file.SaveToFile(path, *CatalogGlobals().DocListSignatures));

  module->LoadDocIndex();
  TCatItem* entry = nullptr;
  EXPECT_TRUE(module->FindDocItem("R1", entry));
  EXPECT_EQ(entry->GetSymbol(), "R1");
  // Without the file the index is empty again, not the one read before.
  std::filesystem::remove(path);
  // Emptied by hand, so that the entry read before cannot answer the search and only the index
  // read afresh counts.
  module->TempCatDoc().Clear();
  module->LoadDocIndex();
  EXPECT_EQ(module->IndCatDoc().GetCount(), 0);
  EXPECT_FALSE(module->FindDocItem("R1", entry));
}

TEST_F(TRadModuleTest, SettingsWrittenAtTheEndAreReadAtStart) {
  OpenConfigStores("Family", "Program", dir_.File("user"), dir_.File("system"));
  // The module from SetUp was made before the stores were open, so a new one is needed to read
  // settings from them. The new module is built before the old one is destroyed.
  module = CreateCatModule<TDM_CatRad>();
  // Missing settings: the dialogs open extended, in the catalogue folder;
  // the options take their defaults.
  EXPECT_TRUE(module->CatDzt().SelectEx && module->IndCatDzt().ViewEx);
  EXPECT_EQ(module->Cat().InitialDir, dir_.Path() + "/shipped");
  EXPECT_DOUBLE_EQ(F("PF_Tz").GetAsFloat(), 75);

  // Only one of the two flags is changed for each catalogue, so settings stored under the wrong
  // name or catalogue show up after the restart.
  module->Cat().SelectEx = false;
  module->IndCat().ViewEx = false;
  module->CatDzt().InitialDir = "/home/projektant/zawory";
  module->IndCatDzt().SelectEx = false;
  F("PF_Tz").SetAsFloat(80);
  F("PF_N").SetAsFloat(6);
  module->SaveSettings();
  // The default passed is true, so false can only come from what SaveSettings wrote.
  EXPECT_FALSE(ConfigReadBool("Cat\\DM_CatRad", "SelectEx", 1, true));
  module.reset();

  module = CreateCatModule<TDM_CatRad>();
  EXPECT_FALSE(module->Cat().SelectEx);
  EXPECT_TRUE(module->Cat().ViewEx);
  EXPECT_FALSE(module->IndCat().ViewEx);
  EXPECT_EQ(module->CatDzt().InitialDir, "/home/projektant/zawory");
  EXPECT_FALSE(module->IndCatDzt().SelectEx);
  EXPECT_DOUBLE_EQ(F("PF_Tz").GetAsFloat(), 80);
  EXPECT_DOUBLE_EQ(F("PF_N").GetAsFloat(), 6);
  // Was not changed, so it still has its default beside the stored 80.
  EXPECT_DOUBLE_EQ(F("PF_Tp").GetAsFloat(), 65);
  // Dropped while the stores are still open; the reset in TearDown then finds no module.
  module.reset();
  CloseConfigStores();
}

TEST_F(TRadModuleTest, DialogsLeaveNoCurrentItem) {
  struct TDialog {
    bool Fail = false;
    std::string Answer;
  } dialog;
  TRecordingCatWindows windows;
  // Runs for each window and reads the script by reference, so the steps below only set Answer or
  // Fail before their call.
  windows.OnRun = [&](const TCatWindowRequest&) {
    if (dialog.Fail) throw Exception("dialog failed");
    windows.Answer = {kCatWindowOk, dialog.Answer};
  };
  TCatRadItem& rad = AddRadiator("R1", {10});
  TCat& cat = module->Cat();
  cat.ItemSelChange(&rad, false);
  ASSERT_EQ(cat.CurrentItem(), &rad);
  dialog.Answer = "R2";
  // No R2 is in the catalogue: the window's answer is passed on as it is, without a search. A
  // cancelled dialog gives back the symbol it was opened with.
  EXPECT_EQ(module->ViewItems("R1"), "R2");
  EXPECT_EQ(cat.CurrentItem(), nullptr);
  dialog.Answer = kCatDialogCancelled;
  EXPECT_EQ(module->SelectItem("R1"), "R1");
  // Set again because the calls before cleared it; otherwise the null after the exception would
  // prove nothing.
  cat.ItemSelChange(&rad, false);
  dialog.Fail = true;
  EXPECT_THROW(module->ViewItems("R1"), Exception);
  EXPECT_EQ(cat.CurrentItem(), nullptr);
  // Has to be cleared on the way out of the exception too, or the catalogue would go on counting
  // as having its dialog open.
  EXPECT_FALSE(cat.DialogOpen);
}

}  // namespace
}  // namespace hqz::test
