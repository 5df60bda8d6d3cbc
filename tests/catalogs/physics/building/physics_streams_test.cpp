// Material and component catalogue files written, read and written again
// give the same bytes; the fields that the files keep survive.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/building/thermal_bridges.h"
#include "catalogs/physics/physics_test.h"
#include "core/collections/object_collection.h"
#include "support/test_bytes.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class TPhysicsStreamsTest : public TPhysicsTest {
 protected:
  // Writes Cat, reads the file into Back and writes that: the bytes of the
  // first file and of the file written from what was read. (The capacity
  // stored with the list is read back and written again.)
  std::pair<std::string, std::string> RoundTrip(TCat& cat, TFileVerInfo& info, TCat& back) {
    const std::string first = dir.Path() + "/first", second = dir.Path() + "/second";
    EXPECT_TRUE(cat.SaveToFile(first, info));
    back.LoadFromFile(first, info, true, true);
    EXPECT_TRUE(back.SaveToFile(second, info));
    return {ReadBytes(first), ReadBytes(second)};
  }
  TTempDir dir{"physics_streams"};
};

TEST_F(TPhysicsStreamsTest, MaterialFilesRoundTrip) {
  TCatMatLamItem* lam = AddLambda("CEGLA", 0.77, 18);
  lam->D_LamW = 0.8;
  lam->SetCatSymbol(" 12-A ");
  lam->Ro = 1800;
  lam->SetDataSource(3);
  for (auto* info : {PhysicsGlobals().MatLamFileVerInfo.get(), PhysicsGlobals().MatRFileVerInfo.get()}) {
    TCat cat;
    if (info == PhysicsGlobals().MatLamFileVerInfo.get()) {
      std::unique_ptr<TStreamableObject> copy;
      lam->GetCopy(copy);
      cat.InsertItem(std::unique_ptr<TCatItem>(static_cast<TCatItem*>(copy.release())));
    } else {
      auto r = std::make_unique<TCatMatRItem>();
      r->SetSymbol("STROP");
      r->RSW = 0.18, r->D_RW = 0.16, r->RPSW = 40;
      cat.InsertItem(std::move(r));
    }
    TCat back;
    const auto [first, second] = RoundTrip(cat, *info, back);
    EXPECT_EQ(first, second);
    // Count 1, Limit 10 (the capacity a catalogue creates its list with), Delta 10.
    EXPECT_NE(first.find(std::string("\x01\0\0\0\x0a\0\0\0\x0a\0\0\0", 12)), std::string::npos);
    EXPECT_EQ(first.substr(first.find("VTRCD"), 12), info->Signatures[0]);
    ASSERT_EQ(back.GetCount(), 1);
  }
  TCat back;
  TCat cat;
  std::unique_ptr<TStreamableObject> copy;
  lam->GetCopy(copy);
  cat.InsertItem(std::unique_ptr<TCatItem>(static_cast<TCatItem*>(copy.release())));
  RoundTrip(cat, *PhysicsGlobals().MatLamFileVerInfo, back);
  const auto* read = static_cast<const TCatMatLamItem*>(back.GetItemAt(0));
  EXPECT_DOUBLE_EQ(read->GetLamW(), 0.8);
  EXPECT_EQ(read->GetCatSymbol(), "12-A");
  EXPECT_EQ(read->GetDataSource(), 3);
}

TEST_F(TPhysicsStreamsTest, ComponentFilesRoundTrip) {
  AddLambda("CEGLA", 0.77);
  TCat multilayer;
  {
    auto wall = std::make_unique<TCatBCMultylayerItem>();
    wall->SetSymbol("SZ38");
    wall->SetTyp(bcSZ);
    wall->SetHumCond(kHumCondWet);
    wall->D_ConstrType = 0;
    wall->ForHSG.SetText("1.5");
    wall->AddLayer(wall->CurrentLayers(), "CEGLA", "0.38");
    wall->AddCross()->ForL_A.SetText("20");
    wall->AddDefBridge(4)->SetD_DisplaySymbol("IW-1");
    multilayer.InsertItem(std::move(wall));
  }
  TCat back;
  const auto [first, second] = RoundTrip(multilayer, *PhysicsGlobals().MultilayerBCFileVerInfo, back);
  EXPECT_EQ(first, second);
  // The humidity condition rides in the picture-symbol slot.
  EXPECT_NE(first.find(std::string("\x01\x00", 2) + "1"), std::string::npos);
  auto* read = static_cast<TCatBCMultylayerItem*>(back.GetItemAt(0));
  EXPECT_EQ(read->GetHumCond(), kHumCondWet);
  EXPECT_EQ(read->GetPictureSymbol(), "");
  EXPECT_EQ(read->D_ConstrType, 0);  // the stored construction type is kept
  EXPECT_EQ(read->GetConstrType(), 0);
  EXPECT_EQ(read->CrossCount(), 2);
  EXPECT_EQ(read->Cross(1)->GetSymbol(), "B");
  EXPECT_DOUBLE_EQ(read->GetHSG(), 1.5);
  ASSERT_EQ(read->DefBridgeCount(), 1);
  EXPECT_EQ(read->DefBridge(0)->GetDisplaySymbol(), "IW-1");
  EXPECT_NEAR(read->GetU(), 1 / (0.38 / 0.77 + 0.17), 1e-12);

  TCat standard;
  auto window = std::make_unique<TCatBCStandardItem>();
  window->SetSymbol("OKNO");
  window->SetTyp(bcOKZ);
  window->ForU.SetText("1.3");
  window->SetFSet(true);
  window->ForL.SetText("1.2*1");
  standard.InsertItem(std::move(window));
  TCat backStandard;
  const auto [s1, s2] = RoundTrip(standard, *PhysicsGlobals().StandardBCFileVerInfo, backStandard);
  EXPECT_EQ(s1, s2);
  auto* readWindow = static_cast<TCatBCStandardItem*>(backStandard.GetItemAt(0));
  EXPECT_DOUBLE_EQ(readWindow->GetU(), 1.3);
  EXPECT_DOUBLE_EQ(readWindow->GetL(), 1.2);
}

