/*
 * Checks how groups of records and groups of fields find their members and pass links, visibility,
 * focus and notifications on to them. Member names are resolved in two ways: a record group is
 * announced by Loaded and handled by ResolvePendingGroups, while a field group enters a register
 * when a name is added and is handled by ResolveAllGroups. Both registers and the module root are
 * reached through RecordsGlobals, shared state that the fixture resets before and after each test.
 * Row records, float properties read by name and the lookup of fields through the root are tested
 * here too.
 */
#include "records/binding/records_group.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "records/binding/field_fakes.h"
#include "records/binding/field_group.h"
#include "records/binding/module_root.h"
#include "records/binding/record_globals.h"
#include "records/tables/tab_row_record.h"
#include "support/message_test.h"

namespace hqz {
namespace {

using test::TFakeRoom;
using test::TFakeTextField;
using test::TRecordingControl;

class RecordsGroupTest : public test::TMessageTest {
 protected:
  void SetUp() override {
    TMessageTest::SetUp();
    ResetRecordsGlobals();
    // Names with a module part are looked up through this root; while it is null, FindModuleField
    // finds nothing.
    RecordsGlobals().ModuleRoot = &root;
    rooms = MakeModule("DM_Rooms");
    first = MakeRecord(*rooms, "R_First", 3);
    second = MakeRecord(*rooms, "R_Second", 4);
  }
  void TearDown() override {
    // The globals point to root, a member of this fixture, so they are reset before the fixture is
    // destroyed.
    ResetRecordsGlobals();
    TMessageTest::TearDown();
  }
  // A module of the program: held elsewhere, found through the root.
  TComponent* MakeModule(const std::string& name) {
    auto* module = modules.CreateComponent<TComponent>(name);
    root.Add(*module);
    return module;
  }
  // Field i is named after the record, as in R_First_F0, with caption C0 and units U0. All fields
  // are bound to the property Symbol, so two fields of one record write to the same value.
  TQKDBRecord* MakeRecord(TComponent& owner, const std::string& name, int fields) {
    auto* r = owner.CreateComponent<TQKDBRecord>(name);
    for (int i = 0; i < fields; ++i) {
      auto* f = owner.CreateComponent<TFakeTextField>(name + "_F" + std::to_string(i));
      f->ValueProperty.SetName("Symbol");
      f->SetCaption("C" + std::to_string(i));
      f->SetUnits("U" + std::to_string(i));
      f->SetRecord(r);
    }
    return r;
  }

