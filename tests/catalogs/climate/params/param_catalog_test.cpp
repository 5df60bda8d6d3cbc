// The parameter-catalogue pattern through the primary-energy factor and
// building-type catalogues and a range catalogue of the test's own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "catalog/base/catalog_globals.h"
#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/climate_catalogue_test.h"
#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/wi_catalog.h"
#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/objects/published.h"
#include "core/text/crc32.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// A catalogue with one range triple, as the efficiency catalogues keep them.
class TCatTestRangeItem : public TCatParamItem {
  HQZ_CLASS(TCatTestRangeItem)
 public:
  // The property names are plain strings next to the member pointers, so renaming a member does
  // not rename its property; the two have to be changed together.
  static void Publish(TPropertyTable& t) {
    using B = TCatTestRangeItem;
    t.Add(FieldProp<&B::EtaMin>("EtaMin", TPropKind::Float));
    t.Add(FieldProp<&B::D_EtaRec>("D_EtaRec", TPropKind::Float));
    t.Add(FieldProp<&B::EtaMax>("EtaMax", TPropKind::Float));
  }
  // Each value starts as kNoValueFloat, which keeps "nothing typed" apart from a real 0, a legal
  // efficiency in this module's ranges.
  double EtaMin = kNoValueFloat, D_EtaRec = kNoValueFloat, EtaMax = kNoValueFloat;
  // The value is worked out on each call and not stored: 0.8 and 0.9 with no D_EtaRec give 0.85,
  // and a typed D_EtaRec is returned as it stands.
  double GetEtaRec() const { return RecommendedValue(EtaMin, D_EtaRec, EtaMax); }

 protected:
  // The list holds pointers into this item, so it may not be used after the item is gone. A new
  // value has to be added here as well as declared.
  std::vector<TStoredValue> StoredValues() override { return {&EtaMin, &D_EtaRec, &EtaMax}; }
};
// The code must stay different from 0x0106F002 of the other test item, because the fixture
// registers both classes side by side.
HQZ_DEFINE_CLASS(TCatTestRangeItem, TCatParamItem, .Code = 0x0106F001)

const TParamCatalogueKind kTestKind{
    "Test.eta", "eta", "", "Test", 0, 1, kStrWiItemField, &TCatTestRangeItem::StaticClass()};

class TDM_CatTestRange : public TDM_CatParams {
 public:
  TDM_CatTestRange() : TDM_CatParams(kTestKind) {
    // The prefix "Eta" leads to the field names PF_EtaMin, PF_EtaRec and PF_EtaMax, under which
    // the range test looks them up.
    AddRangeFields({"Eta",
                    {"Sprawność min.", "Sprawność", "Sprawność max."},
                    {{0, 1}, {0, 1}, {0, 1}},
                    2,
                    0.01,
                    "",
                    nullptr,
                    "eta"});
  }
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }
  // The name must be that of a float field of this module: the cast is unchecked and the result is
  // dereferenced at once.
  TPropertyFloatField& Field(const std::string& name) {
    return *static_cast<TPropertyFloatField*>(R_CatItem().FindField(name));
  }

 private:
  // The signature text equals that of TDM_CatTestOther. This equality lets one module open the
  // other's file, so the two must be changed together.
  TFileVerInfo signatures_{"VTRCDEHD1.60", "", "", "", "", true, nullptr};
};

// A second kind under the shared signature, with an item class of its own.
class TCatTestOtherItem : public TCatParamItem {
  HQZ_CLASS(TCatTestOtherItem)
 public:
  double Value = kNoValueFloat;

 protected:
  std::vector<TStoredValue> StoredValues() override { return {&Value}; }
};
HQZ_DEFINE_CLASS(TCatTestOtherItem, TCatParamItem, .Code = 0x0106F002)

const TParamCatalogueKind kOtherKind{
    "Other.eta", "eta", "", "Other", 0, 1, kStrWiItemField, &TCatTestOtherItem::StaticClass()};

class TDM_CatTestOther : public TDM_CatParams {
 public:
  // No fields are added: this module serves to read a file and answer look-ups, and its items are
  // never edited through a record.
  TDM_CatTestOther() : TDM_CatParams(kOtherKind) {}
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

 private:
  TFileVerInfo signatures_{"VTRCDEHD1.60", "", "", "", "", true, nullptr};
};

