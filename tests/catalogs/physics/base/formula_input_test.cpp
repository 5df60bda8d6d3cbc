#include "catalogs/physics/base/formula_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "catalogs/physics/base/physics_globals.h"
#include "catalogs/physics/building/bc_items.h"
#include "catalogs/physics/physics_test.h"
#include "core/base/core_globals.h"
#include "records/fields/field_typed.h"

namespace hqz::test {
namespace {

// Variables that count how often a text is evaluated.
class TCountingVariables : public IVariablesCatalogue {
 public:
  std::map<std::string, double> Values;
  int Calls = 0;
  bool GetFieldValue(const std::string& text, double& value) override {
    ++Calls;
    value = Values.at(text);
    return true;
  }
  bool CheckFieldValue(const std::string&, double, double) override { return true; }
};

class TFormulaInputTest : public TPhysicsTest {
 protected:
  void SetUp() override {
    TPhysicsTest::SetUp();
    savedSeparator_ = CoreGlobals().DecimalSeparator;
    CoreGlobals().DecimalSeparator = ",";
    variables.Values = {{"0,25", 0.25}, {"2*(1+0,5)", 3}, {"A+1", 2}, {"3", 3}};
    PhysicsGlobals().VariablesCatalogue = &variables;
  }
  void TearDown() override {
    CoreGlobals().DecimalSeparator = savedSeparator_;
    TPhysicsTest::TearDown();
  }
  TCountingVariables variables;

 private:
  std::string savedSeparator_;
};

// A text of numbers only is evaluated again only when what its value could
// follow changed; a text that may name a variable is evaluated every time.
TEST_F(TFormulaInputTest, EvaluatesAgainOnlyWhatCouldGiveAnotherValue) {
  struct TCase {
    std::string Text;
    int CallsOfSecondEvaluation;
  };
  for (const TCase& c : {TCase{"0,25", 0}, TCase{"2*(1+0,5)", 0}, TCase{"A+1", 1}}) {
    SCOPED_TRACE(c.Text);
    TFormulaInput input;
    input.SetText(c.Text);
    const double value = variables.Values.at(c.Text);
    EXPECT_EQ(input.GetValue(), value);
    variables.Calls = 0;
    input.Evaluate();
    EXPECT_EQ(variables.Calls, c.CallsOfSecondEvaluation);
    EXPECT_EQ(input.GetValue(), value);
  }
}

TEST_F(TFormulaInputTest, AChangedTextValueCatalogueOrSeparatorIsEvaluatedAgain) {
  TFormulaInput input;
  input.SetText("0,25");
  auto callsOfEvaluate = [&] {
    variables.Calls = 0;
    input.Evaluate();
    return variables.Calls;
  };
  input.SetEvaluatedValue(7);
  EXPECT_EQ(callsOfEvaluate(), 1);
  EXPECT_EQ(input.GetValue(), 0.25);
  // A text written with its value is evaluated again all the same.
  input.SetValue(3, 0);
  EXPECT_EQ(input.GetText(), "3");
  EXPECT_EQ(callsOfEvaluate(), 1);
  EXPECT_EQ(input.GetValue(), 3);
  EXPECT_EQ(callsOfEvaluate(), 0);
  CoreGlobals().DecimalSeparator = ".";
  EXPECT_EQ(callsOfEvaluate(), 1);
  TCountingVariables other;
  other.Values = variables.Values;
  PhysicsGlobals().VariablesCatalogue = &other;
  EXPECT_EQ(callsOfEvaluate(), 0);
  EXPECT_EQ(other.Calls, 1);
  // Without a catalogue the plain number parser reads the text.
  PhysicsGlobals().VariablesCatalogue = nullptr;
  input.SetText("0,5");
  EXPECT_EQ(input.GetValue(), 0.5);
}

// A group of inputs evaluated together holds its values until anything they
// follow may have changed: any input's text or value (the count is shared),
// the variables catalogue, the decimal separator; a group with an input
// that may name a variable never holds.
TEST_F(TFormulaInputTest, AGroupHoldsUntilAnythingItFollowsChanged) {
  TCountingVariables other;
  other.Values = variables.Values;
  TFormulaInput elsewhere;
  struct TCase {
    const char* What;
    std::vector<std::string> Texts;
    std::function<void(TFormulaInput& first)> Change;
    bool Holds;
  };
  const TCase cases[] = {
      {"nothing", {"0,25", "", "2*(1+0,5)"}, [](TFormulaInput&) {}, true},
      {"the same text set again", {"0,25", ""}, [](TFormulaInput& a) { a.SetText("0,25"); }, false},
      {"a value alone", {"0,25", ""}, [](TFormulaInput& a) { a.SetEvaluatedValue(0.25); }, false},
      {"a value with its text", {"0,25", ""}, [](TFormulaInput& a) { a.SetValue(0.25, 2); }, false},
      {"another input's text", {"0,25"}, [&](TFormulaInput&) { elsewhere.SetText("3"); }, false},
      {"an input copied in", {"0,25"}, [&](TFormulaInput& a) { a = elsewhere; }, false},
      {"the separator", {"0,25"}, [](TFormulaInput&) { CoreGlobals().DecimalSeparator = "."; }, false},
      {"the catalogue", {"0,25"}, [&](TFormulaInput&) { PhysicsGlobals().VariablesCatalogue = &other; }, false},
      {"a text that may name a variable", {"0,25", "A+1"}, [](TFormulaInput&) {}, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    CoreGlobals().DecimalSeparator = ",";
    PhysicsGlobals().VariablesCatalogue = &variables;
    std::vector<TFormulaInput> inputs(c.Texts.size());
    for (size_t i = 0; i < inputs.size(); ++i) inputs[i].SetText(c.Texts[i]);
    TFormulaGroup group;
    EXPECT_FALSE(group.Holds());
    group.Begin();
    for (TFormulaInput& input : inputs) group.Evaluate(input);
    c.Change(inputs[0]);
    EXPECT_EQ(group.Holds(), c.Holds);
  }
  // A separator of more than one character keeps nothing.
  CoreGlobals().DecimalSeparator = ",,";
  TFormulaInput input;
  input.SetText("3");
  TFormulaGroup group;
  group.Begin();
  group.Evaluate(input);
  EXPECT_FALSE(group.Holds());
}

// After a data change a component evaluates its texts again when one of them
// may name a variable or an input changed since, and only then.
TEST_F(TFormulaInputTest, AComponentEvaluatesAgainOnlyTextsThatMayFollowTheData) {
  TCatBCStandardItem plain;
  plain.ForU.SetText("0,25");
  TCatBCStandardItem named;
  named.ForU.SetText("A+1");
  for (TCatBCStandardItem* item : {&plain, &named}) item->GetU();
  auto callsAfterADataChange = [&](TCatBCStandardItem& item) {
    ++CoreGlobals().DataVersion;
    variables.Calls = 0;
    item.GetU();
    return variables.Calls;
  };
  EXPECT_EQ(callsAfterADataChange(plain), 0);
  EXPECT_EQ(plain.GetU(), 0.25);
  variables.Values["A+1"] = 5;
  EXPECT_EQ(callsAfterADataChange(named), 1);
  EXPECT_EQ(named.GetU(), 5);
  // A value set without its text gives way to the text's at the next evaluation.
  plain.ForU.SetEvaluatedValue(7);
  EXPECT_EQ(callsAfterADataChange(plain), 1);
  EXPECT_EQ(plain.GetU(), 0.25);
  EXPECT_EQ(callsAfterADataChange(plain), 0);
}

}  // namespace
}  // namespace hqz::test
