// The internal-gain, device-gain, lighting, insulation, hot-water reference,
// person-gain and usage-type catalogues through their modules.
#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "catalog/modules/field_limits.h"
#include "catalogs/climate/base/climate_messages.h"
#include "catalogs/climate/climate_catalogue_test.h"
#include "catalogs/climate/params/building_catalog.h"
#include "catalogs/climate/params/hot_water_reference.h"
#include "catalogs/climate/params/insulation_items.h"
#include "catalogs/climate/params/lighting_catalogs.h"
#include "catalogs/climate/params/person_gains.h"
#include "catalogs/climate/params/qint_catalogs.h"
#include "catalogs/climate/params/usage_types.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/collections/int_set.h"
#include "core/text/crc32.h"
#include "records/binding/field_group.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz {
namespace {

// Stands for an absent value in the case table, both as an input and as an expected result.
constexpr double n = kNoValueFloat;

class GainsCatalogs : public test::TClimateCatalogueTest {
 protected:
  GainsCatalogs() : TClimateCatalogueTest("gains") {}

  // Runs a field's text check on the item, as the item form does.
  static uint8_t Check(TDM_CatParams& module, TCatItem& item, const std::string& field, const std::string& text) {
    // Starts at a value other than 0, so a check that never ran is not taken for an accepted text.
    uint8_t result = 255;
    // The module's fields work on the given item while the function runs, so the item need not be
    // in the catalogue. The check result is shared between checks and is cleared first.
    module.R_CatItem().DoFor(&item, [&] {
      CheckResult().Clear();
      result = module.ValueField(field).CheckText(text, false, false);
    });
    // The handler's flag is taken out so that the cases can compare the plain result: 0 for
    // accepted, 11 for a value that conflicts with the item's other values.
    return result & ~kHandlerVerdict;
  }