class ParamCatalogs : public test::TClimateCatalogueTest {
 protected:
  ParamCatalogs() : TClimateCatalogueTest("params") {}
  // The test item classes are registered before the base creates its modules, so that a catalogue
  // file holding such items can be read back into objects of the right class.
  void CreateModules() override {
    for (const TClassRef* cls : {&TCatTestRangeItem::StaticClass(), &TCatTestOtherItem::StaticClass()})
      RegisterStreamable(*cls);
    TClimateCatalogueTest::CreateModules();
  }
};

TEST(RecommendedValue, TakesTheTypedValueElseTheMeanElseTheOneGiven) {
  constexpr double n = kNoValueFloat;
  struct TCase {
    double Min, Rec, Max, Expected;
  } const cases[] = {
      {0.8, n, n, 0.8},    {n, n, 0.9, 0.9},
      {0.8, n, 0.9, 0.85}, {0.8, 0.95, 0.9, 0.95},  // a typed value outside the range stays
      {n, n, n, n},
  };
  // The last row compares the no-value number with itself. That works because kNoValueFloat is an
  // ordinary finite double; a NaN would not equal itself.
  for (const TCase& c : cases) EXPECT_DOUBLE_EQ(RecommendedValue(c.Min, c.Rec, c.Max), c.Expected);
}

TEST_F(ParamCatalogs, RangeChecksAllowTheToleranceAndNoMore) {
  auto module = CreateCatModule<TDM_CatTestRange>();
  TCatTestRangeItem item;
  TPropertyFloatField& min = module->Field("PF_EtaMin");
  TPropertyFloatField& rec = module->Field("PF_EtaRec");
  TPropertyFloatField& max = module->Field("PF_EtaMax");
  // The rows fix the tolerance from both sides: 0.90000001 against a maximum of 0.9 passes, 0.9001
  // fails with result 11. The last row shows that a recommended value below the minimum is
  // accepted while the maximum has no value.
  struct TCase {
    double Min, Rec, Max;
    uint8_t MinResult, RecResult;
    uint32_t Message;
  } const cases[] = {
      {0.90000001, kNoValueFloat, 0.9, 0, 0, 0},
      {0.9001, kNoValueFloat, 0.9, 11, 0, kStrRangeMinAboveMax},
      {0.8, 0.90000001, 0.9, 0, 0, 0},
      {0.8, 0.9001, 0.9, 0, 11, kStrRangeRecOutside},
      {0.8, 0.79, 0.9, 0, 11, kStrRangeRecOutside},
      {0.8, 0.79, kNoValueFloat, 0, 0, 0},
  };
  // The fields read their values from the item that DoFor binds for the length of the callback, so
  // the checks have to run inside it.
  module->R_CatItem().DoFor(&item, [&] {
    for (const TCase& c : cases) {
      item.EtaMin = c.Min, item.D_EtaRec = c.Rec, item.EtaMax = c.Max;
      CheckResult().Clear();
      // 255 is neither of the expected results, so a first check that forgets to set the result is
      // noticed. The second check starts from the first one's result: in the row with 0.9001 as
      // minimum it has to turn 11 back into 0.
      uint8_t result = 255;
      bool useDefault = true;
      // The text "0.5" does not take part in the comparison: 0.5 lies below 0.9, yet the row with
      // 0.9001 as minimum is expected to fail. The check compares the values the fields hold.
      TDM_CatParams::RangeMinCheckText(min, max, false, false, "0.5", result, useDefault);
      EXPECT_EQ(result, c.MinResult) << c.Min << " " << c.Max;
      TDM_CatParams::RangeRecCheckText(rec, rec, min, max, false, false, "0.5", result, useDefault);
      EXPECT_EQ(result, c.RecResult) << c.Rec;
      // A message of 0 marks a row where none is expected. Otherwise the first ten characters are
      // compared, since LoadStr gives the text before any values are filled in.
      if (c.Message) {
        EXPECT_EQ(CheckResult().MessageText.substr(0, 10), LoadStr(c.Message).substr(0, 10));
      }
    }
  });
  // The checks leave their text in CheckResult and must not open a message box of their own.
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(ParamCatalogs, ItemCheckPassesAPredefinedItemAndLocatesTheErrorsByTheSymbol) {
  TCatWiItem item;
  item.SetSymbol("Gaz");
  item.SetTyp(ctFuel);
  item.Wi = 5;  // above the field's maximum 4
  TErrorsWriter writer;
  int32_t flag = 0, value = 0;
  // The callback ignores both of its arguments because the item is captured; the item is also
  // handed to CheckWith as the object under check.
  const auto check = [&] {
    return writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter&) { item.GetCalcValue(flag, value); }, &item);
  };
  check();
  ASSERT_EQ(writer.Count(), 1);
  // An error carries the CRC-32 of the item's symbol, the same key by which the look-ups find an
  // item.
  EXPECT_EQ(writer.Item(0)->ObjectRef, StrCrc32("Gaz"));
  EXPECT_EQ(writer.Item(0)->ErrorType, 221);
  // The override is -1 once the check is over, so the item's reference does not stay behind in the
  // writer.
  EXPECT_EQ(writer.ObjectRefOverride, -1);
  // Wi is still 5 here. The predefined mark alone makes the second check pass.
  item.SetPredefinied(true);
  check();
  // The count falls from 1 to 0, which also shows that a new check starts without the errors of
  // the one before.
  EXPECT_EQ(writer.Count(), 0);
  EXPECT_EQ(item.GetCalcValue(flag, value), 1);
}

