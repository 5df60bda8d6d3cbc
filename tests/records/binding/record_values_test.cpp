// What a record does with the values of its fields for two objects: copying
// them from one to the other, comparing the objects by a field and joining
// the fields' texts.
#include <gtest/gtest.h>

#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/binding/record_fixture.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_string.h"
#include "support/message_test.h"

namespace hqz {
namespace {

class TValuesRoom : public TStreamableObject {
  HQZ_CLASS(TValuesRoom)
 public:
  static void Publish(TPropertyTable& t) {
    t.Float("Area", &TValuesRoom::GetArea, &TValuesRoom::SetArea);
    t.String("AreaFormula", &TValuesRoom::GetAreaFormula, &TValuesRoom::SetAreaFormula);
    t.Integer("Count", &TValuesRoom::GetCount, &TValuesRoom::SetCount);
    t.String("Symbol", &TValuesRoom::GetSymbol, &TValuesRoom::SetSymbol);
  }
  double Area = kNoValueFloat;
  std::string AreaFormula;
  int64_t Count = kNoValueInt;
  std::string Symbol;
  double GetArea() const { return Area; }
  void SetArea(double a) { Area = a; }
  const std::string& GetAreaFormula() const { return AreaFormula; }
  void SetAreaFormula(const std::string& f) { AreaFormula = f; }
  int64_t GetCount() const { return Count; }
  void SetCount(int64_t c) { Count = c; }
  const std::string& GetSymbol() const { return Symbol; }
  void SetSymbol(const std::string& s) { Symbol = s; }
};
HQZ_DEFINE_CLASS(TValuesRoom, TStreamableObject)

class RecordValuesTest : public test::TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    symbol = Add<TPropertyStringField>("PF_Symbol");
    symbol->SetValueProperty("Symbol");
    symbol->SetCaption("Symbol");
    area = Add<TPropertyFloatField>("PF_Area");
    area->SetValueProperty("Area");
    area->SetNumFp(1);
    area->SetCaption("Powierzchnia");
    area->SetUnits("m2");
    count = Add<TPropertyIntegerField>("PF_Count");
    count->SetValueProperty("Count");
    count->DefaultValue = 5;
    count->SetCaption("Liczba");
  }
  TPropertyStringField* symbol = nullptr;
  TPropertyFloatField* area = nullptr;
  TPropertyIntegerField* count = nullptr;
};

TEST_F(RecordValuesTest, CopyValuesCarriesFormulaTextsAndLeavesAShownDefaultADefault) {
  area->SetFormulaProperty("AreaFormula");
  TValuesRoom source, target, linked;
  source.Symbol = "P1";
  source.AreaFormula = "=2*3";
  target.Symbol = "P9";
  target.Area = 1;
  target.Count = 8;
  int changes = 0;
  for (TCustomQKField* f : std::initializer_list<TCustomQKField*>{symbol, area, count})
    f->OnChange = [&](TCustomQKField&) { ++changes; };
  record->LinkObject(&linked);
  record->CopyValues(&source, &target, false);
  EXPECT_EQ(target.Symbol, "P1");
  EXPECT_EQ(target.AreaFormula, "=2*3");
  EXPECT_EQ(target.Area, 6);
  // The source showed the default 5: the target is cleared and shows it too.
  EXPECT_EQ(target.Count, kNoValueInt);
  EXPECT_EQ(record->LinkedObject(), &linked);
  EXPECT_EQ(changes, 0);
  record->SetLinkedObject(&target);
  EXPECT_TRUE(count->IsDefaultValue());
  EXPECT_EQ(count->GetAsInteger(), 5);
  EXPECT_EQ(area->GetText(), "=2*3");
  // Read-only fields take part only when asked.
  symbol->SetReadOnly(true);
  source.Symbol = "P2";
  record->CopyValues(&source, &target, false);
  EXPECT_EQ(target.Symbol, "P1");
  record->CopyValues(&source, &target, true);
  EXPECT_EQ(target.Symbol, "P2");
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(RecordValuesTest, NumericFieldsCompareObjectsByValueNotByText) {
  TValuesRoom a, b, empty, linked;
  a.Area = 2.5;
  b.Area = 10;
  a.Count = 9;
  b.Count = 10;
  a.Symbol = "10";
  b.Symbol = "9";
  record->LinkObject(&linked);
  EXPECT_EQ(record->CompareObjectsByField(&a, &b, area), -1);
  EXPECT_EQ(record->CompareObjectsByField(&b, &a, area), 1);
  EXPECT_EQ(record->CompareObjectsByField(&a, &a, area), 0);
  EXPECT_EQ(record->CompareObjectsByField(&a, &b, count), -1);
  // No value reads as the no-value number and sorts before every value.
  EXPECT_EQ(record->CompareObjectsByField(&empty, &a, area), -1);
  // A shown default is the value compared.
  EXPECT_EQ(record->CompareObjectsByField(&empty, &b, count), -1);
  b.Count = 5;
  EXPECT_EQ(record->CompareObjectsByField(&empty, &b, count), 0);
  // The text branch compares the texts.
  EXPECT_EQ(record->CompareObjectsByField(&a, &b, symbol), -1);
  EXPECT_EQ(record->CompareObjectsByFieldIndex(&a, &b, 1, false), -1);
  EXPECT_EQ(record->CompareObjectsByFieldIndex(&a, &b, 3, false), 0);
  EXPECT_EQ(record->CompareObjectsByField(&a, &b, nullptr), 0);
  EXPECT_EQ(record->LinkedObject(), &linked);
}

TEST_F(RecordValuesTest, FieldsTextJoinsTheVisibleFieldsComposedTexts) {
  TValuesRoom room;
  room.Symbol = "P1";
  room.Area = 12.25;
  record->LinkObject(&room);
  // Edit texts of every visible field, style 1 (the text alone).
  EXPECT_EQ(record->GetFieldsText(false, false, 1, "; ", ": "), "P1; 12.2; ");
  EXPECT_EQ(record->GetFieldsText(false, false, 2, "; ", ": "), "Symbol: P1; Powierzchnia: 12.2; Liczba: ");
  EXPECT_EQ(record->GetFieldsText(true, false, 4, " | ", " "), "Symbol P1  | Powierzchnia 12.2 m2 | Liczba 5 ");
  count->SetVisible(false);
  EXPECT_EQ(record->GetFieldsText(true, false, 10, "/", " "), "P1 /12.2 m2");
  // The visible columns of the device, each padded to its tab width.
  count->SetVisible(true);
  symbol->SetTabDisplayLength(4);
  area->SetTabDisplayLength(6);
  count->SetTabDisplayLength(3);
  EXPECT_EQ(record->GetFieldsText(true, true, 1, "|", " "), "P1  |  12.2|  5");
  EXPECT_EQ(record->GetFieldsText(false, true, 1, "|", " "), "P1|12.2|");
}

}  // namespace
}  // namespace hqz