// A component starts on a cache line however it is made (made, copied,
// built by its class as a reader builds it, read from a file), so that what
// a binding reads of it lies on one line.
TEST_F(TPhysicsStreamsTest, ComponentsStartOnACacheLine) {
  const auto onLine = [](const TStreamableObject* item) { return reinterpret_cast<std::uintptr_t>(item) % 64; };
  EXPECT_EQ(alignof(TCatBCItem), 64u);
  TCat standard;
  for (int i = 0; i < 8; ++i) {
    auto window = std::make_unique<TCatBCStandardItem>();
    window->SetSymbol("OK" + std::to_string(i));
    window->ForD.SetText("0.1");
    EXPECT_EQ(onLine(window.get()), 0u);
    EXPECT_EQ(onLine(CopyObject(*window).get()), 0u);
    EXPECT_EQ(onLine(window->ClassType().CreateInstance().get()), 0u);
    standard.InsertItem(std::move(window));
    auto wall = std::make_unique<TCatBCMultylayerItem>();
    EXPECT_EQ(onLine(wall.get()), 0u);
    EXPECT_EQ(onLine(CopyObject(*wall).get()), 0u);
  }
  TCat back;
  RoundTrip(standard, *PhysicsGlobals().StandardBCFileVerInfo, back);
  ASSERT_EQ(back.GetCount(), 8);
  for (int i = 0; i < back.GetCount(); ++i) {
    EXPECT_EQ(onLine(back.GetItemAt(i)), 0u);
    EXPECT_DOUBLE_EQ(static_cast<TCatBCStandardItem*>(back.GetItemAt(i))->GetD(), 0.1);
  }
}

// The result sets of a component read from a catalogue file, a project
// file's item form or the results form carry the component's type, as those
// of a component whose type was set do.
TEST_F(TPhysicsStreamsTest, LoadedComponentsTypeTheirResultSets) {
  TCatBCMultylayerItem wall;
  wall.SetTyp(bcSZG);
  TCatBCStandardItem window;
  window.SetTyp(bcOKZ);
  for (TCatBCItem* item : {static_cast<TCatBCItem*>(&wall), static_cast<TCatBCItem*>(&window)}) {
    for (const bool results : {false, true}) {
      SCOPED_TRACE(std::to_string(item->GetTyp()) + (results ? " results form" : " item form"));
      auto out = TObjectStream::CreateMemory();
      results ? item->StoreExt(*out) : item->Store(*out);
      std::unique_ptr<TStreamableObject> fresh = item->ClassType().CreateInstance();
      auto& back = static_cast<TCatBCItem&>(*fresh);
      auto in = TObjectStream::CreateMemory(out->MemoryData());
      results ? back.LoadExt(*in) : back.Load(*in);
      ASSERT_EQ(back.GetTyp(), item->GetTyp());
      for (int i = 0; i < 3; ++i) EXPECT_EQ(back.ResultSet(i).GetTyp(), item->GetTyp()) << i;
    }
  }
}