TEST_F(ParamCatalogs, AnEmptyItemIsDroppedWhenPacked) {
  TCat cat;
  auto empty = std::make_unique<TCatWiItem>();
  EXPECT_TRUE(empty->IsEmpty());
  cat.InsertItem(std::move(empty));
  auto carrier = std::make_unique<TCatWiItem>();
  // The item has no symbol; its value alone is enough to make it non-empty and to carry it through
  // Pack.
  carrier->Wi = 1.1;
  EXPECT_FALSE(carrier->IsEmpty());
  cat.InsertItem(std::move(carrier));
  cat.Pack();
  ASSERT_EQ(cat.GetCount(), 1);
  EXPECT_DOUBLE_EQ(static_cast<TCatWiItem*>(cat.GetItemAt(0))->Wi, 1.1);
}

// The stored form of an item: the inherited fields, then its values.
TEST_F(ParamCatalogs, AnItemIsWrittenAsTheInheritedFieldsThenItsValues) {
  TCatWiItem item;
  item.SetSymbol("Gaz");
  item.SetTyp(ctFuel);
  item.Wi = 1.1;
  auto out = TObjectStream::CreateMemory();
  out->Put(item);
  // Numbers are little-endian: F5 01 00 00 is 0x1F5, or 501. A string is a two-byte length and its
  // characters, so the three empty strings take six zero bytes.
  const std::string expected = test::Bytes(
      "F5 01 00 00 "                // class id 501
      "02 00 01 00 00 00 "          // type, flags (visible)
      "00 00 00 00 00 00 00 00 "    // update stamp
      "03 00 47 61 7A "             // symbol "Gaz"
      "00 00 00 00 00 00 "          // description, producer, picture symbol
      "9A 99 99 99 99 99 F1 3F");   // Wi 1.1
  EXPECT_EQ(test::Hex(out->MemoryData()), test::Hex(expected));
  auto in = TObjectStream::CreateMemory(expected);
  const auto back = in->GetAs<TCatWiItem>();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->GetSymbol(), "Gaz");
  EXPECT_EQ(back->GetTyp(), ctFuel);
  EXPECT_DOUBLE_EQ(back->Wi, 1.1);
  // The reader must stop exactly at the end, as an item that reads a byte too few or too many
  // would shift whatever follows it in a catalogue file.
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(expected.size()));
}

