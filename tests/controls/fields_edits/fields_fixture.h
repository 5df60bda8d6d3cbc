/*
 * Binds record fields to the members of a plain object by property name, and gives helpers to
 * show, focus and capture the controls under test. A derived SetUp links a TBoundRoom to the
 * record; a field then reaches the room through the getter and setter that Publish lists under its
 * property name. A test binds a control to one of the fields, calls ShowActive before Enter
 * because focus needs an active window, and checks pixels with Shot and HasColour. The records
 * globals are reset before and after each test, so settings do not leak between tests.
 */
#pragma once
// What the tests of the bound edits, memos, combo and list boxes share: a
// room object with a text, a formula float, a lookup, a boolean and two
// integer properties (a count and the outer walls as bits), a record whose fields stand for them, and the lookup of
// the lookup field (ids 10, 20, 30 at positions 0, 1, 2).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "core/values/no_value.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_list.h"
#include "support/message_test.h"

namespace hqz::test {

class TBoundRoom : public TStreamableObject {
  HQZ_CLASS(TBoundRoom)
 public:
  // The names are the link to the fields: they must match the strings given to SetValueProperty
  // and SetFormulaProperty, and the compiler does not check that.
  static void Publish(TPropertyTable& t) {
    t.String("Symbol", &TBoundRoom::GetSymbol, &TBoundRoom::SetSymbol);
    t.Float("Area", &TBoundRoom::GetArea, &TBoundRoom::SetArea);
    t.String("AreaFormula", &TBoundRoom::GetAreaFormula, &TBoundRoom::SetAreaFormula);
    t.Integer("Kind", &TBoundRoom::GetKind, &TBoundRoom::SetKind);
    t.Boolean("Heated", &TBoundRoom::GetHeated, &TBoundRoom::SetHeated);
    t.Integer("Count", &TBoundRoom::GetCount, &TBoundRoom::SetCount);
    t.Integer("Walls", &TBoundRoom::GetWalls, &TBoundRoom::SetWalls);
  }
  std::string Symbol;
  // Area and Count start as "no value", which is not the same as the real zeros in Kind and Walls.
  double Area = kNoValueFloat;
  std::string AreaFormula;
  int64_t Kind = 0;
  bool Heated = false;
  int64_t Count = kNoValueInt;
  int64_t Walls = 0;
  const std::string& GetSymbol() const { return Symbol; }
  void SetSymbol(const std::string& s) { Symbol = s; }
  double GetArea() const { return Area; }
  void SetArea(double a) { Area = a; }
  const std::string& GetAreaFormula() const { return AreaFormula; }
  void SetAreaFormula(const std::string& f) { AreaFormula = f; }
  int64_t GetKind() const { return Kind; }
  void SetKind(int64_t k) { Kind = k; }
  bool GetHeated() const { return Heated; }
  void SetHeated(bool h) { Heated = h; }
  int64_t GetCount() const { return Count; }
  void SetCount(int64_t c) { Count = c; }
  int64_t GetWalls() const { return Walls; }
  void SetWalls(int64_t w) { Walls = w; }
};

// A derived SetUp must call this one first, since the record and the fields are null until then.
// It must also link an object to the record, which is not done here.
class TBoundFieldsFixture : public TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    module.SetName("DM");
    record = module.CreateComponent<TQKDBRecord>("R_Room");
    kinds = module.CreateComponent<TLookUp>("LUp_Kind");
    kinds->GetItemList().Add(std::make_unique<TLookUpItem>("Pokoj", 10, "P"));
    kinds->GetItemList().Add(std::make_unique<TLookUpItem>("Kuchnia", 20, "K"));
    kinds->GetItemList().Add(std::make_unique<TLookUpItem>("Lazienka", 30, "L"));
    symbol = Add<TPropertyStringField>("PF_Symbol");
    symbol->SetValueProperty("Symbol");
    symbol->SetCaption("Symbol");
    area = Add<TPropertyFloatField>("PF_Area");
    area->SetValueProperty("Area");
    // This field uses two properties: the number lives in Area and the text of its formula in
    // AreaFormula.
    area->SetFormulaProperty("AreaFormula");
    area->SetNumFp(1);
    area->SetCaption("Powierzchnia");
    area->SetUnits("m2");
    kind = Add<TPropertyLookUpField>("PF_Kind");
    kind->SetValueProperty("Kind");
    kind->SetLookUp(kinds);
    kind->SetValueMode(vmItemIndex);
    kind->SetCaption("Rodzaj");
    heated = Add<TPropertyBooleanField>("PF_Heated");
    heated->SetValueProperty("Heated");
    heated->SetCaption("Ogrzewany");
    count = Add<TPropertyIntegerField>("PF_Count");
    count->SetValueProperty("Count");
    // Differs from the room's initial "no value", so a control can show a default while the
    // property itself is empty.
    count->DefaultValue = 5;
    count->SetCaption("Liczba");
    count->SetUnits("szt.");
  }
  void TearDown() override {
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  // Makes a field under the module and ties it to the record, so the record must exist before the
  // first call. The caller still has to name the value property.
  template <class F>
  F* Add(const std::string& name) {
    auto* f = module.CreateComponent<F>(name);
    f->SetRecord(record);
    return f;
  }

  // The pointers below come from this component and are not deleted by the fixture.
  TComponent module;
  TQKDBRecord* record = nullptr;
  TLookUp* kinds = nullptr;
  TPropertyStringField* symbol = nullptr;
  TPropertyFloatField* area = nullptr;
  TPropertyLookUpField* kind = nullptr;
  TPropertyBooleanField* heated = nullptr;
  TPropertyIntegerField* count = nullptr;
};

// A shown, active window.
inline void ShowActive(QWidget& window) {
  window.show();
  window.activateWindow();
  // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
  // on.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The focus to the widget, with the events that it brings.
inline void Enter(QWidget& widget) {
  widget.setFocus(Qt::OtherFocusReason);
  // Handles the queued events now, so the effects of entering one widget and leaving another are
  // in place when the caller goes on.
  QApplication::processEvents();
}

// The widget as it paints, also written to the screenshots folder.
inline QImage Shot(QWidget& widget, const std::string& name) {
  const QImage image = widget.grab().toImage();
  // EXPECT rather than ASSERT, because ASSERT needs a function that returns void and this one
  // returns the image.
  EXPECT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(image.save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
  return image;
}

// Whether any pixel of the image has the colour.
inline bool HasColour(const QImage& image, TColor colour) {
  // Red is the lowest byte: 0x00C000 becomes (0, 192, 0) and 0xDDEEFF becomes (255, 238, 221). The
  // match below is exact, so pixels blended by antialiasing do not count.
  const QColor wanted(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixelColor(x, y).rgb() == wanted.rgb()) return true;
  return false;
}

}  // namespace hqz::test
