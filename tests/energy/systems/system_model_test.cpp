// The system model shared by every building-services system: the item
// calculation and its sums, inheritance from the parent system, catalogue
// choices, clearing, summing child systems, the read-only totals, copies,
// packing and the description summary.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "energy/systems/common_system.h"
#include "energy/systems/fake_ecer.h"
#include "energy/systems/h_system.h"
#include "energy/systems/systems_test.h"

namespace hqz::test {
namespace {

constexpr double none = kNoValueFloat;

// An absent value must be matched by an absent value and a number by a number within 1e-9; the
// last argument names the quantity in the failure message.
void ExpectValue(double actual, double expected, const char* what) {
  if (IsNoValueFloat(expected))
    EXPECT_TRUE(IsNoValueFloat(actual)) << what << " = " << actual;
  else
    EXPECT_NEAR(actual, expected, 1e-9) << what;
}

class TSystemModel : public TSystemsTest {};

// The heating system of a part with QHN 1000 kWh and two items; each case
// sets the choice of several systems, shares, efficiencies and factors.
TEST_F(TSystemModel, ItemsTakeTheirShareAndDivideByEtatotAndMultiplyByWi) {
  const double qn = 1000;
  // A field given as none is left untyped, which is not the same as typing 0: an efficiency of 0
  // blocks the result, an absent one counts as 1.
  struct TItemInput {
    double Share, EtaHg, W;
  };
  struct TCase {
    const char* Name;
    uint8_t InstExist, MultiSystem;
    TItemInput Items[2];
    std::array<double, 3> Item0, Item1, Totals;  // QN, QK, QP
  };
  // In the second case the items take 600 and 400 kWh, giving 600 / 0.8 = 750 and 400 / 0.5 = 800
  // final, then 825 and 2400 primary: 1550 and 3225 in total. In the fourth, the item without a
  // result is left out of the sum and does not make the total absent.
  const TCase cases[] = {
      {"one system: the first item takes 100 percent whatever its share",
       1,
       0,
       {{60, none, none}, {40, none, none}},
       {qn, qn, qn},
       {none, none, none},
       {qn, qn, qn}},
      {"several systems: 60 and 40 percent, Etatot 0.8 and 0.5, w_i 1.1 and 3.0",
       1,
       1,
       {{60, 0.8, 1.1}, {40, 0.5, 3.0}},
       {qn * 60 / 100, qn * 60 / 100 / 0.8, qn * 60 / 100 / 0.8 * 1.1},
       {qn * 40 / 100, qn * 40 / 100 / 0.5, qn * 40 / 100 / 0.5 * 3.0},
       {qn, qn * 0.6 / 0.8 + qn * 0.4 / 0.5, qn * 0.6 / 0.8 * 1.1 + qn * 0.4 / 0.5 * 3.0}},
      {"an item without w_i: its primary energy is its final energy",
       1,
       0,
       {{none, 0.8, none}, {none, none, none}},
       {qn, qn / 0.8, qn / 0.8},
       {none, none, none},
       {qn, qn / 0.8, qn / 0.8}},
      {"Etatot 0 gives no final or primary energy; no efficiency gives Etatot 1",
       1,
       1,
       {{50, 0, 2.0}, {50, none, 2.0}},
       {qn / 2, none, none},
       {qn / 2, qn / 2, qn},
       {qn, qn / 2, qn}},
      {"several systems without an installation: nothing is calculated",
       0,
       1,
       {{60, none, none}, {40, none, none}},
       {none, none, none},
       {none, none, none},
       {none, none, none}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The false selects a system that computes its totals; the need is then read from the owner's
    // QHN.
    TFakeECer owner(nullptr, false);
    owner.QHN = qn;
    TDatHSystem& h = owner.H;
    h.D_InstExist = c.InstExist;
    h.D_MultiSystem = c.MultiSystem;
    // The new system already has one item, so one call is enough for the two inputs of a case.
    h.AddNewItem();
    for (int32_t i = 0; i < 2; ++i) {
      auto& item = static_cast<TDatHSystemItem&>(*h.Item(i));
      const TItemInput& in = c.Items[i];
      if (!IsNoValueFloat(in.Share)) Type(item.D_ForShare, item.D_Share, in.Share);
      // Only this efficiency is typed, so it is also the item's Etatot.
      if (!IsNoValueFloat(in.EtaHg))
        Type(item.Eta[TDatHSystemItem::etaHg].For, item.Eta[TDatHSystemItem::etaHg].Value, in.EtaHg);
      if (!IsNoValueFloat(in.W)) Type(item.D_ForW, item.D_W, in.W);
    }
    h.DataChanged();
    for (int32_t i = 0; i < 2; ++i) {
      const std::array<double, 3>& e = i == 0 ? c.Item0 : c.Item1;
      ExpectValue(h.Item(i)->GetQN_System(), e[0], "item QN");
      ExpectValue(h.Item(i)->GetQK_System(), e[1], "item QK");
      ExpectValue(h.Item(i)->GetQP_System(), e[2], "item QP");
    }
    // Compared with the owner's need and not with the case's totals: even without an installation,
    // where the items have nothing, the system still reports 1000.
    ExpectValue(h.GetQN_System(), qn, "system QN, the owner need");
    ExpectValue(h.GetQK_System(), c.Totals[1], "system QK");
    ExpectValue(h.GetQP_System(), c.Totals[2], "system QP");
  }
}

TEST_F(TSystemModel, AStoredTotalSumsItsChildrenAndRecalculatingItAloneResetsIt) {
  // The zone stores its totals, while the two groups compute theirs from their own needs.
  TFakeECer zone;
  TFakeECer group1(&zone, false), group2(&zone, false);
  group1.QHN = 500;
  group2.QHN = 700;
  for (TFakeECer* g : {&group1, &group2}) g->H.DataChanged();
  // The totals are cleared before the children are added, because each call adds to the present
  // value: 500, then 1200.
  zone.H.ClearCalcValues();
  zone.H.AddSystemSums(group1.H);
  zone.H.AddSystemSums(group2.H);
  EXPECT_DOUBLE_EQ(zone.H.GetQN_System(), 500.0 + 700.0);
  EXPECT_DOUBLE_EQ(zone.H.GetQN(), 500.0 + 700.0);
  // A stored total has no need of its own to start from, so recalculating it alone loses the 1200.
  // After a recalculation the children must be summed again.
  zone.H.DataChanged();
  EXPECT_TRUE(IsNoValueFloat(zone.H.GetQN_System()));
  EXPECT_TRUE(IsNoValueFloat(zone.H.Item(0)->GetQN_System()));
}

TEST_F(TSystemModel, EmptyValuesComeFromTheParentSystemItemsByPosition) {
  // AddCarrier returns the number by which items refer to the carrier, here one with a factor of
  // 1.1.
  const int32_t gas = AddCarrier("Gaz ziemny", 1.1);
  TFakeECer building;
  TFakeECer zone(&building);
  building.H.D_InstExist = 1;
  building.H.D_MultiSystem = 1;
  building.H.D_InstDescription = "Kotłownia";
  // No installation year is typed anywhere, so the 1990 reported by the zone comes from the
  // building's own year.
  building.YearBuild = 1990;
  auto& parentItem = *building.H.Item(0);
  Type(parentItem.D_ForShare, parentItem.D_Share, 60.0);
  parentItem.SetD_WSymbolCRC32(gas);
  parentItem.D_Symbol = "K1";
  // Gives the zone a second item while the building has one. Items are matched by position, so
  // this one has no counterpart.
  zone.H.AddNewItem();

  const TDatCommonSystemItem& first = *zone.H.Item(0);
  EXPECT_EQ(first.InheritedItem(), &parentItem);
  EXPECT_EQ(zone.H.Item(1)->InheritedItem(), nullptr);  // beyond the parent's list
  EXPECT_EQ(zone.H.GetMultiSystem(), 1);
  EXPECT_EQ(zone.H.GetInstExist(), 1);
  EXPECT_EQ(zone.H.GetInstDescription(), "Kotłownia");
  EXPECT_EQ(zone.H.GetInstYearBuild(), 1990);
  EXPECT_DOUBLE_EQ(first.GetShare(), 60.0);
  EXPECT_EQ(first.GetWSymbolCRC32(), gas);
  // Neither item has a typed factor: the carrier is inherited first and the factor is then found
  // through it.
  EXPECT_DOUBLE_EQ(first.GetW(), 1.1);
  EXPECT_EQ(first.GetSymbol(), "K1");

  // With several systems and items of its own the zone takes nothing.
  zone.H.DontInherMultiSystemData = true;
  EXPECT_EQ(first.InheritedItem(), nullptr);
  EXPECT_TRUE(IsNoValueFloat(first.GetShare()));
  // The flag is still set, but it matters only with several systems. With one system the zone
  // inherits again, and the share is 100 rather than the building's 60.
  zone.H.D_MultiSystem = 0;
  EXPECT_EQ(first.InheritedItem(), &parentItem);
  EXPECT_DOUBLE_EQ(first.GetShare(), 100.0);

  // Growing adds items but never removes them: the zone keeps its two against the building's one,
  // and gets a third when the building has three.
  zone.H.GrowItemsToParent();
  EXPECT_EQ(zone.H.ItemCount(), 2);
  building.H.AddNewItem();
  building.H.AddNewItem();
  zone.H.GrowItemsToParent();
  EXPECT_EQ(zone.H.ItemCount(), 3);
}

TEST_F(TSystemModel, AnotherCarrierDropsTheTypedFactor) {
  const int32_t gas = AddCarrier("Gaz ziemny", 1.1), power = AddCarrier("Prąd", 3.0);
  TFakeECer owner;
  TDatCommonSystemItem& item = *owner.H.Item(0);
  item.SetD_WSymbolCRC32(gas);
  // Typed over the carrier's own 1.1, to follow what later choices do with it.
  Type(item.D_ForW, item.D_W, 2.5);
  item.SetD_WSymbolCRC32(gas);  // the same choice keeps the typed value
  EXPECT_DOUBLE_EQ(item.GetW(), 2.5);
  // The 2.5 was typed for gas. Keeping it would price the new carrier with the old one's factor,
  // so the text is cleared and the catalogue's 3.0 applies.
  item.SetD_WSymbolCRC32(power);
  EXPECT_TRUE(item.D_ForW.empty());
  EXPECT_DOUBLE_EQ(item.GetW(), 3.0);
  // Neither an unknown carrier nor 0 falls back to the factor of the previous one; both leave it
  // absent.
  item.SetD_WSymbolCRC32(StrCrc32("Nieznany"));
  EXPECT_TRUE(IsNoValueFloat(item.GetW()));
  item.SetD_WSymbolCRC32(0);
  EXPECT_TRUE(IsNoValueFloat(item.GetW()));
}

TEST_F(TSystemModel, TotalsOfASystemThatComputesThemAreReadOnly) {
  struct TCase {
    const char* Name;
    std::function<void(TFakeECer&)> Set;
    const char* ClassName;
  };
  const TCase cases[] = {
      {"QN_System of heating", [](TFakeECer& o) { o.H.SetQN_System(1); }, "TDatHSystem"},
      {"Eel of ventilation", [](TFakeECer& o) { o.V.SetEel(1); }, "TDatVSystem"},
      {"QP_stools of heating", [](TFakeECer& o) { o.H.SetQP_stools(1); }, "TDatHSystem"},
      {"QN_System of electricity", [](TFakeECer& o) { o.E.SetQN_System(1); }, "TDatESystem"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A total that is computed must not be overwritten from outside, so the setter throws for this
    // owner.
    TFakeECer computed(nullptr, false);
    // Written as try and catch, not EXPECT_THROW, because the message is checked too: it has to
    // name the concrete class and not the shared base.
    try {
      c.Set(computed);
      ADD_FAILURE() << "no exception";
    } catch (const EReadOnlyException& e) {
      EXPECT_EQ(e.Message(), std::string("Class ") + c.ClassName + " read only field Set error.");
    }
    // The same setter has to pass on an owner with stored totals; an exception here would fail the
    // test.
    TFakeECer stored;
    c.Set(stored);
  }
  TFakeECer stored;
  stored.H.SetQN_System(10);
  stored.H.SetEel(2);
  stored.H.SetQP_stools(6);
  // GetQN adds the auxiliary electricity to the system's need, 10 + 2 = 12. GetQP is 6 from the
  // auxiliary part alone, as an absent system part adds nothing.
  EXPECT_DOUBLE_EQ(stored.H.GetQN_System(), 10);
  EXPECT_DOUBLE_EQ(stored.H.GetQN(), 12);
  EXPECT_DOUBLE_EQ(stored.H.GetQP(), 6);
}

TEST_F(TSystemModel, TheSummaryNamesTheDistinctParametersOfTheCountedItems) {
  struct TCase {
    const char* Name;
    uint8_t InstExist, MultiSystem;
    const char* Description;
    std::vector<const char*> Parameters;
    const char* Expected;
  };
  // The order of the rules shows in the first two cases: no installation gives "Brak." whatever is
  // typed, and a blank description gives an empty summary even when there are parameters. With one
  // system the second item's parameters are ignored.
  const TCase cases[] = {
      {"no installation", 0, 1, "Kocioł", {"80/60"}, "Brak."},
      {"a blank description", 1, 1, " ", {"80/60"}, ""},
      {"one system: the first item's parameters",
       1,
       0,
       "Kocioł",
       {"80/60", "55/45"},
       "Kocioł"
       "\r\nParametry: 80/60"},
      {"several systems: distinct, in order",
       1,
       1,
       "Kocioł",
       {"80/60", " ", "55/45", "80/60"},
       "Kocioł\r\nParametry: 80/60; 55/45"},
      {"no parameters", 1, 1, "Kocioł", {""}, "Kocioł"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer owner;
    owner.H.D_InstExist = c.InstExist;
    owner.H.D_MultiSystem = c.MultiSystem;
    owner.H.D_InstDescription = c.Description;
    for (size_t i = 0; i < c.Parameters.size(); ++i) {
      // The first parameter goes into the item the system starts with.
      if (i > 0) owner.H.AddNewItem();
      owner.H.Item(static_cast<int32_t>(i))->D_WorkParameters = c.Parameters[i];
    }
    owner.H.UpdateInstSumDescription();
    EXPECT_EQ(owner.H.InstSumDescription, c.Expected);
  }
}

TEST_F(TSystemModel, CopiesAreDeepAndOwnedByTheCopy) {
  TFakeECer owner;
  TDatHSystem& h = owner.H;
  h.D_InstExist = 1;
  h.D_InstDescription = "Kocioł";
  // These setters work because the owner stores its totals; for a computing one they would throw.
  h.SetQN_System(100);
  h.SetEel(5);
  h.Item(0)->D_Symbol = "K1";
  auto& eta = static_cast<TDatHSystemItem&>(*h.Item(0)).Eta[TDatHSystemItem::etaHd];
  Type(eta.For, eta.Value, 0.9);
  Type(h.Devices[TDatHSystem::hPompBuf].ForQel, h.Devices[TDatHSystem::hPompBuf].Qel, 0.3);
  auto row = std::make_unique<TDatAddSToolItem>();
  row->D_Descr = "Pompa";
  h.SToolItems.Insert(std::move(row));
  // Fills the summary in the original, without which its being empty in the copy would prove
  // nothing.
  h.UpdateInstSumDescription();

  std::unique_ptr<TStreamableObject> copy = CopyObject(h);
  auto& c = static_cast<TDatHSystem&>(*copy);
  EXPECT_EQ(c.D_InstDescription, "Kocioł");
  EXPECT_DOUBLE_EQ(c.GetQN_System(), 100);
  EXPECT_DOUBLE_EQ(c.GetEel(), 5);
  ASSERT_EQ(c.ItemCount(), 1);
  // A different address shows that the item itself was duplicated. Its Owner must be the copy,
  // since an item left pointing to the original would take its settings from there.
  EXPECT_NE(c.Item(0), h.Item(0));
  EXPECT_EQ(c.Item(0)->Owner, &c);
  EXPECT_EQ(c.Item(0)->D_Symbol, "K1");
  EXPECT_DOUBLE_EQ(static_cast<TDatHSystemItem&>(*c.Item(0)).GetEta(TDatHSystemItem::etaHd), 0.9);
  EXPECT_DOUBLE_EQ(c.Devices[TDatHSystem::hPompBuf].Qel, 0.3);
  ASSERT_EQ(c.SToolItems.Count(), 1);
  // Auxiliary rows follow the same rule as items: they belong to the system that holds them.
  EXPECT_EQ(c.SToolItem(0)->Owner, &c);
  EXPECT_EQ(c.SToolItem(0)->D_Descr, "Pompa");
  EXPECT_TRUE(c.InstSumDescription.empty());  // the summary is not copied
}

TEST_F(TSystemModel, PackingDropsEmptyItemsAndKeepsOne) {
  TFakeECer owner;
  TDatHSystem& h = owner.H;
  // Makes three items with the filled one in the middle, so packing has to remove from both ends.
  h.AddNewItem();
  h.AddNewItem();
  h.Item(1)->D_Symbol = "K2";
  auto row = std::make_unique<TDatAddSToolItem>();
  // The row knows its system, but that system has no parent to inherit from, so the row counts as
  // empty and is dropped.
  row->Owner = &h;
  h.SToolItems.Insert(std::move(row));
  h.Pack();
  ASSERT_EQ(h.ItemCount(), 1);
  EXPECT_EQ(h.Item(0)->D_Symbol, "K2");
  EXPECT_EQ(h.SToolItems.Count(), 0);
  // Emptying the last filled item tests the lower limit: a system is never left without an item,
  // as Item(0) is read freely elsewhere.
  h.Item(0)->D_Symbol.clear();
  h.Pack();
  ASSERT_EQ(h.ItemCount(), 1);  // a new item in place of the last empty one
  EXPECT_TRUE(h.Item(0)->IsEmpty());
  EXPECT_TRUE(h.IsEmpty());
  // A single device choice is enough to make the system count as filled, though its items and rows
  // are still empty.
  h.Devices[TDatHSystem::hSolPompAut].SymbolCRC32 = 7;
  EXPECT_FALSE(h.IsEmpty());
}

TEST_F(TSystemModel, AuxiliaryRowsTakeEmptyValuesFromTheParentsRowAtTheirPosition) {
  struct TCase {
    const char* Name;
    std::function<void(TDatAddSToolItem&)> Set;
    bool DontInherit;
    const char* Descr;
    double Qel;
    int32_t Tel;
  };
  const TCase cases[] = {
      {"an empty row: the parent's", [](TDatAddSToolItem&) {}, false, "Agregat", 12.0, 800},
      {"own texts",
       [](TDatAddSToolItem& r) {
         r.D_Descr = "Pompa";
         Type(r.D_Forqel, r.D_qel, 3.0);
         r.D_Fortel = "100";
         // The operating time is a whole number, so 99.6 is rounded to 100.
         r.SetD_tel(99.6);
       },
       false, "Pompa", 3.0, 100},
      {"not inherited", [](TDatAddSToolItem&) {}, true, "", none, kNoValueInt},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeECer building, zone(&building);
    auto parentRow = std::make_unique<TDatAddSToolItem>();
    parentRow->Owner = &building.H;
    parentRow->D_Descr = "Agregat";
    Type(parentRow->D_Forqel, parentRow->D_qel, 12.0);
    Type(parentRow->D_Fortel, parentRow->D_tel, 800);
    building.H.SToolItems.Insert(std::move(parentRow));
    // Called twice to show that rows are added up to the parent's number and not once per call.
    zone.H.GrowSToolItems();
    zone.H.GrowSToolItems();
    ASSERT_EQ(zone.H.SToolItems.Count(), 1);
    // Set after the row was added: the row stays, but its getters no longer look at the parent.
    // Inheritance is settled on reading.
    zone.H.DontInherSToolsTableData = c.DontInherit;
    TDatAddSToolItem& row = *zone.H.SToolItem(0);
    c.Set(row);
    EXPECT_EQ(row.GetDescr(), c.Descr);
    ExpectValue(row.Getqel(), c.Qel, "qel");
    EXPECT_EQ(row.Gettel(), c.Tel);
    EXPECT_EQ(row.IsEmpty(), c.DontInherit);  // an inherited row is never empty
  }
  TDatAddSToolItem loose;
  // An absent number becomes the absent whole number. The same happens to 1e12, which does not fit
  // into 32 bits and must not be converted to some arbitrary time.
  loose.SetD_tel(none);
  EXPECT_TRUE(IsNoValueInt(loose.D_tel));
  loose.SetD_tel(1e12);
  EXPECT_TRUE(IsNoValueInt(loose.D_tel));
  EXPECT_TRUE(loose.IsEmpty());
}

TEST_F(TSystemModel, ClearingAndSummingIncludeTheAuxiliaryElectricity) {
  TFakeECer zone, group(&zone, false);
  group.QHN = 2000;
  group.AfforEP = 100;
  // A pump of 0.5 for 4000 h on 100 m2 gives 0.5 x 4000 x 100 / 1000 = 200 kWh of auxiliary
  // electricity.
  Type(group.H.Devices[TDatHSystem::hPompCir].ForQel, group.H.Devices[TDatHSystem::hPompCir].Qel, 0.5);
  Type(group.H.Devices[TDatHSystem::hPompCir].ForTel, group.H.Devices[TDatHSystem::hPompCir].Tel, 4000);
  Type(zone.E.Item(0)->D_ForW, zone.E.Item(0)->D_W, 3.0);
  // Electricity is recalculated before heating, because the group's auxiliary primary energy uses
  // this factor: 200 x 3.0 = 600.
  zone.E.DataChanged();
  group.H.DataChanged();
  const double eel = 0.5 * 4000 * 100 / 1000;
  zone.H.ClearCalcValues();
  zone.H.AddSystemSums(group.H);
  // Adding the same group twice shows that the sums build up: 400 electricity, 1200 primary and 2
  // x (200 + 2000) = 4400 need.
  zone.H.AddSystemSums(group.H);
  EXPECT_DOUBLE_EQ(zone.H.GetEel(), 2 * eel);
  EXPECT_DOUBLE_EQ(zone.H.GetQP_stools(), 2 * eel * 3.0);
  EXPECT_DOUBLE_EQ(zone.H.GetQN(), 2 * (eel + 2000));
  // The group's results are gone after this call, while its QN_System stays, because it is read
  // from the owner's QHN and not stored.
  group.H.RecalcRoot();
  EXPECT_TRUE(IsNoValueFloat(group.H.GetEel()));
  EXPECT_TRUE(IsNoValueFloat(group.H.GetQP_stools()));
  EXPECT_TRUE(IsNoValueFloat(group.H.GetQK_System()));
  EXPECT_TRUE(IsNoValueFloat(group.H.Item(0)->GetQN_System()));
  EXPECT_DOUBLE_EQ(group.H.GetQN_System(), 2000);  // still the part's need
}

TEST_F(TSystemModel, ARecalculationEvaluatesTheFormulasOfTheSystemAndEachItem) {
  TFakeECer owner(nullptr, false);
  owner.QHN = 100;
  owner.H.D_MultiSystem = 1;
  owner.H.AddNewItem();
  // Only the texts are set, so the shares have no numbers until the formulas are evaluated.
  owner.H.Item(0)->D_ForShare = "25";
  owner.H.Item(1)->D_ForShare = "75";
  std::vector<const TDatObject*> evaluated;
  // Stands in for the formula evaluator: it records the order of the calls and turns the share
  // text into a number. The cast gives null for the system itself, which has no share.
  SystemGlobals().EvaluateFormulas = [&](TDatObject& o) {
    evaluated.push_back(&o);
    if (auto* item = ClassCast<TDatCommonSystemItem>(&o)) item->D_Share = std::stod(item->D_ForShare);
  };
  owner.H.DataChanged();
  // Asserted first, as the lines below index the list. The system is evaluated before its items,
  // and the items in their order.
  ASSERT_EQ(evaluated.size(), 3u);
  EXPECT_EQ(evaluated[0], &owner.H);
  EXPECT_EQ(evaluated[1], owner.H.Item(0));
  EXPECT_EQ(evaluated[2], owner.H.Item(1));
  // 25 of 100 kWh is possible only if the formulas ran before the shares were read in the same
  // recalculation.
  EXPECT_DOUBLE_EQ(owner.H.Item(0)->GetQN_System(), 25);
  EXPECT_DOUBLE_EQ(owner.H.Item(1)->GetQN_System(), 75);
}

}  // namespace
}  // namespace hqz::test
