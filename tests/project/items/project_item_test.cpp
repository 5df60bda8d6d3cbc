/*
 * Checks project items, which link to a catalogue item and are saved in two binary layouts: the
 * project form through Store and Load, and the results form through StoreExt and LoadExt. Small
 * helpers build the expected bytes by hand, so the tests compare whole streams and a change of
 * field order or width shows at once. The fixture sets the global data version and supplies a
 * linked item that counts its recalculations and relinks. Those counts show when reading or
 * storing an item first brings it up to date.
 */
#include "project/items/project_item.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "catalog/cats/cat_item.h"
#include "catalog/cats/custom_cat.h"
#include "core/base/core_globals.h"
#include "core/base/exception.h"
#include "core/objects/component.h"
#include "core/objects/properties.h"
#include "core/stream/object_stream.h"
#include "support/test_bytes.h"

namespace hqz {
namespace {

using test::Hex;

// A text is stored as a two-byte length, low byte first, and then its characters: "Mur" gives 03
// 00 4D 75 72. The length is cut to 16 bits, so this suits texts up to 65535 bytes.
std::string Str(const std::string& text) {
  const auto n = static_cast<uint16_t>(text.size());
  return std::string{static_cast<char>(n & 0xFF), static_cast<char>(n >> 8)} + text;
}

// Copies the bytes as they lie in memory, so on a little-endian machine 3 becomes 03 00 00 00.
std::string Le32(int32_t v) {
  std::string out(4, '\0');
  std::memcpy(out.data(), &v, 4);
  return out;
}

std::string Dbl(double v) {
  std::string out(8, '\0');
  std::memcpy(out.data(), &v, 8);
  return out;
}

// A project item linked to a catalogue item the test holds; it counts its
// recalculations and relinks.
class TLinkedItem : public TDatProjectItem {
 public:
  // Not owned and null by default, which is the unlinked state some tests need.
  TCatItem* Item = nullptr;
  int Recalcs = 0, Relinks = 0;
  TCatItem* GetCatItem() const override { return Item; }
  // Counts and does nothing else, so the link set by the test stays in place.
  void RelinkCatItem() override { ++Relinks; }
  void DataChanged() override {
    ++Recalcs;
    // The count comes on top of the normal handling, which still has to run.
    TDatProjectItem::DataChanged();
  }
  using TDatProjectItem::SetR_CatSymbol;
  using TDatProjectItem::SetR_DisplaySymbol;
  using TDatProjectItem::SetR_Price;
};

// Works on the common base, so the same helper serves items with and without a catalogue link.
std::string ProjectForm(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.Store(*s);
  return s->MemoryData();
}

std::string ResultsForm(const TStreamableObject& obj) {
  auto s = TObjectStream::CreateMemory();
  obj.StoreExt(*s);
  return s->MemoryData();
}

void LoadProjectForm(TStreamableObject& obj, const std::string& bytes) {
  auto s = TObjectStream::CreateMemory(bytes);
  obj.Load(*s);
}

void LoadResultsForm(TStreamableObject& obj, const std::string& bytes) {
  auto s = TObjectStream::CreateMemory(bytes);
  obj.LoadExt(*s);
}

class ProjectItem : public ::testing::Test {
 protected:
  void SetUp() override {
    // The data version is global to the program and is put back to 0 in TearDown, so tests of
    // other classes are not affected.
    CoreGlobals().DataVersion = 5;
    brick.SetSymbol("CEGLA");
    brick.SetDescription("Cegla pelna");
    item.Item = &brick;
  }
  void TearDown() override { CoreGlobals().DataVersion = 0; }

