// The component data of rooms: effective values, binding, nesting, the old
// area formulas and the three stream forms.
#include "rooms/placed/bc_data.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "catalogs/physics/building/bc_types.h"
#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "rooms/placed/shading.h"
#include "support/test_bytes.h"
#include "rooms/placed/placed_test.h"

namespace hqz::test {
namespace {

// Places components on catalogue items and checks the values they report, how they nest in each
// other, how they find their catalogue item and what they write to and read from streams.
// AddComponent fills the fixture's catalogue and Bind ties a TDatBC_Data to an item by symbol;
// most getters then combine what was typed with what the item or the host gives. After a direct
// change to a catalogue or symbol the tests raise DataVersion before they ask again. The stream
// tests compare whole records byte for byte with fixed hex texts, so the order and width of each
// written value matter.
class TBCDataTest : public TPlacedTest {
 protected:
  void SetUp() override {
    TPlacedTest::SetUp();
    AddComponent("SZ1", bcSZ);
    AddComponent("SZG1", bcSZG);
    AddComponent("OK1", bcOKZ);
    AddComponent("DW1", bcDW);
    AddComponent("DACH1", bcDACH);
    AddComponent("STDW1", bcSTDW);
    AddComponent("STDNW1", bcSTDNW);
    AddComponent("PG1", bcPG);
  }
};

TEST_F(TBCDataTest, TheCasesOfPlacedComponents) {
  struct TCase {
    const char* What;
    // The fixture is passed in rather than captured, so a case can add components of its own;
    // these stay in the catalogue for the cases after it.
    std::function<void(TBCDataTest&)> Check;
  };
  const TCase cases[] = {
      {"a window in a wall reports the wall's orientation, heat-off type and other side",
       [](TBCDataTest&) {
         TDatBC_Data wall, window;
         Bind(wall, "SZ1");
         Bind(window, "OK1");
         wall.SetD_Orient(2);
         wall.SetD_HeatOffType(1);
         wall.SetReductionFactor(true);
         wall.SetOtherRoomDeleted(true);
         window.SetD_Orient(6);
         window.SetD_HeatOffType(2);
         wall.AddInserted(&window);
         // Typed while the window sits in the wall: the 7 is kept, but the getters answer with the
         // wall's 2. It comes to light when the window is taken out at the end.
         window.SetD_Orient(7);
         EXPECT_EQ(window.Host(), &wall);
         EXPECT_EQ(window.GetD_Orient(), 2);
         EXPECT_EQ(window.GetOrient(), 2);
         EXPECT_EQ(window.GetCorrectedOrient(), 2);
         EXPECT_EQ(window.GetD_HeatOffType(), 1);
         EXPECT_TRUE(window.HasReductionFactor());
         EXPECT_TRUE(window.IsOtherRoomDeleted());
         EXPECT_TRUE(wall.HasExternalOpeningInside());
         EXPECT_DOUBLE_EQ(window.GetAlfa(), 90);
         wall.RemoveInserted(&window);
         EXPECT_EQ(window.Host(), nullptr);
         EXPECT_EQ(window.GetD_Orient(), 7);
       }},
      {"tilts: a roof facing up 0, a roof facing SE 45, flat roofs 0, a wall 90",
       [](TBCDataTest&) {
         TDatBC_Data roof, flat, flat2, wall;
         Bind(roof, "DACH1");
         Bind(flat, "STDW1");
         Bind(flat2, "STDNW1");
         Bind(wall, "SZ1");
         roof.SetD_Orient(8);
         EXPECT_DOUBLE_EQ(roof.GetAlfa(), 0);
         roof.SetD_Orient(3);
         EXPECT_DOUBLE_EQ(roof.GetAlfa(), 45);
         // The flat roofs get no orientation here; their type alone makes the tilt 0, unlike
         // DACH1, whose tilt changes with its orientation.
         EXPECT_DOUBLE_EQ(flat.GetAlfa(), 0);
         EXPECT_DOUBLE_EQ(flat2.GetAlfa(), 0);
         EXPECT_DOUBLE_EQ(wall.GetAlfa(), 90);
       }},
      {"a floor on the ground has orientation 9 whatever is typed",
       [](TBCDataTest&) {
         TDatBC_Data floor;
         Bind(floor, "PG1");
         floor.SetD_Orient(4);
         EXPECT_EQ(floor.GetOrient(), 9);
       }},
      {"nesting: a wall at the ground takes only external openings and its walls; a roof window goes into a roof, "
       "an internal door does not",
       [](TBCDataTest&) {
         TDatBC_Data ground, window, door, wall, roof, groundWall;
         Bind(ground, "SZG1");
         Bind(window, "OK1");
         Bind(door, "DW1");
         Bind(wall, "SZ1");
         Bind(roof, "DACH1");
         Bind(groundWall, "SZG1");
         EXPECT_TRUE(window.CanInsertInto(&ground));
         EXPECT_TRUE(groundWall.CanInsertInto(&ground));
         EXPECT_FALSE(wall.CanInsertInto(&ground));
         EXPECT_FALSE(door.CanInsertInto(&ground));
         EXPECT_TRUE(window.CanInsertInto(&roof));
         EXPECT_FALSE(door.CanInsertInto(&roof));
         // No host at all is allowed, even for the internal door that the ground wall and the roof
         // refuse.
         EXPECT_TRUE(door.CanInsertInto(nullptr));
         TDatBC_Data unbound;
         // A component without a catalogue item has no type to judge by and is not refused.
         EXPECT_TRUE(unbound.CanInsertInto(&roof));
         // AddInserted does not enforce the nesting rule; a wrong pair is joined and
         // IsInsertionValid reports it.
         roof.AddInserted(&door);
         EXPECT_FALSE(door.IsInsertionValid());
         // The door is declared before the roof and so outlives it; it is taken out while its host
         // still exists.
         roof.RemoveInserted(&door);
       }},
      {"Fr of a vertical window is 0.5, of a horizontal one 1.0",
       [](TBCDataTest&) {
         TDatBC_Data window;
         Bind(window, "OK1");
         EXPECT_DOUBLE_EQ(window.GetFr(), 0.5);
         // The number alone, without a formula text, is enough to change the tilt that Fr is taken
         // from.
         window.D_Alfa = 0;
         EXPECT_DOUBLE_EQ(window.GetFr(), 1.0);
       }},
      {"a \">\" text makes a shading object with no option set, whose Z is 1",
       [](TBCDataTest&) {
         TDatBC_Data window;
         Bind(window, "OK1");
         window.SetD_Orient(4);
         // The opening ">" is enough to make the shading computed, even with no number and no
         // closing sign.
         window.SetD_ForZ(">");
         ASSERT_TRUE(window.IsShadingComputed());
         ASSERT_NE(window.Shading(), nullptr);
         EXPECT_EQ(window.Shading()->Kinds(), 0);
         EXPECT_DOUBLE_EQ(window.GetZ(), 1);
       }},
      {"without EN 12831 the dimension corrections are 0 even when typed",
       [](TBCDataTest&) {
         TDatBC_Data wall;
         Bind(wall, "SZ1");
         // The setter takes the text and the number is a separate member, so both are filled.
         // HasDimensionCorrection goes by the type and stays true, while the getters still answer
         // 0.
         wall.D_L_FAdd = 0.3, wall.SetD_ForL_FAdd("0.3");
         wall.D_HAdd = 0.2, wall.SetD_ForHAdd("0.2");
         EXPECT_TRUE(wall.HasDimensionCorrection());
         EXPECT_DOUBLE_EQ(wall.GetL_FAdd(), 0);
         EXPECT_DOUBLE_EQ(wall.GetHAdd(), 0);
       }},
      {"a stored thickness of 0 reads as 0.1 m",
       [](TBCDataTest& t) {
         // The last two arguments are U and the thickness. The 0 stays as stored; GetD alone puts
         // 0.1 in its place.
         t.AddComponent("THIN", bcSZ, "1", "0");
         TDatBC_Data wall;
         Bind(wall, "THIN");
         EXPECT_DOUBLE_EQ(wall.StoredThickness(), 0);
         EXPECT_DOUBLE_EQ(wall.GetD(), 0.1);
       }},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    c.Check(*this);
  }
}

// Every component type: which take the dimension corrections, and the
// orientation a component typed as facing 2 reads (9 for the types without
// one; the binding makes flat roofs horizontal, 8).
TEST_F(TBCDataTest, DimensionCorrectionsAndOrientationByType) {
  struct TCase {
    int32_t Typ;
    bool Corrected;
    int32_t Orient;
  };
  const TCase cases[] = {
      {bcDW, false, 9},    {bcDZ, false, 2},   {bcOKW, false, 9},  {bcOKZ, false, 2},  {bcDACH, true, 2},
      {bcPG, true, 9},     {bcPGP, true, 9},   {bcSTRD, false, 9}, {bcSTRG, false, 9}, {bcSTRZ, true, 9},
      {bcSTRPP, true, 9},  {bcSTDNW, true, 8}, {bcSTDW, true, 8},  {bcSZG, true, 2},   {bcSW, false, 9},
      {bcSZ, true, 2},     {bcPG2, true, 9},
  };
  // Forces a row here for a newly added type: the build stops while the count of rows and
  // kLastBCTyp + 1 differ. It compares counts only, so a type listed twice would not be noticed.
  static_assert(std::size(cases) == kLastBCTyp + 1);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Typ);
    const std::string symbol = "T" + std::to_string(c.Typ);
    AddComponent(symbol, c.Typ);
    TDatBC_Data item;
    Bind(item, symbol);
    // Typed after the binding, since binding can itself change the orientation. The flat roofs
    // still read 8 and the types without an orientation 9.
    item.SetD_Orient(2);
    ASSERT_EQ(item.GetTyp(), c.Typ);
    EXPECT_EQ(item.HasDimensionCorrection(), c.Corrected);
    EXPECT_EQ(item.GetOrient(), c.Orient);
  }
}

