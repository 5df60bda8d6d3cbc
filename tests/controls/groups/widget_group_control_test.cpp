// Widgets of a window as members of control groups, beside a field and a
// nested group: the group shows, hides, enables and disables them, and a
// widget that goes leaves every group.
#include "controls/gui/groups/widget_group_control.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>

#include "records/binding/field_group.h"
#include "records/binding/module_root.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_string.h"

namespace hqz {
namespace {

// Members are destroyed in reverse order of declaration, so window takes the label and the edit
// with it while module and root still exist. TearDown resets the record globals before that,
// because they were given a pointer to root, which ends with the fixture.
class WidgetGroupControlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetRecordsGlobals();
    RecordsGlobals().ModuleRoot = &root;
    module.SetName("DM_Form");
    root.Add(module);
    window.setObjectName("F_Form");
    auto* layout = new QVBoxLayout(&window);
    label = new QLabel("Etykieta", &window);
    label->setObjectName("L_Caption");
    edit = new QLineEdit("12,5", &window);
    edit->setObjectName("E_Value");
    layout->addWidget(label);
    layout->addWidget(edit);
    // The widgets already carry their object names here; the adapter is expected to use that name
    // as its own, and module to find it by it.
    labelMember = MakeWidgetGroupControl(module, *label);
    editMember = MakeWidgetGroupControl(module, *edit);
    field = module.CreateComponent<TDataStringField>("PF_Symbol");
    group = module.CreateComponent<TQKFieldsGroup>("FG_Form");
    nested = module.CreateComponent<TQKFieldsGroup>("FG_Nested");
    window.resize(200, 80);
    window.show();
  }
  void TearDown() override { ResetRecordsGlobals(); }
  // A failed ASSERT ends only this helper, not the test that called it. The picture is saved for
  // viewing and compared with nothing.
  void Shot(const char* name) {
    ASSERT_TRUE(QDir().mkpath(HQZ_SHOT_DIR));
    EXPECT_TRUE(window.grab().toImage().save(QString(HQZ_SHOT_DIR) + "/" + name));
  }

  TModuleRoot root;
  TComponent module;
  QWidget window;
  QLabel* label = nullptr;
  QLineEdit* edit = nullptr;
  TWidgetGroupControl* labelMember = nullptr;
  TWidgetGroupControl* editMember = nullptr;
  TDataStringField* field = nullptr;
  TQKFieldsGroup* group = nullptr;
  TQKFieldsGroup* nested = nullptr;
};

// The widgets are named like any member: "Module.Name" finds the adapter.
TEST_F(WidgetGroupControlTest, AGroupOfWidgetsFieldsAndAGroupShowsHidesEnablesAndDisablesThem) {
  EXPECT_EQ(labelMember->Name(), "L_Caption");
  // The edit belongs to the nested group alone, so it follows group only if FG_Nested passes the
  // state on.
  nested->AddMember(editMember);
  group->AddMemberName("DM_Form.L_Caption");
  group->AddMemberName("FG_Nested");
  group->AddMemberName("DM_Form.PF_Symbol");
  // Members given by name are resolved here, which is why the count and Member(0) are checked only
  // afterwards. FG_Nested has no module prefix and still has to be found.
  EXPECT_TRUE(ResolveAllGroups().empty());
  ASSERT_EQ(group->MemberCount(), 3);
  EXPECT_EQ(group->Member(0), labelMember);

  struct TCase {
    const char* Name;
    bool Visible, Enabled;
  };
  // In the first two cases the flags differ, so a group that mixed up visible and enabled would
  // fail. The last case leaves the members shown and enabled, and the steps after the loop start
  // from there.
  for (const TCase& c : {TCase{"hidden", false, true}, TCase{"disabled", true, false}, TCase{"shown", true, true}}) {
    SCOPED_TRACE(c.Name);
    group->SetVisible(c.Visible);
    group->SetEnabled(c.Enabled);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(edit)}) {
      EXPECT_EQ(w->isVisible(), c.Visible) << w->objectName().toStdString();
      EXPECT_EQ(w->isEnabled(), c.Enabled) << w->objectName().toStdString();
    }
    EXPECT_EQ(field->GetVisible(), c.Visible);
    EXPECT_EQ(field->GetEnabled(), c.Enabled);
    Shot((std::string("widget_group_") + c.Name + ".png").c_str());
  }
  // ColumnVisible hides the widgets; the parent's visibility keeps a hidden label hidden.
  group->SetColumnVisible(false);
  EXPECT_FALSE(label->isVisible() || edit->isVisible());
  group->SetVisible(true);
  // The label is hidden directly, not through the group, so ApplyParentVisibility(true) must not
  // simply show each member.
  label->hide();
  group->ApplyParentVisibility(true);
  EXPECT_FALSE(label->isVisible());
  EXPECT_TRUE(edit->isVisible());
  EXPECT_TRUE(labelMember->ControlVisible() == false && editMember->ControlVisible());
}

TEST_F(WidgetGroupControlTest, AWidgetThatGoesLeavesItsGroups) {
  group->AddMember(labelMember);
  group->AddMember(editMember);
  nested->AddMember(editMember);
  // The adapter owned by module goes with its widget, so editMember must not be used from here on;
  // the checks ask module and the groups instead.
  delete edit;
  EXPECT_EQ(module.FindComponent("E_Value"), nullptr);
  EXPECT_EQ(group->MemberCount(), 1);
  EXPECT_EQ(nested->MemberCount(), 0);
  group->SetVisible(false);
  EXPECT_FALSE(label->isVisible());

  // Without an owner the adapter stays and passes nothing on.
  auto* loose = new QLabel("x", &window);
  TWidgetGroupControl unowned(loose);
  group->AddMember(&unowned);
  EXPECT_FALSE(loose->isVisible());
  // This adapter outlives its widget, so Widget() has to turn null and the SetVisible() below has
  // to cope with a member that has no widget.
  delete loose;
  EXPECT_EQ(unowned.Widget(), nullptr);
  EXPECT_FALSE(unowned.ControlVisible());
  group->SetVisible(true);
  EXPECT_TRUE(label->isVisible());
}

}  // namespace
}  // namespace hqz
