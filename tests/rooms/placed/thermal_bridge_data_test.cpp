/*
 * Checks the thermal bridges placed in rooms and the lists of default bridges against a small
 * catalogue held in memory. The fixture fills that catalogue and hooks it into the physics
 * globals; giving a bridge a symbol then finds its catalogue item there, and its type, psi and
 * temperatures follow from the item found. Lengths and counts consist of a typed text and a value,
 * and the tests set the two separately. Stream tests build the expected bytes by hand and compare
 * them with the written form. Several tests write to shared globals, which have to be put back
 * afterwards.
 */
#include "rooms/placed/thermal_bridge_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "core/base/codepage.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_globals.h"
#include "project/common/dat_common_fixture.h"
#include "rooms/placed/default_bridges.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

// Builds a text as the streams hold it: a two-byte length, low byte first, then the characters.
// "IW1" becomes 03 00 49 57 31, and an empty text is two zero bytes. The length counts bytes and
// is cut to 16 bits, so a text must stay below 65536 bytes.
std::string Str(const std::string& text) {
  const auto n = static_cast<uint16_t>(text.size());
  return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)} + text;
}
// Copies the value's bytes as they lie in memory, which is low byte first on a little-endian
// machine. The argument's type fixes the width: Le(3.0) gives eight bytes and Le<int32_t>(2) four,
// so a literal must have the type of the field it stands for.
template <class T>
std::string Le(T v) {
  std::string out(sizeof v, '\0');
  std::memcpy(out.data(), &v, sizeof v);
  return out;
}

// The four temperatures differ from one another, so a wrong getter shows up as a wrong number in
// the checks.
class TRoomStub : public TDatObject, public IBridgeOwnerRoom {
 public:
  double TiH = 20, TiEoH0 = 19, TiEcerH0 = 18, TiEcerC = 24;
  double GetTiH() const override { return TiH; }
  double GetTiEoH0() const override { return TiEoH0; }
  double GetTiEcerH0() const override { return TiEcerH0; }
  double GetTiEcerC() const override { return TiEcerC; }
};

class PlacedBridges : public test::TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    // IW1 has a type whose psi is halved, while C1, W1 and GF1 cover types with other temperatures
    // or the full psi. NC is the "not calculated" item: it is found in the catalogue, yet leaves
    // the preset type of a row in force.
    AddBridge("IW1", 4, 0.2);
    AddBridge("C1", 2, 0.1);
    AddBridge("NC", kBridgeTypNotCalculated, 0);
    AddBridge("W1", 6, 0.3);
    AddBridge("GF1", 15, 0.5);
    // Reads the map at the time of the call, so a bridge added later is found as well. The map
    // keeps ownership of the item returned; an unknown symbol gives null, which is how a bridge
    // comes to be unbound.
    PhysicsGlobals().FindThermalBridge = [this](const std::string& symbol) -> TCatThermalBridgeItem* {
      auto it = bridges.find(symbol);
      return it == bridges.end() ? nullptr : it->second.get();
    };
    // A short made-up caption makes message texts predictable: type 6 reads "T6".
    PhysicsGlobals().BridgeTypeCaption = [](int32_t typ) { return "T" + std::to_string(typ); };
  }
  void TearDown() override {
    // The month temperatures a test sets live in globals, so they are reset here before the next
    // test can read them.
    ResetBuildPartGlobals();
    TDatCommonTest::TearDown();
  }
  // Hands the item over to the map. Adding a symbol a second time destroys the earlier item, and
  // with it the target of pointers the lookup has given out.
  void AddBridge(const std::string& symbol, int32_t typ, double psi) {
    auto item = std::make_unique<TCatThermalBridgeItem>();
    item->SetSymbol(symbol);
    item->SetTyp(typ);
    item->PsiE = psi;
    bridges[symbol] = std::move(item);
  }
  std::map<std::string, std::unique_ptr<TCatThermalBridgeItem>> bridges;
};