TEST_F(TBCDataTest, BindingTakesTypeOrientationDimensionsAndThickness) {
  // The texts are U, thickness, length and height, in that order; the checks below find them again
  // as 1.1, 0.12, 1.2 and 1.5.
  AddComponent("OKF", bcOKZ, "1.1", "0.12", "1.2", "1.5");
  TDatBC_Data window;
  // Typed before the binding to see what the binding does with an upward orientation: the window
  // keeps its 8, the wall further down is changed to 9.
  window.SetD_Orient(8);
  Bind(window, "OKF");
  ASSERT_NE(window.GetCatBC(), nullptr);
  EXPECT_EQ(window.GetTyp(), bcOKZ);
  EXPECT_EQ(window.GetD_Orient(), 8);  // a window keeps what is typed
  EXPECT_DOUBLE_EQ(window.D_L_F, 1.2);
  EXPECT_EQ(window.GetD_ForL_F(), "1.20");
  EXPECT_EQ(window.GetD_ForH(), "1.50");
  EXPECT_DOUBLE_EQ(window.StoredThickness(), 0.12);
  EXPECT_NE(window.Shading(), nullptr);  // an external window gets its shading object
  EXPECT_DOUBLE_EQ(window.GetUk(), 1.1);
  EXPECT_DOUBLE_EQ(window.GetUkc(), 1.1);  // no allowance in the base
  EXPECT_EQ(window.GetNo(), 1);
  EXPECT_DOUBLE_EQ(window.GetEk(), 1);

  TDatBC_Data wall;
  wall.SetD_Orient(8);
  Bind(wall, "SZ1");
  EXPECT_EQ(wall.GetD_Orient(), 9);  // a wall cannot face up

  // Binding to a symbol that is not in the catalogue drops the earlier item: type and U are then
  // missing, while Fshgl still answers 1.
  Bind(wall, "NONE");
  EXPECT_EQ(wall.GetCatBC(), nullptr);
  EXPECT_FALSE(wall.HasType());
  EXPECT_TRUE(IsNoValueFloat(wall.GetUk()));
  EXPECT_DOUBLE_EQ(wall.GetFshgl(), 1);
}