  // Fills the item before the catalogue takes it over. The returned reference stays valid only as
  // long as the catalogue keeps the item.
  template <class Item>
  static Item& Insert(TDM_CatParams& module, const std::string& symbol, int32_t typ,
                      const std::function<void(Item&)>& fill) {
    auto item = std::make_unique<Item>();
    // Symbols are stored in code page 1250, so a later search by checksum has to convert its text
    // in the same way.
    item->SetSymbol(ToCp1250(symbol));
    item->SetTyp(typ);
    fill(*item);
    // Taken before the move, which leaves the pointer null; the object itself stays where it is.
    Item& held = *item;
    module.Cat().InsertItem(std::move(item));
    return held;
  }
};

// The catalogue cases the norm tables give, each worked out by hand.
TEST_F(GainsCatalogs, TheCatalogueCases) {
  TDM_CatQint& qint = *DM_CatQint();
  TDM_CatQDev& qdev = *DM_CatQDev();
  TDM_CatPNL& pnl = *DM_CatPNL();
  TCatQintItem qintItem;
  TCatQDevItem qdevItem;
  TCatTLUsageItem useTimes;
  TCatQLightItem light;
  TCatQPersonItem person;
  // Gives each temperature its own value, from 115 at 15 degrees to 95 at 35, so a result shows
  // which end of the table was read.
  for (int32_t t = 15; t <= 35; ++t) person.SetValueAt(t, 130 - t);
  TCatEPWItem water;
  // Copies the number, not the item, for the check at the end. The second item has the same type
  // but is recommended, and a search by building type has to prefer it: 15, not 20.
  const auto offices = Insert<TCatPNLItem>(pnl, "Biura", pgOffices, [](TCatPNLItem& i) { i.PNL = 20; }).PNL;
  Insert<TCatPNLItem>(pnl, "Biura zalecane", pgOffices, [](TCatPNLItem& i) {
    i.PNL = 15;
    i.SetRecommended(true);
  });
  // Overwrites only the values at 20 and 21 degrees. Between two temperatures the size of the step
  // is subtracted whichever way the values run: 100 and 90 give 95 at 20.5, and 80 and 90 give 75,
  // not 85.
  const auto gain = [&](double at20, double at21, double x) {
    person.SetValueAt(20, at20);
    person.SetValueAt(21, at21);
    return person.GainAtAirTemp(x);
  };
  // Sets the typed value, not the derived one. The getter returns the typed value if there is one,
  // otherwise the mean: (3 + 7) / 2 = 5 without it, 4 when 4 was typed.
  const auto qintRange = [&](double min, double rec, double max) {
    qintItem.QintMin = min, qintItem.D_QintRec = rec, qintItem.QintMax = max;
  };
  // The same for devices. With only a maximum of 150 the getter returns 150, and with nothing
  // given it returns no value.
  const auto qdevRange = [&](double min, double rec, double max) {
    qdevItem.QDevMin = min, qdevItem.D_QDevRec = rec, qdevItem.QDevMax = max;
  };
  // The functions capture the items above by reference and run in table order, and some build on
  // values left by earlier cases. The use time of 3500 h needs the 2500 h set one case before, so
  // cases can't be moved freely.
  struct TCase {
    const char* What;
    std::function<double()> Value;
    double Expected;
  } const cases[] = {
      // internal and device gains
      {"q_int 3..7 recommends the mean", [&] { return qintRange(3, n, 7), qintItem.GetQintRec(); }, 5},
      {"q_int typed 4 in 3..7", [&] { return qintRange(3, 4, 7), qintItem.GetQintRec(); }, 4},
      {"device only maximum 150", [&] { return qdevRange(n, n, 150), qdevItem.GetQDevRec(); }, 150},
      {"device without values", [&] { return qdevRange(n, n, n), qdevItem.GetQDevRec(); }, n},
      {"q_int minimum 8 above maximum 6", [&] { return qintRange(8, n, 6), Check(qint, qintItem, "QintMin", "8"); },
       11},
      {"device minimum 8 above maximum 6", [&] { return qdevRange(8, n, 6), Check(qdev, qdevItem, "QDevMin", "8"); },
       11},
      {"q_int typed 9 outside 6..8", [&] { return qintRange(6, 9, 8), Check(qint, qintItem, "QintRec", "9"); }, 11},
      {"device typed 9 outside 6..8", [&] { return qdevRange(6, 9, 8), Check(qdev, qdevItem, "QDevRec", "9"); }, 11},
      {"q_int minimum 31 above its field's bound",
       [&] { return qintRange(n, n, n), Check(qint, qintItem, "QintMin", "31") != 0; }, 1},
      {"q_int maximum 31 accepted", [&] { return Check(qint, qintItem, "QintMax", "31"); }, 0},
      // lighting
      {"building type 2 lies in group 1",
       [&] {
         std::bitset<256> groups;
         return pnl.GetPNLTypeOfBuildingType(btOffice, groups) * 10 + static_cast<double>(groups.count());
       },
       11},
      {"building type 2 takes the recommended office item", [&] { return pnl.FindItemForBuildingType(btOffice)->PNL; },
       15},
      {"building type 8 has no group",
       [&] {
         // The condition is evaluated before either branch, so the groups are filled before they
         // are counted. If a single group were found, -1 would fail the case.
         std::bitset<256> groups;
         return IsNoValueInt(pnl.GetPNLTypeOfBuildingType(btOtherNonResidential, groups)) ? groups.count() : -1.0;
       },
       6},
      {"building type 8 has no item", [&] { return pnl.FindItemForBuildingType(btOtherNonResidential) ? 1 : 0; }, 0},
      {"use time by day 2500 h without night", [&] { return useTimes.TDUsage = 2500, useTimes.GetTOUsage(); }, n},
      {"use time 2500 + 1000 h", [&] { return useTimes.TNUsage = 1000, useTimes.GetTOUsage(); }, 2500 + 1000},
      {"general lighting 10..20", [&] { return light.QLightMin = 10, light.QLightMax = 20, light.GetQLightRec(); }, 15},
      // gains per person
      {"100 W at 20, 90 W at 21, at 20.5", [&] { return gain(100, 90, 20.5); }, 100 - 10 * 0.5},
      {"80 W at 20, 90 W at 21, at 20.5 moves down", [&] { return gain(80, 90, 20.5); }, 80 - 10 * 0.5},
      {"10 degrees reads 15", [&] { return person.GainAtAirTemp(10); }, 130 - 15},
      {"35 degrees reads 35", [&] { return person.GainAtAirTemp(35); }, 130 - 35},
      {"plus infinity reads 35", [&] { return person.GainAtAirTemp(std::numeric_limits<double>::infinity()); },
       130 - 35},
      {"minus infinity reads 15", [&] { return person.GainAtAirTemp(-std::numeric_limits<double>::infinity()); },
       130 - 15},
      {"not a number gives no value", [&] { return person.GainAtAirTemp(std::nan("")); }, n},
      {"missing at 21 gives no value at 20.2", [&] { return gain(100, n, 20.2); }, n},
      {"14 degrees is out of range",
       [&] {
         try {
           (void)person.GetValueAt(14);
         } catch (const ERangeError&) {
           // Turns the expected exception into a number the table can compare; an exception of
           // another class leaves the function and fails the test.
           return 1.0;
         }
         return 0.0;
       },
       1},
      {"a person item with values is empty by its inherited content", [&] { return person.IsEmpty() ? 1 : 0; }, 1},
      // hot-water reference
      {"QKWRef 120 above EPWRef 60 + 50",
       [&] { return water.QKWRef = 120, water.EPWRef = 60, Check(*DM_CatEPW(), water, "QKWRef", "120"); }, 11},
      {"QKWRef 120 within EPWRef 70 + 50",
       [&] { return water.EPWRef = 70, Check(*DM_CatEPW(), water, "QKWRef", "120"); }, 0},
      {"the sums of the given values", [&] { return water.AreaForPerson = 5, water.GetSum() + water.GetSum3(); },
       2 * (5 + 120 + 70)},
  };
  // The hot-water cases show the carried state: 120 exceeds 60 + 50 = 110 and is refused, then
  // equals 70 + 50 and is accepted, so the limit itself is allowed. The sums then use the 120 and
  // 70 left behind: 2 x (5 + 120 + 70) = 390.
  for (const TCase& c : cases) {
    const double value = c.Value();
    // An absent value is recognised by its own test, not by comparing numbers.
    if (IsNoValueFloat(c.Expected))
      EXPECT_TRUE(IsNoValueFloat(value)) << c.What << ": " << value;
    else
      EXPECT_DOUBLE_EQ(value, c.Expected) << c.What;
  }
  EXPECT_DOUBLE_EQ(offices, 20);
  // The refusals above came back as results only, without a message box.
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(GainsCatalogs, TheSymbolKeepsItsCaseAndTypeNoneHidesOnlyTheFlags) {
  TDM_CatQint& qint = *DM_CatQint();
  TCatQintItem item;
  // The module now points at an item on the stack, so the link is taken away again before the test
  // ends.
  qint.R_CatItem().LinkObject(&item);
  qint.PF_Symbol().SetAsString(ToCp1250("Budynek Biurowy"));
  EXPECT_EQ(item.GetSymbol(), ToCp1250("Budynek Biurowy"));
  item.SetTyp(0);
  // SetTyp writes to the item behind the field's back, so the change handler is called by hand to
  // update what is visible.
  qint.PF_TypChange(qint.PF_Typ());
  EXPECT_FALSE(qint.PF_Producer().GetVisible());
  EXPECT_FALSE(qint.PF_IsDefault().GetVisible());
  EXPECT_TRUE(qint.ValueField("QintMin").GetVisible());
  EXPECT_TRUE(qint.ValueField("QintRec").GetVisible());
  // Another type shows the flags again, and the producer stays hidden.
  item.SetTyp(1);
  qint.PF_TypChange(qint.PF_Typ());
  EXPECT_TRUE(qint.PF_IsDefault().GetVisible());
  EXPECT_FALSE(qint.PF_Producer().GetVisible());
  qint.R_CatItem().LinkObject(nullptr);
  TDM_CatQDev& qdev = *DM_CatQDev();
  TCatQDevItem device;
  qdev.R_CatItem().LinkObject(&device);
  qdev.PF_Symbol().SetAsString("Komputer PC");
  EXPECT_EQ(device.GetSymbol(), "Komputer PC");
  qdev.R_CatItem().LinkObject(nullptr);
}

TEST_F(GainsCatalogs, InsulationSizesPackConvertAndAreSearched) {
  TCatInsulItem product;
  product.SetSymbol("Otulina");
  // The middle size gets neither a number nor a diameter and is therefore blank. Pack removes it,
  // which moves OT-28 from index 2 to index 1.
  for (const char* number : {"OT-22", "", "OT-28"}) {
    TInsulDnItem& size = product.AddDn();
    size.SetCatSymbol(number);
    if (*number) size.SetDinsmm(22);
  }
  product.Pack();
  ASSERT_EQ(product.GetDnCount(), 2);
  EXPECT_EQ(product.GetDnItem(1)->GetCatSymbol(), "OT-28");
  // The setters with mm take millimetres while the fields hold metres: 30 becomes 0.03 and 22
  // becomes 0.022.
  product.GetDnItem(0)->SetG1mm(30);
  EXPECT_DOUBLE_EQ(product.GetDnItem(0)->G1, 0.03);
  EXPECT_DOUBLE_EQ(product.GetDnItem(0)->Dins, 0.022);
  // The second value was never set, and the conversion to millimetres has to hand on the missing
  // value instead of scaling it.
  EXPECT_TRUE(IsNoValueFloat(product.GetDnItem(0)->GetG2mm()));
  TIntSet symbolOnly, withNumbers;
  symbolOnly.Include(kSearchSymbol);
  withNumbers.Include(kSearchSymbol);
  withNumbers.Include(kSearchCatNumber);
  // The text occurs only as the number of a size, so it is found only when the set also includes
  // the catalogue numbers.
  EXPECT_FALSE(product.SearchText("OT-28", 0, symbolOnly));
  EXPECT_TRUE(product.SearchText("OT-28", 0, withNumbers));
}

// A size count larger than the bytes left is refused before it becomes
// the collection's capacity.
TEST_F(GainsCatalogs, AnInsulationSizeCountBeyondTheDataIsRefused) {
  TCatInsulItem product;
  product.AddDn().SetSymbol("A");
  auto out = TObjectStream::CreateMemory();
  out->Put(product);
  std::string bytes = out->MemoryData();
  // Counts back from the end of the stream: one size of minimum length, one more byte for its
  // symbol "A", and the 4 bytes of the count itself. This holds only while the sizes are the last
  // thing stored and the symbol has one character.
  const size_t countAt = bytes.size() - TInsulDnItem::kMinStoredBytes - 1 - 4;
  // Replaces the count in place, so the stream keeps its length and only the count disagrees with
  // the data.
  bytes.replace(countAt, 4, std::string("\xFF\xFF\xFF\x7F", 4));
  auto in = TObjectStream::CreateMemory(bytes);
  // The reader has to fail with its own read error, before it tries to reserve memory for that
  // many sizes.
  EXPECT_THROW(in->GetAs<TCatInsulItem>(), EReadError);
}

// Every kind's file, written through its module, loads back through the
// module's own loading and is written again byte for byte.
TEST_F(GainsCatalogs, EveryKindRoundTripsThroughItsFile) {
  // The type_identity argument carries the item class, so the call need not spell out the template
  // argument of a lambda.
  const auto two = [&]<class Item>(TDM_CatParams& module, std::type_identity<Item>, auto fill) {
    for (int32_t i = 0; i < 2; ++i) {
      auto item = std::make_unique<Item>();
      item->SetSymbol("Pozycja " + std::to_string(i + 1));
      // One item gets type 0 and the other 240, so both pass through the file.
      item->SetTyp(i == 0 ? 0 : 240);
      // The fill functions receive 1.5 and then 2.5, which makes the two items differ; mixed-up
      // items would show in the bytes.
      fill(*item, 1.5 + i);
      module.Cat().InsertItem(std::move(item));
    }
  };
  two(*DM_CatQint(), std::type_identity<TCatQintItem>(), [](auto& i, double v) { i.QintMin = v, i.QintMax = 2 * v; });
  two(*DM_CatQDev(), std::type_identity<TCatQDevItem>(), [](auto& i, double v) { i.D_QDevRec = 100 * v; });
  two(*DM_CatPNL(), std::type_identity<TCatPNLItem>(), [](auto& i, double v) { i.PNL = 10 * v, i.Reft0 = 2000; });
  two(*DM_CatTLUsage(), std::type_identity<TCatTLUsageItem>(), [](auto& i, double v) { i.TDUsage = 1000 * v; });
  two(*DM_CatFD(), std::type_identity<TCatFDItem>(), [](auto& i, double v) { i.FD = 0.6 * v; });
  two(*DM_CatFO(), std::type_identity<TCatFOItem>(), [](auto& i, double v) { i.FO = 0.6 * v; });
  two(*DM_CatMF(), std::type_identity<TCatMFItem>(), [](auto& i, double v) { i.MFMin = 0.5 * v; });
  two(*DM_CatBetaL(), std::type_identity<TCatBetaLItem>(), [](auto& i, double v) { i.Beta = 0.1 * v; });
  two(*DM_CatQLight(), std::type_identity<TCatQLightItem>(),
      [](auto& i, double v) { i.QLightMax = 8 * v, i.Lux = 300; });
  two(*DM_CatEPW(), std::type_identity<TCatEPWItem>(), [](auto& i, double v) { i.HotWater = 40 * v, i.TReduct = 0.5; });
  // The first item holds 225 - t at temperature t; the interpolation check after the loop relies
  // on this.
  two(*DM_CatQPerson(), std::type_identity<TCatQPersonItem>(), [](auto& i, double v) {
    for (int32_t t = 15; t <= 35; ++t) i.SetValueAt(t, 150 * v - t);
  });
  two(*DM_CatBuildingsUsageTypes(), std::type_identity<TCatBuildingsUsageTypesItem>(),
      [](auto& i, double v) { i.QUsed = 4 * v, i.FiDev = 0.5; });
  struct TCase {
    TDM_CatParams* Module;
    const char* FileName;
    const char* Signature;
  } const cases[] = {
      {DM_CatQint(), kQintCatFile, kQintSignature},
      {DM_CatQDev(), kQDevCatFile, kSharedParamSignature},
      {DM_CatPNL(), kPNLCatFile, kPNLSignature},
      {DM_CatTLUsage(), kTLUsageCatFile, kTLUsageSignature},
      {DM_CatFD(), kFDCatFile, kFDSignature},
      {DM_CatFO(), kFOCatFile, kFOSignature},
      {DM_CatMF(), kMFCatFile, kMFSignature},
      {DM_CatBetaL(), kBetaLCatFile, kSharedParamSignature},
      {DM_CatQLight(), kQLightCatFile, kSharedParamSignature},
      {DM_CatEPW(), kEPWCatFile, kEPWSignature},
      {DM_CatQPerson(), kQPersonCatFile, kSharedParamSignature},
      {DM_CatBuildingsUsageTypes(), kUsageTypesCatFile, kSharedParamSignature},
  };
  for (const TCase& c : cases) {
    TCat& cat = c.Module->Cat();
    ASSERT_EQ(cat.FileName, c.FileName);
    // The first copy goes where the module's own loading looks for it, the second into the test's
    // directory.
    const std::string shipped = Shipped() + cat.FileName, second = dir.File("second");
    ASSERT_TRUE(cat.SaveToFile(shipped, c.Module->GetCatFileVerInfo()));
    // Without this the two items in memory could pass for loaded ones.
    cat.Clear();
    c.Module->LoadCat(false, false, false, false);
    // A message shown while loading is reported with its text, which explains a wrong count in the
    // assertion that follows.
    for (const auto& call : boxes.Calls) ADD_FAILURE() << call.Text;
    ASSERT_EQ(cat.GetCount(), 2) << c.FileName;
    // Items are looked up by the checksum of their symbol, so this shows that the loaded item can
    // be found that way.
    EXPECT_NE(c.Module->FindParamItem(StrCrc32("Pozycja 2")), nullptr) << c.FileName;
    ASSERT_TRUE(cat.SaveToFile(second, c.Module->GetCatFileVerInfo()));
    const std::string bytes = test::ReadFileBytes(shipped);
    // Comparing the bytes also catches a field that is lost or altered in reading, without naming
    // the fields one by one.
    EXPECT_EQ(bytes, test::ReadFileBytes(second)) << c.FileName;
    EXPECT_NE(bytes.find(c.Signature), std::string::npos) << c.FileName;
  }
  // Read from the loaded catalogue: 225 - 20 = 205 at 20 degrees and 204 at 21, so 204.5 halfway.
  EXPECT_DOUBLE_EQ(DM_CatQPerson()->GainAtAirTemp(StrCrc32("Pozycja 1"), 20.5), 150 * 1.5 - 20 - 0.5);

  // The insulation catalogue has no module: a plain catalogue of its items.
  TCat insulation;
  for (int32_t i = 0; i < 2; ++i) {
    auto product = std::make_unique<TCatInsulItem>();
    product->SetSymbol("Otulina " + std::to_string(i + 1));
    product->SetMaterial(1, "Pianka PE");
    product->A[0] = 0.035;
    product->TRmax = 95;
    product->InstallFlags = TCatInsulItem::piCHInst;
    // The diameters are 15, 18 and 21 mm, so the third size must read back as 21.
    for (int32_t d = 0; d < 3; ++d) {
      TInsulDnItem& size = product->AddDn();
      size.SetSymbol(std::to_string(15 + 3 * d) + "x9");
      size.SetDinsmm(15 + 3 * d);
      size.SetG1mm(9);
    }
    insulation.InsertItem(std::move(product));
  }
  const std::string first = dir.File("Izolacje.ins"), again = dir.File("again.ins");
  ASSERT_TRUE(insulation.SaveToFile(first, InsulCatFileVerInfo()));
  TCat read;
  read.LoadFromFile(first, InsulCatFileVerInfo(), false, true);
  EXPECT_TRUE(boxes.Calls.empty());
  ASSERT_EQ(read.GetCount(), 2);
  // The cast succeeds only if the stream restored the item's real class and not just its base.
  auto* product = dynamic_cast<TCatInsulItem*>(read.GetItemAt(1));
  ASSERT_NE(product, nullptr);
  ASSERT_EQ(product->GetDnCount(), 3);
  EXPECT_DOUBLE_EQ(product->GetDnItem(2)->GetDinsmm(), 21);
  ASSERT_TRUE(read.SaveToFile(again, InsulCatFileVerInfo()));
  EXPECT_EQ(test::ReadFileBytes(first), test::ReadFileBytes(again));
}

// Each catalogue's item check reports under its own error source and
// message: here a value above its field's bound.
TEST_F(GainsCatalogs, TheItemChecksReportUnderTheirCataloguesSourceAndMessage) {
  // Each item has one value set, so the entry it produces can be traced to that value.
  TCatQintItem qint;
  qint.QintMin = 31;
  TCatPNLItem pnl;
  pnl.PNL = 101;
  TCatFDItem fd;
  fd.FD = 0.5;
  TCatMFItem mf;
  mf.MFMin = 0.7;
  struct TCase {
    TCatParamItem* Item;
    uint16_t Source;
    uint32_t Message;
  } const cases[] = {
      {&qint, 256, MakeMessageId(kLevelCodeFatal, 2314)},
      {&pnl, 243, MakeMessageId(kLevelCodeFatal, 2325)},
      {&fd, 236, MakeMessageId(kLevelCodeFatal, 2320)},
      {&mf, 246, MakeMessageId(kLevelCodeFatal, 2294)},
  };
  // The daylight values show, and are checked, once a type change showed them.
  DM_CatFD()->ShowValueGroup(true);
  for (const TCase& c : cases) {
    // Symbol and type are set through the shared base class, which lets items of four classes go
    // through the same loop.
    c.Item->SetSymbol("Pozycja");
    c.Item->SetTyp(240);
    TErrorsWriter writer;
    int32_t flag = 0, value = 0;
    // The item's calculation runs inside CheckWith, which lets the writer collect what it reports;
    // flag and value only receive its output and are not checked.
    writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter&) { c.Item->GetCalcValue(flag, value); }, c.Item);
    // Exactly one entry is expected, and the assertion also protects the reads of entry 0 below.
    ASSERT_EQ(writer.Count(), 1) << c.Source;
    EXPECT_EQ(writer.Item(0)->ErrorType, c.Source);
    EXPECT_EQ(static_cast<uint32_t>(writer.Item(0)->MsgId), c.Message) << c.Source;
  }
  // For these catalogues the module is asked directly for its message or source, without a faulty
  // item.
  EXPECT_EQ(DM_CatQPerson()->ItemMessageId(), static_cast<int32_t>(MakeMessageId(kLevelCodeProgram, 2317)));
  EXPECT_EQ(DM_CatBuildingsUsageTypes()->ItemMessageId(), static_cast<int32_t>(MakeMessageId(kLevelCodeProgram, 2577)));
  EXPECT_EQ(DM_CatQLight()->ItemErrorSource(), 266);
}

