/*
 * Follows a variable's value from the catalogue into formula fields and the object behind them. A
 * float field evaluates its text with the variables of its catalogue, writes value and formula to
 * the linked object and enters itself in the catalogue's list of referrers. ApplyVariables uses
 * that list to recalculate the fields after a change, calling a program-wide hook before and the
 * records' events after. SelectCatVar wraps a window session around this and applies the variables
 * when the table was changed.
 */
#include "catalog/variables/var_apply.h"

#include <gtest/gtest.h>

#include "catalog/base/catalog_messages.h"
#include "catalog/variables/dm_cat_var.h"
#include "catalog/variables/var_select.h"
#include "catalog/variables/var_test.h"
#include "core/checks/check_result.h"
#include "core/checks/error_item.h"
#include "records/binding/record.h"
#include "records/fields/field_float.h"
#include "records/tables/db_tab_data.h"

namespace hqz {
namespace {

// A data object with a temperature typed as a formula.
class TVarRoom : public TStreamableObject {
  HQZ_CLASS(TVarRoom)
 public:
  static void Publish(TPropertyTable& t) {
    // The fields find these properties by name, so the names have to match those given to
    // SetValueProperty and SetFormulaProperty below.
    t.Float("T", &TVarRoom::GetT, &TVarRoom::SetT);
    t.String("TFormula", &TVarRoom::GetTFormula, &TVarRoom::SetTFormula);
  }
  double T = kNoValueFloat;
  std::string TFormula;
  double GetT() const { return T; }
  void SetT(double x) { T = x; }
  const std::string& GetTFormula() const { return TFormula; }
  void SetTFormula(const std::string& text) { TFormula = text; }
};
HQZ_DEFINE_CLASS(TVarRoom, TStreamableObject)

class VarFieldTest : public test::TVarCatTest {
 protected:
  void SetUp() override {
    TVarCatTest::SetUp();
    Add("TE", "-20", -20);
    // A variable that exists but has no value, which the check must tell apart from an unknown
    // one.
    Add("NV", "", kNoValueFloat);
    record = module.CreateComponent<TQKDBRecord>("R_Room");
    field = AddField("PF_T");
    record->LinkObject(&room);
  }
  void TearDown() override {
    // The room belongs to this class while the module holding the record is inherited and so
    // destroyed later; unlinking keeps the record from pointing to a dead object.
    record->LinkObject(nullptr);
    // The hook and the window are program-wide and refer to locals of a test, so both have to be
    // taken out before the next one.
    VarCatAppliedHook() = nullptr;
    InstallCatVarWindow(nullptr);
    TVarCatTest::TearDown();
  }
  // Fields made here share the property T and the same record, which lets a test see whether that
  // record is told once or once per field.
  TPropertyFloatField* AddField(const std::string& name) {
    auto* f = module.CreateComponent<TPropertyFloatField>(name);
    f->SetValueProperty("T");
    f->SetFormulaProperty("TFormula");
    f->SetCat(cat);
    f->SetRecord(record);
    return f;
  }

