// Control groups over the fields of a small record, a window control and a
// nested group: what each setter passes to which member, resolving member
// names once, and a group that would hold itself.
#include "records/binding/control_group.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/program_log.h"
#include "core/text/cp1250_literal.h"
#include "records/binding/field_fakes.h"
#include "records/binding/field_group.h"
#include "records/binding/module_root.h"
#include "records/binding/record_fixture.h"
#include "records/binding/record_globals.h"

namespace hqz {
namespace {

using test::TFakeTextField;
using test::TRecordingControl;

// A label of a window, as the gui's adapter shows it to a group.
class TFakeLabel : public TComponent, public IGroupControl {
 public:
  bool ControlVisible() const override { return Visible; }
  void SetControlVisible(bool value) override { Visible = value; }
  void SetControlEnabled(bool value) override { Enabled = value; }
  bool Visible = true;
  bool Enabled = true;
};

// outer holds inner, label and fieldA in that order, and inner holds fieldB. A call on outer can
// therefore reach fieldB only by passing through the nested group, which is why the tests look at
// both fields.
class ControlGroupTest : public test::TRecordFixture {
 protected:
  void SetUp() override {
    TRecordFixture::SetUp();
    RecordsGlobals().ModuleRoot = &root;
    root.Add(module);
    fieldA = Add<TFakeTextField>("PF_A");
    fieldB = Add<TFakeTextField>("PF_B");
    label = module.CreateComponent<TFakeLabel>("L_Caption");
    outer = module.CreateComponent<TQKFieldsGroup>("FG_Outer");
    inner = module.CreateComponent<TQKFieldsGroup>("FG_Inner");
    inner->AddMember(fieldB);
    outer->AddMember(inner);
    outer->AddMember(label);
    outer->AddMember(fieldA);
    fieldA->AddControl(&controlA);
    fieldB->AddControl(&controlB);
    outer->AfterVisibilityChange = [this](TCustomQKGroup& g) { changes.push_back(g.Name()); };
    // Both groups append to the same list, so the order of names in it is the order in which the
    // groups reported.
    inner->AfterVisibilityChange = outer->AfterVisibilityChange;
  }
  void TearDown() override {
    // The controls belong to the fixture and were handed over by address, so they are detached
    // while the field pointers are still in use, before the base teardown.
    fieldA->RemoveControl(&controlA);
    fieldB->RemoveControl(&controlB);
    TRecordFixture::TearDown();
  }
  // The tests ask only whether this sum is above zero, not how often a control was called.
  int Refreshes() const { return controlA.Shows + controlA.Appearances + controlB.Shows + controlB.Appearances; }