// The multilayer catalogue in front of the fixture's one, counting the look-ups it is asked.
class TCountingCat : public TCat {
 public:
  int Finds = 0;
  // Counts the request and leaves the search to the base class, so answers are the same as without
  // the counter.
  TCatItem* FindByDisplayKey(const TLookUp& key) override {
    ++Finds;
    return TCat::FindByDisplayKey(key);
  }
};

TEST_F(TBCDataTest, ABindingLooksUpAgainOnlyAfterTheCatalogueOrTheSymbolChanged) {
  TCountingCat front;
  // The fixture's catalogue stands behind the empty one in front: a symbol not found in front is
  // answered from behind, and one in front hides its namesake behind.
  front.SetLinkedCat(&cat);
  // Set before Bind, so that the first look-up already passes the counter and leaves it at 1.
  PlacedLinks().MultyLayerCat = &front;
  TDatBC_Data wall;
  Bind(wall, "SZ1");
  TCatBCItem* standard = wall.GetCatBC();
  ASSERT_NE(standard, nullptr);
  ASSERT_EQ(front.Finds, 1);
  // Filled by the second step. The lambdas capture it by reference and Answer is a function,
  // because the pointer is not known when the table is built.
  TCatBCItem* own = nullptr;
  struct TStep {
    const char* Name;
    std::function<void()> Change;
    std::function<TCatBCItem*()> Answer;
    int Finds;  // look-ups asked so far
  };
  // The steps build on each other and cannot be reordered: the item behind is renamed, found by
  // its new name, then destroyed by Clear. Finds is a running total, so an equal number in two
  // neighbouring rows means that front was not asked.
  const TStep steps[] = {
      {"unchanged", [] {}, [&] { return standard; }, 1},
      {"insert in front",
       [&] {
         auto item = std::make_unique<TCatBCStandardItem>();
         item->SetSymbol("sz1");
         item->SetTyp(bcSZ);
         // The raw pointer is taken before the move because the later delete step needs it. The
         // lower-case "sz1" still answers for SZ1, so it hides the item behind.
         own = item.get();
         front.InsertItem(std::move(item));
       },
       [&] { return own; }, 2},
      {"unchanged again", [] {}, [&] { return own; }, 2},
      {"delete in front", [&] { front.FreeItem(own); }, [&] { return standard; }, 3},
      {"rename behind", [&] { standard->SetSymbol("SZ9"); }, [] { return nullptr; }, 4},
      {"nothing kept", [] {}, [] { return nullptr; }, 4},
      {"other symbol", [&] { wall.SetD_DisplaySymbol("SZ9"); }, [&] { return standard; }, 5},
      {"clear behind", [&] { cat.Clear(); }, [] { return nullptr; }, 6},
      {"other catalogue", [&] { PlacedLinks().MultyLayerCat = &cat; }, [] { return nullptr; }, 6},
  };
  for (const TStep& step : steps) {
    SCOPED_TRACE(step.Name);
    step.Change();
    // Raised in the unchanged steps too: the count staying the same there shows that a new version
    // alone causes no look-up. A search that found nothing is remembered likewise, at 4. In the
    // last step the count stays at 6 because front is no longer the catalogue in use.
    ++CoreGlobals().DataVersion;
    EXPECT_EQ(wall.GetCatBC(), step.Answer());
    EXPECT_EQ(front.Finds, step.Finds);
  }
}

TEST_F(TBCDataTest, AKeptBindingStillTakesTheComponentsNewValues) {
  TCatBCStandardItem& component = AddComponent("OKV", bcOKZ, "1.1", "0.12", "1.2", "1.5");
  TDatBC_Data window;
  Bind(window, "OKV");
  ASSERT_EQ(window.GetCatBC(), &component);
  component.ForD.SetText("0.2");
  component.ForL.SetText("2");
  component.ForH.SetText("1");
  // The new texts have to become numbers before the version is raised, as the window takes the
  // item's calculated values.
  component.Recalculate();
  ++CoreGlobals().DataVersion;
  // The same item as before, so the values below change without a new binding: the thickness from
  // 0.12 to 0.2, the length text from 1.20 to 2.00.
  ASSERT_EQ(window.GetCatBC(), &component);
  EXPECT_DOUBLE_EQ(window.StoredThickness(), 0.2);
  EXPECT_EQ(window.GetD_ForL_F(), "2.00");
  EXPECT_EQ(window.GetD_ForH(), "1.00");
}

TEST_F(TBCDataTest, HintLinksThePictureAndQuotesSymbolAndDescription) {
  AddComponent("OKF", bcOKZ).SetDescription("Okno PCV");
  // The id becomes part of the picture link, which joins it to the symbol as "200.OKF".
  cat.Id = 200;
  TDatBC_Data window;
  Bind(window, "OKF");
  EXPECT_EQ(window.GetHint(), "\xA4@200.OKF\xA4\r\nSymbol: \"OKF\"\r\n\r\nOpis: \"Okno PCV\"");
}

