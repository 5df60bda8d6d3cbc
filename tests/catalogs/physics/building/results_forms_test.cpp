// The results forms of components read back: what was written is what is
// read, and a component read back writes the same bytes again.
#include <gtest/gtest.h>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/building/wt_requirements.h"
#include "catalogs/physics/physics_test.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/collections/object_collection.h"

namespace hqz::test {
namespace {

class TResultsFormsTest : public TPhysicsTest {
 protected:
  // Writes Item's results form, reads it into Back and checks that every
  // byte was read and that Back writes the same bytes; a copy keeps the
  // values read.
  void RoundTrip(const TCatBCItem& item, TCatBCItem& back) {
    auto out = TObjectStream::CreateMemory();
    item.StoreExt(*out);
    auto in = TObjectStream::CreateMemory(out->MemoryData());
    back.LoadExt(*in);
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(out->MemoryData().size()));
    auto again = TObjectStream::CreateMemory();
    back.StoreExt(*again);
    EXPECT_EQ(again->MemoryData(), out->MemoryData());
    std::unique_ptr<TStreamableObject> copy;
    back.GetCopy(copy);
    const auto& copied = static_cast<TCatBCItem&>(*copy);
    ASSERT_TRUE(copied.ReadResults());
    EXPECT_EQ(copied.ReadResults()->Sizes, back.ReadResults()->Sizes);
    EXPECT_EQ(copied.ReadConstrType(), back.ReadConstrType());
  }
  // A WT2008 failure and a default bridge on Item, a value in its first result set.
  static void AddHeldItems(TCatBCItem& item) {
    item.AddDefBridge(4);
    item.AddDefBridge(12);  // a ground bridge: kept, not shown
    item.AddWTError(100, 1, ToCp1250("Pokój 1"), 12.5, -20, 20, nullptr);
    item.WTUmax = 0.3;
    item.ResultSet(0).Values[TBCQ_EResSetItem::vQT] = 640;
  }
  static void ExpectHeldItems(TCatBCItem& back) {
    ASSERT_EQ(back.DefBridgeCount(), 2);
    EXPECT_EQ(back.DefBridge(0)->GetTyp(), 4);
    EXPECT_EQ(back.DefBridge(0)->GetOwner(), &back);
    EXPECT_EQ(back.BridgesViewCount(), 1);
    EXPECT_EQ(back.WTUmax, 0.3);
    ASSERT_EQ(back.WTErrors().Count(), 1);
    const TDatBCWTError& error = *back.WTErrors().ErrorAt(0);
    EXPECT_EQ(error.Component, &back);
    EXPECT_EQ(error.ContextBCTyp, 100);
    EXPECT_EQ(error.A, 12.5);
    EXPECT_EQ(error.TeH, -20);
    EXPECT_EQ(error.RoomNames.Count(), 1);
    EXPECT_EQ(back.ResultSet(0).Values[TBCQ_EResSetItem::vQT], 640);
  }
};

TEST_F(TResultsFormsTest, MultilayerComponentReadBack) {
  TCatMatLamItem* brick = AddLambda("CEGLA", 0.77, 18);
  brick->Ro = 1800;
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  wall.SetCatSymbol("K-7");
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38")->Id = 77;
  wall.HorizInsulationDisplaySymbol = "STYRO";
  wall.ForHorizInsulationThickness.SetText("0.05");
  AddHeldItems(wall);

  TCatBCMultylayerItem back;
  RoundTrip(wall, back);
  EXPECT_EQ(back.GetCatSymbol(), "K-7");
  EXPECT_EQ(back.GetHumCond(), kHumCondAverage);
  EXPECT_EQ(back.GetTyp(), bcSZ);
  EXPECT_EQ(back.ReadConstrType(), 1);
  ASSERT_TRUE(back.ReadResults());
  EXPECT_DOUBLE_EQ(back.ReadResults()->Sizes[0], wall.GetU());
  EXPECT_EQ(back.ReadResults()->Sizes[2], 0.38);
  ASSERT_TRUE(back.ReadCalcResults());
  EXPECT_EQ(back.ReadCalcResults()->at(11), 0.13);  // Ri
  EXPECT_EQ(back.HorizInsulationDisplaySymbol, "STYRO");
  EXPECT_EQ(back.ForHorizInsulationThickness.GetValue(), 0.05);
  ExpectHeldItems(back);

  ASSERT_EQ(back.CurrentLayers().Count(), 1);
  EXPECT_EQ(back.CurrentRoofLayers().Count(), 0);
  auto* layer = static_cast<TDatMatLayer*>(back.CurrentLayers().At(0));
  EXPECT_EQ(layer->Component(), &back);
  EXPECT_EQ(layer->Id, 77);
  ASSERT_TRUE(layer->ReadResults());
  const double r = 0.38 / 0.77, rp = 0.38 / 18 * 1000000;
  EXPECT_EQ(*layer->ReadResults(), (TDatMatLayer::TResultValues{0.38, 0.77, 18, 1800, r, r, rp, rp, kNoValueFloat}));
}

TEST_F(TResultsFormsTest, StandardComponentReadBack) {
  TCatBCStandardItem window;
  window.SetSymbol("OKNO");
  window.SetTyp(bcOKZ);
  window.SetHumCond(1);
  window.ForU.SetText("1.1");
  window.SetFSet(true);
  window.ForL.SetText("1.5");
  window.ForH.SetText("1.2");
  window.D_ForFGlass.SetText("1.26");
  window.D_GlTyp = 2;
  AddHeldItems(window);

  TCatBCStandardItem back;
  RoundTrip(window, back);
  EXPECT_EQ(back.GetSymbol(), "OKNO");
  EXPECT_EQ(back.GetHumCond(), 1);
  EXPECT_TRUE(back.GetFSet());
  ASSERT_TRUE(back.ReadResults());
  const auto& values = *back.ReadResults();
  EXPECT_EQ(values.Sizes[0], 1.1);
  EXPECT_DOUBLE_EQ(values.Sizes[5], 1.8);  // area
  EXPECT_DOUBLE_EQ(values.Sizes[6], 70);   // GlassShare
  EXPECT_EQ(values.Sizes[8], 0.75);        // Ggl of glazing type 2
  EXPECT_EQ(values.GlTyp, 2);
  EXPECT_EQ(values.Surface[0], 0.9);  // Emis without a surface material
  EXPECT_EQ(values.Typs[2], 1);       // a window counts solar gains
  ExpectHeldItems(back);
}

// The results form begins with the catalogue item's own fields (type, flag
// word, last update), then symbol, description, producer, the empty picture
// symbol, the catalogue number, the humidity condition, the construction
// type and the first result set, typed with the component's type.
TEST_F(TResultsFormsTest, ComponentHeadBytes) {
  TCatBCStandardItem item;
  item.SetSymbol("SZ1");
  item.SetTyp(bcSZ);
  item.SetCatSymbol("K-1");
  item.SetHumCond(1);
  item.ResultSet(0).Values.fill(2);
  auto expected = TObjectStream::CreateMemory();
  item.TCatItem::Store(*expected);
  for (const char* text : {"SZ1", "", "", "", "K-1"}) expected->WriteStr(text);
  expected->WriteByte(1);
  expected->WriteByte(1);
  expected->WriteByte(bcSZ);
  for (int i = 0; i < TBCQ_EResSetItem::kValueCount; ++i) expected->WriteDouble(2);
  expected->WriteCardinal(0);

  auto out = TObjectStream::CreateMemory();
  item.StoreExt(*out);
  EXPECT_EQ(out->MemoryData().substr(0, expected->MemoryData().size()), expected->MemoryData());
}

// A result set read from its results form holds the type and the 15 values.
TEST_F(TResultsFormsTest, ResultSetBytes) {
  auto bytes = TObjectStream::CreateMemory();
  bytes->WriteByte(15);
  for (int i = 0; i < TBCQ_EResSetItem::kValueCount; ++i) bytes->WriteDouble(i + 0.5);
  TBCQ_EResSetItem set;
  auto in = TObjectStream::CreateMemory(bytes->MemoryData());
  set.LoadExt(*in);
  EXPECT_EQ(set.GetTyp(), 15);
  EXPECT_EQ(set.Values[TBCQ_EResSetItem::vQEoproc], 14.5);
  auto out = TObjectStream::CreateMemory();
  set.StoreExt(*out);
  EXPECT_EQ(out->MemoryData(), bytes->MemoryData());
}

// A damaged count of bridges or failures is refused before anything is made.
TEST_F(TResultsFormsTest, DamagedCountsAreRefused) {
  TCatBCStandardItem item;
  item.SetTyp(bcSZ);
  auto out = TObjectStream::CreateMemory();
  item.StoreExt(*out);
  std::string bytes = out->MemoryData();
  // The failure count is the last field; the bridge count stands before WTUmax.
  bytes.replace(bytes.size() - 4, 4, std::string("\xff\xff\xff\x7f", 4));
  TCatBCStandardItem back;
  auto in = TObjectStream::CreateMemory(bytes);
  EXPECT_THROW(back.LoadExt(*in), EReadError);
}

}  // namespace
}  // namespace hqz::test