// Each catalogue's file, shipped in the catalogue folder, loads through its
// module and is written back byte for byte.
TEST_F(ParamCatalogs, CatalogueFilesReadAndWriteByteForByte) {
  TDM_CatWi& wi = *DM_CatWi();
  TDM_CatBuilding& buildings = *DM_CatBuilding();
  for (const auto& [symbol, typ, factor] : {std::tuple{"Gaz ziemny", 2, 1.1}, std::tuple{"Prąd", 5, 3.0}}) {
    auto item = std::make_unique<TCatWiItem>();
    // Symbols are kept in code page 1250, while the literal here is converted first. The letter ą
    // is one byte there and two in UTF-8, so an unconverted symbol would have another CRC.
    item->SetSymbol(ToCp1250(symbol));
    item->SetTyp(typ);
    item->Wi = factor;
    wi.Cat().InsertItem(std::move(item));
  }
  auto building = std::make_unique<TCatBuildingItem>();
  building->SetSymbol("Dom");
  building->SetTyp(btSingleFamily);
  buildings.Cat().InsertItem(std::move(building));

  struct TCase {
    TDM_CatParams* Module;
    const char* Signature;
  } const cases[] = {{&wi, kWiSignature}, {&buildings, kBuildingSignature}};
  for (const TCase& c : cases) {
    TCat& cat = c.Module->Cat();
    const std::string shipped = Shipped() + cat.FileName, second = dir.File("second");
    ASSERT_TRUE(cat.SaveToFile(shipped, c.Module->GetCatFileVerInfo()));
    // The count is taken before Clear, so the later comparison is between what was written and
    // what came back from the file.
    const int32_t count = cat.GetCount();
    cat.Clear();
    c.Module->LoadCat(false, false, false, false);
    // A load reports its trouble in a message box, which the fixture records; each recorded text
    // becomes a failure that says what went wrong.
    for (const auto& call : boxes.Calls) ADD_FAILURE() << call.Text;
    ASSERT_EQ(cat.GetCount(), count) << cat.FileName;
    ASSERT_TRUE(cat.SaveToFile(second, c.Module->GetCatFileVerInfo()));
    const std::string bytes = test::ReadFileBytes(shipped);
    // Equal bytes require that a save writes nothing that differs from one run to the next, and
    // that reading loses nothing that writing needs.
    EXPECT_EQ(bytes, test::ReadFileBytes(second)) << cat.FileName;
    EXPECT_NE(bytes.find(c.Signature), std::string::npos);
  }
  EXPECT_DOUBLE_EQ(wi.GetWi(StrCrc32(ToCp1250("Prąd"))), 3.0);
  EXPECT_DOUBLE_EQ(wi.GetWi(StrCrc32("Gaz ziemny")), 1.1);
  // A reference of kNoValueInt stands for no item chosen and gives no value instead of some item's
  // factor.
  EXPECT_TRUE(IsNoValueFloat(wi.GetWi(kNoValueInt)));
  TCatItem* found = nullptr;
  ASSERT_TRUE(buildings.FindItemByCRC32(StrCrc32("Dom"), found));
  EXPECT_EQ(found->GetTyp(), btSingleFamily);
}

// Kinds that share a signature open each other's files; the items are then of
// the writing kind's class, and this kind's look-ups answer them as misses.
TEST_F(ParamCatalogs, AFileOfAnotherKindLoadsAndItsItemsAreMisses) {
  auto range = CreateCatModule<TDM_CatTestRange>();
  auto item = std::make_unique<TCatTestRangeItem>();
  item->SetSymbol("Obcy");
  item->EtaMin = 0.8;
  range->Cat().InsertItem(std::move(item));
  const int32_t crc = StrCrc32("Obcy");
  auto other = CreateCatModule<TDM_CatTestOther>();
  TDM_CatWi& wi = *DM_CatWi();
  struct TCase {
    TDM_CatParams* Reader;
  } const cases[] = {{other.get()}, {&wi}};
  // The file is written under the reader's signature: the shared one for the
  // second test kind, the carrier module's own for the carrier module.
  for (const TCase& c : cases) {
    const std::string path = dir.File("shared");
    ASSERT_TRUE(range->Cat().SaveToFile(path, c.Reader->GetCatFileVerInfo()));
    c.Reader->Cat().LoadFromFile(path, c.Reader->GetCatFileVerInfo(), false, true);
    EXPECT_TRUE(boxes.Calls.empty());
    ASSERT_EQ(c.Reader->Cat().GetCount(), 1);
    TCatItem* found = nullptr;
    // The search by CRC goes by the symbol and finds the foreign item. FindParamItem also asks for
    // the class of its own kind and so answers nullptr, which keeps GetWi from reading a value out
    // of the wrong class.
    EXPECT_TRUE(c.Reader->FindItemByCRC32(crc, found));
    EXPECT_EQ(c.Reader->FindParamItem(crc), nullptr);
  }
  EXPECT_TRUE(IsNoValueFloat(wi.GetWi(crc)));
}