  TModuleRoot root;
  TFakeTextField* fieldA = nullptr;
  TFakeTextField* fieldB = nullptr;
  TFakeLabel* label = nullptr;
  TQKFieldsGroup* outer = nullptr;
  TQKFieldsGroup* inner = nullptr;
  TRecordingControl controlA, controlB;
  std::vector<std::string> changes;
};

TEST_F(ControlGroupTest, EachSetterReachesTheMembersItNames) {
  struct TCase {
    const char* Name;
    std::function<void(TCustomQKGroup&)> Set;
    // The two field columns hold for fieldA and fieldB alike.
    bool LabelVisible, FieldsVisible, FieldsColumnVisible;
    bool Refreshed;
  };
  // SetVisible and SetFVisible leave the same flags behind, but only SetVisible refreshes the
  // controls. SetColumnVisible hides the label, which has no column, while the fields stay visible
  // and lose just their columns.
  const TCase cases[] = {
      // A hidden field shows no column either.
      {"Visible", [](TCustomQKGroup& g) { g.SetVisible(false); }, false, false, false, true},
      {"FVisible", [](TCustomQKGroup& g) { g.SetFVisible(false); }, false, false, false, false},
      {"ColumnVisible", [](TCustomQKGroup& g) { g.SetColumnVisible(false); }, false, true, false, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The members are put back one by one and the groups are not. In the second case outer already
    // holds false from the first, and the setter must still reach every member.
    for (TFakeTextField* f : {fieldA, fieldB}) {
      f->SetVisible(true);
      f->SetColumnVisible(true);
    }
    label->Visible = true;
    changes.clear();
    // Zeroed after the members are reset, so that only calls caused by the setter under test are
    // counted.
    controlA.Shows = controlB.Shows = controlA.Appearances = controlB.Appearances = 0;
    c.Set(*outer);
    EXPECT_EQ(label->Visible, c.LabelVisible);
    for (TFakeTextField* f : {fieldA, fieldB}) {
      EXPECT_EQ(f->GetVisible(), c.FieldsVisible) << f->Name();
      EXPECT_EQ(f->GetColumnVisible(), c.FieldsColumnVisible) << f->Name();
    }
    EXPECT_EQ(Refreshes() > 0, c.Refreshed);
    // One notice for each group, the nested one first, because outer reports after its members are
    // done.
    EXPECT_EQ(changes, (std::vector<std::string>{"FG_Inner", "FG_Outer"}));
  }
  // Visible and FVisible are one flag.
  EXPECT_FALSE(outer->GetVisible());
  // Nothing in the loop switched outer back on, so both its flags are off at the end.
  EXPECT_FALSE(outer->GetColumnVisible());
}

// A member ends up visible only if the parent's value and its own state are both true. With a true
// parent the hidden label stays hidden and the fields stay visible; with a false parent everything
// goes.
TEST_F(ControlGroupTest, AParentsVisibilityJoinsEachMembersOwn) {
  struct TCase {
    bool Parent;
    bool LabelVisible, FieldAVisible, FieldBVisible;
  };
  for (const TCase& c : {TCase{true, false, true, true}, TCase{false, false, false, false}}) {
    SCOPED_TRACE(c.Parent);
    outer->SetVisible(true);
    // Hidden after the call above, since SetVisible(true) shows each member and would undo it.
    label->Visible = false;
    changes.clear();
    outer->ApplyParentVisibility(c.Parent);
    EXPECT_EQ(label->Visible, c.LabelVisible);
    EXPECT_EQ(fieldA->GetVisible(), c.FieldAVisible);
    EXPECT_EQ(fieldB->GetVisible(), c.FieldBVisible);
    EXPECT_EQ(inner->GetVisible(), c.Parent);
    EXPECT_EQ(changes, (std::vector<std::string>{"FG_Inner", "FG_Outer"}));
  }
  // A field of a hidden record counts as hidden.
  outer->SetVisible(true);
  record->SetVisible(false);
  outer->ApplyParentVisibility(true);
  // With the record shown again, a false from fieldA can only be the field's own flag, written by
  // ApplyParentVisibility while the record was hidden.
  record->SetVisible(true);
  EXPECT_FALSE(fieldA->GetVisible());
}

TEST_F(ControlGroupTest, EnabledActsOnAChangeVisibleAlways) {
  fieldA->SetEnabled(false);
  // outer is enabled already, so this call stops at the group and fieldA stays disabled.
  // SetVisible has no such shortcut, as the second half shows.
  outer->SetEnabled(true);
  EXPECT_FALSE(fieldA->GetEnabled());
  outer->SetEnabled(false);
  EXPECT_FALSE(label->Enabled);
  EXPECT_FALSE(fieldB->GetEnabled());
  EXPECT_FALSE(inner->GetEnabled());
  // The value differs now, so it goes to all members. fieldA was disabled on its own before the
  // group was, and it is enabled all the same: a group does not remember earlier states.
  outer->SetEnabled(true);
  EXPECT_TRUE(fieldA->GetEnabled());
  EXPECT_TRUE(label->Enabled);

  fieldA->SetVisible(false);
  label->Visible = false;
  changes.clear();
  outer->SetVisible(true);
  EXPECT_TRUE(fieldA->GetVisible());
  EXPECT_TRUE(label->Visible);
  EXPECT_EQ(changes, (std::vector<std::string>{"FG_Inner", "FG_Outer"}));
}

TEST_F(ControlGroupTest, RequiredReachesTheFieldsOnly) {
  fieldA->SetRequired(false);
  fieldB->SetRequired(false);
  outer->SetRequired(true);
  EXPECT_TRUE(fieldA->GetRequired());
  // The label has no required flag; the check is that the call leaves its two other flags alone.
  EXPECT_TRUE(label->Visible && label->Enabled);
  // A nested group is left alone.
  EXPECT_FALSE(fieldB->GetRequired());
  outer->SetRequired(false);
  EXPECT_FALSE(fieldA->GetRequired());
}

TEST_F(ControlGroupTest, MembersJoinOnceInOrderAndLeaveWhenTheyGo) {
  // fieldA joined in SetUp, so this second call changes neither the count nor its place at index
  // 2.
  outer->AddMember(fieldA);
  EXPECT_EQ(outer->MemberCount(), 3);
  EXPECT_EQ(outer->Member(0), inner);
  EXPECT_EQ(outer->Member(2), fieldA);
  EXPECT_EQ(outer->IndexOf(label), 1);
  // Only direct members are searched. fieldB sits in inner, hence -1 here.
  EXPECT_EQ(outer->IndexOf(fieldB), -1);
  EXPECT_FALSE(outer->Contains(fieldB));
  // Three members have the indexes 0 to 2, and the first one past them raises instead of giving
  // null.
  EXPECT_THROW(outer->Member(3), EListError);
  EXPECT_EQ(outer->StoredItems(), (std::vector<std::string>{"DM.FG_Inner", "DM.L_Caption", "DM.PF_A"}));

  // A member joins with the group's state.
  outer->SetVisible(false);
  outer->SetEnabled(false);
  auto* late = Add<TFakeTextField>("PF_Late");
  outer->AddMember(late);
  EXPECT_FALSE(late->GetVisible());
  EXPECT_FALSE(late->GetEnabled());

  // Freeing a member removes it from the group, so no pointer to it is left, and the remaining
  // members keep their order.
  module.FreeComponent(label);
  module.FreeComponent(inner);
  EXPECT_EQ(outer->StoredItems(), (std::vector<std::string>{"DM.PF_A", "DM.PF_Late"}));
}

TEST_F(ControlGroupTest, AGroupThatWouldHoldItselfRaises) {
  // The chain is now outer, inner, third, so the three holders below are zero, one and two levels
  // above the group that tries to take them.
  auto* third = module.CreateComponent<TQKFieldsGroup>("FG_Third");
  inner->AddMember(third);
  // Itself, a group holding it directly, one holding it two levels down.
  for (TCustomQKGroup* holder : {static_cast<TCustomQKGroup*>(third), static_cast<TCustomQKGroup*>(inner),
                                 static_cast<TCustomQKGroup*>(outer)}) {
    SCOPED_TRACE(holder->Name());
    try {
      third->AddMember(holder);
      // ADD_FAILURE does not leave the test, so the remaining holders are still tried.
      ADD_FAILURE() << "no exception";
    } catch (const EQKGroupError& e) {
      EXPECT_EQ(e.Message(), std::string("Grupa odwołuje się do siebie rekursywnie."_cp));
    }
    // The refused holder must not stay in the list: a setter that passes its value down through
    // nested groups would then never come to an end.
    EXPECT_FALSE(third->Contains(holder));
  }
  // A group already a member raises nothing again.
  EXPECT_NO_THROW(outer->AddMember(inner));
}

TEST_F(ControlGroupTest, NamesResolveOnceWithTheGroupsState) {
  auto* named = module.CreateComponent<TQKFieldsGroup>("FG_Named");
  // A name may stand alone or follow the module's name and a dot. StoredItems gives back each one
  // as it was entered.
  named->AddMemberName("PF_A");
  named->AddMemberName("DM.PF_Missing");
  named->AddMemberName("DM.L_Caption");
  named->AddMemberName("DM.FG_Inner");
  // No member exists yet to receive this value. The group keeps it and passes it on when the names
  // are resolved.
  named->SetVisible(false);
  named->SetEnabled(false);
  EXPECT_EQ(named->MemberCount(), 0);
  EXPECT_EQ(named->StoredItems(), (std::vector<std::string>{"PF_A", "DM.PF_Missing", "DM.L_Caption", "DM.FG_Inner"}));
  // Four names were added, but the group waits in the global list once.
  ASSERT_EQ(RecordsGlobals().GroupsToResolve, std::vector<TCustomQKGroup*>{named});

  const std::vector<TCustomQKGroup::TDroppedName> dropped = ResolveAllGroups();
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].Name, "DM.PF_Missing");
  EXPECT_TRUE(boxes.Calls.empty());
  EXPECT_EQ(named->MemberCount(), 3);
  // The name that was not found is dropped as well, not kept for a later attempt.
  EXPECT_TRUE(named->MemberNames().empty());
  EXPECT_FALSE(fieldA->GetVisible() || fieldA->GetEnabled());
  EXPECT_FALSE(label->Visible || label->Enabled);
  EXPECT_FALSE(fieldB->GetVisible());
  EXPECT_FALSE(inner->GetEnabled());
  EXPECT_TRUE(RecordsGlobals().GroupsToResolve.empty());
}

// One group naming a group that holds it loses that member only; the
// groups after it still resolve.
TEST_F(ControlGroupTest, ResolvingLogsAndSkipsAMemberThatWouldHoldItsGroup) {
  // outer already holds inner, so this name would close a loop. It raises nothing here because
  // names are looked up only in ResolveAllGroups.
  inner->AddMemberName("DM.FG_Outer");
  inner->AddMemberName("PF_A");
  auto* later = module.CreateComponent<TQKFieldsGroup>("FG_Later");
  later->AddMemberName("DM.PF_B");
  std::vector<std::string> log;
  // Log lines go into the local vector until the pointer is set back to null, which has to happen
  // before the vector goes out of scope.
  ProgramLogRecording() = &log;
  const std::vector<TCustomQKGroup::TDroppedName> dropped = ResolveAllGroups();
  ProgramLogRecording() = nullptr;
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].Group, "DM.FG_Inner");
  EXPECT_EQ(dropped[0].Name, "DM.FG_Outer");
  const std::string recursion = "Grupa odwołuje się do siebie rekursywnie."_cp;
  EXPECT_EQ(log, std::vector<std::string>{"Control group \"DM.FG_Inner\" skips member \"DM.FG_Outer\": " + recursion});
  EXPECT_TRUE(inner->Contains(fieldA));
  EXPECT_FALSE(inner->Contains(outer));
  // Its group was queued behind the one with the refused name, so the refusal did not end the run.
  EXPECT_TRUE(later->Contains(fieldB));
  EXPECT_TRUE(boxes.Calls.empty());
  // At run time the same member raises.
  EXPECT_THROW(inner->AddMember(outer), EQKGroupError);
}

}  // namespace
}  // namespace hqz