// A material used in the project is marked for the save, but the mark is
// never one of its stored flags: the catalogue file keeps its bytes.
TEST_F(TPhysicsStreamsTest, UsedMaterialMarkIsNotStored) {
  TCatMatLamItem* brick = AddLambda("CEGLA", 0.77);
  const uint32_t flags = brick->FlagWord();
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  auto stream = TObjectStream::CreateMemory();
  wall.Store(*stream);
  EXPECT_NE(brick->ObjectState & TCatItem::kStateUsed, 0u);
  EXPECT_EQ(brick->FlagWord(), flags);
  EXPECT_FALSE(brick->GetIsDefault());
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

std::string Doubles(std::initializer_list<double> values) {
  auto s = TObjectStream::CreateMemory();
  for (double v : values) s->WriteDouble(v);
  return s->MemoryData();
}

// The results form carries the current values: the component's U, Up and
// thickness behind its flag word, the calculation's resistances, and each
// layer's thickness, λ, δ, density, R, corrected R, Z, corrected Z and
// specific heat.
TEST_F(TPhysicsStreamsTest, ResultsFormsCarryTheCurrentValues) {
  TCatMatLamItem* brick = AddLambda("CEGLA", 0.77, 18);
  brick->Ro = 1800;
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  auto stream = TObjectStream::CreateMemory();
  wall.StoreExt(*stream);
  const std::string& bytes = stream->MemoryData();
  const double r = 0.38 / 0.77, rp = 0.38 / 18 * 1000000, total = r + 0.13 + 0.04;
  auto flags = TObjectStream::CreateMemory();
  flags->WriteCardinal(wall.BCFlags());
  EXPECT_NE(bytes.find(flags->MemoryData() + Doubles({1 / total, wall.GetUp(), 0.38})), std::string::npos);
  EXPECT_NE(bytes.find(Doubles({0.13, 0.04, r, total})), std::string::npos);  // Ri, Re, RL, R
  const std::string layer = Doubles({0.38, 0.77, 18, 1800, r, r, rp, rp, kNoValueFloat});
  ASSERT_NE(bytes.find(layer), std::string::npos);
  EXPECT_EQ(bytes.substr(bytes.size() - layer.size()), layer);  // list 1 comes last
  EXPECT_NE(brick->ObjectState & TCatItem::kStateUsed, 0u);
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// A layer read back shows the material catalogue's current display symbol
// of the material it stored; a default bridge without a symbol of its own
// shows the project's bridge of its type.
TEST_F(TPhysicsStreamsTest, ReadSymbolsTakeTheDisplayForm) {
  TCatMatLamItem* brick = AddLambda("CEGLA", 0.77);
  TCatBCMultylayerItem& wall = AddComponent("SZ", bcSZ);
  wall.AddLayer(wall.CurrentLayers(), "CEGLA", "0.38");
  auto out = TObjectStream::CreateMemory();
  out->Put(*wall.CurrentLayers().At(0));
  brick->SetDisplaySymbolText("C-25");
  PhysicsGlobals().MatLamCat = &materials;
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  auto layer = in->GetAs<TDatMatLayer>();
  EXPECT_EQ(layer->GetDisplaySymbol(), "C-25");

  TDatDefBCThermalBridge* bridge = wall.AddDefBridge(4);
  EXPECT_EQ(bridge->GetDisplaySymbol(), "");
  PhysicsGlobals().ProjectDefaultBridgeSymbol = [](int32_t typ) { return "MC-" + std::to_string(typ); };
  EXPECT_EQ(bridge->GetDisplaySymbol(), "MC-4");
  bridge->SetD_DisplaySymbol("IW-1");
  EXPECT_EQ(bridge->GetDisplaySymbol(), "IW-1");
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// A catalogue bridge writes its four values as the value stream of the
// bridge module's item record behind the picture-item fields, and reads
// them back.
TEST_F(TPhysicsStreamsTest, ThermalBridgeItemStoresTheValueStreamOfItsRecord) {
  TCatThermalBridgeItem bridge;
  bridge.SetSymbol("MC-1");
  bridge.PsiE = 0.15, bridge.PsiI = -0.05;
  auto out = TObjectStream::CreateMemory();
  bridge.Store(*out);
  const std::string fields = TValueStreamBytes()
                                 .Float("PF_L2D", kNoValueFloat)
                                 .Float("PF_PsiE", 0.15)
                                 .Float("PF_PsiOI", kNoValueFloat)
                                 .Float("PF_PsiI", -0.05)
                                 .Bytes();
  const std::string& bytes = out->MemoryData();
  ASSERT_GE(bytes.size(), fields.size());
  EXPECT_EQ(Hex(bytes.substr(bytes.size() - fields.size())), Hex(fields));

  auto in = TObjectStream::CreateMemory(bytes);
  TCatThermalBridgeItem back;
  back.L2D = 1;
  back.Load(*in);
  EXPECT_EQ(back.GetSymbol(), "MC-1");
  EXPECT_TRUE(IsNoValueFloat(back.L2D));
  EXPECT_DOUBLE_EQ(back.PsiE, 0.15);
  EXPECT_DOUBLE_EQ(back.PsiI, -0.05);
  auto again = TObjectStream::CreateMemory();
  back.Store(*again);
  EXPECT_EQ(Hex(again->MemoryData()), Hex(bytes));
}

}  // namespace
}  // namespace hqz::test