  // Members are destroyed in reverse order, so root goes before the modules it refers to.
  TComponent modules;
  TModuleRoot root;
  TComponent* rooms = nullptr;
  TQKDBRecord* first = nullptr;
  TQKDBRecord* second = nullptr;
};

TEST_F(RecordsGroupTest, MembersByNameAndAMisspeltNameShownOnce) {
  auto* group = rooms->CreateComponent<TQKDBRecordsGroup>("RG_All");
  // A name without a module part is looked up in the group's own module.
  group->AddMemberName("R_First");
  group->AddMemberName("DM_Rooms.R_Secnod");
  group->AddMemberName("DM_Rooms.R_Second");
  // Loaded comes first, because it is what makes the group wait for ResolvePendingGroups.
  group->Loaded();
  ResolvePendingGroups();
  ASSERT_EQ(boxes.Calls.size(), 1u);
  EXPECT_EQ(boxes.LastText(), "Record \"DM_Rooms.R_Secnod\" not found in group \"DM_Rooms.RG_All\".");
  EXPECT_TRUE(RecordsGlobals().PendingGroups.empty());

  EXPECT_EQ(group->GetFieldCount(), 7);
  // Fields are numbered through all members: R_First has 0 to 2, so index 3 is the first field of
  // R_Second, and 3 + 4 gives the 7 above.
  EXPECT_EQ(group->GetField(3), second->GetField(0));
  EXPECT_EQ(group->GetField(2), first->GetField(2));
  EXPECT_EQ(group->FindField("r_second_f3"), second->GetField(3));
  // Stored names carry the module even where they were added without it, and the name that was not
  // found is gone.
  EXPECT_EQ(group->StoredItems(), (std::vector<std::string>{"DM_Rooms.R_First", "DM_Rooms.R_Second"}));

  TFakeRoom room{"P1"};
  group->LinkObject(&room);
  EXPECT_EQ(first->LinkedObject(), &room);
  EXPECT_EQ(second->LinkedObject(), &room);
}

TEST_F(RecordsGroupTest, NestedGroupsFlattenAndInvisibleGroupsShowNoMembers) {
  auto* inner = rooms->CreateComponent<TQKDBRecordsGroup>("RG_Inner");
  inner->AddRecord(second);
  auto* outer = rooms->CreateComponent<TQKDBRecordsGroup>("RG_Outer");
  outer->AddRecord(first);
  outer->AddRecord(inner);
  // Members are counted as flattened records: first and the one inside inner. Index 1 therefore
  // answers second and never the inner group.
  EXPECT_EQ(outer->MemberCount(), 2);
  EXPECT_EQ(outer->MemberRecord(1), second);
  EXPECT_EQ(outer->GetFieldCount(), 7);
  EXPECT_EQ(outer->VisibleRecordCount(), 2);

  // The deep call reaches the nested group but leaves the records' own flags alone; the lists are
  // empty because the groups are hidden.
  outer->SetGroupVisibleDeep(false);
  outer->BuildVisibleLists(true);
  EXPECT_FALSE(inner->GetVisible());
  EXPECT_TRUE(first->GetVisible());
  for (const TDisplayDevice d : {iv_Screen, iv_Printer, iv_File, iv_Excel})
    EXPECT_EQ(outer->VisibleRecordCountOn(d), 0);

  // A member that goes away leaves the group.
  rooms->FreeComponent(first);
  outer->SetGroupVisibleDeep(true);
  outer->BuildVisibleLists(true);
  // Of the 7 fields, the 3 of the freed record are gone.
  EXPECT_EQ(outer->GetFieldCount(), 4);
}

TEST_F(RecordsGroupTest, FocusByGlobalIdGoesToTheFirstWindowedControlOfTheMembersField) {
  auto* group = rooms->CreateComponent<TQKDBRecordsGroup>("RG_Both");
  group->AddRecord(first);
  group->AddRecord(second);
  TCustomQKField* field = second->GetField(2);
  // The label is added first but has no window, so the focus passes it by and stops at edit; memo
  // could take it too but comes later.
  TRecordingControl label(fckDisplay, false), edit, memo;
  field->AddControl(&label);
  field->AddControl(&edit);
  field->AddControl(&memo);
  EXPECT_TRUE(group->FocusFieldByGlobalId(field->GetGlobalId()));
  EXPECT_EQ(label.Focused + edit.Focused + memo.Focused, 1);
  EXPECT_EQ(edit.Focused, 1);
  // A field without windowed control, and an id nobody has, take no focus.
  TCustomQKField* bare = first->GetField(0);
  bare->AddControl(&label);
  EXPECT_FALSE(group->FocusFieldByGlobalId(bare->GetGlobalId()));
  EXPECT_FALSE(group->FocusFieldByGlobalId(12345));
  // The controls are locals while the fields live on in the fixture, so they must be detached
  // before the test returns. Removing a control that a field never had, such as edit from bare,
  // has to be harmless.
  for (TRecordingControl* c : {&label, &edit, &memo}) {
    field->RemoveControl(c);
    bare->RemoveControl(c);
  }
}

TEST_F(RecordsGroupTest, AComponentThatIsNoRecord) {
  rooms->CreateComponent<TComponent>("Btn_Ok");
  auto* group = rooms->CreateComponent<TQKDBRecordsGroup>("RG_Bad");
  group->AddMemberName("Btn_Ok");
  group->Loaded();
  ResolvePendingGroups();
  // The component exists, so the message differs from the one for a name that is not found. The
  // name is shown as it was added, and the component does not become a member.
  EXPECT_EQ(boxes.LastText(), "Component \"Btn_Ok\" in group \"DM_Rooms.RG_Bad\". is not a record control.");
  EXPECT_EQ(group->GetFieldCount(), 0);
}

TEST_F(RecordsGroupTest, UnitsRowFieldsShowTheUnitsOfTheSource) {
  auto* small = MakeRecord(*rooms, "R_Small", 2);
  auto* row = rooms->CreateComponent<TQKDBTabRowRecord>("R_Units");
  row->SetRowType(trt_Units);
  // The row fields are made as soon as the source is set, here one for each of its two fields.
  row->SetSourceQKDBRecord(small);
  ASSERT_EQ(row->GetFieldCount(), 2);
  EXPECT_EQ(row->GetField(0)->Name(), "PF_Temp1");
  EXPECT_EQ(row->GetField(1)->Name(), "PF_Temp2");
  EXPECT_TRUE(row->GetField(0)->GetReadOnly());
  EXPECT_EQ(row->GetField(1)->GetText(), "U1");
  // A new type rebuilds the row fields at once. The old ones must go first so that the names start
  // again at PF_Temp1.
  row->SetRowType(trt_Header);
  ASSERT_EQ(row->GetFieldCount(), 2);
  EXPECT_EQ(row->GetField(0)->GetText(), "C0");
  EXPECT_EQ(rooms->FindComponent("PF_Temp3"), nullptr);  // the old row fields were freed
  row->SetRowType(trt_Body);
  EXPECT_EQ(row->GetFieldCount(), 2);
}

TEST_F(RecordsGroupTest, FieldGroupsNotifyResetAndShowByGroups) {
  TQKFieldsGroup group;
  auto* f0 = static_cast<TFakeTextField*>(first->GetField(0));
  auto* f1 = static_cast<TFakeTextField*>(first->GetField(1));
  group.AddMember(f0);
  group.AddMember(f1);
  int changes = 0;
  f0->OnChange = [&](TCustomQKField&) { ++changes; };
  // The handler is copied, and both copies count into the same variable.
  f1->OnChange = f0->OnChange;
  TRecordingControl control;
  f0->AddControl(&control);

  group.Notify(false, false);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(control.Shows, 0);
  group.Notify(true, true);
  // Each of the two members reports a change, but just f0 has a control, so there is a single
  // show.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(control.Shows, 1);

  TFakeRoom room{"P1"};
  first->LinkObject(&room);
  // Linking the object may have raised the counters, so they start again from zero.
  changes = 0;
  control.Shows = 0;
  // With these arguments the handlers run and the controls are not shown again.
  group.ResetValues(false, true);
  EXPECT_EQ(room.Symbol, "");
  EXPECT_EQ(changes, 2);  // once each, after the reset
  EXPECT_EQ(control.Shows, 0);

  // A group of fields is no record, so it brings up the message, yet first in the same list is
  // still handled: members of the group are visible and its third field, a non-member, is hidden.
  SetRecordsVisibleByGroups(&group, {first, &group});
  EXPECT_EQ(boxes.LastText(), "Wrong ReecordsArray parameter.");
  EXPECT_TRUE(f0->GetVisible());
  EXPECT_FALSE(first->GetField(2)->GetVisible());
  // Membership alone does not show a field; with the group hidden, f0 is hidden as well.
  group.SetVisible(false);
  SetRecordsVisibleByGroups(&group, {first});
  EXPECT_FALSE(f0->GetVisible());
  // Without a group there is nothing to filter by, and the field hidden above comes back.
  SetRecordsVisibleByGroups(nullptr, {first});
  EXPECT_TRUE(first->GetField(2)->GetVisible());
  f0->RemoveControl(&control);
}

TEST_F(RecordsGroupTest, FloatPropertiesByName) {
  TFakeRoom room{"P1", 12.5};
  // Property names are matched without regard to case.
  EXPECT_EQ(GetFloatPropValue(room, "area"), 12.5);
  // A missing property and one of the wrong type return the same number; the message tells them
  // apart.
  EXPECT_EQ(GetFloatPropValue(room, "Volume"), -1e17);
  EXPECT_EQ(boxes.LastText(), "Object \"TFakeRoom\" has no published property \"Volume\".");
  EXPECT_EQ(GetFloatPropValue(room, "Symbol"), -1e17);
  EXPECT_EQ(boxes.LastText(), "Object \"TFakeRoom\" property \"Symbol\" type Error.");
}

TEST_F(RecordsGroupTest, FieldGroupNamesResolveOnceAndTakeTheGroupsState) {
  auto* group = rooms->CreateComponent<TQKFieldsGroup>("FG_Norm");
  group->AddMemberName("R_First_F1");
  group->AddMemberName("DM_Later.PF_Late");
  group->AddMemberName("DM_Rooms.R_Second_F0");
  group->AddMemberName("DM_Later.PF_Late");
  // Names are kept as added, duplicates included, until they are resolved.
  EXPECT_EQ(group->MemberNames().size(), 4u);
  int afterChange = 0;
  group->AfterVisibilityChange = [&](TCustomQKGroup& sender) {
    EXPECT_EQ(&sender, group);
    ++afterChange;
  };
  // The group is hidden while it has no members yet; the fields that join on resolving must take
  // over this state.
  group->SetVisible(false);
  EXPECT_EQ(afterChange, 1);
  EXPECT_FALSE(group->GetVisible());
  EXPECT_EQ(group->MemberCount(), 0);

  // The names of a module not made yet are dropped without a message.
  const std::vector<TCustomQKGroup::TDroppedName> dropped = ResolveAllGroups();
  // The duplicate is not merged: both entries for the late field are reported, each as a dropped
  // name.
  ASSERT_EQ(dropped.size(), 2u);
  EXPECT_EQ(dropped[0].Group, "DM_Rooms.FG_Norm");
  EXPECT_EQ(dropped[0].Name, "DM_Later.PF_Late");
  EXPECT_EQ(dropped[0].Error, "");
  EXPECT_TRUE(group->MemberNames().empty());
  ASSERT_EQ(group->MemberCount(), 2);
  for (int32_t i = 0; i < group->MemberCount(); ++i) EXPECT_FALSE(group->GetField(i)->GetVisible());
  EXPECT_EQ(group->StoredItems(), (std::vector<std::string>{"DM_Rooms.R_First_F1", "DM_Rooms.R_Second_F0"}));
  EXPECT_TRUE(boxes.Calls.empty());

  // A module made later never joins: the register is empty.
  auto* later = MakeModule("DM_Later");
  auto* late = later->CreateComponent<TFakeTextField>("PF_Late");
  EXPECT_TRUE(ResolveAllGroups().empty());
  EXPECT_FALSE(group->Contains(late));
  EXPECT_TRUE(late->GetVisible());
  group->SetVisible(true);
  EXPECT_EQ(afterChange, 2);
  for (int32_t i = 0; i < group->MemberCount(); ++i) EXPECT_TRUE(group->GetField(i)->GetVisible());
}

TEST_F(RecordsGroupTest, FieldGroupsWithNamesResolveInOneCallWhereverTheyLive) {
  auto* later = MakeModule("DM_Later");
  auto* nested = later->CreateComponent<TComponent>("Panel");
  auto* found = nested->CreateComponent<TQKFieldsGroup>("FG_Found");
  found->AddMemberName("DM_Rooms.R_First_F0");
  found->AddMemberName("DM_Rooms.R_First_F2");
  auto* missing = rooms->CreateComponent<TQKFieldsGroup>("FG_Missing");
  missing->AddMemberName("DM_Never.PF_None");
  auto* gone = rooms->CreateComponent<TQKFieldsGroup>("FG_Gone");
  gone->AddMemberName("R_First_F1");
  auto* plain = rooms->CreateComponent<TQKFieldsGroup>("FG_Plain");
  plain->AddMember(rooms->FindComponent("R_Second_F0"));
  // Groups enter the register in the order in which they got their first name, however deep they
  // sit in a module. The plain group was given its component directly and has nothing to resolve.
  EXPECT_EQ(RecordsGlobals().GroupsToResolve, (std::vector<TCustomQKGroup*>{found, missing, gone}));
  // A freed group has to leave the register, or ResolveAllGroups would follow a dangling pointer.
  rooms->FreeComponent(gone);
  EXPECT_EQ(RecordsGlobals().GroupsToResolve, (std::vector<TCustomQKGroup*>{found, missing}));

  const std::vector<TCustomQKGroup::TDroppedName> dropped = ResolveAllGroups();
  EXPECT_EQ(found->MemberCount(), 2);
  EXPECT_TRUE(found->MemberNames().empty());
  ASSERT_EQ(dropped.size(), 1u);
  EXPECT_EQ(dropped[0].Group, "DM_Rooms.FG_Missing");
  EXPECT_EQ(dropped[0].Name, "DM_Never.PF_None");
  // An unresolved name is dropped as well, so it is not tried again by a later call.
  EXPECT_TRUE(missing->MemberNames().empty());
  EXPECT_EQ(plain->MemberCount(), 1);
  EXPECT_TRUE(RecordsGlobals().GroupsToResolve.empty());
  EXPECT_TRUE(boxes.Calls.empty());
}

TEST_F(RecordsGroupTest, ModuleNamesFindOnlyTheLiveModulesOfTheRoot) {
  auto* later = MakeModule("DM_Later");
  auto* late = later->CreateComponent<TFakeTextField>("PF_Late");
  // The module is already in the root from MakeModule. Adding it twice must not leave a second
  // entry behind when the module is freed below.
  root.Add(*later);
  EXPECT_EQ(FindModuleField("dm_later.PF_Late"), late);
  // A component of that kind that is not in the root is no module.
  modules.CreateComponent<TComponent>("DM_Loose")->CreateComponent<TFakeTextField>("PF_Loose");
  EXPECT_EQ(FindModuleField("DM_Loose.PF_Loose"), nullptr);

  // A freed module leaves the root; the one made again in its place is found.
  modules.FreeComponent(later);
  EXPECT_EQ(root.FindModule("DM_Later"), nullptr);
  EXPECT_EQ(FindModuleField("DM_Later.PF_Late"), nullptr);
  // The new module has the old name but is another object, so the lookup must answer its field and
  // nothing remembered from before.
  auto* again = MakeModule("DM_Later")->CreateComponent<TFakeTextField>("PF_Late");
  EXPECT_EQ(FindModuleField("DM_Later.PF_Late"), again);
  RecordsGlobals().ModuleRoot = nullptr;
  EXPECT_EQ(FindModuleField("DM_Later.PF_Late"), nullptr);
}

}  // namespace
}  // namespace hqz
