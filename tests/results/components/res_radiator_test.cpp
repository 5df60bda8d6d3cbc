// A radiator result read back from what a radiator placed in a room writes
// into the results file: its flow, receiver and selection values, the
// catalogue radiator its symbol names, its room; Qdef, NeedSelection and
// ShowData as the read item answers them.
#include "results/components/res_radiator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/codepage.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "results/components/components_fixture.h"
#include "rooms/placed/radiator_data.h"

namespace hqz::test {
namespace {

class TRadiatorResultTest : public TComponentResultsTest {
 protected:
  void SetUp() override {
    TComponentResultsTest::SetUp();
    radiator = &Add<TCatRadItem>(DM_CatRad()->Cat(), "G1", 6);
    radiator->SetDescription("Grzejnik");
    common->RadSymbol = "G1";
    common->RadItem = radiator;
  }
  void TearDown() override {
    common->RadItem = nullptr;
    TComponentResultsTest::TearDown();
  }
  // Row's results form, read back as a radiator result.
  static std::unique_ptr<TResRad_Data> ReadBack(const TDatRad_Data& row) {
    auto out = TObjectStream::CreateMemory();
    row.StoreExt(*out);
    auto in = TObjectStream::CreateMemory(out->MemoryData());
    auto back = std::make_unique<TResRad_Data>();
    back->LoadExt(*in);
    EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(out->MemoryData().size()));
    return back;
  }

