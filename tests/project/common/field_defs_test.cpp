// The records the project modules build from their field tables.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/global_data_scope.h"
#include "project/common/dat_common.h"
#include "project/floors/dm_dat_floor.h"
#include "project/groups/dm_dat_room_group.h"
#include "project/groups/room_group.h"
#include "project/ventilation/dm_dat_vent.h"
#include "project/zones/building_zone.h"
#include "project/zones/dm_dat_zone.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup.h"

namespace hqz::test {
namespace {

// The fixture builds real common, ventilation, zone, room group and floor modules, so the tests
// read the records these modules make themselves. The tests change nothing in them, and gtest runs
// SetUp and TearDown around each test, so no module is shared between tests.
class TFieldDefsTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterZoneClasses();
    RegisterRoomGroupClasses();
    // The classes are registered and the global data scope is open before the first module is
    // constructed; TearDown undoes the modules and the scope in exactly the opposite order.
    global = std::make_unique<TGlobalDataScope>();
    common = std::make_unique<TDM_DatCommon>();
    vent = std::make_unique<TDM_DatVent>();
    zone = std::make_unique<TDM_DatBuildingZone>();
    group = std::make_unique<TDM_DatRoomGroup>();
    floor = std::make_unique<TDM_DatFloor>();
  }
  void TearDown() override {
    // Freed by hand because the unique_ptr members are destroyed only with the fixture object,
    // which is after TBuildPartTest::TearDown has run; the modules would then outlive what the
    // base class set up.
    floor.reset();
    group.reset();
    zone.reset();
    vent.reset();
    common.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDM_DatCommon> common;
  std::unique_ptr<TDM_DatVent> vent;
  std::unique_ptr<TDM_DatBuildingZone> zone;
  std::unique_ptr<TDM_DatRoomGroup> group;
  std::unique_ptr<TDM_DatFloor> floor;
};

// The kind, the bound properties (value, default, formula), the flags, the
// range with its decimals, the variables catalogue and the look-up.
std::string Describe(const TCustomQKField& f) {
  // Stays empty for a field of none of the four property kinds, so a calculated field shows two
  // spaces before its flags, as in "TCalculatedField  ro".
  std::string bound;
  // String and look-up fields show no formula but keep the second comma, so the three places line
  // up in all four kinds: a Symbol without a default gives "Symbol,,".
  if (const auto* b = dynamic_cast<const TPropertyStringField*>(&f))
    bound = b->GetValueProperty() + "," + b->GetDefaultValueProperty() + ",";
  if (const auto* b = dynamic_cast<const TPropertyLookUpField*>(&f))
    bound = b->GetValueProperty() + "," + b->GetDefaultValueProperty() + ",";
  if (const auto* b = dynamic_cast<const TPropertyFloatField*>(&f))
    bound = b->GetValueProperty() + "," + b->GetDefaultValueProperty() + "," + b->GetFormulaProperty();
  if (const auto* b = dynamic_cast<const TPropertyIntegerField*>(&f))
    bound = b->GetValueProperty() + "," + b->GetDefaultValueProperty() + "," + b->GetFormulaProperty();
  // The stream's default precision of six digits shapes the limits: the lowest 32-bit integer
  // prints as -2.14748e+09, and the expected texts must be written in that rounded form.
  std::ostringstream out;
  // A flag brings its own leading space and leaves nothing when it is off, so the order here is
  // part of the expected text: the room group's PF_Symbol gives " stored visible upper len20".
  // Limits are printed as they are kept, even a maximum below the minimum such as 0..-1. A null
  // catalogue or look-up becomes "-" and is not dereferenced.
  out << f.GetClassNameStr() << " " << bound << (f.GetReadOnly() ? " ro" : "")
      << (f.GetDontCheckIsEmpty() ? " noempty" : "") << (f.GetRequired() ? " required" : "")
      << (f.GetStoreEnabled() ? " stored" : "") << (f.HasOption(TCustomQKField::kOptVisible) ? " visible" : "")
      << (f.GetCharCase() == ecUpperCase ? " upper" : "") << " len" << f.GetMaxLength() << " " << f.GetMinValue()
      << ".." << f.GetMaxValue() << "/" << f.GetNumFp() << " cat=" << (f.GetCat() ? f.GetCat()->Name() : "-")
      << " lu=" << (f.GetLookUp() ? f.GetLookUp()->Name() : "-") << " [" << f.GetCaption() << "|" << f.GetUnits()
      << "]";
  return out.str();
}

TEST_F(TFieldDefsTest, TheRecordsHaveTheirFields) {
  const struct {
    // Refers to a record inside one of the fixture's modules, which stay alive until TearDown.
    const TQKDBRecord& Record;
    int32_t Count;
    const char* First;
    const char* Last;
  } cases[] = {
      {vent->R_DataVent(), 19, "PF_Vtype", "PF_VRedType"},
      {vent->R_DatGlobal(), 3, "PF_ZType", "PF_FrontShieldType"},
      {vent->R_VBalance(), 36, "PF_VBSymbol", "PF_VBQv"},
      {zone->R_Data(), 49, "PF_Symbol", "PF_FrontShieldType"},
      {zone->R_DataVent(), 18, "PF_Vtype", "PF_VRedType"},
      {group->R_Data(), 50, "PF_Symbol", "PF_FlatsNo"},
      {group->R_DataVent(), 25, "PF_Vtype", "PF_VoRed"},
      {floor->R_Data(), 32, "PF_Symbol", "PF_EV_kWh"},
      {group->R_DataEo2025(), 9, "PF_Nres", "PF_FlatsWithChild"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Record.Name());
    // Has to be an ASSERT, since Count - 1 serves as an index below and would run past the end of
    // a shorter record. A mismatch ends the whole test, so the rows after it are not tried.
    ASSERT_EQ(c.Record.GetFieldCount(), c.Count);
    EXPECT_EQ(c.Record.GetField(0)->Name(), c.First);
    EXPECT_EQ(c.Record.GetField(c.Count - 1)->Name(), c.Last);
  }
  // The zone's record has no transfer air of the ventilation defaults.
  EXPECT_EQ(zone->R_DataVent().FindField("PF_Vc"), nullptr);
}

TEST_F(TFieldDefsTest, FieldsOfEachKindHaveTheirSettings) {
  const struct {
    const TQKDBRecord& Record;
    // Unique only together with the record: PF_Frh is a bound float field in the zone but a
    // calculated field in the room group.
    const char* Name;
    // Non-ASCII letters are written as single-byte hex escapes. The literal is split after \xB0
    // because a hex escape takes in every hex digit that follows, and the C of the unit would
    // become part of it.
    const char* Expected;
  } cases[] = {
      {vent->R_DataVent(), "PF_Etaoc",
       "TPropertyFloatField Etaoc,, ro noempty stored visible len0 0..95/1 cat=- lu=- [!^h!~!-H,oc|%]"},
      {vent->R_DataVent(), "PF_Tsu",
       "TPropertyFloatField D_Tsu,Tsu,D_ForTsu stored visible len0 -65..50/1 cat=VarTemp lu=- [!^q!~!-su|\xB0"
       "C]"},
      {vent->R_VBalance(), "PF_VBVcor",
       "TPropertyFloatField Vcor,, ro noempty stored visible len0 0..1.7e+38/1 cat=- lu=- [V!-cor|m!+3!=/h]"},
      {vent->R_VBalance(), "PF_VBWindowAndDorCount",
       "TPropertyIntegerField WindowAndDorCount,, ro noempty stored visible len0 -2.14748e+09..2.14748e+09/0 cat=- "
       "lu=- [N!-win|]"},
      {zone->R_Data(), "PF_Frh", "TPropertyFloatField Frh,, ro noempty visible len0 0..-1/1 cat=- lu=- [f!-RH|W/m?]"},
      {zone->R_Data(), "PF_DefBuildingType",
       "TPropertyLookUpField D_BuildingType,BuildingType, stored visible len0 -1.1e+17..1.7e+38/0 cat=- "
       "lu=SLUp_ZoneBuildingType [Typ budynku|]"},
      {zone->R_Data(), "PF_Symbol",
       "TPropertyStringField DisplaySymbol,, visible len0 -1.1e+17..1.7e+38/0 cat=- lu=- [Symbol|]"},
      {group->R_Data(), "PF_Symbol",
       "TPropertyStringField Symbol,, stored visible upper len20 -1.1e+17..1.7e+38/0 cat=- lu=- [Symbol|]"},
      {group->R_Data(), "PF_Frh", "TCalculatedField  ro len0 0..-1/1 cat=- lu=- [|W/m?]"},
      {group->R_Data(), "PF_FlatsNo",
       "TPropertyIntegerField D_FlatsNo,FlatsNo,D_ForFlatsNo stored visible len0 0..10000/0 cat=VarGlobal lu=- "
       "[Liczba lokali|]"},
      {floor->R_Data(), "PF_DefHK",
       "TPropertyFloatField D_Hk,Hk,D_ForHk stored visible len0 0.3..1000/2 cat=VarDim lu=- "
       "[Wysoko\x9C\xE6 kondygnacji H|m]"},
      {floor->R_Data(), "PF_Storey",
       "TPropertyLookUpField D_Storey,Storey, stored visible len0 -1.1e+17..1.7e+38/0 cat=- lu=LUp_Storey "
       "[Kondygnacja|]"},
      {floor->R_Data(), "PF_Qdef", "TPropertyFloatField Qdef,, ro noempty visible len0 0..-1/0 cat=- lu=- [|]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const TCustomQKField* f = c.Record.FindField(c.Name);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Describe(*f), c.Expected);
  }
  // Describe cannot show where a calculated field gets its value, as it has no bound property, so
  // the handler is checked here: it must be set, but it is not called.
  const auto* frh = dynamic_cast<const TCalculatedField*>(group->R_Data().FindField("PF_Frh"));
  ASSERT_NE(frh, nullptr);
  EXPECT_TRUE(frh->OnCalculate);
}

}  // namespace
}  // namespace hqz::test
