// The room-group module over real groups: the inputs that follow each
// other, the entry checks of the usable areas, the selection of a group,
// the controls' input taken in the three validate modes and the balance
// table of the group's rooms.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "catalog/cats/custom_cat.h"
#include "catalogs/physics/modules/bc_module.h"
#include "core/base/core_globals.h"
#include "core/checks/check_result.h"
#include "core/text/cp1250_literal.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/build_part_stand_ins.h"
#include "project/buildparts/global_data_scope.h"
#include "project/gains/dm_dat_heat_gains.h"
#include "project/global/dat_global.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/ventilation/vent_system.h"
#include "records/binding/field.h"
#include "records/binding/field_control.h"
#include "records/binding/record.h"
#include "records/binding/record_globals.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_picture.h"
#include "records/fields/field_typed.h"
#include "records/tables/db_tab_data.h"

namespace hqz::test {
namespace {

// An edit of a field holding typed text: it refuses or accepts its input and
// writes it into the field when asked.
class TTypedControl : public IFieldControl {
 public:
  TTypedControl(TCustomQKField& field, std::string text, bool accepts)
      : field_(field), text_(std::move(text)), accepts_(accepts) {
    // The control adds itself to the field here and takes itself off in the destructor, so the
    // field must outlive it.
    field_.AddControl(this);
  }
  ~TTypedControl() { field_.RemoveControl(this); }
  TFieldControlKind ControlKind() const override { return fckInput; }
  void ShowField() override {}
  bool AcceptsInput(bool) override { return accepts_; }
  void UpdateField() override { field_.SetText(text_); }
  void FieldGone(TQKField0&) override {}

 private:
  TCustomQKField& field_;
  std::string text_;
  bool accepts_;
};

class RoomGroupModule : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterRoomGroupClasses();
    global = std::make_unique<TGlobalDataScope>();
    vent = std::make_unique<TDM_DatVent>();
    gains = std::make_unique<TDM_DatHeatGains>();
    module = std::make_unique<TDM_DatRoomGroup>();
  }
  // The group module goes first because a selection links the gains module's record to the group.
  // The parts go after the modules, so that no module is left working on a group when it is freed.
  void TearDown() override {
    module.reset();
    gains.reset();
    vent.reset();
    ClearParts();
    global.reset();
    TBuildPartTest::TearDown();
  }

  void CertificateOn(bool on) {
    global->Global->CertificateQuery = [on] { return on; };
  }
  TDatRoomGroup* AddGroup() {
    auto group = std::make_unique<TDatRoomGroup>();
    group->SetSymbol("M1");
    return Add(std::move(group), 0);
  }
  void Select(TCatItem* item) { module->CatItemSelChange(module->Cat(), item, false); }
  TCustomQKField& F(const char* name) const { return *module->Field(name); }
  // Clears the shared result first, so a message read afterwards belongs to this check. Masking
  // out kHandlerVerdict leaves the code that the cases compare: 0 for an accepted input and 11 for
  // a refused area.
  uint8_t Check(const char* name, const std::string& text) const {
    CheckResult().Clear();
    return F(name).CheckText(text, false, false) & ~kHandlerVerdict;
  }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatHeatGains> gains;
  std::unique_ptr<TDM_DatRoomGroup> module;
};