// The shipped carrier catalogue, written at build time from
// data/wi2008_nosniki.txt, loads through the module from the catalogue
// folder and holds every row of its source in order; no row is confirmed yet.
TEST_F(ParamCatalogs, TheShippedCarrierCatalogueHoldsEveryRowOfItsSource) {
  const std::string shipped = HQZ_WI_FILE;
  // The module builds the path from the folder and its own file name, so the built file must bear
  // exactly that name, or the load below would look for another one.
  ASSERT_EQ(shipped.substr(shipped.rfind('/') + 1), kWiCatFile);
  CoreGlobals().CatalogueFolder = shipped.substr(0, shipped.rfind('/'));
  TDM_CatWi& wi = *DM_CatWi();
  // This object lives to the end of the test and therefore covers the load that follows.
  TSecondProtectionByte second;
  wi.LoadCat(false, true, true, true);
  EXPECT_TRUE(boxes.Calls.empty());
  std::ifstream source(HQZ_WI_SOURCE);
  ASSERT_TRUE(source);
  int32_t row = 0;
  for (std::string line; std::getline(source, line);) {
    if (line.empty() || line[0] == '#') continue;
    // A row has four parts split by '|': "Name|2|1.1|UNCONFIRMED" gives the symbol Name, type 2
    // and factor 1.1. The status runs to the end of the line, so a trailing blank would fail the
    // comparison.
    std::istringstream fields(line);
    std::string symbol, typ, factor, status;
    std::getline(fields, symbol, '|');
    std::getline(fields, typ, '|');
    std::getline(fields, factor, '|');
    std::getline(fields, status, '|');
    EXPECT_EQ(status, "UNCONFIRMED") << symbol;
    // The assertion stops the test before GetItemAt is asked for an item past the end.
    ASSERT_LT(row, wi.Cat().GetCount());
    const auto* item = dynamic_cast<const TCatWiItem*>(wi.Cat().GetItemAt(row++));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSymbol(), ToCp1250(symbol));
    EXPECT_EQ(item->GetTyp(), std::stoi(typ)) << symbol;
    // The factor is fetched by symbol and not by position, so two rows with one symbol and
    // different factors would be noticed here.
    EXPECT_DOUBLE_EQ(wi.GetWi(StrCrc32(ToCp1250(symbol))), std::stod(factor)) << symbol;
  }
  // The fixed number guards against an empty source: with no rows the loop would check nothing,
  // and an empty catalogue would match it.
  EXPECT_EQ(row, 14);
  EXPECT_EQ(wi.Cat().GetCount(), row);
}

TEST_F(ParamCatalogs, ACarrierOfTypeNoneHidesItsFactorAndKeepsIt) {
  TDM_CatWi& wi = *DM_CatWi();
  TCatWiItem item;
  item.SetTyp(ctNone);
  item.Wi = 1.5;
  wi.R_CatItem().LinkObject(&item);
  // SetTyp changes the item directly and not through the field, so the handler is called by hand
  // to bring the visibility up to date.
  wi.PF_TypChange(wi.PF_Typ());
  EXPECT_FALSE(wi.PF_Wi().GetVisible());
  EXPECT_FALSE(wi.PF_Description().GetVisible());
  EXPECT_DOUBLE_EQ(item.Wi, 1.5);
  item.SetTyp(ctFuel);
  wi.PF_TypChange(wi.PF_Typ());
  EXPECT_TRUE(wi.PF_Wi().GetVisible());
  // The record must let go of the item here, since the item is a local that ends with this test
  // while the module lives on.
  wi.R_CatItem().LinkObject(nullptr);
}

TEST_F(ParamCatalogs, TheBuildingModuleAnswersTheCategoryOfAType) {
  EXPECT_EQ(DM_CatBuilding()->GetWTType(btHospital), wtPublicUse);
  // The two answers are independent: a hospital is of the public-use category and still counts as
  // residential.
  EXPECT_TRUE(DM_CatBuilding()->IsResidentialBuilding(btHospital));
  EXPECT_EQ(DM_CatBuilding()->GetWTType(btOtherNonResidential), wtFactory);
  // A type that stands for no building has no category, and the answer is kNoValueInt, not a
  // default category.
  EXPECT_EQ(DM_CatBuilding()->GetWTType(btNoBuilding), kNoValueInt);
  EXPECT_EQ(DM_CatBuilding()->Cat().FileName, "Budynki");
  EXPECT_EQ(DM_CatWi()->Cat().FileName, kWiCatFile);
}

}  // namespace
}  // namespace hqz