TEST_F(PlacedBridges, HalfPsiOfSharedJunctions) {
  TDatThermalBridge0 bridge;
  bridge.SetD_DisplaySymbol("IW1");
  EXPECT_TRUE(bridge.GetHalfPsi());
  EXPECT_DOUBLE_EQ(bridge.GetPsil(), 0.1);
  // The same bridge changes its symbol, so the halving must be worked out again: 0.2 / 2 = 0.1 for
  // IW1, then the full 0.3 for W1.
  bridge.SetD_DisplaySymbol("W1");
  EXPECT_FALSE(bridge.GetHalfPsi());
  EXPECT_DOUBLE_EQ(bridge.GetPsil(), 0.3);
}

TEST_F(PlacedBridges, BlankTextsFallBackOnceTheBridgeHoldsAnything) {
  TDatThermalBridge0 bridge;
  EXPECT_TRUE(bridge.IsEmpty());
  EXPECT_TRUE(IsNoValueFloat(bridge.GetEl()));
  EXPECT_TRUE(IsNoValueInt(bridge.GetNo()));
  bridge.SetD_El(1.4);  // stored earlier, its text since cleared
  bridge.SetRemarks("r");
  // With remarks set the bridge is no longer empty, so blank texts now give defaults: factor 1,
  // count 1, length 0. The stored 1.4 stays hidden until the factor has a text again.
  EXPECT_DOUBLE_EQ(bridge.GetEl(), 1);
  EXPECT_EQ(bridge.GetNo(), 1);
  EXPECT_DOUBLE_EQ(bridge.GetLl(), 0);
  bridge.SetD_ForEl("1.4");
  EXPECT_DOUBLE_EQ(bridge.GetEl(), 1.4);
}

// The bridge keeps whether each text is blank: the bit follows every way a
// text comes in (its setter, the project form, a copy), and a text of spaces
// counts as blank, as the texts' own test has it.
TEST_F(PlacedBridges, KeptBlanknessFollowsTheTexts) {
  using B = TDatThermalBridge0;
  // Pairs each text with its setter through a member pointer, so one loop covers them all. The
  // position in this table is also the position in the string blankBits returns.
  struct TCase {
    B::TText text;
    void (B::*set)(const std::string&);
  } const cases[] = {{B::txLl, &B::SetD_ForLl},
                     {B::txLAdd, &B::SetD_ForLAdd},
                     {B::txNo, &B::SetD_ForNo},
                     {B::txEl, &B::SetD_ForEl},
                     {B::txRemarks, &B::SetRemarks}};
  const auto blankBits = [&](const B& bridge) {
    std::string bits;
    for (const TCase& c : cases) bits += bridge.IsBlankText(c.text) ? '1' : '0';
    return bits;
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const TCase& c = cases[i];
    B bridge;
    EXPECT_EQ(blankBits(bridge), "11111");
    (bridge.*c.set)("   ");
    EXPECT_EQ(blankBits(bridge), "11111") << i;
    std::string expected = "11111";
    // For the third case, the count text, the expected bits are "11011": the text just set is
    // filled and its neighbours stay blank.
    expected[i] = '0';
    (bridge.*c.set)("\t");  // only spaces are blank
    EXPECT_EQ(blankBits(bridge), expected) << i;
    (bridge.*c.set)(" 2 ");
    EXPECT_EQ(blankBits(bridge), expected) << i;

    auto out = TObjectStream::CreateMemory();
    bridge.Store(*out);
    // The target starts with two filled texts, so the read must also turn bits back to blank. In
    // the first case it has to end as "01111", with the 7 in the count text gone.
    B back;
    back.SetD_ForLl("7"), back.SetD_ForNo("7");  // the form read replaces these
    auto in = TObjectStream::CreateMemory(out->MemoryData());
    back.Load(*in);
    EXPECT_EQ(blankBits(back), expected) << i;

    std::unique_ptr<TStreamableObject> copy;
    bridge.GetCopy(copy);
    EXPECT_EQ(blankBits(static_cast<const B&>(*copy)), expected) << i;

    (bridge.*c.set)("");
    EXPECT_EQ(blankBits(bridge), "11111") << i;
  }
}

