#pragma once
// What the tests of the binding base and the display-only bound controls
// share: a record with a float, an integer, a Boolean and a lookup field,
// and a parent window the controls live in (never shown unless a test
// shows it, so that a control's own visibility flag is what is checked).
#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>
#include <string>

#include "records/binding/record_fixture.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"

namespace hqz::test {

class TFieldsBaseTest : public TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    Area = Add<TDataFloatField>("PF_Area");
    Area->SetCaption("Powierzchnia");
    Area->SetUnits("m2");
    Count = Add<TDataIntegerField>("PF_Count");
    Count->SetCaption("Liczba");
    Flag = Add<TDataBooleanField>("PF_Flag");
    Kind = Add<TDataLookUpField>("PF_Kind");
  }

  TDataFloatField* Area = nullptr;
  TDataIntegerField* Count = nullptr;
  TDataBooleanField* Flag = nullptr;
  TDataLookUpField* Kind = nullptr;
  QWidget Parent;
};

// Whether the control would be shown with its parent.
inline bool Shown(const QWidget& control) { return !control.isHidden(); }

inline void SaveShot(QWidget& window, const std::string& name) {
  ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
  EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + QString::fromStdString(name) + ".png"));
}

}  // namespace hqz::test