  TSDCatItem brick;
  TLinkedItem item;
};

// Each case squeezes what it observes into one text, which lets very different checks share a
// single comparison.
struct TCase {
  const char* Name;
  std::function<std::string(TLinkedItem& item)> Run;
  std::string Expected;
};

TEST_F(ProjectItem, EdgeCases) {
  const TCase cases[] = {
      {"a display symbol equal to the catalogue symbol is stored alone",
       [](TLinkedItem& it) {
         // Seven bytes are the two of the length and the five of CEGLA, so a TAB or a second name
         // would change the length byte.
         it.SetD_DisplaySymbol("CEGLA");
         return ProjectForm(it).substr(0, 7);
       },
       Str("CEGLA")},
      {"a renamed item stores the catalogue symbol, a TAB and the name; loading restores both",
       [](TLinkedItem& it) {
         // Eleven bytes are the length and the nine characters of CEGLA, TAB and Mur. Loading
         // splits the text at the TAB again.
         it.SetD_DisplaySymbol("Mur");
         const std::string bytes = ProjectForm(it);
         TDatProjectItem back;
         LoadProjectForm(back, bytes);
         return bytes.substr(0, 11) + "|" + back.StoredCatSymbol() + "|" + back.GetDisplaySymbol();
       },
       Str("CEGLA\tMur") + "|CEGLA|Mur"},
      {"a text without TAB loads as the display symbol alone",
       [](TLinkedItem&) {
         // After the name come type 1, state 2 and empty remarks, so the stream is complete and
         // the absent TAB is the sole oddity.
         TDatProjectItem back;
         LoadProjectForm(back, Str("Mur") + Le32(1) + "\x02" + Str(""));
         return "[" + back.StoredCatSymbol() + "]" + back.GetDisplaySymbol();
       },
       "[]Mur"},
      {"blanks around a new name are trimmed; the same name again marks nothing",
       [](TLinkedItem& it) {
         // The first call stores Mur and recalculates once. The second trims to the same Mur
         // before comparing, so the count stays at 1 and the item stays current.
         it.SetD_DisplaySymbol("  Mur  ");
         const std::string first = it.GetD_DisplaySymbol() + " " + std::to_string(it.Recalcs);
         it.SetD_DisplaySymbol("Mur ");
         return first + " / " + std::to_string(it.Recalcs) + (it.NeedsCalc() ? " outdated" : " current");
       },
       "Mur 1 / 1 current"},
      {"D_State := 300 is a range error and keeps the state",
       [](TLinkedItem& it) {
         it.SetD_State(7);
         try {
           // 300 does not fit into the single byte of the state, and the exception comes before
           // the assignment, so 7 is still there.
           it.SetD_State(300);
         } catch (const ERangeError&) {
           return "range error, " + std::to_string(it.GetD_State());
         }
         return std::string("stored");
       },
       "range error, 7"},
      {"D_State := -5 stores 255 and reads back as no value",
       [](TLinkedItem& it) {
         it.SetD_State(-5);
         // Empty remarks end the stream with two length bytes, which puts the state third from the
         // end. The byte FF is the mark for no state, so both properties answer with the no-value
         // integer.
         const std::string bytes = ProjectForm(it);
         return Hex(bytes.substr(bytes.size() - 3, 1)) + " " +
                std::to_string(GetPropValue(it, "D_State").AsInteger() == kNoValueInt) +
                std::to_string(GetPropValue(it, "State").AsInteger() == kNoValueInt);
       },
       "FF 11"},
      {"a blank display symbol with remarks is not empty",
       [](TLinkedItem& it) {
         const bool blank = it.IsEmpty();
         it.SetRemarks("uwaga");
         return std::to_string(blank) + std::to_string(it.IsEmpty());
       },
       "10"},
      {"a result item with a blank display symbol and a price is not empty",
       [](TLinkedItem&) {
         // The shorter result class reads a name and a price, the longer one goes on with type,
         // state, remarks and catalogue symbol. A price or a remark is enough to make an item
         // count as filled, hence 1, 0, 0.
         TResCustomProjectItem bare, priced;
         LoadResultsForm(bare, Str("") + Dbl(kNoValueFloat));
         LoadResultsForm(priced, Str("") + Dbl(12.5));
         TResProjectItem remarked;
         LoadResultsForm(remarked, Str("") + Dbl(kNoValueFloat) + Le32(kNoValueInt) + "\xFF" + Str("r") + Str(""));
         return std::to_string(bare.IsEmpty()) + std::to_string(priced.IsEmpty()) + std::to_string(remarked.IsEmpty());
       },
       "100"},
      {"the results form writes the result display symbol when it is set",
       [](TLinkedItem& it) {
         it.SetD_DisplaySymbol("Mur");
         // Until a result name is set, the display symbol stands in for it: five bytes for Mur,
         // then seven for "Mur 1".
         const std::string plain = ResultsForm(it).substr(0, 5);
         it.SetR_DisplaySymbol("Mur 1");
         return plain + "|" + ResultsForm(it).substr(0, 7);
       },
       Str("Mur") + "|" + Str("Mur 1")},
  };
  for (const TCase& c : cases) {
    // A new item per case keeps names, states and counts from running over into the next one.
    TLinkedItem fresh;
    fresh.Item = &brick;
    EXPECT_EQ(c.Run(fresh), c.Expected) << c.Name;
  }
}

TEST_F(ProjectItem, ProjectFormBytes) {
  item.SetD_DisplaySymbol("Mur");
  item.SetTyp(3);
  item.SetD_State(2);
  item.SetRemarks("r");
  // The order is name text, type, one state byte, remarks: 11 + 4 + 1 + 3 = 19 bytes.
  const std::string expected = Str("CEGLA\tMur") + Le32(3) + "\x02" + Str("r");
  EXPECT_EQ(Hex(ProjectForm(item)), Hex(expected));

  TDatProjectItem back;
  LoadProjectForm(back, expected);
  EXPECT_EQ(back.GetDisplaySymbol(), "Mur");
  EXPECT_EQ(back.StoredCatSymbol(), "CEGLA");
  EXPECT_EQ(back.GetTyp(), 3);
  EXPECT_EQ(back.GetState(), 2);
  EXPECT_EQ(back.Remarks, "r");
  // The project form carries no price, so after loading there is none.
  EXPECT_TRUE(IsNoValueFloat(back.GetR_Price()));

  // A new item: no type, no state.
  TDatProjectItem fresh;
  EXPECT_EQ(Hex(ProjectForm(fresh)), Hex(Str("") + Le32(kNoValueInt) + "\xFF" + Str("")));
  TDatCustomProjectItem base;
  base.SetD_DisplaySymbol("Mostek");
  // The base class writes its name and nothing more, without a catalogue part or TAB.
  EXPECT_EQ(Hex(ProjectForm(base)), Hex(Str("Mostek")));
}

TEST_F(ProjectItem, ResultsFormBytes) {
  item.SetD_DisplaySymbol("Mur");
  item.SetR_Price(12.5);
  item.SetTyp(3);
  item.SetD_State(2);
  item.SetRemarks("r");
  // The results form takes its last text from this field and not from the linked item, so it is
  // set here.
  item.SetR_CatSymbol("CEGLA");
  // The price follows the name directly, and the catalogue symbol moves to the end as a text of
  // its own: 5 + 8 + 4 + 1 + 3 + 7 = 28 bytes.
  const std::string expected = Str("Mur") + Dbl(12.5) + Le32(3) + "\x02" + Str("r") + Str("CEGLA");
  EXPECT_EQ(Hex(ResultsForm(item)), Hex(expected));

  TResProjectItem result;
  LoadResultsForm(result, expected);
  EXPECT_EQ(result.GetDisplaySymbol(), "Mur");
  EXPECT_EQ(result.GetPrice(), 12.5);
  EXPECT_EQ(result.GetTyp(), 3);
  EXPECT_EQ(result.GetState(), 2);
  EXPECT_EQ(result.GetRemarks(), "r");
  EXPECT_EQ(result.GetCatSymbol(), "CEGLA");

  // A data item reads the same bytes as a result item, and writing it again must give them back
  // unchanged.
  TDatProjectItem data;
  LoadResultsForm(data, expected);
  EXPECT_EQ(data.GetDisplaySymbol(), "Mur");
  EXPECT_EQ(data.GetR_Price(), 12.5);
  EXPECT_EQ(data.GetR_CatSymbol(), "CEGLA");
  EXPECT_EQ(Hex(ResultsForm(data)), Hex(expected));

  TDatProjectItem fresh;
  EXPECT_EQ(Hex(ResultsForm(fresh)),
            Hex(Str("") + Dbl(kNoValueFloat) + Le32(kNoValueInt) + "\xFF" + Str("") + Str("")));
  TDatCustomProjectItem base;
  base.SetD_DisplaySymbol("Mostek");
  EXPECT_EQ(Hex(ResultsForm(base)), Hex(Str("Mostek") + Dbl(kNoValueFloat)));
}

TEST_F(ProjectItem, LoadClearsThePriceAndTheResultTexts) {
  item.SetR_Price(3);
  item.SetR_DisplaySymbol("X");
  item.SetR_CatSymbol("Y");
  // The text has no TAB, so it gives a display symbol but no catalogue symbol. Afterwards the
  // result name falls back to the new Mur, while the old X, Y and price are gone.
  LoadProjectForm(item, Str("Mur") + Le32(1) + "\x02" + Str(""));
  EXPECT_TRUE(IsNoValueFloat(item.GetR_Price()));
  EXPECT_EQ(item.GetR_DisplaySymbol(), "Mur");
  EXPECT_EQ(item.GetR_CatSymbol(), "");
}

// True means outdated. A current item is written as it stands; an outdated one looks up its
// catalogue item first, so that the stored symbol fits the link.
TEST_F(ProjectItem, StoreRelinksOnlyAnOutdatedItem) {
  item.SetCalcState(false);
  ProjectForm(item);
  EXPECT_EQ(item.Relinks, 0);
  item.SetCalcState(true);
  ProjectForm(item);
  EXPECT_EQ(item.Relinks, 1);
}

TEST_F(ProjectItem, TypIsReadAfterTheRefreshStep) {
  item.SetTyp(4);
  item.SetCalcState(true);
  // Reading the type recalculates an outdated item and leaves it current, so the second read below
  // adds nothing to the count.
  EXPECT_EQ(item.GetTyp(), 4);
  EXPECT_EQ(item.Recalcs, 1);
  EXPECT_FALSE(item.NeedsCalc());
  EXPECT_EQ(item.GetTyp(), 4);
  EXPECT_EQ(item.Recalcs, 1);

  TResProjectItem result;
  LoadResultsForm(result, Str("Mur") + Dbl(1) + Le32(4) + "\x01" + Str("") + Str(""));
  // A result item counts as outdated after loading, and its first read of the type settles that.
  EXPECT_TRUE(result.NeedsCalc());
  EXPECT_EQ(result.GetTyp(), 4);
  EXPECT_FALSE(result.NeedsCalc());
}

TEST_F(ProjectItem, AnswersOfTheLinkedItem) {
  item.SetD_DisplaySymbol("Mur");
  EXPECT_EQ(item.GetListSymbol(), "Mur");
  EXPECT_EQ(item.GetPlainHint(), "Cegla pelna");
  EXPECT_EQ(GetPropValue(item, "Description").AsString(), "Cegla pelna");
  EXPECT_TRUE(item.HasInformation());
  EXPECT_FALSE(item.HasProducer());
  EXPECT_EQ(item.GetItemCatalogue(), nullptr);
  EXPECT_EQ(item.GetTypeCaption(), "");

  // Without a link the item is recalculated first, which may link it.
  TLinkedItem bare;
  bare.SetCalcState(false);
  // The item was marked current, yet it is recalculated: here the trigger is the null link and not
  // the state. As the link stays null, the answer is an empty text.
  EXPECT_EQ(bare.GetDescription(), "");
  EXPECT_EQ(bare.Recalcs, 1);
  EXPECT_FALSE(bare.HasInformation());
  EXPECT_EQ(bare.GetBlockPicture(), nullptr);
  EXPECT_EQ(bare.GetTypImageIndex(), 0);

  TDatCustomProjectItem base;
  EXPECT_TRUE(IsNoValueInt(static_cast<int32_t>(GetPropValue(base, "Typ").AsInteger())));
  // The base class has no type of its own: setting the property reports success but the value is
  // dropped.
  EXPECT_TRUE(SetPropValue(base, "Typ", 5));
  EXPECT_TRUE(IsNoValueInt(base.GetTyp()));
}

// The item types of a catalogue: 5 is a wall.
class TWallTypes : public ICatTypeLookUp {
 public:
  // Null is the answer for an unknown id, and the item turns that into an empty caption.
  const TCatTypeInfo* FindType(int32_t id) const override { return id == 5 ? &wall_ : nullptr; }

