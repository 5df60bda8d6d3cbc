/*
 * Checks a radiator row placed in a room: how it falls back on the project's common data, how it
 * binds to a catalogue radiator, and how it is stored. The fixture offers one default radiator
 * through the shared common record, and a row with selection switched on and no symbol of its own
 * resolves to it. Rows that name a symbol are looked up in the radiator catalogue instead, again
 * after each rise of the global data version. The stream tests build expected records byte by
 * byte, so writer and reader are each held to a fixed layout and not just to each other.
 */
#include "rooms/placed/radiator_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/rad_module.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/base/core_globals.h"
#include "core/base/codepage.h"
#include "core/base/exception.h"
#include "core/checks/check_result.h"
#include "core/stream/object_stream.h"
#include "project/common/dat_common_fixture.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

// Builds a stored text: a 16-bit length, low byte first, then the characters. "G1" becomes 02 00
// 47 31. The length wraps above 65535, so it suits short texts only.
std::string Str(const std::string& text) {
  const auto n = static_cast<uint16_t>(text.size());
  return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)} + text;
}
template <class T>
std::string Le(T v) {
  // Copies the value's bytes as they lie in memory, so the result is little-endian only on a
  // little-endian host.
  std::string out(sizeof v, '\0');
  std::memcpy(out.data(), &v, sizeof v);
  return out;
}

// Fixes the room height at 2.8, so the height limit can be tested without building a room.
class TRoomRadiator : public TDatRad_Data {
 public:
  double RoomHeight = 2.8;
  double GetRoomHeight() const override { return RoomHeight; }
};

// Lends a radiator of the fixture to the common record as the project default. The symbol and type
// are set both on the radiator and in the common record, and the two must agree for a blank row to
// resolve to it.
class PlacedRadiators : public test::TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    rad.SetSymbol("G1");
    rad.SetTyp(6);
    rad.ConnTypes = 0b11;  // AB and AD
    common->RadSymbol = "G1";
    common->RadTyp = 6;
    common->RadItem = &rad;
    // No common height limit is set at first, so the limit that follows from the radiator type
    // shows through until a test sets one.
    common->RadHmax = kNoValueFloat;
  }
  void TearDown() override {
    // The common record holds a plain pointer to a member of this fixture, so it is cleared before
    // that member is destroyed.
    common->RadItem = nullptr;
    TDatCommonTest::TearDown();
  }
  TCatRadItem rad;
};

TEST_F(PlacedRadiators, ABlankRowToBeSelectedTakesTheDefaultRadiator) {
  TRoomRadiator row;
  EXPECT_FALSE(row.GetShowData());
  EXPECT_EQ(row.GetHasTV(), -1);
  row.SetD_NeedSelection(true);
  EXPECT_EQ(row.GetDisplaySymbol(), "G1");
  EXPECT_EQ(row.GetTyp(), 6);
  EXPECT_EQ(row.GetCatRad(), &rad);
}