// Checks two pairs of inputs that steer each other: a typed number selects the "typed" choice, and
// another choice clears the number. The change of choice that the typing itself causes must not
// clear what was just typed, so 3.5 has to survive the switch to kTightTyped.
TEST_F(RoomGroupModule, TightnessAndN50AndTypeAndCapacityFollowEachOther) {
  TDatRoomGroup* group = AddGroup();
  Select(group);
  // A typed n50 sets the tightness to "typed" (254).
  F("PF_DefN50").SetTextAndFormula("3.5");
  EXPECT_FALSE(group->IsN50Default());
  EXPECT_EQ(group->D_Tight, kTightTyped);
  EXPECT_EQ(F("PF_DefTight").GetAsInteger(), kTightTyped);
  // Choosing "typed" again keeps the input; another tightness clears it.
  F("PF_DefTight").SetAsInteger(kTightTyped);
  EXPECT_FALSE(group->IsN50Default());
  F("PF_DefTight").SetAsInteger(1);
  EXPECT_TRUE(group->IsN50Default());
  EXPECT_EQ(group->D_Tight, 1);
  // A typed capacity sets the construction type 5; another type clears it.
  F("PF_DefCm").SetTextAndFormula("300");
  EXPECT_FALSE(group->IsCmADefault());
  EXPECT_EQ(F("PF_DefConstrType").GetAsInteger(), kConstrTypeTyped);
  EXPECT_DOUBLE_EQ(group->GetCmA(), 300);
  F("PF_DefConstrType").SetAsInteger(2);
  EXPECT_TRUE(group->IsCmADefault());
  // Clearing the capacity must not touch the type again: it stays at the chosen 2.
  EXPECT_EQ(F("PF_DefConstrType").GetAsInteger(), 2);
}

// Each area has one limit, widened by the tolerance: F_h,u at most 50.1 and F_u at least 39.9. In
// four decimals 50.10004 becomes 50.1 and passes while 50.1001 does not; 39.89996 becomes 39.9 and
// passes while 39.8999 does not. Without the certificate neither limit applies.
TEST_F(RoomGroupModule, UsableAreasAreCheckedAgainstTheHeatedAreaWithTheCertificateOnly) {
  TDatRoomGroup* group = AddGroup();
  group->SetD_ForFh("50");
  group->D_Fh = 50;
  group->SetD_ForFh_use("40");
  group->D_Fh_use = 40;
  Select(group);
  struct TCase {
    bool Certificate;
    const char* Field;
    const char* Text;
    uint8_t Result;
  };
  // F_h = 50 and F_h,u = 40 m²; the tolerance is 0.1 m², compared in four decimals.
  const TCase cases[] = {
      {true, "PF_Fh_use", "50.1", 0},    {true, "PF_Fh_use", "50.10004", 0}, {true, "PF_Fh_use", "50.1001", 11},
      {true, "PF_Fh_use", "60", 11},     {false, "PF_Fh_use", "60", 0},      {true, "PF_F_use", "39.9", 0},
      {true, "PF_F_use", "39.89996", 0}, {true, "PF_F_use", "39.8999", 11},  {true, "PF_F_use", "30", 11},
      {false, "PF_F_use", "30", 0},      {true, "PF_F_use", "100", 0},
  };
  for (const TCase& c : cases) {
    CertificateOn(c.Certificate);
    EXPECT_EQ(Check(c.Field, c.Text), c.Result) << c.Field << " " << c.Text;
  }
  CertificateOn(true);
  // The message belongs to the latest check, so the refused input is checked once more before its
  // text is read.
  ASSERT_EQ(Check("PF_Fh_use", "60"), 11);
  EXPECT_EQ(CheckResult().GetText(),
            std::string("Wartość !BF!-h,u!b = 60.0 m!+2!= nie może być większa od wartość !BF!-h!b = 50.0 m!+2!=."_cp));
  ASSERT_EQ(Check("PF_F_use", "30"), 11);
  EXPECT_EQ(
      CheckResult().GetText(),
      std::string("Wartość !BF!-u!b = 30.0 m!+2!= nie może być mniejsza od wartość !BF!-h,u!b = 40.0 m!+2!=."_cp));
}