  TCatRadItem* radiator = nullptr;
};

TEST_F(TRadiatorResultTest, ReadsWhatThePlacedRadiatorWrites) {
  TDatRad_Data row;
  row.SetD_NeedSelection(true);
  row.SetD_DisplaySymbol("G1");
  row.SetRemarks("pod oknem");
  row.SetD_ForBeta2("1.05"), row.SetD_Beta2(1.05);
  row.SetD_ForBeta4("1.1"), row.SetD_Beta4(1.1);
  row.SetD_Conn(3);
  row.SetD_HasTV(1);
  row.SetD_FordT("15"), row.SetD_dT(15);
  row.SetFlowResults(70, 15, 0.02);
  row.SetReceiverResults(0.9, 100, 80, 20, 5);
  TDatRadCustom::TSelection selection;
  selection.Nind = 2, selection.Nel = 10, selection.L = 1, selection.H = 0.6, selection.G = 0.1;
  selection.Qp = 1000, selection.Qr = 1100, selection.CatSymbol = "G1-10";
  row.SetSelection(selection);

  const auto back = ReadBack(row);
  EXPECT_EQ(back->GetDisplaySymbol(), "G1");
  EXPECT_EQ(back->GetRemarks(), "pod oknem");
  EXPECT_EQ(back->GetCatSymbol(), "G1-10");
  EXPECT_EQ(back->GetRadCatSymbol(), "G1-10");
  EXPECT_EQ(GetPropValue(*back, "CatSymbol").AsString(), "G1-10");
  EXPECT_EQ(back->GetM(), 0.02);
  EXPECT_EQ(back->GetdTr(), 15);
  EXPECT_EQ(back->GetTs(), 70);
  EXPECT_EQ(back->GetdT(), 15);
  EXPECT_EQ(back->GetBeta1Pipe(), 0.9);
  EXPECT_EQ(back->GetQpr(), 100);
  EXPECT_EQ(back->GetMass(), 20);
  EXPECT_EQ(back->GetV(), 5);
  EXPECT_EQ(back->GetBeta2(), 1.05);
  EXPECT_EQ(back->GetBeta4(), 1.1);
  EXPECT_EQ(back->GetConn(), 3);
  EXPECT_TRUE(back->GetHasTV());
  EXPECT_EQ(back->GetHt(), row.GetHt());
  EXPECT_EQ(back->GetHc(), row.GetHc());
  EXPECT_EQ(back->GetLt(), row.GetLt());
  EXPECT_EQ(back->GetLc(), row.GetLc());
  EXPECT_EQ(back->GetLVK(), row.GetLVK());
  EXPECT_EQ(back->GetNind(), 2);
  EXPECT_EQ(back->GetNel(), 10);
  EXPECT_EQ(back->GetL(), 1);
  EXPECT_EQ(back->GetH(), 0.6);
  EXPECT_EQ(back->GetG(), 0.1);
  EXPECT_EQ(back->GetQp(), 1000);
  EXPECT_EQ(back->GetQr(), 1100);
  // The file carries no place on a riser.
  EXPECT_TRUE(IsNoValueInt(back->GetRiser()));
  EXPECT_EQ(back->GetRiserStr(), "");
  EXPECT_EQ(back->GetItemNoStr(), "");

  // The catalogue radiator of the symbol gives the type and the description.
  EXPECT_EQ(back->GetCatRad(), radiator);
  EXPECT_EQ(back->GetTyp(), 6);
  EXPECT_EQ(back->GetDescription(), "Grzejnik");
  EXPECT_EQ(back->GetItemCatalogue(), &DM_CatRad()->Cat());

  // The room is its owner when that is a catalogue item.
  EXPECT_EQ(back->GetRoomDisplaySymbol(), "");
  TSDCatItem room;
  room.SetSymbol("P1");
  room.SetDescription(ToCp1250("Pokój"));
  back->Owner = &room;
  EXPECT_EQ(back->GetRoomDisplaySymbol(), "P1");
  EXPECT_EQ(back->GetRoomDescription(), ToCp1250("Pokój"));

  std::unique_ptr<TStreamableObject> copy;
  back->GetCopy(copy);
  const auto& copied = static_cast<const TResRad_Data&>(*copy);
  EXPECT_EQ(copied.GetQdef(), -100);
  EXPECT_EQ(copied.GetMass(), 20);
  EXPECT_EQ(copied.GetLVK(), row.GetLVK());
  EXPECT_EQ(copied.GetRadCatSymbol(), "G1-10");
}

// Without a catalogue radiator of its symbol the item keeps the type it read
// and names the radiator module's system catalogue.
TEST_F(TRadiatorResultTest, AnUnknownRadiatorKeepsItsTypeAndTheSystemCatalogue) {
  TDatRad_Data row;
  row.SetD_DisplaySymbol("G1");
  ASSERT_EQ(row.GetCatRad(), radiator);  // bound, as the run binds it: Typ 6 is written
  auto out = TObjectStream::CreateMemory();
  row.StoreExt(*out);
  radiator->SetSymbol("G2");
  ++CoreGlobals().DataVersion;
  TResRad_Data back;
  back.LoadExt(*TObjectStream::CreateMemory(out->MemoryData()));
  EXPECT_EQ(back.GetCatRad(), nullptr);
  EXPECT_EQ(back.GetTyp(), 6);
  EXPECT_EQ(back.GetItemCatalogue(), &DM_CatRad()->IndCat());
}

// Qdef = Qp - Qr, no value when either has none.
TEST_F(TRadiatorResultTest, QdefOfTheSelection) {
  const double none = kNoValueFloat;
  const struct {
    double qp, qr, qdef;
  } cases[] = {{1000, 1100, -100}, {1100, 1000, 100}, {none, 1100, none}, {1000, none, none}};
  for (const auto& c : cases) {
    TDatRad_Data row;
    row.SetD_NeedSelection(true);
    TDatRadCustom::TSelection selection;
    selection.Qp = c.qp, selection.Qr = c.qr;
    row.SetSelection(selection);
    EXPECT_EQ(ReadBack(row)->GetQdef(), c.qdef) << c.qp << " " << c.qr;
  }
}

// The results form carries no selection switch: a read emitter never asks
// for one, and shows its values exactly when it holds anything.
TEST_F(TRadiatorResultTest, NeedSelectionAndShowData) {
  const struct {
    const char* name;
    bool needSelection;
    const char* symbol;
    const char* remarks;
    bool showData;
  } cases[] = {
      {"nothing", false, "", "", false},
      {"a radiator", false, "G1", "", true},
      {"the default radiator to be selected", true, "", "", true},
      {"remarks only", false, "", "x", true},
  };
  for (const auto& c : cases) {
    TDatRad_Data row;
    row.SetD_NeedSelection(c.needSelection);
    row.SetD_DisplaySymbol(c.symbol);
    row.SetRemarks(c.remarks);
    const auto back = ReadBack(row);
    EXPECT_FALSE(back->GetNeedSelection()) << c.name;
    EXPECT_EQ(back->GetShowData(), c.showData) << c.name;
    EXPECT_EQ(GetPropValue(*back, "ShowData").AsBoolean(), c.showData) << c.name;
  }
}

}  // namespace
}  // namespace hqz::test