// The preset symbol is trimmed as it is set; its kept bit follows the
// trimmed text in each way it comes in.
TEST_F(PlacedBridges, KeptBlanknessFollowsThePresetSymbol) {
  using B = TDatThermalBridge0;
  B bridge;
  EXPECT_TRUE(bridge.IsBlankText(B::txPresetSymbol));
  bridge.SetPresetSymbol("   ");
  EXPECT_TRUE(bridge.IsBlankText(B::txPresetSymbol));
  bridge.SetPresetSymbol(" IW1 ");
  EXPECT_FALSE(bridge.IsBlankText(B::txPresetSymbol));

  auto out = TObjectStream::CreateMemory();
  bridge.Store(*out);
  B back;
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  back.Load(*in);
  EXPECT_FALSE(back.IsBlankText(B::txPresetSymbol));
  std::unique_ptr<TStreamableObject> copy;
  bridge.GetCopy(copy);
  EXPECT_FALSE(static_cast<const B&>(*copy).IsBlankText(B::txPresetSymbol));

  bridge.SetPresetSymbol("");
  EXPECT_TRUE(bridge.IsBlankText(B::txPresetSymbol));
  auto blankOut = TObjectStream::CreateMemory();
  bridge.Store(*blankOut);
  auto blankIn = TObjectStream::CreateMemory(blankOut->MemoryData());
  // Reuses the bridge that read "IW1" above, so the blank form has to set a bit that is clear at
  // this point.
  back.Load(*blankIn);
  EXPECT_TRUE(back.IsBlankText(B::txPresetSymbol));
}

// A bridge that counts the change notices it sends.
class TNoticeCountingBridge : public TDatThermalBridge0 {
 public:
  int Notices = 0;
  // Counts without calling the base method, so the number shows the notices sent and nothing that
  // would follow from them.
  void NotifyChanged() override { ++Notices; }
};

// A new preset symbol links its catalogue bridge at once and tells of the
// change; the same symbol again changes nothing.
TEST_F(PlacedBridges, PresetSymbolSendsAChangeNotice) {
  TNoticeCountingBridge bridge;
  bridge.SetPresetSymbol("IW1");
  EXPECT_EQ(bridge.Notices, 1);
  EXPECT_FALSE(bridge.NeedsCalc());
  EXPECT_TRUE(bridge.GetHalfPsi());
  // Trimmed, this is the symbol already held, so the count stays at 1.
  bridge.SetPresetSymbol(" IW1 ");
  EXPECT_EQ(bridge.Notices, 1);
  bridge.SetPresetSymbol("W1");
  EXPECT_EQ(bridge.Notices, 2);
  EXPECT_FALSE(bridge.GetHalfPsi());
}

TEST_F(PlacedBridges, TotalLength) {
  struct TCase {
    const char* forLAdd;
    double lAdd, sum;
  } const cases[] = {{"", kNoValueFloat, 6}, {"0.5", 0.5, 7}};
  for (const TCase& c : cases) {
    TDatThermalBridge0 bridge;
    bridge.SetD_ForNo("2"), bridge.SetD_No(2);
    bridge.SetD_ForLl("3"), bridge.SetD_Ll(3);
    bridge.SetD_ForLAdd(c.forLAdd), bridge.SetD_LAdd(c.lAdd);
    EXPECT_DOUBLE_EQ(bridge.GetLlSum(), c.sum) << c.forLAdd;
  }
  TDatThermalBridge0 noLength;
  noLength.SetD_ForLl("L1");  // a text whose value is not known yet
  noLength.SetD_ForNo("2"), noLength.SetD_No(2);
  // A typed length without a value makes the whole sum unknown, unlike the blank addition above,
  // which counts as 0.
  EXPECT_TRUE(IsNoValueFloat(noLength.GetLlSum()));
}