TEST_F(RoomGroupModule, SelectionMakesTheGroupCurrentWithItsSystemEnergyAndGains) {
  TDatRoomGroup* group = AddGroup();
  struct TCase {
    bool Certificate;
    bool GainsLinked;
  };
  for (const TCase c : {TCase{false, false}, TCase{true, true}}) {
    CertificateOn(c.Certificate);
    // Starting from no selection, each pass has to form its links anew; the second pass also shows
    // that deselecting releases the links made in the first.
    Select(nullptr);
    EXPECT_EQ(module->GetCurrentGroup(), nullptr);
    EXPECT_EQ(module->CurrentECer(), nullptr);
    EXPECT_EQ(module->R_DataVent().LinkedObject(), nullptr);
    EXPECT_EQ(gains->R_Data().LinkedObject(), nullptr);
    Select(group);
    EXPECT_EQ(module->GetCurrentGroup(), group);
    EXPECT_EQ(module->CurrentECer(), group->GetECer());
    EXPECT_EQ(module->R_DataVent().LinkedObject(), group->GetVentSystem());
    EXPECT_EQ(module->R_DataEo2025().LinkedObject(), group->Eo());
    // The gains record follows the group with the certificate only; the links checked above are
    // made in both passes.
    EXPECT_EQ(gains->R_Data().LinkedObject() == group->HeatGains(), c.GainsLinked) << c.Certificate;
  }
  // A catalogue that shows no items makes nothing current.
  Select(nullptr);
  module->Cat().ViewEx = false;
  module->Cat().SelectEx = false;
  module->Cat().DisplayMode = cdmViewItems;
  Select(group);
  EXPECT_EQ(module->GetCurrentGroup(), nullptr);
}

// Mode 2 asks the control and writes nothing. Mode 1 asks and writes if the control accepts. Mode
// 0 writes without asking, so even a refusing control gives true. Mode 3 leaves the description
// alone and gives true. The modified flag reports a real change: "stary" typed over "stary" leaves
// it false.
TEST_F(RoomGroupModule, ControlsInputIsTakenByValidateMode) {
  TDatRoomGroup* group = AddGroup();
  group->SetD_DescriptionRaw("stary");
  Select(group);
  struct TCase {
    int32_t Mode;
    bool Accepts;
    const char* Typed;
    bool Result;
    bool Modified;
    const char* Description;
  };
  const TCase cases[] = {
      {2, true, "nowy", true, false, "stary"},   {2, false, "nowy", false, false, "stary"},
      {1, false, "nowy", false, false, "stary"}, {1, true, "nowy", true, true, "nowy"},
      {0, false, "nowy", true, true, "nowy"},    {0, true, "stary", true, false, "stary"},
      {3, true, "nowy", true, false, "stary"},
  };
  for (const TCase& c : cases) {
    group->SetD_DescriptionRaw("stary");
    // The control lives for one pass, so the next case does not meet it on the field. The
    // description is reset above because modes 0 and 1 can overwrite it.
    const TTypedControl edit(F("PF_Description"), c.Typed, c.Accepts);
    bool result = true, modified = false;
    module->CatGetDataFromControls(group, result, modified, c.Mode, false);
    EXPECT_EQ(result, c.Result) << c.Mode << " " << c.Accepts;
    EXPECT_EQ(modified, c.Modified) << c.Mode << " " << c.Accepts;
    EXPECT_EQ(group->GetD_Description(), c.Description) << c.Mode << " " << c.Accepts;
  }
}

TEST_F(RoomGroupModule, BalanceRowsAreTheGroupsRoomsAndAFieldChangeRefreshesLightly) {
  TDatRoomGroup* group = AddGroup();
  group->GetVentSystem()->D_Vtype = 2;
  for (const double flow : {100.0, 120.0}) {
    auto room = MakeRoom(20, 50, 20);
    auto system = std::make_unique<TDatVentSystem>();
    system->D_Vtype = 2;
    // The text is no number; the flow comes from the value set directly beside it.
    system->SetD_ForVsu("x");
    system->D_Vsu = flow;
    system->SetD_ForVex("x");
    system->D_Vex = flow;
    room->SetVentSystem(std::move(system));
    Add(std::move(room), 1);
  }
  std::vector<std::pair<bool, uint8_t>> told;
  // Notes the refresh mode at the moment of the call, because it is 0 again once a field change is
  // done, as a check further down shows.
  module->OnBalanceLabel = [&](bool shown) { told.emplace_back(shown, RecordsGlobals().TabRefreshMode); };
  Select(group);
  // The two rooms make the two rows; the group's own ventilation system does not appear among
  // them.
  ASSERT_EQ(module->TD_VBalance().GetCount(), 2);
  EXPECT_TRUE(module->BalanceLabelShown());
  TStreamableObject* row = nullptr;
  module->TD_VBalance().OnGetRecordLinkedObject(module->TD_VBalance(), 1, row);
  EXPECT_NE(row, nullptr);
  EXPECT_NE(row, group->GetVentSystem());
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), std::make_pair(true, uint8_t{0}));
  // A field change recalculates with the tables only repainting.
  told.clear();
  F("PF_FlatsNo").SetAsInteger(2);
  // A single entry means that one field change recalculates the balance once, not once per room.
  ASSERT_EQ(told.size(), 1u);
  EXPECT_EQ(told.back(), std::make_pair(true, kTabRefreshRepaint));
  EXPECT_EQ(RecordsGlobals().TabRefreshMode, 0);
  // No group: no rows; detaching the tables drops the balance's undo lists.
  Select(nullptr);
  EXPECT_EQ(module->TD_VBalance().GetCount(), 0);
  module->DetachTables();
  EXPECT_EQ(module->TD_VBalance().UndoList(), nullptr);
  EXPECT_EQ(module->TD_VBalance().RedoList(), nullptr);
}

