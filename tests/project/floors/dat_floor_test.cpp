// The floor and the floor module: the effective values over the global
// building data, the room-height check, the next floor, the data check, the
// project and results records and the copy.
#include "project/floors/dat_floor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/base/codepage.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/messages/message_ids.h"
#include "project/buildparts/build_part_cat.h"
#include "core/stream/object_stream.h"
#include "core/text/text_utils.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/global_data_scope.h"
#include "project/floors/dm_dat_floor.h"
#include "project/ventilation/vent_system.h"
#include "records/base/value_tags.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "catalog/cats/custom_cat.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/lookup_item.h"

namespace hqz::test {
namespace {

// A floor the rooms module names as its current one.
class TCurrentFloor : public IRoomFloor {
 public:
  // A test sets just the values it needs. Whatever it leaves alone reads as missing, and the
  // height Hs and the storey kind have no value at all here.
  double Level = kNoValueFloat, Hk = kNoValueFloat;
  double FloorHs() const override { return kNoValueFloat; }
  double FloorHk() const override { return Hk; }
  double FloorLevel() const override { return Level; }
  int32_t FloorStorey() const override { return kNoValueInt; }
};

// Each test gets fresh global data, and the module is created over it. The hooks are shared state
// outside the fixture, so they are reset on both sides of a test.
class TDatFloorTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    global = std::make_unique<TGlobalDataScope>();
    module = std::make_unique<TDM_DatFloor>();
    ResetFloorRoomsHooks();
  }
  // The hooks go first because tests store lambdas there that hold references to their own locals.
  // The rest is undone in the reverse order of SetUp, so the module is gone before the global
  // data. Resetting the module is harmless when a test has already done so.
  void TearDown() override {
    ResetFloorRoomsHooks();
    module.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }
  TDM_DatGlobalHQZ& Global() { return *global->Global; }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatFloor> module;
};

// The two ways to reach the module differ once it is gone: the slot then holds another stage
// object that answers to the same name, while DM_DatFloor() returns null.
TEST_F(TDatFloorTest, TheModuleTakesTheFloorsSlotAndGivesItBack) {
  EXPECT_EQ(ProjectModules().Floors, module.get());
  EXPECT_EQ(DM_DatFloor(), module.get());
  EXPECT_EQ(module->Cat().GetCaption(), "Kondygnacje");
  module.reset();
  ASSERT_NE(ProjectModules().Floors, nullptr);
  EXPECT_EQ(ProjectModules().Floors->StageName(), "DM_DatFloor");
  EXPECT_EQ(DM_DatFloor(), nullptr);
}

// GetD_Storey reads the floor's own input and stays without a value, while GetStorey gives the
// effective value and falls back to the global 1.
TEST_F(TDatFloorTest, AFloorWithoutInputsShowsTheGlobalDefaults) {
  Global().PF_DefFloorLevel->SetAsFloat(3.1);
  Global().PF_DefHK->SetAsFloat(3.3);
  Global().PF_DefHS->SetAsFloat(2.9);
  Global().PF_DefStorey->SetAsInteger(1);
  TDatFloor floor;
  EXPECT_EQ(floor.GetD_Storey(), kNoValueInt);
  EXPECT_EQ(floor.GetFloorLevel(), 3.1);
  EXPECT_EQ(floor.GetHk(), 3.3);
  EXPECT_EQ(floor.GetHs(), 2.9);
  EXPECT_EQ(floor.GetStorey(), 1);
  // Its own inputs come first.
  floor.D_FloorLevel = -2.8;
  floor.D_ForFloorLevel = "-2,8";
  floor.D_Hk = 2.8;
  floor.D_ForHk = "2,8";
  floor.D_Hs = 2.5;
  floor.D_ForHs = "2,5";
  // Zero is a real storey kind. Were it taken for a missing input, the global 1 would show through
  // below.
  floor.SetD_Storey(0);
  EXPECT_EQ(floor.FloorLevel(), -2.8);
  EXPECT_EQ(floor.FloorHk(), 2.8);
  EXPECT_EQ(floor.FloorHs(), 2.5);
  EXPECT_EQ(floor.FloorStorey(), 0);
  // The field caption and the range of the level come from the global data.
  EXPECT_EQ(module->PF_DefFloorLevel->GetCaption(), Global().PF_DefFloorLevel->GetCaption());
  EXPECT_EQ(module->PF_DefFloorLevel->GetNumFp(), 2);
}