TEST_F(PlacedBridges, TemperaturesOfARoomBridgeFollowItsType) {
  TRoomStub room;
  BuildPartGlobals().MonthTeH = 3.5;
  BuildPartGlobals().MonthTeC = 21;
  TDatThermalBridge0 ground;
  ground.Owner = &room;
  ground.SetD_DisplaySymbol("GF1");
  // GF1 has type 15, a ground bridge: its outside temperature is the one for boundary type 5 at
  // the room's 20 degrees, and the month values serve the EoH and EcerC figures, here 19 - 3.5 =
  // 15.5 and 24 - 21 = 3.
  EXPECT_EQ(ground.GetTeH(), common->GetTeForBCType(5, 20));
  EXPECT_DOUBLE_EQ(ground.GetTeEoH(), 3.5);
  EXPECT_DOUBLE_EQ(ground.GetdTEoH(), 19 - 3.5);
  EXPECT_DOUBLE_EQ(ground.GetdTEcerC(), 24 - 21);

  TDatThermalBridge0 corner;
  corner.Owner = &room;
  corner.SetD_DisplaySymbol("C1");
  EXPECT_EQ(corner.GetTeH(), common->Te);

  TDatThermalBridge0 unbound;
  unbound.Owner = &room;
  unbound.SetD_DisplaySymbol("UNKNOWN");
  // Without a catalogue item or a preset type there is no type to choose a temperature by, and the
  // missing value carries over into the difference.
  EXPECT_TRUE(IsNoValueFloat(unbound.GetTeH()));
  EXPECT_TRUE(IsNoValueFloat(unbound.GetdTH()));
}

TEST_F(PlacedBridges, TypeOfPresetRows) {
  TDatThermalBridge0 bridge;
  // A preset type marks a row the program made, which the user may not delete. It serves as the
  // bridge's type until a catalogue bridge other than NC is linked; W1 then brings its own type 6.
  bridge.SetPresetTyp(2);
  EXPECT_FALSE(bridge.CanDelete());
  EXPECT_EQ(bridge.GetTyp(), 2);  // no catalogue bridge
  bridge.SetPresetSymbol(" NC ");
  EXPECT_EQ(bridge.GetDisplaySymbol(), "NC");
  EXPECT_EQ(bridge.GetTyp(), 2);  // bound to NC: the preset type
  bridge.SetD_DisplaySymbol("W1");
  EXPECT_EQ(bridge.GetTyp(), 6);
}

// The inputs read together are those the single getters give, and the
// loss from them is the bridge's own.
TEST_F(PlacedBridges, LossInputsReadTogether) {
  TRoomStub room;
  // With the room at 20 this gives a difference of 40. The length is 2 * 3 = 6, so IW1 and C1 both
  // lose 0.1 * 6 * 40 = 24, the first from half of its 0.2.
  common->Te = -20;
  struct TCase {
    const char* symbol;
    int32_t presetTyp;
    int32_t typ;
    double psil, qt;
  } const cases[] = {
      {"IW1", -1, 4, 0.1, 0.1 * 6 * 40},  // a shared junction: half its psi
      {"C1", -1, 2, 0.1, 0.1 * 6 * 40},
      {"NC", 2, 2, 0, 0},                                 // bound to NC: the preset type
      {"UNKNOWN", 3, 3, kNoValueFloat, kNoValueFloat},    // unbound: no psi, no loss
  };
  for (const TCase& c : cases) {
    TDatThermalBridge0 bridge;
    bridge.Owner = &room;
    bridge.SetPresetTyp(c.presetTyp);
    bridge.SetD_DisplaySymbol(c.symbol);
    bridge.SetD_ForNo("2"), bridge.SetD_No(2);
    bridge.SetD_ForLl("3"), bridge.SetD_Ll(3);
    const TDatThermalBridge0::TLossInputs in = bridge.GetLossInputs();
    EXPECT_EQ(in.Typ, c.typ) << c.symbol;
    EXPECT_EQ(in.Typ, bridge.GetTyp()) << c.symbol;
    EXPECT_EQ(in.LlSum, 6) << c.symbol;
    if (IsNoValueFloat(c.psil)) {
      EXPECT_TRUE(IsNoValueFloat(in.Psil)) << c.symbol;
      EXPECT_TRUE(IsNoValueFloat(bridge.GetQt(in))) << c.symbol;
    } else {
      EXPECT_DOUBLE_EQ(in.Psil, c.psil) << c.symbol;
      EXPECT_DOUBLE_EQ(bridge.GetQt(in), c.qt) << c.symbol;
    }
    // Exact equality is meant here: both ways must give the same bits, and the no-value number has
    // to match as well.
    EXPECT_EQ(in.Psil, bridge.GetPsil()) << c.symbol;
    EXPECT_EQ(bridge.GetQt(in), bridge.GetQt()) << c.symbol;
  }
}

