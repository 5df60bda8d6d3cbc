// The room types: the built-in list and its subset, the table rows and their
// values in force, the look-up of a type's row (a type from a file may be
// anything), the table order, the rebuild after a project was read, and the
// item's stored form, and the rows' check with the table's context.
#include "rooms/modules/room_types.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/cats/custom_cat.h"
#include "core/base/codepage.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "records/lookups/sub_lookup.h"
#include "rooms/modules/module_messages.h"
#include "rooms/modules/room_type_data.h"
#include "rooms/rooms_startup.h"
#include "support/message_test.h"

namespace hqz::test {
namespace {

using V = TRoomTypeDefaultData;

class TRoomTypesTest : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    StartRooms();
  }
  TRoomTypeDefaultData& Row(int32_t typ) {
    TRoomTypeDefaultData* row = types.GetRoomTypeDefault(typ);
    EXPECT_NE(row, nullptr) << typ;
    return *row;
  }
  TRoomTypes types;
};

TEST_F(TRoomTypesTest, BuiltInListAndSubset) {
  ASSERT_EQ(types.LUp_Types->Count(), 30);
  EXPECT_EQ(types.LUp_Types->Items(0)->GetCaption(), ToCp1250("Inne pomieszczenie"));
  EXPECT_TRUE(IsNoValueInt(types.LUp_Types->Items(0)->GetId()));
  EXPECT_EQ(types.LUp_Types->Items(29)->GetId(), 25);
  // Every built-in type with an id, nothing else.
  EXPECT_EQ(types.SLUp_Types->Count(), 29);
  for (int32_t id = 0; id <= 28; ++id) EXPECT_TRUE(types.SLUp_Types->HasId(id)) << id;
  EXPECT_FALSE(types.SLUp_Types->HasId(29));
  EXPECT_EQ(types.LUp_Description->Count(), 17);
  EXPECT_EQ(types.CatRoomTypes().GetCount(), 30);
}

TEST_F(TRoomTypesTest, RowsTakeTheListsDefaults) {
  struct TCase {
    int32_t Typ;
    const char* Symbol;
    double TiH, TiC, Nvmin, VeminShare, Vex, NvminOld;
    const char* Description;
  };
  const double n = kNoValueFloat;
  const TCase cases[] = {
      {0, "Pokój", 20, 26, 0.5, 100, 0, 1, "Pokój."},
      {3, "Kuchnia z oknem gaz", 20, 26, 0.5, 100, 70, 1, "Kuchnia z oknem zewnętrznym wyposażona w kuchnię gazową."},
      {7, "Klatka schodowa", 8, 26, 0.3, 0, 0, 0.3, "Klatka schodowa."},
      {9, "Piwnica", n, n, 0.3, 0, 0, 0.3, "Piwnica."},
      {10, "Kotłownia", 20, 26, n, 0, 0, n, "Kotłownia."},
      {24, "Garderoba bez okna", 20, 26, 0.5, 0, 15, 1, ""},
      {27, "Pralnia domowa", 20, 26, 2, 0, 2, 2, "Pralnia domowa."},
      // No id, no TiH: a room of this type needs its own temperature; a
      // blank VeminShare without a default is 100.
      {kNoValueInt, "Inne pomieszczenie", n, 26, n, 100, n, n, "Inne pomieszczenie."},
  };
  for (const TCase& c : cases) {
    TRoomTypeDefaultData& row = Row(c.Typ);
    EXPECT_EQ(row.GetDisplaySymbol(), ToCp1250(c.Symbol));
    EXPECT_EQ(row.GetD_Description(), ToCp1250(c.Description)) << c.Symbol;
    const double values[] = {c.TiH, c.TiC, c.Nvmin, c.VeminShare, c.Vex, c.NvminOld};
    for (int32_t v = 0; v < V::kValueCount; ++v)
      EXPECT_EQ(row.Value(static_cast<V::TValue>(v)), values[v]) << c.Symbol << " value " << v;
  }
  EXPECT_EQ(Row(3).GetSymbol(), "RoomType 3");
}