// Runs one row through a chain of catalogue changes. The steps share the row and the catalogue and
// build on each other, so their order matters: after the rename to R2 the row still asks for R1
// and finds nothing, and it finds the same radiator again once its own symbol becomes R2.
TEST_F(PlacedRadiators, ARadiatorFindsItsCatalogueRadiatorAgainAfterEachChangeOfTheCatalogue) {
  ASSERT_NE(DM_CatRad(), nullptr);
  TCat& cat = DM_CatRad()->Cat();
  auto add = [&](const std::string& symbol) {
    auto item = std::make_unique<TCatRadItem>();
    item->SetSymbol(symbol);
    item->SetTyp(6);
    TCatRadItem* raw = item.get();
    cat.InsertItem(std::move(item));
    return raw;
  };
  TCatRadItem* first = add("R1");
  TCatRadItem* second = nullptr;
  TRoomRadiator row;
  row.SetD_DisplaySymbol("R1");
  // Starts above 0 so that a raised version makes the row bind again.
  CoreGlobals().DataVersion = 1;
  struct TStep {
    const char* Name;
    std::function<void()> Change;
    // The answer is a function because it must be read after the change: the second radiator does
    // not exist until the insert step has run. After the delete step the first pointer is dangling
    // and no later step uses it.
    std::function<TCatRadItem*()> Answer;
  };
  const TStep steps[] = {
      {"bound", [] {}, [&] { return first; }},
      {"unchanged", [] {}, [&] { return first; }},
      {"rename", [&] { first->SetSymbol("R2"); }, [] { return nullptr; }},
      {"symbol", [&] { row.SetD_DisplaySymbol("R2"); }, [&] { return first; }},
      {"delete", [&] { cat.FreeItem(first); }, [] { return nullptr; }},
      {"insert", [&] { second = add("R2"); }, [&] { return second; }},
      {"clear", [&] { cat.Clear(); }, [] { return nullptr; }},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    // Raised even when nothing changed, so the "unchanged" step shows that a fresh lookup finds
    // the same radiator.
    ++CoreGlobals().DataVersion;
    EXPECT_EQ(row.GetCatRad(), step.Answer());
  }
  // The version is global, so it is put back for the tests that follow.
  CoreGlobals().DataVersion = 0;
}

TEST_F(PlacedRadiators, HeightLimitByTypeAndRoom) {
  TRoomRadiator bathroom;
  bathroom.SetD_NeedSelection(true);
  EXPECT_DOUBLE_EQ(bathroom.GetHmax(), 2.5);
  common->RadTyp = 11;  // a panel radiator
  EXPECT_DOUBLE_EQ(bathroom.GetHmax(), 0.6);
  common->RadHmax = 0.9;
  EXPECT_DOUBLE_EQ(bathroom.GetHmax(), 0.9);
  // The text and its value are set separately, because setting a formula text does not work out
  // the value.
  bathroom.SetD_ForHmax("1.2"), bathroom.SetD_Hmax(1.2);
  EXPECT_DOUBLE_EQ(bathroom.GetHmax(), 1.2);
}

// The default radiator allows AB and AD, so AD passes with 0 and BC is refused with a message
// naming the variant and the symbol. An empty text is no error: it returns 0 and asks the caller,
// through the flag, to use the default connection.
TEST_F(PlacedRadiators, AConnectionTheRadiatorLacksFailsWith2163) {
  TRoomRadiator row;
  row.SetD_NeedSelection(true);
  bool useDefault = false;
  TCheckResult& result = CheckResult();
  EXPECT_EQ(row.CheckConnText("AD", result, useDefault), 0);
  EXPECT_FALSE(useDefault);
  EXPECT_EQ(row.CheckConnText("BC", result, useDefault), 11);
  // The message is held in code page 1250, so the UTF-8 literal is converted before the
  // comparison.
  EXPECT_EQ(result.GetText(), ToCp1250("Podano nieprawidłowy wariant ('!BBC!b') podłączenia grzejnika o symbolu '!BG1!b'."));
  EXPECT_EQ(row.CheckConnText("", result, useDefault), 0);
  EXPECT_TRUE(useDefault);
}

TEST_F(PlacedRadiators, SwitchingTheSelectionOffClearsTheResults) {
  TRoomRadiator row;
  row.SetD_NeedSelection(true);
  TDatRadCustom::TSelection selection;
  selection.Nind = 2, selection.Nel = 10, selection.Qp = 900, selection.Qr = 850, selection.CatSymbol = "G1-10";
  row.SetSelection(selection);
  // Derived from the two stored outputs: 900 - 850 = 50.
  EXPECT_DOUBLE_EQ(row.GetR_Qdef(), 50);
  row.SetD_NeedSelection(false);
  EXPECT_TRUE(IsNoValueInt(row.GetR_Nind()));
  EXPECT_TRUE(IsNoValueFloat(row.GetR_Qp()));
  EXPECT_EQ(row.GetR_CatSymbol(), "");
}

