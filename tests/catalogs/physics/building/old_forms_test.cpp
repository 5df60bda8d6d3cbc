// Building components read from the 16-bit form and from project files of
// an older signature.
#include <gtest/gtest.h>

#include "catalogs/physics/building/bc_types.h"
#include "catalogs/physics/building/mat_layer.h"
#include "catalogs/physics/physics_test.h"
#include "core/collections/object_collection.h"
#include "core/stream/object_stream.h"

namespace hqz::test {
namespace {

void WriteStr8(TObjectStream& s, const std::string& text) {
  s.WriteByte(static_cast<uint8_t>(text.size()));
  s.Write(text.data(), text.size());
}

// The common 16-bit part: flag word, catalogue item (type word, symbol,
// description, producer), Typ as a byte and U.
void WriteOldHead(TObjectStream& s, uint8_t typ, double u) {
  s.WriteCardinal(0);
  s.WriteWord(typ);
  s.WriteStr("OLD");
  s.WriteStr("");
  s.WriteStr("");
  s.WriteByte(typ);
  s.WriteReal48(u);
}

struct TOldStandard {
  uint8_t Typ;
  std::string LText;
  double Area;
  std::string L, H;
};

class TOldFormsTest : public TPhysicsTest {
 protected:
  std::unique_ptr<TCatBCStandardItem> ReadStandard(const TOldStandard& c) {
    auto s = TObjectStream::CreateMemory();
    WriteOldHead(*s, c.Typ, 1.4);
    s->WriteReal48(0.75);  // Ggl
    s->WriteReal48(kNoValueFloat);
    s->WriteByte(1);  // FSet
    s->WriteReal48(c.Area);
    s->WriteReal48(kNoValueFloat);
    for (const std::string& text : {std::string(), c.LText, std::string(), std::string(), std::string()})
      WriteStr8(*s, text);
    auto in = TObjectStream::CreateMemory(s->MemoryData());
    auto item = std::make_unique<TCatBCStandardItem>();
    item->Load16(*in);
    return item;
  }
};

// Doors stand (H ≥ L), windows lie (L ≥ H); an area that is no product
// gets the height of its kind and L = A / H.
TEST_F(TOldFormsTest, StandardItemsSplitTheirArea) {
  const TOldStandard cases[] = {
      {bcDZ, "2*0.9", 1.8, "0.9", "2"},
      {bcOKZ, "0.9*1.5", 1.35, "1.5", "0.9"},
      {bcSZ, "4*2.5", 10, "4", "2.5"},
      {bcDZ, "1.8", 1.8, "0.900", "2.000"},
      // sqrt(1.8) / 1.25 = 1.0733 -> 1.07; 1.8 / 1.07 = 1.682
      {bcOKZ, "1.8", 1.8, "1.682", "1.070"},
      {bcSZ, "9", 9, "3.000", "3.000"},
      {bcSTRD, "5", 5, "5.000", "1.000"},
  };
  for (const TOldStandard& c : cases) {
    SCOPED_TRACE(c.LText + " of type " + std::to_string(c.Typ));
    auto item = ReadStandard(c);
    EXPECT_EQ(item->ForL.GetText(), c.L);
    EXPECT_EQ(item->ForH.GetText(), c.H);
    EXPECT_TRUE(item->GetFSet());
  }
  auto window = ReadStandard({bcOKZ, "1.8", 1.8, "", ""});
  EXPECT_EQ(window->ForU.GetText(), "1.400");
  EXPECT_EQ(window->D_ForGgl.GetText(), "0.75");
  EXPECT_EQ(window->GetGlTyp(), 2);
  EXPECT_EQ(window->GetSymbol(), "OLD");
  EXPECT_NEAR(window->GetArea(), 1.8, 0.002);
}

TEST_F(TOldFormsTest, OldTypeSixIsTheSecondFloorZone) {
  EXPECT_EQ(ReadStandard({6, "", kNoValueFloat, "", ""})->GetTyp(), bcPG2);
}

// The catalogue part reads the type before the component's own byte does:
// the result sets still take it.
TEST_F(TOldFormsTest, ResultSetsTakeTheTypeRead) {
  auto wall = ReadStandard({bcSZ, "", kNoValueFloat, "", ""});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(wall->ResultSet(i).GetTyp(), bcSZ) << i;
}

TEST_F(TOldFormsTest, MultilayerItemOf16BitForm) {
  AddLambda("CEGLA", 0.77);
  auto s = TObjectStream::CreateMemory();
  WriteOldHead(*s, bcSZ, 9);
  for (double v : {2.0, kNoValueFloat, 1.25, 0.05, 0.04, 0.13}) s->WriteReal48(v);
  s->WriteByte(1);  // wet
  // List 1 in the old collection form with one layer (16-bit class id 604:
  // identity, D, display symbol, thickness text, remarks), list 2 empty.
  s->WriteWord(0);
  for (int v : {1, 1, 10}) s->WriteSmallIntValue(v);
  s->WriteSmallInt(604);
  s->WriteInteger(0);
  s->WriteReal48(0.38);
  s->WriteStr("CEGLA");
  WriteStr8(*s, "");
  WriteStr8(*s, "");
  s->WriteWord(0);
  for (int v : {0, 0, 10}) s->WriteSmallIntValue(v);
  s->WriteWord(0);
  for (const char* text : {"", "", "", "0.1"}) WriteStr8(*s, text);
  const size_t size = s->MemoryData().size();
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  TCatBCMultylayerItem item;
  item.Load16(*in);
  EXPECT_EQ(static_cast<size_t>(in->GetPosition()), size);
  EXPECT_EQ(item.GetHumCond(), kHumCondWet);
  EXPECT_EQ(item.ForBPG.GetText(), "2.0");
  EXPECT_EQ(item.ForD_Z.GetText(), "");
  EXPECT_EQ(item.ForHSG.GetText(), "1.25");
  EXPECT_EQ(item.ForHWP.GetText(), "0.1");
  ASSERT_EQ(item.CrossCount(), 1);
  EXPECT_EQ(item.Cross(0)->GetSymbol(), "A");
  ASSERT_EQ(item.CurrentLayers().Count(), 1);
  EXPECT_NEAR(item.GetU(), 1 / (0.38 / 0.77 + 0.17), 1e-12);
}

// A project file of an older version: the common part ends after the
// construction type and the multilayer part holds one cross.
TEST_F(TOldFormsTest, OlderSignatureReadsOneCross) {
  AddLambda("CEGLA", 0.77);
  TCatBCMultylayerItem source;
  source.SetSymbol("SZ38");
  source.SetTyp(bcSZ);
  source.SetHumCond(kHumCondAverage);
  auto s = TObjectStream::CreateMemory();
  source.TCustomBC0::Store(*s);
  s->WriteCardinal(TCatBCItem::kFSet);
  for (const char* text : {"5", "2.5", "", "", "0.7"}) s->WriteStr(text);
  s->WriteInteger(0);  // D_ConstrType
  for (const char* text : {"", "", "", "", "", "", "", "", "", "", ""}) s->WriteStr(text);
  TObjectCollection list2, list1;
  auto layer = std::make_unique<TDatMatLayer>();
  layer->SetD_DisplaySymbol("CEGLA");
  layer->SetD(0.38);
  list1.Insert(std::move(layer));
  list2.Store(*s);
  list1.Store(*s);
  const size_t size = s->MemoryData().size();
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  in->Version = -1;
  TCatBCMultylayerItem item;
  item.Load(*in);
  EXPECT_EQ(static_cast<size_t>(in->GetPosition()), size);
  EXPECT_EQ(item.GetSymbol(), "SZ38");
  EXPECT_EQ(item.D_ConstrType, 0);
  EXPECT_EQ(item.GetGlTyp(), 3);  // g 0.70
  EXPECT_TRUE(IsNoValueInt(item.D_FshglTyp));
  EXPECT_DOUBLE_EQ(item.GetArea(), 12.5);
  ASSERT_EQ(item.CrossCount(), 1);
  EXPECT_NEAR(item.GetU(), 1 / (0.38 / 0.77 + 0.17), 1e-12);
}

}  // namespace
}  // namespace hqz::test