TEST_F(TRoomTypesTest, TypeLookUpTakesOnlyValidIndices) {
  TCat& cat = types.CatRoomTypes();
  // In order: 0..28, then the type without value.
  for (int32_t i = 0; i < 29; ++i) EXPECT_EQ(cat.GetItemAt(i)->GetTyp(), i);
  EXPECT_TRUE(IsNoValueInt(cat.GetItemAt(29)->GetTyp()));
  EXPECT_EQ(types.GetRoomTypeDefault(28), cat.GetItemAt(28));
  EXPECT_EQ(types.GetRoomTypeDefault(kNoValueInt), cat.GetItemAt(29));
  // Types a file may hold: never an index outside the table.
  for (int32_t typ : {-1, -5, -2147483647 + 2, 29, 30, 1000}) EXPECT_EQ(types.GetRoomTypeDefault(typ), nullptr) << typ;
  // A row away from its index is found by the search.
  std::unique_ptr<TCatItem> taken = cat.DeleteItemAt(2);
  EXPECT_EQ(types.GetRoomTypeDefault(5), cat.GetItemAt(4));
  EXPECT_EQ(types.GetRoomTypeDefault(2), nullptr);
  cat.Clear();
  EXPECT_EQ(types.GetRoomTypeDefault(0), nullptr);
  EXPECT_EQ(types.GetRoomTypeDefault(kNoValueInt), nullptr);
}

TEST(RoomTypesOrder, RowsWithoutTypeLastInAStrictOrder) {
  const int32_t n = kNoValueInt;
  struct TCase {
    int32_t A, B, Result;
  };
  const TCase cases[] = {{0, 1, -1}, {1, 0, 1}, {4, 4, 0}, {-3, 0, -1}, {n, 0, 1}, {0, n, -1}, {n, n, 0}, {n, -7, 1}};
  for (const TCase& c : cases) EXPECT_EQ(TRoomTypes::CompareRoomTypes(c.A, c.B), c.Result) << c.A << " " << c.B;
}

TEST_F(TRoomTypesTest, RebuildWritesDefaultsAndKeepsUserValues) {
  TRoomTypeDefaultData& room = Row(0);
  room.SetInputText(V::vTiH, "22");
  room.SetDefault(V::vTiH, 99);
  room.SetDisplaySymbol("Inny");
  types.RebuildRoomTypes();
  EXPECT_EQ(room.Default(V::vTiH), 20);
  EXPECT_EQ(room.Value(V::vTiH), 22);
  EXPECT_EQ(room.Input(V::vTiH).GetText(), "22");
  EXPECT_EQ(room.GetDisplaySymbol(), ToCp1250("Pokój"));
  EXPECT_EQ(types.CatRoomTypes().GetCount(), 30);
}

// The values of a text are read once for the program: a type whose text
// changes takes the new text's values, and a module made after it reads the
// built-in texts as before.
TEST_F(TRoomTypesTest, ADefaultsTextIsReadForWhatItSays) {
  auto* kitchen = dynamic_cast<TLookUpItem*>(types.LUp_Types->Items(types.LUp_Types->IndexOfId(3)));
  ASSERT_NE(kitchen, nullptr);
  kitchen->SetIdStr("21|25|0.75|50|60||");
  types.RebuildRoomTypes();
  const double changed[] = {21, 25, 0.75, 50, 60, kNoValueFloat};
  for (int32_t v = 0; v < V::kValueCount; ++v) EXPECT_EQ(Row(3).Default(static_cast<V::TValue>(v)), changed[v]) << v;
  TRoomTypes later;
  const double builtIn[] = {20, 26, 0.5, 100, 70, 1};
  TRoomTypeDefaultData* row = later.GetRoomTypeDefault(3);
  ASSERT_NE(row, nullptr);
  for (int32_t v = 0; v < V::kValueCount; ++v) EXPECT_EQ(row->Default(static_cast<V::TValue>(v)), builtIn[v]) << v;
  // Back to its text, the first module's row takes the built-in values again.
  kitchen->SetIdStr("20|26|0.5|100|70|1|");
  types.RebuildRoomTypes();
  for (int32_t v = 0; v < V::kValueCount; ++v) EXPECT_EQ(Row(3).Default(static_cast<V::TValue>(v)), builtIn[v]) << v;
}