// A formula text alone makes a row non-empty, but it does not count as a value. With "15" entered
// and not yet calculated, the common 20 still applies; once the value 15 is set, it wins.
TEST_F(PlacedRadiators, EmptinessAndEffectiveValues) {
  TRoomRadiator row;
  EXPECT_TRUE(row.IsEmpty());
  row.SetD_FordT("15");
  EXPECT_FALSE(row.IsEmpty());
  common->RaddT = 20;
  EXPECT_DOUBLE_EQ(row.GetdT(), 20);  // the value waits for the formula
  row.SetD_dT(15);
  EXPECT_DOUBLE_EQ(row.GetdT(), 15);
  EXPECT_EQ(row.GetHt(), 60);
  EXPECT_EQ(row.GetLVK(), 10);
}

TEST_F(PlacedRadiators, ProjectFormBytesOfANewEmitter) {
  TRoomRadiator row;
  row.SetD_FordT("15");
  row.SetD_HasTV(1);
  row.SetD_Conn(3);
  // The project item part comes first, then the flags, 0 here as selection is off, then twelve
  // texts with "15" in fourth place. The connection 3 and the valve setting 1 differ, so swapping
  // those two bytes would show.
  const std::string expected = Str("") + Le(kNoValueInt) + "\xFF" + Str("") + Le<int32_t>(0) + Str("") + Str("") +
                               Str("") + Str("15") + Str("") + Str("") + Str("") + Str("") + Str("") + Str("") +
                               Str("") + Str("") + "\x03" + "\x01" + std::string(10, '\xFF');
  auto out = TObjectStream::CreateMemory();
  row.Store(*out);
  EXPECT_EQ(Hex(out->MemoryData()), Hex(expected));
  // Loads the hand-built bytes and not the row's own output, so the reader is checked apart from
  // the writer.
  TRoomRadiator back;
  auto in = TObjectStream::CreateMemory(expected);
  back.Load(*in);
  EXPECT_EQ(back.GetD_FordT(), "15");
  EXPECT_EQ(back.GetD_HasTV(), 1);
  EXPECT_EQ(back.GetD_Conn(), 3);
}

// Each stored formula text has its own place in the project form; a copy
// takes the texts, and a record of blank texts read over them clears them.
TEST_F(PlacedRadiators, EachStoredTextKeepsItsPlace) {
  using TSet = void (TDatRadCustom::*)(const std::string&);
  using TGet = const std::string& (TDatRadCustom::*)() const;
  struct TText {
    TSet Set;
    TGet Get;
  };
  static constexpr TText texts[] = {
      {&TDatRadCustom::SetD_ForQpr, &TDatRadCustom::GetD_ForQpr},
      {&TDatRadCustom::SetD_FordT, &TDatRadCustom::GetD_FordT},
      {&TDatRadCustom::SetD_FordBeta1Pipe, &TDatRadCustom::GetD_FordBeta1Pipe},
      {&TDatRadCustom::SetD_ForNL, &TDatRadCustom::GetD_ForNL},
      {&TDatRadCustom::SetD_ForBeta2, &TDatRadCustom::GetD_ForBeta2},
      {&TDatRadCustom::SetD_ForBeta4, &TDatRadCustom::GetD_ForBeta4},
      {&TDatRadCustom::SetD_ForLmax, &TDatRadCustom::GetD_ForLmax},
      {&TDatRadCustom::SetD_ForHmax, &TDatRadCustom::GetD_ForHmax},
      {&TDatRadCustom::SetD_ForGmax, &TDatRadCustom::GetD_ForGmax},
      {&TDatRadCustom::SetD_ForLByH, &TDatRadCustom::GetD_ForLByH},
  };
  // Expects the text in one place and blanks in all the others, which catches a text landing in a
  // neighbour's place or in two. With an empty text the index has no effect.
  const auto expectOnly = [](const TDatRadCustom& row, size_t which, const std::string& text) {
    for (size_t j = 0; j < std::size(texts); ++j) EXPECT_EQ((row.*texts[j].Get)(), j == which ? text : "") << j;
  };
  auto blank = TObjectStream::CreateMemory();
  TRoomRadiator().Store(*blank);
  size_t i = 0;
  for (const TText& t : texts) {
    SCOPED_TRACE(i);
    const std::string text = std::to_string(i + 1) + ".5";
    TRoomRadiator row;
    (row.*t.Set)(text);
    auto out = TObjectStream::CreateMemory();
    row.Store(*out);
    // A blank text already takes its two length bytes, so the record may grow only by the
    // characters: "1.5" adds 3 and "10.5" adds 4.
    EXPECT_EQ(out->GetSize(), blank->GetSize() + static_cast<int64_t>(text.size()));
    TRoomRadiator back;
    auto in = TObjectStream::CreateMemory(out->MemoryData());
    back.Load(*in);
    expectOnly(back, i, text);
    std::unique_ptr<TStreamableObject> copy;
    back.GetCopy(copy);
    expectOnly(static_cast<const TDatRadCustom&>(*copy), i, text);
    auto blankIn = TObjectStream::CreateMemory(blank->MemoryData());
    back.Load(*blankIn);
    expectOnly(back, i, "");
    EXPECT_TRUE(back.IsEmpty());
    ++i;
  }
}

