// The binding every bound control shares: what an assignment to QKField
// binds, the lists the control joins and leaves, a field or container that
// goes away, the refresh of a field whose controls change meanwhile, the
// recreate flag, and the write-back bracket.
#include "controls/gui/fields/field_control_base.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "fields_base_support.h"
#include "records/binding/field_control.h"

namespace hqz {
namespace {

using test::Shown;

// A bound control that counts what the field asks of it.
class TProbe : public QWidget, public TFieldControlBase {
 public:
  // The same object is passed to the binding as its widget, which works because QWidget comes
  // first in the base list and is constructed already. The kind is fixed as input, which is why a
  // state refresh of the field arrives in ShowFieldState.
  TProbe(QWidget* parent, TFieldKindRule rule = fkrAny, bool windowed = true)
      : QWidget(parent), TFieldControlBase(*this, fckInput, windowed, rule) {}
  // The count rises before the hook runs, so a hook sees its own refresh counted. FollowField
  // comes last and applies the field's visibility, on which the Shown checks depend. Because it
  // runs on this object after the hook, a hook may delete another probe but never this one.
  void ShowFieldValue() override {
    ++Values;
    if (OnShow) OnShow();
    FollowField(false);
  }
  // Only counts, so a state refresh leaves the probe's visibility as it was.
  void ShowFieldState() override { ++States; }
  void RefreshMessage() override { ++Recreates; }
  int Values = 0, States = 0, Recreates = 0;
  std::function<void()> OnShow;
};

class FieldControlBaseTest : public test::TFieldsBaseTest {
 protected:
  // The base set-up has to run first, since the containers are filled with the fields it creates.
  void SetUp() override {
    TFieldsBaseTest::SetUp();
    OfArea = module.CreateComponent<TQKFieldContainer>("C_Area");
    OfArea->SetQKField(Area);
    OfCount = module.CreateComponent<TQKFieldContainer>("C_Count");
    OfCount->SetQKField(Count);
    // Left without a field on purpose: it can be assigned and stored, but resolves to nothing.
    OfNothing = module.CreateComponent<TQKFieldContainer>("C_None");
    // Short names for the case tables, with "" standing for no field. The tests look names up with
    // at(), so a misspelt one throws instead of quietly meaning null.
    Named = {{"", nullptr},  {"Area", Area},     {"Count", Count},     {"Flag", Flag},
             {"Kind", Kind}, {"C_Area", OfArea}, {"C_Count", OfCount}, {"C_None", OfNothing}};
  }
  TQKFieldContainer* OfArea = nullptr;
  TQKFieldContainer* OfCount = nullptr;
  TQKFieldContainer* OfNothing = nullptr;
  std::map<std::string, TQKField0*> Named;
};

// Keeps apart what is stored and what is bound: after assigning C_Count under the integer rule,
// GetQKField gives the container and BoundField gives Count. Each case has its own probe, so no
// binding carries over to the next.
TEST_F(FieldControlBaseTest, AnAssignmentBindsByTheResolvedFieldAndTheControlsKind) {
  struct Case {
    const char* Name;
    TFieldKindRule Rule;
    const char* First;   // bound before the assignment
    const char* Second;  // assigned
    const char* Stored;  // GetQKField afterwards
    const char* Bound;   // BoundField afterwards
    const char* Box;     // the error box shown, "" for none
    int Refreshes;       // value refreshes of the assignment
  };
  const Case cases[] = {
      // The container of the bound field changes nothing, not even what is stored.
      {"container of the bound field", fkrAny, "Area", "C_Area", "Area", "Area", "", 0},
      {"the field of the bound container", fkrAny, "C_Area", "Area", "C_Area", "Area", "", 0},
      {"another field", fkrAny, "Area", "Count", "Count", "Count", "", 1},
      {"nothing", fkrAny, "Area", "", "", "", "", 1},
      {"an empty container", fkrAny, "", "C_None", "C_None", "", "", 1},
      {"a Boolean field", fkrBoolean, "", "Flag", "Flag", "Flag", "", 1},
      {"an integer field where a Boolean one belongs", fkrBoolean, "", "Count", "", "", "Wrong field type", 0},
      {"the refused field keeps the binding", fkrBoolean, "Flag", "Count", "Flag", "Flag", "Wrong field type", 0},
      {"a float field where an integer one belongs", fkrInteger, "Count", "Area", "Count", "Count",
       "Not TQKIntegerField0 or TQKFieldContainer field type", 0},
      {"a Boolean field where a lookup one belongs", fkrLookUp, "", "Flag", "", "",
       "Not TCustomLookUpField or TQKFieldContainer field type", 0},
      {"a lookup field", fkrLookUp, "", "Kind", "Kind", "Kind", "", 1},
      // A container is taken whatever it holds; of the wrong kind it binds nothing.
      {"a container of the wrong kind", fkrBoolean, "", "C_Count", "C_Count", "", "", 1},
      {"a container of the right kind", fkrInteger, "", "C_Count", "C_Count", "Count", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TProbe probe(&Parent, c.Rule);
    probe.SetQKField(Named.at(c.First));
    // The first assignment must not leave a box behind that would be taken for one of the second.
    boxes.Clear();
    // Read after the first binding, which refreshes the value too; only refreshes of the second
    // assignment are to be counted.
    const int before = probe.Values;
    // With Count bound under the integer rule, assigning Area is refused: the box appears, both
    // getters still give Count and the value count does not move.
    probe.SetQKField(Named.at(c.Second));
    EXPECT_EQ(probe.GetQKField(), Named.at(c.Stored));
    EXPECT_EQ(probe.BoundField(), Named.at(c.Bound));
    EXPECT_EQ(boxes.LastText(), c.Box);
    if (*c.Box) {
      // The mask keeps just the bits compared with the icon, so other flags of the box do not
      // affect the check.
      EXPECT_EQ(boxes.Calls.at(0).Flags & 0xF0, uint32_t{mbIconError});
    }
    EXPECT_EQ(probe.Values - before, c.Refreshes);
    // The control is listed once, in its bound field only.
    for (TQKField0* f : {static_cast<TQKField0*>(Area), static_cast<TQKField0*>(Count), static_cast<TQKField0*>(Flag),
                         static_cast<TQKField0*>(Kind)})
      EXPECT_EQ(f->ControlCount(), f == Named.at(c.Bound) ? 1 : 0) << f->Name();
  }
}

TEST_F(FieldControlBaseTest, AControlLeavesItsListsWhenItGoes) {
  auto* probe = new TProbe(&Parent);
  // Binding through a container puts the control on two lists, the container's and that of the
  // field inside it, and its destructor has to leave both.
  probe->SetQKField(OfArea);
  EXPECT_EQ(Area->ControlCount(), 1);
  EXPECT_EQ(OfArea->ControlCount(), 1);
  EXPECT_EQ(Area->Control(0), static_cast<IFieldControl*>(probe));
  // Deleting a child widget also takes it out of its parent, so Parent will not delete it a second
  // time.
  delete probe;
  EXPECT_EQ(Area->ControlCount(), 0);
  EXPECT_EQ(OfArea->ControlCount(), 0);
}

TEST_F(FieldControlBaseTest, AFieldOrContainerThatGoesAwayLeavesTheControlUnboundAndHidden) {
  struct Case {
    const char* Name;
    bool ThroughContainer;
    bool DeleteContainer;
  };
  const Case cases[] = {
      {"the bound field", false, false},
      {"the inner field of the container", true, false},
      {"the container", true, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string id = std::to_string(++n);
    auto* field = module.CreateComponent<TDataFloatField>("PF_Gone" + id);
    field->SetRecord(record);
    auto* container = module.CreateComponent<TQKFieldContainer>("C_Gone" + id);
    container->SetQKField(field);
    // Owned here although it has a parent, so that it can be destroyed at a chosen point, before
    // the container that may still list it.
    auto probe = std::make_unique<TProbe>(&Parent);
    probe->SetQKField(c.ThroughContainer ? static_cast<TQKField0*>(container) : field);
    ASSERT_TRUE(Shown(*probe));
    // Here the container goes first, while its field still lives; the control has to forget the
    // container at once. The pointer is cleared so that the end of the loop does not free it
    // again.
    if (c.DeleteContainer) {
      module.FreeComponent(container);
      container = nullptr;
      EXPECT_EQ(probe->GetQKField(), nullptr);
    }
    module.FreeComponent(field);
    EXPECT_EQ(probe->BoundField(), nullptr);
    EXPECT_FALSE(Shown(*probe));
    // With a container in use, the stored pointer was either checked above or may still refer to
    // the living container, so it is checked here only for a direct binding.
    if (!c.ThroughContainer) {
      EXPECT_EQ(probe->GetQKField(), nullptr);
    }
    probe.reset();  // leaves no list it is not in
    if (container) module.FreeComponent(container);
  }
}

TEST_F(FieldControlBaseTest, AContainerGivenAnotherFieldMovesTheControlToThatFieldsList) {
  TProbe probe(&Parent);
  probe.SetQKField(OfArea);
  const int before = probe.Values;
  // The probe itself is not assigned again. The container passes the change on, which moves the
  // probe from one field's list to the other's and costs exactly one value refresh.
  OfArea->SetQKField(Count);
  EXPECT_EQ(probe.Values, before + 1);
  EXPECT_EQ(probe.BoundField(), Count);
  EXPECT_EQ(Area->ControlCount(), 0);
  EXPECT_EQ(Count->ControlCount(), 1);
}

// A control that another's refresh removes from the list is not shown.
class TListed : public IFieldControl {
 public:
  // Keeps a reference to the log, so the log has to outlive the control.
  TListed(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  TFieldControlKind ControlKind() const override { return fckDisplay; }
  void ShowField() override {
    log_.push_back(name_);
    if (OnShow) OnShow();
  }
  // No field is remembered here, so there is nothing to clear. Nor does this class take itself off
  // a field's list when destroyed; the test has to do that.
  void FieldGone(TQKField0&) override {}
  std::function<void()> OnShow;

 private:
  std::vector<std::string>& log_;
  std::string name_;
};

TEST_F(FieldControlBaseTest, ARefreshSkipsControlsThatLeftTheFieldMeanwhile) {
  std::vector<std::string> log;
  TListed a(log, "A"), b(log, "B"), c(log, "C");
  for (TListed* l : {&a, &b, &c}) Area->AddControl(l);
  // A was added first and is shown first, so it removes B while the refresh is under way and
  // before B's turn. C, further on in the list, must still be reached.
  a.OnShow = [&] { Area->RemoveControl(&b); };
  Area->RefreshControls(false, false);
  EXPECT_EQ(log, (std::vector<std::string>{"A", "C"}));
  // A bound control destroyed by another's refresh.
  Area->RemoveControl(&a);
  // With A and C gone the list is empty, so the count of 1 at the end can only be the first probe.
  // It also keeps the field from holding pointers to locals that are about to end.
  Area->RemoveControl(&c);
  auto* first = new TProbe(&Parent);
  auto* second = new TProbe(&Parent);
  first->SetQKField(Area);
  second->SetQKField(Area);
  // Set after both bindings, because binding refreshes the value and would fire the hook too
  // early. Clearing the pointer makes a repeated call harmless, as deleting null does nothing.
  first->OnShow = [&] {
    delete second;
    second = nullptr;
  };
  Area->RefreshControls(false, false);
  EXPECT_EQ(second, nullptr);
  EXPECT_EQ(Area->ControlCount(), 1);
  delete first;
}

TEST_F(FieldControlBaseTest, TheRecreateFlagReachesOnlyWindowedControlsWithAWindow) {
  TProbe windowed(&Parent, fkrAny, true);
  TProbe graphic(&Parent, fkrAny, false);
  windowed.SetQKField(Area);
  graphic.SetQKField(Area);
  // Parent has not been shown yet, so even the windowed probe has no window, and the recreate
  // request that follows must pass it by.
  EXPECT_FALSE(windowed.HasWindow());
  Area->RefreshControls(false, true);
  EXPECT_EQ(windowed.Recreates, 0);
  Parent.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Parent));
  EXPECT_TRUE(windowed.HasWindow());
  EXPECT_FALSE(graphic.HasWindow());
  // Two refreshes follow each other, but only the first carries the flag, hence the single
  // recreate counted.
  Area->RefreshControls(false, true);
  Area->RefreshControls(false, false);
  EXPECT_EQ(windowed.Recreates, 1);
  EXPECT_EQ(graphic.Recreates, 0);
  // The state kind reaches an input control as its state refresh.
  Area->RefreshControls(true, false);
  EXPECT_EQ(windowed.States, 1);
  // The window is open by now, so the refusal comes from the control being graphic, not from a
  // missing window.
  EXPECT_FALSE(graphic.TakeFocus());
}

TEST_F(FieldControlBaseTest, RefreshesWhileRecordControlsAreDisabledAreDropped) {
  TProbe probe(&Parent);
  probe.SetQKField(Area);
  const int before = probe.Values;
  DisableRecordControls();
  // The field is hidden while refreshes are off, so the probe keeps showing its old state.
  Area->SetVisible(false);
  Area->RefreshControls(false, false);
  EXPECT_EQ(probe.Values, before);
  EXPECT_TRUE(Shown(probe));
  EnableRecordControls();
  // Once controls are enabled again, this refresh brings the probe up to the field's current
  // visibility.
  Area->RefreshControls(false, false);
  EXPECT_FALSE(Shown(probe));
}

TEST_F(FieldControlBaseTest, AWriteIsBracketedByBusyAndShowsTheFieldAgainWhenItShowsItsDefault) {
  TProbe probe(&Parent);
  // Set before binding, so the field shows 7 from the start and the later write of 3 is a real
  // change.
  Count->DefaultValue = 7;
  probe.SetQKField(Count);
  std::vector<bool> busyDuringWrite;
  const int before = probe.Values;
  probe.WriteToField([&](TCustomQKField& f) {
    busyDuringWrite.push_back(probe.Busy());
    // A nested write while busy does nothing.
    probe.WriteToField([&](TCustomQKField&) { busyDuringWrite.push_back(true); });
    f.SetAsInteger(3);
  });
  // One element proves that the nested callback did not run; it would have added a second true.
  EXPECT_EQ(busyDuringWrite, std::vector<bool>{true});
  EXPECT_FALSE(probe.Busy());
  EXPECT_EQ(Count->GetAsInteger(), 3);
  EXPECT_EQ(probe.Values, before + 1);  // the field's own refresh only
  // Cleared: the field shows its default again, so the control shows it too.
  probe.WriteToField([](TCustomQKField& f) { f.SetAsString(""); });
  EXPECT_EQ(Count->GetAsInteger(), 7);
  // One refresh came from writing 3. Clearing adds the field's own refresh and one more from the
  // bracket, because the field fell back to its default: 1 + 2 = 3.
  EXPECT_EQ(probe.Values, before + 3);
  // A write that raises leaves the control not busy.
  EXPECT_THROW(probe.WriteToField([](TCustomQKField&) { throw std::runtime_error("refused"); }), std::runtime_error);
  // The busy mark must be dropped on the way out of an exception too; left set, it would make
  // every later write do nothing.
  EXPECT_FALSE(probe.Busy());
  // Without a field nothing is written.
  probe.SetQKField(nullptr);
  bool called = false;
  probe.WriteToField([&](TCustomQKField&) { called = true; });
  EXPECT_FALSE(called);
}

TEST_F(FieldControlBaseTest, EnteringAndLeavingFireTheBoundFieldsEvents) {
  TProbe probe(&Parent);
  std::vector<std::string> events;
  // The handler receives the resolved field: the probe is bound to the container, yet the name
  // logged is PF_Area.
  Area->OnControlEnter = [&](TQKField0& f, IFieldControl* c) {
    events.push_back("enter " + f.Name() + (c == &probe ? " probe" : " other"));
  };
  Area->OnControlExit = [&](TQKField0& f, IFieldControl* c) {
    events.push_back("exit " + f.Name() + (c == &probe ? " probe" : " other"));
  };
  // Called before any binding, it must neither fail nor leave an entry in the log.
  probe.FieldControlEnter();  // no field: nothing
  probe.SetQKField(OfArea);
  probe.FieldControlEnter();
  probe.FieldControlExit();
  EXPECT_EQ(events, (std::vector<std::string>{"enter PF_Area probe", "exit PF_Area probe"}));
}

}  // namespace
}  // namespace hqz