TEST_F(PlacedBridges, ProjectAndResultsFormBytes) {
  TDatThermalBridge0 bridge;
  bridge.SetD_DisplaySymbol("IW1");
  bridge.SetPresetTyp(4);
  bridge.SetPresetSymbol("P");
  bridge.SetD_ForLl("3"), bridge.SetD_Ll(3);
  bridge.SetD_ForNo("2"), bridge.SetD_No(2);
  bridge.SetRemarks("r");
  const std::string project =
      Str("IW1") + "\x01" + Str("P") + "\x04" + "\x01" + Str("3") + Str("") + Str("") + Str("2") + Str("r");
  auto out = TObjectStream::CreateMemory();
  bridge.Store(*out);
  EXPECT_EQ(Hex(out->MemoryData()), Hex(project));

  TDatThermalBridge0 back;
  auto in = TObjectStream::CreateMemory(project);
  back.Load(*in);
  EXPECT_EQ(back.GetD_ForLl(), "3");
  EXPECT_EQ(back.GetD_ForNo(), "2");
  EXPECT_EQ(back.GetPresetTyp(), 4);
  EXPECT_TRUE(back.GetHalfPsi());
  EXPECT_TRUE(IsNoValueFloat(back.GetD_Ll()));  // waits for the formulas

  // The results form holds values in place of the formula texts: length 3, total 6, factor 1 for
  // the blank text, count 2 and the halved psi 0.1. A figure without a value is written as
  // kNoValueFloat, so later fields keep their positions.
  const std::string results = Str("IW1") + Le(kNoValueFloat) + "\x01\x01" + Le(3.0) + Le(0.0) + Le(6.0) + Le(1.0) +
                              Le<int32_t>(2) + Le(kNoValueFloat) + Le(kNoValueFloat) + Le(0.1) + Le(kNoValueFloat) +
                              Str("r");
  auto ext = TObjectStream::CreateMemory();
  bridge.StoreExt(*ext);
  EXPECT_EQ(Hex(ext->MemoryData()), Hex(results));

  // A short project form fails the read.
  TDatThermalBridge0 cut;
  // The form ends with the text "r", which takes three bytes. Dropping two leaves half of its
  // length prefix, so the read runs out inside the last field.
  auto shortIn = TObjectStream::CreateMemory(project.substr(0, project.size() - 2));
  EXPECT_THROW(cut.Load(*shortIn), EReadError);
}

TEST_F(PlacedBridges, DefaultRowAcceptsItsTypeAndNC) {
  TCheckResult& result = CheckResult();
  EXPECT_TRUE(CheckGlobalDefaultBridgeSymbol("Symbol", "C1", 2, result));
  EXPECT_TRUE(CheckGlobalDefaultBridgeSymbol("Symbol", "NC", 2, result));
  // A symbol missing from the catalogue passes, as there is no type to compare. W1 is refused
  // because it is found with type 6 where 2 is required.
  EXPECT_TRUE(CheckGlobalDefaultBridgeSymbol("Symbol", "NEW", 2, result));
  EXPECT_FALSE(CheckGlobalDefaultBridgeSymbol("Symbol", "W1", 2, result));
  EXPECT_EQ(result.Kind(), ckMessage);
  EXPECT_EQ(result.GetText(),
            ToCp1250("Dane ogólne, tabela z danymi o typowych mostkach cieplnych, kolumna '!BSymbol!b': Mostek cieplny "
                     "o symbolu '!BW1!b' typu '!BT6!b' jest niezgodny z wymaganym w tym miejscu mostkiem typu "
                     "'!BT2!b'."));
}