// The field's check reads the storey height from the floor linked to the record, so the floor must
// be linked before a text is checked. 3,0 is above 2.8 and is refused.
TEST_F(TDatFloorTest, ARoomHigherThanTheStoreyIsRefusedWith1131) {
  TDatFloor floor;
  floor.D_Hk = 2.8;
  floor.D_ForHk = "2,8";
  module->R_Data().LinkObject(&floor);
  // The refusal comes from the module's handler and not from the field's own range, which is what
  // the added kHandlerVerdict bit tells.
  EXPECT_EQ(module->PF_DefHS->CheckText("3,0", true, false), 11 | kHandlerVerdict);
  EXPECT_EQ(CheckResult().Level, 7);
  EXPECT_EQ(CheckResult().MessageText,
            ToCp1250("Wysokość pomieszczeń H = 3.00 m nie może być większa od wysokości kondygnacji H = 2.80 m."));
  // 2.8005 is 0.0005 above the storey height and still passes, so the comparison leaves a small
  // tolerance instead of being strict.
  EXPECT_EQ(module->PF_DefHS->CheckText("2,8005", true, false), 0);
  // The floor is destroyed at the end of this body, before TearDown frees the module, so the
  // record has to let go of it here.
  module->R_Data().LinkObject(nullptr);
}

// The new level is the current floor's level plus its storey height: -2.8 + 2.8 = 0. The floor
// being prepared supplies the symbol and the storey kind, and the hook supplies the floor below.
TEST_F(TDatFloorTest, TheNextFloorGoesOneStoreyUpOnTheCurrentFloor) {
  TCurrentFloor basement;
  basement.Level = -2.8;
  basement.Hk = 2.8;
  // The lambda refers to a local. That holds because nothing calls the hook between the end of
  // this body and its reset in TearDown.
  FloorRoomsHooks().CurrentFloor = [&basement] { return &basement; };
  const std::string upper = TrimStr(Global().LUp_Storey->ItemById(2)->GetCaption());
  EXPECT_EQ(upper, ToCp1250("Piętro"));
  struct TCase {
    int32_t Storey;
    int32_t NextStorey;
  };
  // The kind moves up by one and stops at 2, the upper storey, so floors above it keep that kind.
  for (const TCase& c : {TCase{0, 1}, TCase{1, 2}, TCase{2, 2}}) {
    TDatFloor floor;
    floor.SetSymbol("K1");
    floor.SetD_Storey(c.Storey);
    EXPECT_TRUE(floor.PrepareAsNext()) << c.Storey;
    EXPECT_EQ(floor.GetSymbol(), "K2");
    EXPECT_EQ(floor.GetD_Storey(), c.NextStorey);
    // An exact comparison is fine here, since a number plus its own negative is exactly 0. The
    // text is written with two decimals and a point, unlike the comma texts typed elsewhere in
    // these tests.
    EXPECT_EQ(floor.D_FloorLevel, 0);
    EXPECT_EQ(floor.D_ForFloorLevel, "0.00");
  }
}

// An empty symbol has no successor, so PrepareAsNext returns false. The storey kind has already
// moved from 0 to 1 by then, but the level stays unset although the current floor would give 0 + 3
// = 3. A caller must not read false as "nothing changed".
TEST_F(TDatFloorTest, ASymbolThatCannotCountUpChangesOnlyTheStoreyKind) {
  TCurrentFloor below;
  below.Level = 0;
  below.Hk = 3;
  FloorRoomsHooks().CurrentFloor = [&below] { return &below; };
  TDatFloor floor;
  floor.SetD_Storey(0);
  EXPECT_EQ(floor.GetNextSymbol(), "");
  EXPECT_FALSE(floor.PrepareAsNext());
  EXPECT_EQ(floor.GetSymbol(), "");
  EXPECT_EQ(floor.GetD_Storey(), 1);
  EXPECT_EQ(floor.D_ForFloorLevel, "");
  EXPECT_TRUE(IsNoValueFloat(floor.D_FloorLevel));
}