// Takes the six bytes of an old real from the stream's own writer, so these tests do not check
// that number format by themselves.
std::string Real48(double v) {
  auto s = TObjectStream::CreateMemory();
  s->WriteReal48(v);
  return s->MemoryData();
}

TEST_F(PlacedRadiators, OldFormFillsTheTextsAndSwitchesTheSelectionOn) {
  // A fixed field of 16 bytes: a length byte, the two characters and 13 bytes of padding.
  const std::string symbol = std::string("\x02") + "G1" + std::string(13, '\0');
  // The closing zeros are given with an explicit length, as a plain literal would end at its first
  // zero byte.
  const std::string bytes = Le<int32_t>(0) + symbol + Real48(50) + Real48(1.1) + Real48(1.2) + "\x01" +
                            Real48(2) + "N" + Le<uint16_t>(0) + Real48(10) + Real48(0) + Real48(0) +
                            std::string("\x00\x00\x00\x00", 4);
  TRoomRadiator row;
  auto in = TObjectStream::CreateMemory(bytes);
  row.Load16(*in);
  // The whole record must be consumed, since a leftover would shift whatever is read next.
  EXPECT_EQ(in->GetPosition(), in->GetSize());
  EXPECT_EQ(row.GetD_DisplaySymbol(), "G1");
  EXPECT_TRUE(row.GetD_NeedSelection());
  // Old numbers turn into texts with a fixed number of decimals, which differs by field: 50
  // becomes "50.0" and 1.1 becomes "1.10".
  EXPECT_EQ(row.GetD_ForQpr(), "50.0");
  EXPECT_EQ(row.GetD_ForBeta2(), "1.10");
  EXPECT_EQ(row.GetD_ForNL(), "10.00");
  EXPECT_EQ(row.GetD_HasTV(), 0);
  EXPECT_EQ(row.GetD_Conn(), 1);

  // A short record fails whole: nothing of it is applied.
  TRoomRadiator cut;
  // Only the last byte is missing, so fields applied as they were read would already show in the
  // row.
  auto shortIn = TObjectStream::CreateMemory(bytes.substr(0, bytes.size() - 1));
  EXPECT_THROW(cut.Load16(*shortIn), EReadError);
  EXPECT_TRUE(cut.IsEmpty());
  EXPECT_FALSE(cut.GetD_NeedSelection());
}

}  // namespace
}  // namespace hqz
