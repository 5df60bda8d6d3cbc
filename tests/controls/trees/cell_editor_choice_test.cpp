/*
 * Checks how ChooseCellEditor turns a record field into the choice of a cell editor: its kind, its
 * button and its settings. The parameterised test makes a field of the wanted type, gives it a
 * button style and compares the kind and button that come back. A single test then sets the range,
 * step and look of a float field and expects the choice to carry them.
 */
#include "controls/trees/cell_editor_choice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/objects/component.h"
#include "core/views/line_data_source.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_string.h"
#include "support/message_test.h"

namespace hqz {
namespace {

enum TFieldType { ftFloat, ftInteger, ftByte, ftBoolean, ftString };

struct TChoiceCase {
  TFieldType type;
  TBtnStyle style;
  TCellEditorKind kind;
  TCellEditorButton button;
};

// Serves both TEST_P and TEST_F. Every test gets a fixture of its own, so the fixed component
// names in Make never meet those of another case.
class CellEditorChoiceTest : public test::TMessageTest, public ::testing::WithParamInterface<TChoiceCase> {
 protected:
  TCustomQKField* Make(TFieldType type) {
    switch (type) {
      case ftFloat: {
        auto* f = module.CreateComponent<TDataFloatField>("PF_Float");
        // The limits, step and decimals all differ from each other and from the default step of 1,
        // so a mixed-up value shows. They are exact in binary, so the test can compare them
        // without a tolerance.
        f->SetMinValue(-5);
        f->SetMaxValue(120.5);
        f->SetNumFp(2);
        f->Increment = 0.25;
        return f;
      }
      case ftInteger: return module.CreateComponent<TDataIntegerField>("PF_Integer");
      case ftByte: return module.CreateComponent<TDataByteField>("PF_Byte");
      case ftBoolean: return module.CreateComponent<TDataBooleanField>("PF_Boolean");
      case ftString: return module.CreateComponent<TDataStringField>("PF_String");
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return nullptr;
  }
  TComponent module;
};

TEST_P(CellEditorChoiceTest, TheFieldsKindAndButtonChooseTheEditor) {
  const TChoiceCase& c = GetParam();
  TCustomQKField* field = Make(c.type);
  field->SetBtnStyle(c.style);
  const TCellEditorChoice choice = ChooseCellEditor(*field);
  EXPECT_EQ(choice.Kind, c.kind);
  EXPECT_EQ(choice.Button, c.button);
}

// A spin style depends on the field: RealSpin for a float, IntSpin for an integer or byte, a plain
// ButtonEdit for a string. A boolean is a check box under both styles tried, and all four arrow
// styles end as DownArrow.
INSTANTIATE_TEST_SUITE_P(
    Fields, CellEditorChoiceTest,
    ::testing::Values(TChoiceCase{ftFloat, btnsDots, TCellEditorKind::ButtonEdit, TCellEditorButton::Ellipsis},
                      TChoiceCase{ftFloat, btnsSpin, TCellEditorKind::RealSpin, TCellEditorButton::Keep},
                      TChoiceCase{ftInteger, btnsSpin, TCellEditorKind::IntSpin, TCellEditorButton::Keep},
                      TChoiceCase{ftByte, btnsSpin, TCellEditorKind::IntSpin, TCellEditorButton::Keep},
                      TChoiceCase{ftInteger, btnsNo, TCellEditorKind::ButtonEdit, TCellEditorButton::Hidden},
                      TChoiceCase{ftBoolean, btnsSpin, TCellEditorKind::CheckBox, TCellEditorButton::Keep},
                      TChoiceCase{ftBoolean, btnsDots, TCellEditorKind::CheckBox, TCellEditorButton::Keep},
                      TChoiceCase{ftString, btnsSpin, TCellEditorKind::ButtonEdit, TCellEditorButton::Keep},
                      TChoiceCase{ftString, btnsArrowDown, TCellEditorKind::ButtonEdit, TCellEditorButton::DownArrow},
                      TChoiceCase{ftString, btnsArrowUp, TCellEditorKind::ButtonEdit, TCellEditorButton::DownArrow},
                      TChoiceCase{ftString, btnsArrowRight, TCellEditorKind::ButtonEdit, TCellEditorButton::DownArrow},
                      TChoiceCase{ftString, BtnsArrowLeft, TCellEditorKind::ButtonEdit, TCellEditorButton::DownArrow}));

// Runs once beside the parameter cases, so it must not call GetParam.
TEST_F(CellEditorChoiceTest, ARealSpinTakesTheFieldsRangeStepAndLook) {
  TCustomQKField* field = Make(ftFloat);
  field->SetBtnStyle(btnsSpin);
  field->SetReadOnly(true);
  field->SetAlignment(taRightJustify);
  field->SetMaxLength(8);
  field->SetCharCase(ecUpperCase);
  const TCellEditorChoice choice = ChooseCellEditor(*field);
  EXPECT_EQ(choice.Min, -5);
  EXPECT_EQ(choice.Max, 120.5);
  EXPECT_EQ(choice.Step, 0.25);
  EXPECT_EQ(choice.Decimals, 2);
  EXPECT_TRUE(choice.ReadOnly);
  EXPECT_EQ(choice.Alignment, caRight);
  EXPECT_EQ(choice.MaxLength, 8);
  EXPECT_EQ(choice.CharCase, ecUpperCase);
  // Without a step of its own a spin steps by 1.
  TCustomQKField* integer = Make(ftInteger);
  integer->SetBtnStyle(btnsSpin);
  EXPECT_EQ(ChooseCellEditor(*integer).Step, 1);
  integer->SetAlignment(taCenter);
  EXPECT_EQ(ChooseCellEditor(*integer).Alignment, caCenter);
}

}  // namespace
}  // namespace hqz