TEST_F(TDatFloorTest, TheDataCheckNamesTheFloorInEveryFieldItem) {
  TDatFloor floor;
  floor.SetSymbol("K1");
  floor.D_Hs = 0.1;  // below 0.3 m
  floor.D_ForHs = "0,1";
  TErrorsWriter writer;
  bool ok = true;
  // CheckData takes no writer. Its items reach this one because it runs inside CheckWith, and the
  // callback returns nothing, so the verdict leaves through the captured ok.
  writer.CheckWith(
      true, [&](TStreamableObject*, TCustomErrorsWriter&) { ok = floor.CheckData(); }, nullptr);
  EXPECT_FALSE(ok);
  ASSERT_EQ(writer.Count(), 1);
  // A single item is expected, so the inputs left empty on this floor are not errors. The item
  // refers to the floor by the CRC of its symbol.
  EXPECT_EQ(writer.Item(0)->ErrorType, 175);
  EXPECT_EQ(MessageStrId(static_cast<uint32_t>(writer.Item(0)->MsgId)), 1129);
  EXPECT_EQ(writer.Item(0)->ObjectRef, floor.GetSymbolCRC());
}

// The record in the project file: the tree level, then the value stream of
// R_Data with the seven stored fields in their order.
TEST_F(TDatFloorTest, TheProjectRecordHoldsTheTreeLevelAndTheStoredFields) {
  TDatFloor floor;
  floor.SetTreeLevel(1);
  floor.SetSymbol("K1");
  floor.SetD_LikeItemDisplaySymbol("P0");
  floor.SetDescription("Parter");
  floor.D_FloorLevel = 0;
  floor.D_ForFloorLevel = "0";
  floor.D_Hk = 3;
  floor.D_ForHk = "3";
  floor.D_Hs = 2.7;
  floor.D_ForHs = "2,7";
  floor.SetD_Storey(1);
  auto s = TObjectStream::CreateMemory();
  floor.Store(*s);
  const std::string bytes = s->MemoryData();

  auto in = TObjectStream::CreateMemory(bytes);
  // The tree level is one word, followed by the number of fields as an integer. Each field is then
  // its id and a tagged value.
  EXPECT_EQ(in->ReadWord(), 1);
  ASSERT_EQ(in->ReadInteger(), 7);
  // This order is the file format. Changing it, or a field's id, changes what is written to
  // project files.
  const TCustomQKField* fields[] = {module->PF_Symbol,  module->PF_LikeItemDisplaySymbol, module->PF_Description,
                                    module->PF_DefFloorLevel, module->PF_DefHK, module->PF_DefHS, module->PF_Storey};
  for (const TCustomQKField* field : fields) {
    EXPECT_EQ(static_cast<uint32_t>(in->ReadInteger()), field->GetId()) << field->Name();
    (void)ReadTaggedValue(*in);
  }
  // Nothing may follow the seventh field.
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));

  // Read back: the same record, and fresh objects of its own.
  auto back = TObjectStream::CreateMemory(bytes);
  TDatFloor loaded;
  loaded.Load(*back);
  // Storing the loaded floor again and comparing the bytes covers the whole record at once,
  // including the fields not checked one by one below.
  auto again = TObjectStream::CreateMemory();
  loaded.Store(*again);
  EXPECT_EQ(again->MemoryData(), bytes);
  EXPECT_EQ(loaded.GetTreeLevel(), 1);
  EXPECT_EQ(loaded.GetSymbol(), "K1");
  EXPECT_EQ(loaded.GetD_LikeItemDisplaySymbol(), "P0");
  EXPECT_EQ(loaded.GetDescription(), "Parter");
  EXPECT_EQ(loaded.D_ForHs, "2,7");
  EXPECT_EQ(loaded.D_Hs, 2.7);
  EXPECT_EQ(loaded.GetD_Storey(), 1);
  // Neither state is among the seven stored fields: a loaded floor comes up visible and due for
  // calculation.
  EXPECT_TRUE(loaded.GetVisible());
  EXPECT_TRUE(loaded.NeedsCalc());
}