TEST_F(TBCDataTest, AutomaticBridgeDimensionsOfAnArea) {
  TDatBC_Data window, door, wall, roof;
  Bind(window, "OK1");
  Bind(door, "DW1");
  Bind(wall, "SZ1");
  Bind(roof, "DACH1");
  // With 5 as the area each pair multiplies back to 5: 2.5 x 2 for window and door, 5/3 x 3 for
  // the wall, 5 x 1 for the roof.
  for (TDatBC_Data* item : {&window, &door, &wall, &roof}) item->D_L_F = 5;
  EXPECT_DOUBLE_EQ(window.GetAutoBridgeLength(), 2.5);
  EXPECT_DOUBLE_EQ(window.GetAutoBridgeHeight(), 2);
  EXPECT_DOUBLE_EQ(door.GetAutoBridgeLength(), 2.5);
  EXPECT_DOUBLE_EQ(door.GetAutoBridgeHeight(), 2);
  EXPECT_DOUBLE_EQ(wall.GetAutoBridgeLength(), 5.0 / 3);
  EXPECT_DOUBLE_EQ(wall.GetAutoBridgeHeight(), 3);
  EXPECT_DOUBLE_EQ(roof.GetAutoBridgeLength(), 5);
  EXPECT_DOUBLE_EQ(roof.GetAutoBridgeHeight(), 1);
}

// The old files held areas; doors and windows become length and height.
TEST_F(TBCDataTest, OldAreaFormulasBecomeLengthAndHeight) {
  // Area is the number that the formula stands for; the test stores it in D_L_F itself beside the
  // text. ForL and ForH are the texts expected after the conversion.
  struct TCase {
    const char* Symbol;
    const char* Formula;
    double Area;
    const char *ForL, *ForH;
  };
  // The last row is the least obvious: 1.25 times as wide as high gives a height of sqrt(2 /
  // 1.25), about 1.265, shown as 1.300, and 2 / 1.3 gives the 1.538. A product of two factors
  // keeps the factors' own texts, while a plain area gets texts with three decimals.
  const TCase cases[] = {
      {"DW1", "2.1*0.9", 1.89, "0.9", "2.1"},   // the door stands with its larger side
      {"OK1", "1.2*1.5", 1.8, "1.5", "1.2"},    // the window lies with it
      {"SZ1", "4*2.7", 10.8, "4", "2.7"},       // a wall keeps the order
      {"DW1", "2", 2, "1.000", "2.000"},        // a door of an area is 2 m high
      {"OK1", "5", 5, "2.500", "2.000"},        // a window keeps its area, 1.25 times as wide as high
      {"OK1", "2", 2, "1.538", "1.300"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Formula);
    TDatBC_Data item;
    Bind(item, c.Symbol);
    item.SetD_ForL_F(c.Formula);
    item.D_L_F = c.Area;
    item.ConvertOldAreaFormulas();
    EXPECT_EQ(item.GetD_ForL_F(), c.ForL);
    EXPECT_EQ(item.GetD_ForH(), c.ForH);
    // Length times height has to give the old area again; 1.538 x 1.300 is 1.9994, so rounding to
    // three decimals still fits the tolerance.
    EXPECT_NEAR(item.D_L_F * item.D_H, c.Area, 0.001);
  }
  TDatBC_Data missing;
  Bind(missing, "OK1");
  // The text has no number beside it here, so there is no area to split and the conversion blanks
  // the text.
  missing.SetD_ForL_F("x");
  missing.ConvertOldAreaFormulas();
  EXPECT_EQ(missing.GetD_ForL_F(), "");
}

// A window facing S with a balcony 1.2 m deep over its whole wall.
class TBCDataStreamTest : public TBCDataTest {
 protected:
  // Bind comes first because it gives the window its type; the shading object then exists by the
  // time Shading() is dereferenced. Numbers are set together with their texts, so the expected
  // bytes do not depend on formulas being evaluated.
  void MakeWindow(TDatBC_Data& window) {
    Bind(window, "OK1");
    window.SetD_Orient(4);
    window.SetD_InsertLevel(1);
    window.SetShared(true);
    window.SetD_ForL_F("1.2"), window.D_L_F = 1.2;
    window.SetD_ForH("1.5"), window.D_H = 1.5;
    window.SetD_ForZ(">");
    TDatZac& shading = *window.Shading();
    shading.SetBalkon(true);
    shading.ForL = "1.2", shading.L = 1.2;
    shading.ForL1 = "3", shading.L1 = 3;
    shading.ForL2 = "3", shading.L2 = 3;
    // Works out Z from the balcony and writes it into the text, so ">" becomes ">0.60<", the form
    // that the stored record holds.
    window.RecalculateFormulas();
  }
};

// Used both ways: compared with the output of Hex and turned into input by Bytes. The comparison
// is of text, so there is one space between bytes, also where two literals meet, and none at the
// end. Each byte thus takes three characters, which the test that replaces the type counts on.
constexpr const char* kWindowProjectForm =
    "03 00 4F 4B 31 03 00 00 00 FF 00 00 "  // symbol, type, state, remarks
    "00 00 00 00 08 00 00 00 FF 01 04 "     // line flags, flags (shared), heat-off, level, orientation
    "03 00 31 2E 32 03 00 31 2E 35 00 00 00 00 00 00 06 00 3E 30 2E 36 30 3C 00 00 00 00 00 00 00 00 "
    "01 03 00 31 2E 32 01 00 33 01 00 33 00 00 00 00 02 "  // the shading object
    "00 00 00 00 00 00 E0 3F";                             // thickness