 private:
  TCatTypeInfo wall_{"Mur", "Sciana", 3};
};

TEST_F(ProjectItem, TypeCaptionComesFromTheLinkedItemsCatalogue) {
  // Declared before the module, so it outlives the catalogue that keeps a pointer to it.
  TWallTypes types;
  TComponent module;
  TCat* cat = module.CreateComponent<TCat>("Cat");
  cat->SetItemsTypeLookUp(&types);
  auto owned = std::make_unique<TSDCatItem>();
  owned->SetSymbol("PUSTAK");
  // The plain pointer is taken before the item is moved into the catalogue, which then owns it.
  TCatItem* inCat = owned.get();
  cat->InsertItem(std::move(owned));

  TLinkedItem linked;
  linked.Item = inCat;
  linked.SetTyp(5);
  EXPECT_EQ(linked.GetItemCatalogue(), cat);
  EXPECT_EQ(GetPropValue(linked, "TypeCaption").AsString(), "Mur");
  // The catalogue is still found, but type 6 is not in its list.
  linked.SetTyp(6);
  EXPECT_EQ(linked.GetTypeCaption(), "");
  EXPECT_EQ(item.GetTypeCaption(), "");  // a linked item outside any catalogue
}

TEST_F(ProjectItem, CopiesKeepEveryField) {
  item.SetD_DisplaySymbol("Mur");
  item.SetR_Price(2.5);
  item.SetTyp(3);
  item.SetD_State(9);
  item.SetRemarks("r");
  item.SetR_DisplaySymbol("Mur 1");
  item.SetR_CatSymbol("CEGLA");
  const auto copy = CopyObject(item);
  // The test's own subclass is copied as the project item class, so the copy has neither the
  // catalogue link nor the counters, and the cast below goes to that class.
  EXPECT_EQ(copy->ClassType().Name(), "TDatProjectItem");
  EXPECT_EQ(Hex(ResultsForm(*copy)), Hex(ResultsForm(item)));
  // Checked separately, because the results form holds the result name "Mur 1" and would not show
  // a lost display symbol.
  EXPECT_EQ(static_cast<TDatProjectItem&>(*copy).GetD_DisplaySymbol(), "Mur");

  TResProjectItem result;
  LoadResultsForm(result, Str("Mur") + Dbl(2.5) + Le32(3) + "\x09" + Str("r") + Str("CEGLA"));
  const auto resultCopy = CopyObject(result);
  auto& r = static_cast<TResProjectItem&>(*resultCopy);
  EXPECT_EQ(r.GetDisplaySymbol(), "Mur");
  EXPECT_EQ(r.GetPrice(), 2.5);
  EXPECT_EQ(r.GetTyp(), 3);
  EXPECT_EQ(r.GetState(), 9);
  EXPECT_EQ(r.GetRemarks(), "r");
  EXPECT_EQ(r.GetCatSymbol(), "CEGLA");
}

TEST_F(ProjectItem, DamagedResultsFormFailsTheRead) {
  TResProjectItem result;
  // The bytes stop after the type, where the state should follow. The read has to throw instead of
  // filling the rest with defaults.
  EXPECT_THROW(LoadResultsForm(result, Str("Mur") + Dbl(2.5) + Le32(3)), EReadError);
}

}  // namespace
}  // namespace hqz