TEST_F(RoomGroupModule, TheReheatFieldsShowWithASetBackUnderEN12831) {
  TDatRoomGroup* group = AddGroup();
  Select(group);
  struct TCase {
    int32_t Norm;
    int32_t Impairment;
    bool Fields, Label;
  };
  // The set-back's inputs and f_RH under EN 12831 only; a set-back chosen
  // under PN-B-03406 shows the label that f_RH is not computed.
  const TCase cases[] = {{1, 1, true, false}, {1, 0, false, false}, {0, 1, false, true}, {0, 0, false, false}};
  for (const TCase& c : cases) {
    // Both inputs decide together, so the four pairs are covered: norm 1 with a set-back shows the
    // fields, norm 0 with a set-back shows the label, and without a set-back neither appears.
    DM_CatBC()->PF_QNorm->SetAsInteger(c.Norm);
    F("PF_DefHeatImpairment").SetAsInteger(c.Impairment);
    for (const char* name : {"PF_DefHeatImpairmentdT", "PF_DefHeatingTime", "PF_Frh"})
      EXPECT_EQ(F(name).GetVisible(), c.Fields) << name << " " << c.Norm << " " << c.Impairment;
    EXPECT_EQ(F("PF_LFhrErr").GetVisible(), c.Label) << c.Norm << " " << c.Impairment;
  }
  EXPECT_EQ(F("PF_LFhrErr").GetCaption(), global->Global->PF_LFhrErr->GetCaption());
}

TEST_F(RoomGroupModule, FlatsWithChildrenShowTheirLightingAndTheRegulationOutdatesTheRoom) {
  TDatRoomGroup* group = AddGroup();
  Select(group);
  // The second 1 checks that the children's lighting comes back after it was hidden, not just that
  // it can be hidden.
  for (const int32_t value : {1, 0, 1}) {
    F("PF_FlatsWithChild").SetAsInteger(value);
    EXPECT_EQ(F("PF_QlightChild").GetVisible(), value == 1) << value;
  }
  // The heat-supply regulation outdates the rooms window's room, when it has one.
  bool room = false;
  // The hook holds a reference to the local flag, so it has to be reset before the test returns,
  // as the last line does.
  RoomGroupHooks().HasCurrentRoom = [&room] { return room; };
  const auto raised = [&](bool hasRoom, int32_t type) {
    room = hasRoom;
    const auto before = CoreGlobals().DataVersion;
    F("PF_DefQregType").SetAsInteger(type);
    EXPECT_EQ(group->GetQregType(), type);
    return CoreGlobals().DataVersion - before;
  };
  // The field change can raise the data version by itself, so the run without a room serves as the
  // measure; with a room the version must rise by exactly one more. The second run sets 0 after 1,
  // so both runs change the value.
  const auto without = raised(false, 1);
  EXPECT_EQ(raised(true, 0), without + 1);
  RoomGroupHooks().HasCurrentRoom = nullptr;
}

}  // namespace
}  // namespace hqz::test
