#include "catalogs/physics/base/formula_input.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "catalogs/physics/base/physics_globals.h"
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
    EXPECT_EQ(input.Value, value);
    variables.Calls = 0;
    input.Evaluate();
    EXPECT_EQ(variables.Calls, c.CallsOfSecondEvaluation);
    EXPECT_EQ(input.Value, value);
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
  input.Value = 7;
  EXPECT_EQ(callsOfEvaluate(), 1);
  EXPECT_EQ(input.Value, 0.25);
  input.Text = "3";
  EXPECT_EQ(callsOfEvaluate(), 1);
  EXPECT_EQ(input.Value, 3);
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
  input.Text = "0,5";
  input.Evaluate();
  EXPECT_EQ(input.Value, 0.5);
}

}  // namespace
}  // namespace hqz::test