// A short file empties the catalogue and names the file.
TEST_F(GainsCatalogs, AShortFileEmptiesTheCatalogueWithTheFileNamed) {
  TDM_CatQPerson& person = *DM_CatQPerson();
  Insert<TCatQPersonItem>(person, "Praca lekka", 240, [](TCatQPersonItem& i) { i.SetValueAt(20, 100); });
  const std::string shipped = Shipped() + kQPersonCatFile;
  ASSERT_TRUE(person.Cat().SaveToFile(shipped, person.GetCatFileVerInfo()));
  // A valid file is written first and then cut, so the missing end is the only thing wrong with
  // it. The file has to be longer than 100 bytes for the subtraction to work.
  const std::string bytes = test::ReadFileBytes(shipped);
  test::WriteFileBytes(shipped, bytes.substr(0, bytes.size() - 100));
  // Emptied before loading, so the count of 0 afterwards means that no partly read item was kept.
  person.Cat().Clear();
  person.LoadCat(false, false, false, false);
  EXPECT_EQ(person.Cat().GetCount(), 0);
  // The failure is reported in a single box, however much of the data is missing.
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_NE(boxes.Calls[0].Text.find(kQPersonCatFile), std::string::npos) << boxes.Calls[0].Text;
}

// Under the shared signature an item of another class is a miss for every getter.
TEST_F(GainsCatalogs, AnItemOfAnotherKindIsAMiss) {
  // Each catalogue gets an item of the other's class under the same symbol. The search by checksum
  // therefore does find an item, and the getter has to notice its class and return no value.
  Insert<TCatQPersonItem>(*DM_CatQDev(), "Obcy", 240, [](TCatQPersonItem& i) { i.SetValueAt(20, 100); });
  Insert<TCatQDevItem>(*DM_CatQPerson(), "Obcy", 240, [](TCatQDevItem& i) { i.D_QDevRec = 100; });
  const int32_t crc = StrCrc32("Obcy");
  EXPECT_TRUE(IsNoValueFloat(DM_CatQDev()->GetQDevRec(crc)));
  EXPECT_TRUE(IsNoValueFloat(DM_CatQPerson()->GainAtAirTemp(crc, 20)));
}

