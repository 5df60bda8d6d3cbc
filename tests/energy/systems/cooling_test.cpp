// The cooling system: present only with the project's cooling
// installation and absent by default, its items' ESEER and efficiencies,
// the auxiliary electricity of its typed rows with the cooling season, and
// its project-file form.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "catalogs/climate/params/cooling_catalogs.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/text/cp1250_literal.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/systems_test.h"
#include "support/test_bytes.h"

namespace hqz::test {
namespace {

// Short form for the long byte sequences below, where an untyped number is stored as this value.
constexpr double none = kNoValueFloat;
using CI = TDatCSystemItem;

// Appends one row of auxiliary electricity to the system. A value passed as "no value" is not
// typed at all, so the row keeps its untouched state and can take that value from the parent's row
// or the season. Owner is set before the list takes the row over.
void AddRow(TDatCSystem& c, double qel, int32_t tel) {
  auto row = std::make_unique<TDatAddSToolItem>();
  row->Owner = &c;
  if (!IsNoValueFloat(qel)) Type(row->D_Forqel, row->D_qel, qel);
  if (!IsNoValueInt(tel)) Type(row->D_Fortel, row->D_tel, tel);
  c.SToolItems.Insert(std::move(row));
}

class TCooling : public TSystemsTest {};

// The project's switch comes first, then the object's own choice, then the parent's, and with none
// of them the answer is 0. In the last case the group's own 0 beats the building's 1, so 0 is a
// real choice and differs from kNoValueByte.
TEST_F(TCooling, TheInstallationExistsOnlyWhereTheProjectCools) {
  struct TCase {
    const char* Name;
    bool HasCooling;
    uint8_t Building, Group;
    int32_t InstExist;
  } const cases[] = {
      {"cooling off: 0 whatever was typed", false, 1, 1, 0},
      {"no own choice and no parent's: absent", true, kNoValueByte, kNoValueByte, 0},
      {"the parent's installation", true, 1, kNoValueByte, 1},
      {"an own installation", true, kNoValueByte, 1, 1},
      {"own none under an installed building", true, 1, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SystemGlobals().HasCooling = [&] { return c.HasCooling; };
    TFakeECer building, group(&building, false);
    group.QCN = 2700;
    building.C.D_InstExist = c.Building;
    group.C.D_InstExist = c.Group;
    EXPECT_EQ(group.C.GetInstExist(), c.InstExist);
    EXPECT_EQ(group.C.CanCalc(), c.InstExist == 1);
    if (c.InstExist == 1) {
      // The need is the owner's QCN, passed on unchanged. Without an installation it has no value,
      // although the owner still holds 2700.
      EXPECT_EQ(group.C.GetQN_System(), 2700);
    } else {
      EXPECT_TRUE(IsNoValueFloat(group.C.GetQN_System()));
    }
  }
  // A lone object without a choice has none either.
  SystemGlobals().HasCooling = [] { return true; };
  TFakeECer alone;
  EXPECT_EQ(alone.C.GetInstExist(), 0);
  // The description is not kept up to date by itself: it stays empty until
  // UpdateInstSumDescription is called.
  EXPECT_EQ(alone.C.InstSumDescription, "");
  alone.C.UpdateInstSumDescription();
  EXPECT_EQ(alone.C.InstSumDescription, std::string("Brak."_cp));
}

// ESEER 3.0 of the catalogue and a typed distribution of 0.9: a need of
// 2700 kWh takes 1000 kWh of final energy.
TEST_F(TCooling, TheItemDividesTheNeedByESEERAndItsEfficiencies) {
  // Without the project's cooling the system would count as absent and give no energies, whatever
  // its items hold.
  SystemGlobals().HasCooling = [] { return true; };
  const int32_t chiller = AddEfficiency<TCatESEERItem>(DM_CatESEER(), "Agregat", 3.0);
  const int32_t store = AddEfficiency<TCatEtaCsItem>(DM_CatEtaCs(), "Zasobnik", 0.95);
  struct TCase {
    const char* Name;
    std::function<void(TDatCSystemItem&)> Set;
    double Etatot;
  };
  // An efficiency that is not set counts as 1 in the product. The second case gives 3.0 * 0.95 *
  // 0.97 = 2.7645, so 2700 kWh takes about 976.7 kWh, and the last case leaves the need at 2700.
  const TCase cases[] = {
      {"ESEER 3.0 and distribution 0.9",
       [&](TDatCSystemItem& i) {
         i.SetEtaSymbolCRC32(CI::eseer, chiller);
         Type(i.Eta[CI::etaCd].For, i.Eta[CI::etaCd].Value, 0.9);
       },
       3.0 * 0.9},
      {"with storage and regulation",
       [&](TDatCSystemItem& i) {
         i.SetEtaSymbolCRC32(CI::eseer, chiller);
         i.SetEtaSymbolCRC32(CI::etaCs, store);
         Type(i.Eta[CI::etaCe].For, i.Eta[CI::etaCe].Value, 0.97);
       },
       3.0 * 0.95 * 0.97},
      {"no efficiency", [](TDatCSystemItem&) {}, 1.0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer owner(nullptr, false);
    owner.QCN = 2700;
    owner.C.D_InstExist = 1;
    auto& item = static_cast<TDatCSystemItem&>(*owner.C.Item(0));
    c.Set(item);
    EXPECT_NEAR(item.GetEtatot(), c.Etatot, 1e-12);
    // The item multiplies its efficiencies when asked, but the system's totals are read only after
    // DataChanged has told it of the new values.
    owner.C.DataChanged();
    EXPECT_NEAR(owner.C.GetQK_System(), 2700 / c.Etatot, 1e-9);
    EXPECT_NEAR(owner.C.GetQP_System(), 2700 / c.Etatot, 1e-9);  // no w_i
  }
  EXPECT_NEAR(3.0 * 0.9, 2.7, 1e-12);
  EXPECT_NEAR(2700 / 2.7, 1000, 1e-9);

  // A zone item without its own choice takes the building's.
  TFakeECer building, zone(&building);
  // Only the building's item gets the catalogue key. The zone's item at the same position must
  // then give both the key and the value 3.0 behind it.
  static_cast<TDatCSystemItem&>(*building.C.Item(0)).SetEtaSymbolCRC32(CI::eseer, chiller);
  auto& zoneItem = static_cast<TDatCSystemItem&>(*zone.C.Item(0));
  EXPECT_EQ(zoneItem.GetEtaSymbolCRC32(CI::eseer), chiller);
  EXPECT_EQ(zoneItem.GetEta(CI::eseer), 3.0);
}

// Af 800 m2: rows of 1.0 W/m2 for 500 h and of 0.5 W/m2 without a run time.
TEST_F(TCooling, TheRowsGiveTheAuxiliaryElectricity) {
  SystemGlobals().HasCooling = [] { return true; };
  struct TCase {
    const char* Name;
    bool Season;
    bool ParentRow;
    // Power times hours times area, divided by 1000 to get kWh. With Af 800 the three cases give
    // 400, 880 and 520.
    double Eel;
  } const cases[] = {
      {"the second row adds nothing", false, false, 1.0 * 500 * 800 / 1000},
      {"the cooling season, rounded, for the row without a run time", true, false,
       (1.0 * 500 + 0.5 * 1200) * 800 / 1000},
      {"the parent's row goes before the season", true, true, (1.0 * 500 + 0.5 * 300) * 800 / 1000},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SystemGlobals().TelFromLC = [&] { return c.Season; };
    TFakeECer building;
    // Rows are matched by position: the group's second row has no run time and takes the 300 h of
    // the building's second row. The season's 1200 h would be used only if that were absent too.
    if (c.ParentRow) {
      AddRow(building.C, 2.0, 600);
      AddRow(building.C, 0.7, 300);
    }
    TFakeECer group(&building, false);
    group.AfforEP = 800;
    // Not a whole number on purpose: the expected 1200 h is reached only if the season's length is
    // rounded, not cut off to 1199.
    group.L_SToolsC = 1199.6;
    group.C.D_InstExist = 1;
    AddRow(group.C, 1.0, 500);
    AddRow(group.C, 0.5, kNoValueInt);
    group.C.DataChanged();
    EXPECT_NEAR(group.C.GetEel(), c.Eel, 1e-9);
    // The row's own power stays 0.5 even where the parent's row has 0.7, since just the missing
    // value is inherited.
    EXPECT_EQ(group.C.SToolItem(1)->Getqel(), 0.5);
  }
  EXPECT_NEAR(1.0 * 500 * 800 / 1000, 400, 1e-9);

  // Rows grow to the parent's count, and empty ones follow the parent.
  TFakeECer building, group(&building, false);
  AddRow(building.C, 2.0, 600);
  AddRow(building.C, 0.7, 300);
  // The group starts without rows and gets as many as the building has. The new rows are empty, so
  // their 0.7 and 300 are the building's values read through them.
  group.C.GrowSToolItems();
  ASSERT_EQ(group.C.SToolItems.Count(), 2);
  EXPECT_EQ(group.C.SToolItem(1)->Getqel(), 0.7);
  EXPECT_EQ(group.C.SToolItem(1)->Gettel(), 300);
  // Without an installation there is no auxiliary electricity.
  group.C.D_InstExist = 0;
  // The sum has no value here, not 0, although the rows still yield a power and a run time.
  group.C.SumItems();
  EXPECT_TRUE(IsNoValueFloat(group.C.GetEel()));
}

TEST_F(TCooling, TheSystemKeepsTheBaseFormsAndItsItemsTheirEfficiencies) {
  TFakeECer owner;
  TDatCSystem& c = owner.C;
  c.D_InstExist = 1;
  auto& item = static_cast<TDatCSystemItem&>(*c.Item(0));
  item.D_Symbol = "A1";
  // Plain numbers serve as keys, because this test only stores and reads them and never looks up
  // an efficiency.
  item.SetEtaSymbolCRC32(CI::eseer, 0x10);
  item.SetEtaSymbolCRC32(CI::etaCd, 0x20);
  item.Eta[CI::etaCd].For = "0.9";
  auto row = std::make_unique<TDatAddSToolItem>();
  row->Owner = &c;
  row->D_Descr = "Wentylator";
  row->D_Forqel = "1";
  row->D_Fortel = "500";
  c.SToolItems.Insert(std::move(row));
  // The expected bytes are written out field by field, so a change in the order or the width of a
  // stored field makes the test fail. Such a change would also make existing project files
  // unreadable.
  TBytes b;
  b.Bool(true).Byte(1).Byte(kNoValueByte).Bool(false).Str("").Str("").Double(none).Double(none).Double(none);
  b.Int(1).Str("A1").Str("").Str("").Int(kNoValueInt).Str("").Double(none).Double(none).Double(none);
  b.Int(0x10).Str("").Int(kNoValueInt).Str("").Int(0x20).Str("0.9").Int(kNoValueInt).Str("");
  b.Double(none).Int(0).Int(1).Str("Wentylator").Str("1").Str("500").Bool(false);
  auto s = TObjectStream::CreateMemory();
  c.Store(*s);
  EXPECT_EQ(Hex(s->MemoryData()), Hex(b.Data));

  TFakeECer back;
  auto r = TObjectStream::CreateMemory(b.Data);
  back.C.Load(*r);
  // The position must be at the very end: a Load that read too little would leave bytes over and
  // shift everything stored after the system.
  EXPECT_EQ(r->GetPosition(), static_cast<int64_t>(b.Data.size()));
  auto& backItem = static_cast<TDatCSystemItem&>(*back.C.Item(0));
  EXPECT_EQ(backItem.Eta[CI::etaCd].For, "0.9");
  EXPECT_EQ(backItem.GetEtaSymbolCRC32(CI::eseer), 0x10);
  EXPECT_EQ(back.C.SToolItem(0)->D_Descr, "Wentylator");
  std::unique_ptr<TStreamableObject> copy;
  // The copy is checked through its stored form, so every stored field is compared at once.
  back.C.GetCopy(copy);
  auto w = TObjectStream::CreateMemory();
  copy->Store(*w);
  EXPECT_EQ(Hex(w->MemoryData()), Hex(b.Data));
  EXPECT_FALSE(backItem.IsEmpty());
  EXPECT_TRUE(static_cast<TDatCSystemItem&>(*TFakeECer().C.Item(0)).IsEmpty());
  // Properties are found by these exact strings, so renaming one breaks whatever refers to it by
  // name.
  for (const char* name : {"D_ESEERSymbolCRC32", "D_ForESEER", "D_ESEER", "EtaCeSymbolCRC32", "EtaCd", "D_ForEtaCs"})
    EXPECT_TRUE(IsPublishedProp(TDatCSystemItem::StaticClass(), name)) << name;

  // The formulas of the system, its item and its row are recomputed through the hook.
  std::vector<const TClassRef*> evaluated;
  // The hook notes the class of each object it is handed, which shows both that all three are
  // visited and in which order: the system, then its item, then its row.
  SystemGlobals().EvaluateFormulas = [&](TDatObject& o) { evaluated.push_back(&o.ClassType()); };
  back.C.NotifyChanged();
  ASSERT_EQ(evaluated.size(), 3u);
  EXPECT_EQ(evaluated[0], &TDatCSystem::StaticClass());
  EXPECT_EQ(evaluated[1], &TDatCSystemItem::StaticClass());
  EXPECT_EQ(evaluated[2], &TDatAddSToolItem::StaticClass());
}

}  // namespace
}  // namespace hqz::test