  TVarRoom room;
  TQKDBRecord* record = nullptr;
  TPropertyFloatField* field = nullptr;
};

TEST_F(VarFieldTest, AFloatFieldInFormulaModeEvaluatesWithTheVariables) {
  ASSERT_TRUE(field->FormulaEnabled());
  field->SetAsString("TE+2");
  // TE is -20, so TE+2 gives -18, written to the object together with the formula text.
  EXPECT_DOUBLE_EQ(room.T, -18);
  EXPECT_EQ(room.TFormula, "TE+2");
  EXPECT_DOUBLE_EQ(field->GetAsFloat(), -18);
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(VarFieldTest, TheFieldsCheckReportsUnknownVariablesVariablesWithoutValueAndADivisionByZero) {
  const struct {
    const char* Text;
    int32_t Kind;
    uint32_t MsgId;
    const char* Symbol;
  } cases[] = {{"X+1", ckUnknownVariable, kMsgVarUnknown, "X"},
               {"NV*2", ckVariableWithoutValue, kMsgVarWithoutValue, "NV"},
               {"1/0", ckFreeText, kMsgVarDivisionByZero, ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    boxes.Clear();
    EXPECT_EQ(field->CheckText(c.Text, false, false), c.Kind);
    // The field's check shows nothing unless asked.
    EXPECT_TRUE(boxes.Calls.empty());
    // The details of the last check lie in a shared result, so they are read right after
    // CheckText.
    const TCheckResult& result = CheckResult();
    EXPECT_EQ(result.Kind(), c.Kind);
    EXPECT_EQ(result.VarSymbol, c.Symbol);
    EXPECT_EQ(result.ValueKind, vkFloat);
    // The division by zero names no variable, so its message is built without arguments.
    EXPECT_EQ(result.MessageText, c.Symbol[0] ? FormatMessageId(c.MsgId, {c.Symbol}) : FormatMessageId(c.MsgId, {}));
  }
  // Taken as the field's text, 1/0 leaves no value and raises nothing.
  EXPECT_NO_THROW(field->SetAsString("1/0"));
  // The field ends without value rather than with an infinity.
  EXPECT_TRUE(IsNoValueFloat(field->GetAsFloat()));
}

TEST_F(VarFieldTest, AFieldJoinsTheListOfTheCatalogueItNamesAndLeavesItAgain) {
  // The one referrer is the field made in SetUp, which joined on SetCat.
  ASSERT_EQ(cat->ReferrerCount(), 1);
  EXPECT_EQ(cat->Referrer(0), field);
  TPropertyFloatField* second = AddField("PF_T2");
  EXPECT_EQ(cat->ReferrerCount(), 2);
  second->SetCat(nullptr);
  EXPECT_EQ(cat->ReferrerCount(), 1);
  second->SetCat(cat);
  // Freeing a field that still names the catalogue also takes it off the list, so no dangling
  // referrer is left.
  module.FreeComponent(second);
  EXPECT_EQ(cat->ReferrerCount(), 1);
  field->SetCat(nullptr);
  EXPECT_EQ(cat->ReferrerCount(), 0);
}

TEST_F(VarFieldTest, ApplyingCallsTheHookFirstThenRecalculatesTheFieldsAndTellsEachRecordOnce) {
  auto* second = AddField("PF_T2");
  field->SetAsString("TE+2");
  // Changing the variable alone does not touch the room: T is still -18 when the hook runs.
  cat->FindVariable("TE")->SetValue(-24);
  std::vector<std::string> calls;
  VarCatAppliedHook() = [&](TVarCat& applied) {
    EXPECT_EQ(&applied, cat);
    calls.push_back("hook " + std::to_string(static_cast<int>(room.T)));
  };
  record->OnVarCatModify = [&](TCustomQKDBRecord& sender, TComponent* varCat) {
    EXPECT_EQ(&sender, record);
    EXPECT_EQ(varCat, cat);
    calls.push_back("record " + std::to_string(static_cast<int>(room.T)));
  };
  ApplyVariables(*cat);
  // The hook sees the old -18, the record the new -24+2 = -22. There is a single record entry
  // although two fields belong to it.
  EXPECT_EQ(calls, (std::vector<std::string>{"hook -18", "record -22"}));
  EXPECT_DOUBLE_EQ(room.T, -22);
  EXPECT_EQ(second->Record(), record);
}

// A formula whose value stops being a number when a variable changes leaves
// the field without value, and its check names the text.
TEST_F(VarFieldTest, AFormulaThatTurnsNonFiniteOnApplyingLeavesNoValue) {
  TCatVarItem* te = cat->FindVariable("TE");
  te->SetValue(4);
  field->SetAsString("sqrt(TE)");
  // TE is 4 here, so the root is 2 and the formula starts out valid.
  EXPECT_DOUBLE_EQ(room.T, 2);
  te->SetValue(-20);
  ApplyVariables(*cat);
  // The root of -20 is not a number; T is left without value while the formula text stays, so it
  // can be evaluated again later.
  EXPECT_TRUE(IsNoValueFloat(room.T)) << room.T;
  EXPECT_EQ(room.TFormula, "sqrt(TE)");
  EXPECT_EQ(field->CheckText("sqrt(TE)", false, false), ckWrongText);
  EXPECT_EQ(CheckResult().MessageText, FormatMessageId(kMsgVarNotANumber, {"sqrt(TE)"}));
  EXPECT_TRUE(boxes.Calls.empty());
}

// A variables window that plays a session: it may insert a row, then closes.
class TScriptedWindow : public ICatVarWindow {
 public:
  TCatVarWindowResult ShowCatVar(TDM_CatVar& module, const TCatVarWindowRequest& request) override {
    Request = request;
    if (InsertRow) {
      // Inserts at row 0, which moves TE and NV down by one; the flag set next marks the table as
      // changed.
      module.TD_Var().InsertRow(0);
      module.TD_Var().Modified = true;
    }
    return Result;
  }
  // Keeps the last request, so a test can check what SelectCatVar passed to the window.
  TCatVarWindowRequest Request;
  TCatVarWindowResult Result;
  bool InsertRow = false;
};

TEST_F(VarFieldTest, SelectingAVariableAnswersItsSymbolAppliesAChangedTableAndCallsBack) {
  int applied = 0;
  VarCatAppliedHook() = [&](TVarCat&) { ++applied; };
  std::vector<std::string> changes;
  const TCatVarChangeEvent onChange = [&](void* control, TComponent* owner, const std::string& symbol) {
    EXPECT_EQ(control, &room);
    EXPECT_EQ(owner, &module);
    changes.push_back(symbol);
  };
  // No window: nothing is chosen.
  EXPECT_EQ(SelectCatVar(*cat, &module, cdmSelectItem, nullptr, "", onChange, &room), "");

  TScriptedWindow window;
  InstallCatVarWindow(&window);
  TErrorItem error;
  window.Result = {true, 0};
  // The window was accepted at row 0, which is TE. The symbol is answered in edit mode too,
  // although CanSelect is false there.
  EXPECT_EQ(SelectCatVar(*cat, &module, cdmEditItems, &error, "Pomoc", onChange, &room), "TE");
  EXPECT_EQ(window.Request.Cat, cat);
  EXPECT_EQ(window.Request.ErrorItem, &error);
  EXPECT_EQ(window.Request.HelpText, "Pomoc");
  EXPECT_FALSE(window.Request.CanSelect());
  // The session left the table unchanged, so the variables are not applied.
  EXPECT_EQ(applied, 0);
  EXPECT_EQ(changes, std::vector<std::string>{"TE"});

  // A new row at the top is the empty variable at row 0: no symbol, but the
  // changed table applies the variables and the empty item is packed away.
  window.InsertRow = true;
  EXPECT_EQ(SelectCatVar(*cat, &module, cdmEditandSelectItems, nullptr, "", onChange, &room), "");
  EXPECT_EQ(applied, 1);
  // The catalogue is back to TE and NV, so the inserted empty row is gone.
  EXPECT_EQ(cat->GetCount(), 2);
  EXPECT_TRUE(window.Request.CanSelect());
  window.Result = {false, 1};
  EXPECT_EQ(SelectCatVar(*cat, &module, cdmSelectItem, nullptr, "", onChange, &room), "");
  // This window was cancelled, but its inserted row still changed the table, so the variables are
  // applied a second time.
  EXPECT_EQ(applied, 2);
  // Neither the empty symbol nor the cancelled window called back; the one entry is still the TE
  // from the first session.
  EXPECT_EQ(changes.size(), 1u);
}

}  // namespace
}  // namespace hqz