TEST_F(TBCDataStreamTest, ProjectFormOfAWindowWithShading) {
  TDatBC_Data window;
  MakeWindow(window);
  EXPECT_EQ(window.GetD_ForZ(), ">0.60<");
  EXPECT_DOUBLE_EQ(window.GetZ(), 0.6);
  auto s = TObjectStream::CreateMemory();
  window.Store(*s);
  EXPECT_EQ(Hex(s->MemoryData()), kWindowProjectForm);

  // Reads from the fixed bytes rather than from the stream just written, so a mistake made alike
  // in writing and reading would still show.
  auto in = TObjectStream::CreateMemory(Bytes(kWindowProjectForm));
  TDatBC_Data read;
  read.Load(*in);
  ASSERT_NE(read.Shading(), nullptr);
  // The shading read from the stream has to point at the component that was read, as the pointer
  // itself cannot come from the file.
  EXPECT_EQ(read.Shading()->Component, &read);
  EXPECT_TRUE(read.Shading()->GetBalkon());
  EXPECT_EQ(read.Shading()->ForL1, "3");
  EXPECT_EQ(read.GetD_ForZ(), ">0.60<");
  EXPECT_TRUE(read.IsShared());
  EXPECT_EQ(read.GetD_InsertLevel(), 1);
  EXPECT_DOUBLE_EQ(read.StoredThickness(), 0.5);
  // Writing the record again has to give the same bytes, which also covers the values not checked
  // one by one above.
  auto again = TObjectStream::CreateMemory();
  read.Store(*again);
  EXPECT_EQ(Hex(again->MemoryData()), kWindowProjectForm);
}

// A window saved while its component is not found (renamed in the catalogue)
// keeps its shading in the file; with the component back it is the window it was.
TEST_F(TBCDataStreamTest, AWindowSavedWithoutItsComponentKeepsItsShading) {
  TDatBC_Data window;
  MakeWindow(window);
  TCatItem* component = cat.FindBySymbol("OK1", true);
  ASSERT_NE(component, nullptr);
  // Renamed through the item itself, so the window's symbol stays OK1 and no longer finds anything
  // once the version is raised.
  component->SetSymbol("OK9");
  ++CoreGlobals().DataVersion;
  ASSERT_EQ(window.GetCatBC(), nullptr);
  auto s = TObjectStream::CreateMemory();
  window.Store(*s);
  std::string expected = kWindowProjectForm;
  // Each byte takes three characters, so position 15 is byte 5, the first one after the five bytes
  // of the symbol; 11 characters are four bytes without the space that follows. Another symbol
  // length would move this place.
  expected.replace(15, 11, "01 00 00 80");  // the type is none now
  EXPECT_EQ(Hex(s->MemoryData()), expected);

  // The name is given back before the record is read, so the reading window finds its component
  // and the second write has the full type again.
  component->SetSymbol("OK1");
  ++CoreGlobals().DataVersion;
  TDatBC_Data read;
  // The stream is a temporary that lives until the end of this statement, long enough for Load to
  // finish.
  read.Load(*TObjectStream::CreateMemory(s->MemoryData()));
  ASSERT_NE(read.Shading(), nullptr);
  EXPECT_TRUE(read.Shading()->GetBalkon());
  EXPECT_EQ(read.Shading()->ForL1, "3");
  auto again = TObjectStream::CreateMemory();
  read.Store(*again);
  EXPECT_EQ(Hex(again->MemoryData()), kWindowProjectForm);
}