TEST_F(TDatFloorTest, ALoadedFloorHasFreshVentilationAndEnergyObjects) {
  TDatFloor floor;
  floor.SetSymbol("K1");
  auto s = TObjectStream::CreateMemory();
  floor.Store(*s);
  TDatFloor loaded;
  // These values are set before Load to show that it clears what the record does not carry instead
  // of leaving it in place.
  loaded.SetD_ZType(2);
  loaded.SetD_QintSymbolCRC32(77);
  // The old pointers are kept for comparing addresses and must not be followed after Load, which
  // puts new objects in their place.
  const TCustomDatE* oldEo = loaded.Eo();
  const TDatVentSystem* oldVent = loaded.GetVentSystem();
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  loaded.Load(*in);
  ASSERT_NE(loaded.Eo(), nullptr);
  EXPECT_NE(loaded.Eo(), oldEo);
  EXPECT_NE(loaded.GetVentSystem(), oldVent);
  EXPECT_NE(dynamic_cast<const TDatGroupVentSystem*>(loaded.GetVentSystem()), nullptr);
  EXPECT_NE(dynamic_cast<const TDatEo*>(loaded.Eo()), nullptr);
  EXPECT_NE(dynamic_cast<const TDatEcerH*>(loaded.EcerH()), nullptr);
  EXPECT_NE(dynamic_cast<const TDatEcerC*>(loaded.EcerC()), nullptr);
  EXPECT_EQ(loaded.Eo()->OwnerPart(), &loaded);
  EXPECT_TRUE(loaded.GetVentSystem()->IsEmpty());
  EXPECT_TRUE(loaded.Children().empty());
  EXPECT_EQ(loaded.GetD_ZType(), kNoValueInt);
  EXPECT_EQ(loaded.GetD_QintSymbolCRC32(), kNoValueInt);
  EXPECT_TRUE(IsNoValueFloat(loaded.D_Z));
  EXPECT_TRUE(IsNoValueFloat(loaded.D_Qint));
}

TEST_F(TDatFloorTest, TheResultsRecordEndsWithLevelAndHeights) {
  TDatFloor floor;
  floor.D_FloorLevel = 6;
  floor.D_ForFloorLevel = "6";
  floor.D_Hk = 3;
  floor.D_ForHk = "3";
  floor.D_Hs = 2.7;
  floor.D_ForHs = "2,7";
  // A plain part without inputs gives the size of the common results, so the test needs no fixed
  // length for them.
  TDatBuildPartWithEAndChildren plain;
  auto base = TObjectStream::CreateMemory();
  plain.StoreResults(*base);
  auto s = TObjectStream::CreateMemory();
  floor.StoreResults(*s);
  const std::string bytes = s->MemoryData();
  // The floor adds three doubles of 8 bytes, in the order level, Hk, Hs. This has to be an ASSERT,
  // because the tail is located by subtracting 24 from the size.
  ASSERT_EQ(bytes.size(), base->MemoryData().size() + 24);
  double tail[3];
  std::memcpy(tail, bytes.data() + bytes.size() - 24, 24);
  EXPECT_EQ(tail[0], 6);
  EXPECT_EQ(tail[1], 3);
  EXPECT_EQ(tail[2], 2.7);
}

TEST_F(TDatFloorTest, TheCopyTakesTheFloorInputs) {
  TDatFloor floor;
  floor.SetSymbol("K3");
  floor.D_FloorLevel = 6;
  floor.D_ForFloorLevel = "6";
  floor.D_Hk = 3;
  floor.D_ForHk = "3";
  floor.D_Hs = 2.7;
  floor.D_ForHs = "2,7";
  floor.SetD_Storey(2);
  std::unique_ptr<TStreamableObject> copy;
  floor.GetCopy(copy);
  auto* f = dynamic_cast<TDatFloor*>(copy.get());
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->GetSymbol(), "K3");
  EXPECT_EQ(f->D_FloorLevel, 6);
  EXPECT_EQ(f->D_ForFloorLevel, "6");
  EXPECT_EQ(f->D_Hk, 3);
  EXPECT_EQ(f->D_ForHk, "3");
  EXPECT_EQ(f->D_Hs, 2.7);
  EXPECT_EQ(f->D_ForHs, "2,7");
  EXPECT_EQ(f->GetD_Storey(), 2);
  // The copy has an energy object of its own; sharing one would tie the two floors together.
  EXPECT_NE(f->Eo(), floor.Eo());
}

TEST_F(TDatFloorTest, TheDescriptionFallsBackToTheFloorText) {
  TDatFloor floor;
  floor.SetSymbol("K1");
  EXPECT_EQ(floor.GetProductDescription(), "Kondygnacja K1");
  floor.SetDescription("Piwnica");
  EXPECT_EQ(floor.GetProductDescription(), "Piwnica");
  // The hint puts the symbol between !B and !b and the description on the next line, after a CR LF
  // pair.
  EXPECT_EQ(BuildPartTreeHint(floor), "!BK1!b\r\nPiwnica");
}

}  // namespace
}  // namespace hqz::test