// The range an item gives a limited field: both ends from the item, a
// missing end the field's declared one (never the previous item's), and no
// range from an item of another class.
TEST_F(GainsCatalogs, FieldLimitsFromAnItemWithoutBoundsAreTheDeclaredOnes) {
  TDM_CatQDev& qdev = *DM_CatQDev();
  Insert<TCatQDevItem>(qdev, "Drukarka", 240, [](TCatQDevItem& i) { i.QDevMin = 20, i.QDevMax = 400; });
  Insert<TCatQDevItem>(qdev, "Czajnik", 240, [](TCatQDevItem& i) { i.D_QDevRec = 150; });
  Insert<TCatQDevItem>(qdev, "Lodówka", 240, [](TCatQDevItem& i) { i.QDevMax = 90; });
  // An item of a class without device limits, placed in the device catalogue for the last case.
  Insert<TCatQPersonItem>(qdev, "Osoba", 240, [](TCatQPersonItem& i) { i.SetValueAt(20, 100); });
  TDataIntegerField symbol;
  TDataFloatField gain;
  // The range used for an end the item leaves open; the field starts with it as well.
  const TFieldBounds declared{0, 1500};
  gain.SetMinValue(declared.Min);
  gain.SetMaxValue(declared.Max);
  // The same field goes through the cases in order, so each also shows what the previous one left.
  // After 20 to 400, the item without bounds gives 0 to 1500 again, and one with only a maximum
  // gives 0 to 90. The person item disables the field and leaves the 20 to 400 set just before.
  struct TCase {
    const char* Symbol;
    bool Enabled;
    double Min, Max;
  } const cases[] = {
      {"Drukarka", true, 20, 400}, {"Czajnik", true, 0, 1500}, {"Lodówka", true, 0, 90},
      {"Drukarka", true, 20, 400}, {"Osoba", false, 20, 400},
  };
  for (const TCase& c : cases) {
    // The checksum is taken over the converted symbol because Insert stored it that way; for a
    // name with an accented letter the unconverted bytes would give another number.
    symbol.SetAsInteger(StrCrc32(ToCp1250(c.Symbol)));
    SetFieldLimitsFromCatItem(symbol, gain, qdev, "QDevMin", "QDevMax", declared);
    EXPECT_EQ(gain.GetEnabled(), c.Enabled) << c.Symbol;
    EXPECT_DOUBLE_EQ(gain.GetMinValue(), c.Min) << c.Symbol;
    EXPECT_DOUBLE_EQ(gain.GetMaxValue(), c.Max) << c.Symbol;
  }
}

}  // namespace
}  // namespace hqz