TEST_F(PlacedBridges, DefaultListsFillSortAndList) {
  TDefaultBridgeLists lists;
  lists.Clear(4);
  // The first entry of the type list is skipped, NC never gets a default.
  lists.Fill({0, 15, 1, kBridgeTypNotCalculated, 12, 2});
  ASSERT_EQ(lists.Count(), 4);
  // Sorting by type turns 15, 1, 12, 2 into 1, 2, 12, 15. The ground types 12 and 15 are kept but
  // not listed, which leaves two listed rows.
  EXPECT_EQ(lists.Item(0).GetTyp(), 1);
  EXPECT_EQ(lists.Item(3).GetTyp(), 15);
  ASSERT_EQ(lists.ListedCount(), 2);
  EXPECT_EQ(lists.Listed(1).GetTyp(), 2);
  // Gives a row some content, so the next Fill can be seen to keep the row instead of making it
  // anew.
  lists.Item(0).SetD_DisplaySymbol("B1");
  // Type 12 leaves the list, the others stay as they were.
  lists.Fill({0, 15, 1, 2});
  ASSERT_EQ(lists.Count(), 3);
  EXPECT_EQ(lists.Find(1)->GetDisplaySymbol(), "B1");
  EXPECT_EQ(lists.Find(12), nullptr);

  auto out = TObjectStream::CreateMemory();
  lists.Write(*out);
  const std::string bytes = out->MemoryData();
  // The first twelve bytes are the row count 3, then the first row's symbol (two length bytes and
  // two characters) and its type.
  EXPECT_EQ(Hex(bytes.substr(0, 4 + 4 + 4)), Hex(Le<int32_t>(3) + Str("B1") + Le<int32_t>(1)));
  TDefaultBridgeLists back;
  auto in = TObjectStream::CreateMemory(bytes);
  back.Read(*in);
  EXPECT_EQ(back.Count(), 3);
  EXPECT_EQ(back.ListedCount(), 2);
  auto cut = TObjectStream::CreateMemory(bytes.substr(0, bytes.size() - 1));
  EXPECT_THROW(back.Read(*cut), EReadError);
  // A failed read leaves the row count as it was.
  EXPECT_EQ(back.Count(), 3);
}

// The listed symbols are read once per data version: an edit shows after the
// version rises, a change of the lists at once; unlisted types give none.
TEST_F(PlacedBridges, ListedSymbolsFollowTheDataVersionAndTheLists) {
  // The version is shared by the whole program, so the test puts it back at its end. The checks
  // are EXPECT and not ASSERT, so a failed one still reaches that line.
  const uint32_t saved = CoreGlobals().DataVersion;
  CoreGlobals().DataVersion = 5;
  TDefaultBridgeLists lists;
  lists.Clear(4);
  lists.Fill({0, 1, 2, 12});
  lists.Find(1)->SetD_DisplaySymbol("B1");
  lists.Find(12)->SetD_DisplaySymbol("G1");
  EXPECT_EQ(lists.ListedSymbol(1), "B1");
  EXPECT_EQ(lists.ListedSymbol(2), "");
  EXPECT_EQ(lists.ListedSymbol(12), "");  // a ground type is not listed
  EXPECT_EQ(lists.ListedSymbol(7), "");
  lists.Find(1)->SetD_DisplaySymbol("B2");
  // The symbol read at version 5 still answers after the edit; raising the version to 6 brings in
  // "B2".
  EXPECT_EQ(lists.ListedSymbol(1), "B1");
  ++CoreGlobals().DataVersion;
  EXPECT_EQ(lists.ListedSymbol(1), "B2");
  lists.Fill({0, 2, 12});
  // Type 1 has left the lists, and this shows without a new version.
  EXPECT_EQ(lists.ListedSymbol(1), "");
  lists.Find(2)->SetD_DisplaySymbol("C2");
  // The read just above kept the symbols for the current version, so this edit needs a higher
  // version to show.
  ++CoreGlobals().DataVersion;
  EXPECT_EQ(lists.ListedSymbol(2), "C2");
  lists.Clear(3);
  EXPECT_EQ(lists.ListedSymbol(2), "");
  // Version 0: nothing is kept.
  CoreGlobals().DataVersion = 0;
  lists.Fill({0, 2});
  lists.Find(2)->SetD_DisplaySymbol("C3");
  EXPECT_EQ(lists.ListedSymbol(2), "C3");
  lists.Find(2)->SetD_DisplaySymbol("C4");
  EXPECT_EQ(lists.ListedSymbol(2), "C4");
  CoreGlobals().DataVersion = saved;
}

}  // namespace
}  // namespace hqz