TEST_F(TRoomTypesTest, ATypeTheListLacksJoinsItUnderItsStoredSymbol) {
  auto row = std::make_unique<TRoomTypeDefaultData>();
  row->SetTyp(40);
  row->SetDisplaySymbol("Magazynek");
  row->SetDescription("Magazynek podręczny.");
  row->SetInputText(V::vTiH, "12");
  types.CatRoomTypes().InsertItem(std::move(row));
  auto s = TObjectStream::CreateMemory();
  types.CatRoomTypes().StoreToStream(*s);
  const std::string bytes = s->MemoryData();

  TRoomTypes read;
  read.CatRoomTypes().Clear();
  auto in = TObjectStream::CreateMemory(bytes);
  read.CatRoomTypes().LoadFromStream(*in);
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  read.RebuildRoomTypes();
  ASSERT_EQ(read.LUp_Types->Count(), 31);
  const TCustomLookUpItem* added = read.LUp_Types->Items(30);
  EXPECT_EQ(added->GetId(), 40);
  EXPECT_EQ(added->GetCaption(), "Magazynek");
  EXPECT_EQ(added->GetHint(), "Magazynek podręczny.");
  EXPECT_FALSE(added->GetPredefinied());
  // The room's type field does not offer it.
  EXPECT_FALSE(read.SLUp_Types->HasId(40));
  TRoomTypeDefaultData* stored = read.GetRoomTypeDefault(40);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->Value(V::vTiH), 12);
  EXPECT_EQ(read.CatRoomTypes().GetCount(), 31);
  // Cleared, the list holds the built-in types again.
  read.Clear();
  EXPECT_EQ(read.LUp_Types->Count(), 30);
  EXPECT_EQ(read.CatRoomTypes().GetCount(), 30);
}

TEST_F(TRoomTypesTest, VexShowsAirChangesOrAFlow) {
  TQKDBRecord& record = types.R_RoomTypeDefaultData();
  record.LinkObject(&Row(27));
  EXPECT_EQ(types.PF_RTDDVex->GetDisplayText(), "2 wym.");
  record.LinkObject(&Row(3));
  EXPECT_EQ(types.PF_RTDDVex->GetDisplayText(), "70 m3/h");
  Row(3).SetInputText(V::vVex, "80");
  EXPECT_EQ(Row(3).Input(V::vVex).GetValue(), 80);
  EXPECT_EQ(types.PF_RTDDVex->GetDisplayText(), "80");
  record.LinkObject(nullptr);
}

}  // namespace
}  // namespace hqz::test

namespace hqz::test {
namespace {

// Rows nobody typed into take their defaults and pass the check.
TEST_F(TRoomTypesTest, UntouchedRowsPassTheirCheck) {
  TErrorsWriter writer;
  TCustomErrorsWriter* const before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  const bool ok = types.CheckData();
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_TRUE(ok);
  EXPECT_EQ(writer.Count(), 0);
}

// A row whose value is out of range is reported with the table's column
// text at the level that stops a run, the table's error type and the
// row's index, and it is the only row reported; the writer has no context
// left afterwards.
TEST_F(TRoomTypesTest, TheRowsCheckNamesTheTableAndTheRow) {
  TErrorsWriter writer;
  TCustomErrorsWriter* const before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  const int32_t index = types.CatRoomTypes().IndexOf(&Row(4));
  Row(4).SetInputText(V::vTiH, "99");
  const bool ok = types.CheckData();
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_FALSE(ok);
  ASSERT_GE(writer.Count(), 1);
  bool rowReported = false;
  for (int32_t i = 0; i < writer.Count(); ++i) {
    const TErrorItem& item = *writer.Item(i);
    EXPECT_EQ(item.MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, 1138)));
    EXPECT_EQ(item.ErrorType, 142);
    EXPECT_GE(item.SubRef, 0);
    EXPECT_LT(item.SubRef, types.CatRoomTypes().GetCount());
    EXPECT_EQ(item.SubRef, index);
    rowReported = rowReported || item.SubRef == index;
  }
  EXPECT_TRUE(rowReported);
  EXPECT_EQ(writer.MsgIdOverride, -1);
  EXPECT_EQ(writer.ErrorTypeOverride, 0);
  EXPECT_EQ(writer.SubRefOverride, -1);
}

// A row checked on its own, outside the table's check, carries the same
// header text.
TEST_F(TRoomTypesTest, ARowCheckedAloneCarriesTheTablesHeader) {
  TErrorsWriter writer;
  TCustomErrorsWriter* const before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  Row(4).SetInputText(V::vTiH, "99");
  int32_t flag = 0, value = 0;
  const int32_t passed = Row(4).GetCalcValue(flag, value);
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  EXPECT_EQ(passed, 0);
  ASSERT_EQ(writer.Count(), 1);
  EXPECT_EQ(writer.Item(0)->MsgId, static_cast<int32_t>(MakeMessageId(kLevelCodeFatal, 1138)));
}

}  // namespace
}  // namespace hqz::test