// A bound component keeps the key of its symbol while the symbol stays:
// every way the symbol is written binds it again, the catalogue unchanged.
TEST_F(TBCDataStreamTest, EveryWriteOfTheSymbolBindsAgain) {
  // Held by the base type because GetCopy takes a reference to such a pointer. The copy has to be
  // filled into the object already there: item refers to it and is used after GetCopy.
  std::unique_ptr<TStreamableObject> held = std::make_unique<TDatBC_Data>();
  auto& item = static_cast<TDatBC_Data&>(*held);
  TDatBC_Data source;
  Bind(source, "PG1");
  struct TCase {
    const char* Name;
    std::function<void()> Write;
    const char* Symbol;
  };
  const TCase cases[] = {
      {"typed", [&] { item.SetD_DisplaySymbol("DW1"); }, "DW1"},
      {"read", [&] { item.Load(*TObjectStream::CreateMemory(Bytes(kWindowProjectForm))); }, "OK1"},
      {"copied onto it", [&] { source.GetCopy(held); }, "PG1"},
      {"results form read",
       [&] {
         TDatBC_Data window;
         MakeWindow(window);
         auto s = TObjectStream::CreateMemory();
         window.StoreExt(*s);
         item.LoadExt(*TObjectStream::CreateMemory(s->MemoryData()));
       },
       "OK1"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Every case starts bound to SZ1, confirmed by the two checks below, so that a binding kept by
    // mistake would show up as SZ1 afterwards.
    Bind(item, "SZ1");
    ASSERT_NE(item.GetCatBC(), nullptr);
    ASSERT_EQ(item.GetCatBC()->GetSymbol(), "SZ1");
    c.Write();
    // The catalogue is untouched, so the new answer can only come from the rewritten symbol.
    ++CoreGlobals().DataVersion;
    ASSERT_NE(item.GetCatBC(), nullptr);
    EXPECT_EQ(item.GetCatBC()->GetSymbol(), c.Symbol);
  }
}

TEST_F(TBCDataStreamTest, ProjectFormCutShortChangesNothing) {
  const std::string bytes = Bytes(kWindowProjectForm);
  TDatBC_Data read;
  read.SetD_ForH("kept");
  // Three bytes less cut into the eight-byte thickness at the very end. The fields before it can
  // all be read by then, so the unchanged object shows that Load takes over nothing until the
  // record is complete.
  auto in = TObjectStream::CreateMemory(bytes.substr(0, bytes.size() - 3));
  EXPECT_THROW(read.Load(*in), EReadError);
  EXPECT_EQ(read.GetD_ForH(), "kept");
  EXPECT_EQ(read.Shading(), nullptr);
}

TEST_F(TBCDataStreamTest, ResultsFormOfAWindowWithShading) {
  TDatBC_Data window;
  MakeWindow(window);
  auto s = TObjectStream::CreateMemory();
  window.StoreExt(*s);
  // Written once because the expected text repeats it for each number without a value, beginning
  // with the price.
  const std::string none = "00 A0 D8 85 57 34 76 C3";
  // Neighbouring literals join first and the plus signs then put the repeated part in between;
  // each joint needs exactly one space, as the comparison is of text. Unlike the project form,
  // this one also holds calculated values such as Z, Uk and Ukc.
  const std::string expected =
      "03 00 4F 4B 31 " + none + " 03 00 00 00 FF 00 00 00 00 "  // symbol, price, type, state, remarks, cat symbol
      "00 00 00 00 01 00 00 00 00 04 "  // line flags, given Te (external), level 0, orientation S
      "33 33 33 33 33 33 F3 3F 33 33 33 33 33 33 F3 3F 00 00 00 00 00 00 00 00 " +
      none + " " + none +
      " 00 00 00 00 00 00 00 00 "  // L_F, L_Faxis, L_FAdd, H, Haxis, HAdd
      "01 00 00 00 "               // No
      "33 33 33 33 33 33 E3 3F 00 00 00 00 00 80 56 40 00 00 00 00 00 00 F0 3F CD CC CC CC CC CC F4 3F " +
      none + " CD CC CC CC CC CC F4 3F 01 " +  // Z, Alfa, Ek, Uk, dUtb, Ukc; shading follows
      "33 33 33 33 33 33 F3 3F 00 00 00 00 00 00 08 40 00 00 00 00 00 00 08 40 " + none + " " + none + " " + none +
      " 33 33 33 33 33 33 E3 3F 02 "  // L, L1, L2, L3, H, Alfa, Z, kinds
      "00 00 00 00 00 00 E0 3F";      // D
  EXPECT_EQ(Hex(s->MemoryData()), expected);
}

// An old window of 5 m² facing S with a balcony, Z 0.9, ΔU 0.15, tilt 90,
// the other side at 20 °C typed.
constexpr const char* kOldWindow =
    "00 00 00 00 03 00 4F 4B 31 "                    // state flags, symbol
    "83 00 00 00 00 20 00 00 00 00 00 00 "           // area 5, skipped
    "80 66 66 66 66 66 7E 9A 99 99 99 19 87 00 00 00 00 34 "  // Z, ΔU, tilt
    "01 00 00 00 "                                   // a shading object follows
    "81 9A 99 99 99 19 82 00 00 00 00 40 82 00 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00 00 "
    "00 00 01 33 00 00 00 01 00 "                    // its texts and kinds (balcony)
    "00 00 00 00 00 00 85 00 00 00 00 20 "           // skipped, other side 20
    "00 00 00 00 00 00 00 00 00 00 00 00 "           // skipped
    "04 FF 01 35 00 02 32 30 00 00 00 "              // orientation, level, texts
    "00 00 00 00";

TEST_F(TBCDataStreamTest, SixteenBitFormOfAWindowWithShading) {
  auto in = TObjectStream::CreateMemory(Bytes(kOldWindow));
  TDatBC_Data read;
  read.Load16(*in);
  // The whole record has to be consumed: a byte left over or read too many would shift whatever
  // followed it in a stream.
  EXPECT_EQ(in->GetPosition(), in->GetSize());
  EXPECT_EQ(read.GetDisplaySymbol(), "OK1");
  EXPECT_EQ(read.D_No, 1);
  EXPECT_DOUBLE_EQ(read.D_L_F, 5);
  EXPECT_EQ(read.GetD_ForL_F(), "5");
  EXPECT_NEAR(read.D_Z, 0.9, 1e-9);
  // The texts of the calculated values have fixed decimals: two for Z, three for the old addition
  // and one for the tilt.
  EXPECT_EQ(read.GetD_ForZ(), "0.90");
  EXPECT_EQ(read.GetD_FordUtbOld(), "0.150");
  EXPECT_EQ(read.GetD_ForAlfa(), "90.0");
  EXPECT_EQ(read.GetD_Orient(), 4);
  EXPECT_TRUE(IsNoValueInt(read.GetD_InsertLevel()));
  EXPECT_EQ(read.BCFlags(), TDatBC_Data::kGivenTe);
  EXPECT_DOUBLE_EQ(read.OldOtherSideTe(), 20);
  EXPECT_EQ(read.OldOtherSideTeText(), "20");
  ASSERT_NE(read.Shading(), nullptr);
  const TDatZac& shading = *read.Shading();
  EXPECT_TRUE(shading.GetBalkon());
  EXPECT_FALSE(shading.GetLogia());
  EXPECT_EQ(shading.ForL, "1.20");
  EXPECT_EQ(shading.ForL1, "3.00");
  EXPECT_EQ(shading.ForL2, "3");
  EXPECT_EQ(shading.ForL3, "0.00");
  EXPECT_EQ(shading.Component, &read);

  // The area of 5 read from the old form then goes the same way as in the area test and becomes
  // 2.500 by 2.000.
  ++CoreGlobals().DataVersion;
  read.ConvertOldAreaFormulas();
  EXPECT_EQ(read.GetD_ForL_F(), "2.500");
  EXPECT_EQ(read.GetD_ForH(), "2.000");
}

// Only the 16-bit form gives the other-side temperature; a copy takes it
// along, and a copy of a component without one over one that had it clears it.
TEST_F(TBCDataStreamTest, OnlyTheSixteenBitFormGivesTheOldOtherSide) {
  TDatBC_Data plain;
  EXPECT_TRUE(IsNoValueFloat(plain.OldOtherSideTe()));
  EXPECT_EQ(plain.OldOtherSideTeText(), "");
  TDatBC_Data old;
  auto in = TObjectStream::CreateMemory(Bytes(kOldWindow));
  old.Load16(*in);
  std::unique_ptr<TStreamableObject> copy;
  // The pointer is empty here, so GetCopy creates the object; the second GetCopy further down
  // fills the same object, which is why c can still be used after it.
  old.GetCopy(copy);
  auto& c = static_cast<TDatBC_Data&>(*copy);
  EXPECT_DOUBLE_EQ(c.OldOtherSideTe(), 20);
  EXPECT_EQ(c.OldOtherSideTeText(), "20");
  // The source has no old temperature, so the copy has to overwrite the 20 with no value and not
  // merely skip the field.
  plain.GetCopy(copy);
  EXPECT_TRUE(IsNoValueFloat(c.OldOtherSideTe()));
  EXPECT_EQ(c.OldOtherSideTeText(), "");
  // Reading the current form over the old one clears it too.
  auto out = TObjectStream::CreateMemory();
  plain.Store(*out);
  auto back = TObjectStream::CreateMemory(out->MemoryData());
  old.Load(*back);
  EXPECT_TRUE(IsNoValueFloat(old.OldOtherSideTe()));
  EXPECT_EQ(old.OldOtherSideTeText(), "");
}

TEST_F(TBCDataStreamTest, SixteenBitFormCutShortYieldsNoHalfRecord) {
  const std::string bytes = Bytes(kOldWindow);
  // The cuts fall in the leading state flags, in the group with Z and the tilt, in the numbers of
  // the shading object and just before the last byte. After each the object has to look like a new
  // one. The literals are spelled as size_t because the list needs one element type.
  for (size_t cut : {size_t{2}, size_t{30}, size_t{60}, bytes.size() - 1}) {
    SCOPED_TRACE(cut);
    TDatBC_Data read;
    auto in = TObjectStream::CreateMemory(bytes.substr(0, cut));
    EXPECT_THROW(read.Load16(*in), EReadError);
    EXPECT_EQ(read.GetDisplaySymbol(), "");
    EXPECT_TRUE(IsNoValueFloat(read.D_L_F));
    EXPECT_EQ(read.Shading(), nullptr);
    EXPECT_TRUE(IsNoValueInt(read.GetD_Orient()));
  }
}

TEST_F(TBCDataStreamTest, AnEmptyOldRowHasNoValues) {
  auto out = TObjectStream::CreateMemory();
  out->WriteInteger(0);
  out->WriteStr("");
  // The five numbers are the area, a skipped one, Z, the U addition and the tilt; the integer
  // after them says that no shading object follows.
  for (int i = 0; i < 5; ++i) out->WriteReal48(0);
  out->WriteInteger(0);
  for (int i = 0; i < 4; ++i) out->WriteReal48(0);
  // The bytes do carry an orientation of 3 and a level of 1, yet both have to read as no value
  // because the row is otherwise empty.
  out->WriteByte(3);
  out->WriteByte(1);
  for (int i = 0; i < 6; ++i) out->WriteByte(0);
  out->WriteInteger(0);
  auto in = TObjectStream::CreateMemory(out->MemoryData());
  TDatBC_Data read;
  read.Load16(*in);
  EXPECT_TRUE(IsNoValueFloat(read.D_Z));
  EXPECT_EQ(read.GetD_ForZ(), "");
  EXPECT_EQ(read.GetD_ForAlfa(), "");
  EXPECT_TRUE(IsNoValueInt(read.GetD_Orient()));
  EXPECT_TRUE(IsNoValueInt(read.GetD_InsertLevel()));
  EXPECT_EQ(read.BCFlags(), 0u);
  EXPECT_TRUE(read.IsEmpty());
}

// The ten formula texts follow the record's bytes, flags and level, each in
// its own place: a text set alone is written and read back there, a copy
// holds its own, and blanking it again gives the bytes of a component that
// never had one; a record without texts read over one with texts blanks them.
TEST_F(TBCDataStreamTest, EachFormulaTextHasItsPlaceInTheRecord) {
  using F = TDatBC_Data;
  // Writes a component to a fresh memory stream and returns the bytes, so whole records can be
  // compared as strings.
  const auto stored = [](const F& c) {
    auto s = TObjectStream::CreateMemory();
    c.Store(*s);
    return s->MemoryData();
  };
  const std::string blank = stored(F());
  // Counted back from the end, because behind the texts only fixed sizes follow: an empty text is
  // just its two length bytes, so ten of them, the flag and the thickness are 20 + 1 + 8 = 29
  // bytes.
  const size_t firstText = blank.size() - 2 * F::kFormulaTexts - 1 - 8;  // then the shading flag and the thickness
  for (int i = 0; i < F::kFormulaTexts; ++i) {
    const auto which = static_cast<F::TFormulaText>(i);
    const std::string text = "t" + std::to_string(i);
    F c;
    c.SetFormulaText(which, text);
    // The texts before this one are empty, so the place moves on by two bytes a text: text 3
    // begins 6 bytes after the first.
    const size_t at = firstText + 2 * static_cast<size_t>(i);
    // The two length bytes go from 0 to 2 and the text follows them. The length is written as 2,
    // which holds for "t0" to "t9"; the string is built with an explicit size because the zero
    // byte would otherwise end it.
    EXPECT_EQ(stored(c), blank.substr(0, at) + std::string("\x02\x00", 2) + text + blank.substr(at + 2)) << i;

    auto in = TObjectStream::CreateMemory(stored(c));
    F read;
    read.Load(*in);
    for (int k = 0; k < F::kFormulaTexts; ++k)
      EXPECT_EQ(read.FormulaText(static_cast<F::TFormulaText>(k)), k == i ? text : "") << i << " " << k;

    std::unique_ptr<TStreamableObject> copy;
    read.GetCopy(copy);
    // Blanked after the copy was made: the copy still having the text shows that the two share
    // nothing.
    read.SetFormulaText(which, "");
    EXPECT_EQ(static_cast<F&>(*copy).FormulaText(which), text) << i;
    EXPECT_EQ(stored(read), blank) << i;
    auto none = TObjectStream::CreateMemory(blank);
    static_cast<F&>(*copy).Load(*none);
    EXPECT_EQ(static_cast<F&>(*copy).FormulaText(which), "") << i;
  }
  F named;
  named.SetD_ForL_F("l"), named.SetD_ForH("h"), named.SetD_ForL_FAdd("la"), named.SetD_ForHAdd("ha");
  named.SetD_ForNo("n"), named.SetD_ForZ("z"), named.SetD_ForAlfa("a"), named.SetD_ForEk("e");
  named.SetD_FordUtb("u"), named.SetD_FordUtbOld("uo");
  // In the order of TFormulaText, since the loop compares by index; a setter that wrote to another
  // text's place would show here.
  const std::string expected[] = {"l", "h", "la", "ha", "n", "z", "a", "e", "u", "uo"};
  for (int k = 0; k < F::kFormulaTexts; ++k) EXPECT_EQ(named.FormulaText(static_cast<F::TFormulaText>(k)), expected[k]);
}

// Only spaces count as blank; the kept bit follows every way a text arrives
// (the setter, the project read, the copy) and the getters that fall back on
// a blank text read it.
TEST_F(TBCDataStreamTest, EachTextKeepsWhetherItIsBlank) {
  using F = TDatBC_Data;
  // A tab and a zero are not blank, and neither is a digit with spaces around it; the stored text
  // keeps its spaces in each case.
  const struct {
    const char* Text;
    bool Blank;
  } cases[] = {{"", true}, {" ", true}, {"   ", true}, {"1", false}, {" 2 ", false}, {"\t", false}, {"0", false}};
  for (const auto& c : cases) {
    for (int i = 0; i < F::kFormulaTexts; ++i) {
      const auto which = static_cast<F::TFormulaText>(i);
      F set;
      set.SetFormulaText(F::ftL_F, "x");  // a block of texts exists beforehand
      set.SetFormulaText(which, c.Text);
      for (int k = 0; k < F::kFormulaTexts; ++k) {
        const auto other = static_cast<F::TFormulaText>(k);
        // For the text under test the case decides. Of the others only ftL_F holds something, the
        // "x" set beforehand; when i is ftL_F itself, the case's text has replaced that "x".
        const bool blank = k == i ? c.Blank : k != F::ftL_F;
        EXPECT_EQ(set.IsBlankText(other), blank) << '"' << c.Text << "\" " << i << " " << k;
      }
      auto out = TObjectStream::CreateMemory();
      set.Store(*out);
      auto in = TObjectStream::CreateMemory(out->MemoryData());
      F read;
      // Starts from the opposite state, so a blank bit that the read failed to refresh would give
      // the wrong answer.
      read.SetFormulaText(which, c.Blank ? "old" : "");  // the read replaces it
      read.Load(*in);
      std::unique_ptr<TStreamableObject> copy;
      read.GetCopy(copy);
      // The casts bring both objects to one pointer type, which the list needs; the copy is held
      // by its base type.
      for (const F* got : {static_cast<const F*>(&read), static_cast<const F*>(copy.get())}) {
        EXPECT_EQ(got->FormulaText(which), c.Text) << i;
        EXPECT_EQ(got->IsBlankText(which), c.Blank) << '"' << c.Text << "\" " << i;
        // The length text came along as "x", so it is blank only when it is the one under test and
        // the case's text is blank.
        EXPECT_EQ(got->IsBlankText(F::ftL_F), i == F::ftL_F && c.Blank) << i;
      }
    }
  }
  // The getters' fall-backs: a count, Ek and Z typed as spaces act as none typed.
  F row;
  row.SetD_ForL_F("2"), row.D_L_F = 2;
  row.SetD_ForNo("  "), row.SetD_ForEk(" "), row.SetD_ForZ("   ");
  EXPECT_EQ(row.GetNo(), 1);
  EXPECT_EQ(row.GetEk(), 1);
  EXPECT_EQ(row.GetZ(), BuildingDefaultZ());
  // A typed text without a number gives no value, not the default 1: the fall-back depends on the
  // text being blank, not on the number being absent.
  row.SetD_ForNo("3"), row.D_No = kNoValueInt;
  EXPECT_TRUE(IsNoValueInt(row.GetNo()));
  // D_L_F still holds 2 here, yet the row counts as empty, because its length text is blank.
  row.SetD_ForNo(""), row.SetD_ForEk(""), row.SetD_ForZ(""), row.SetD_ForL_F(" ");
  EXPECT_TRUE(row.IsEmpty());
}

TEST_F(TBCDataStreamTest, CopyTakesTheShadingButNotTheHost) {
  TDatBC_Data wall, window;
  Bind(wall, "SZ1");
  MakeWindow(window);
  wall.AddInserted(&window);
  std::unique_ptr<TStreamableObject> copy;
  window.GetCopy(copy);
  auto& c = static_cast<TDatBC_Data&>(*copy);
  EXPECT_EQ(c.Host(), nullptr);
  ASSERT_NE(c.Shading(), nullptr);
  // The copy has a shading object of its own, and the next check makes sure that it points back at
  // the copy, not at the original window.
  EXPECT_NE(c.Shading(), window.Shading());
  EXPECT_EQ(c.Shading()->Component, &c);
  EXPECT_EQ(c.Shading()->ForL, "1.2");
  EXPECT_EQ(c.GetD_ForZ(), ">0.60<");
  // Both refer to the same catalogue item; the copy binds to it and does not duplicate it.
  EXPECT_EQ(c.GetCatBC(), window.GetCatBC());
  // Destroyed while the original is still in the wall: the count of 1 at the end shows that the
  // copy's end did not take the original out.
  copy.reset();
  {
    // The inner block ends the life of this component while it is still inserted, without a call
    // to RemoveInserted.
    TDatBC_Data inner;
    wall.AddInserted(&inner);
  }
  EXPECT_EQ(wall.Inserted().size(), 1u);  // a destroyed component leaves its host
}

}  // namespace
}  // namespace hqz::test
