// The records the project modules build from their field tables.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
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

class TFieldDefsTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    RegisterZoneClasses();
    RegisterRoomGroupClasses();
    global = std::make_unique<TGlobalDataScope>();
    common = std::make_unique<TDM_DatCommon>();
    vent = std::make_unique<TDM_DatVent>();
    zone = std::make_unique<TDM_DatBuildingZone>();
    group = std::make_unique<TDM_DatRoomGroup>();
    floor = std::make_unique<TDM_DatFloor>();
  }
  void TearDown() override {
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

template <class TField>
void DumpBound(std::ostream& out, const TCustomQKField& f) {
  if (const auto* b = dynamic_cast<const TField*>(&f)) out << " value=" << b->GetValueProperty();
}

std::string Dump(const TQKDBRecord& record) {
  std::ostringstream out;
  out << record.Name() << "\n";
  for (int32_t i = 0; i < record.GetFieldCount(); ++i) {
    const TCustomQKField& f = *record.GetField(i);
    out << "  " << f.Name() << " " << f.GetClassNameStr() << " opt=" << std::hex << f.Options() << std::dec
        << " cap=" << f.GetCaption() << " units=" << f.GetUnits() << " case=" << int(f.GetCharCase())
        << " len=" << f.GetMaxLength() << " lu=" << (f.GetLookUp() ? f.GetLookUp()->Name() : "-")
        << " vm=" << int(f.GetValueMode()) << " cat=" << (f.GetCat() ? f.GetCat()->Name() : "-")
        << " min=" << f.GetMinValue() << " max=" << f.GetMaxValue() << " fp=" << f.GetNumFp()
        << " change=" << bool(f.OnChange) << " check=" << bool(f.OnCheckText);
    if (const auto* c = dynamic_cast<const TCalculatedField*>(&f)) out << " calc=" << bool(c->OnCalculate);
    DumpBound<TPropertyStringField>(out, f);
    DumpBound<TPropertyBooleanField>(out, f);
    if (const auto* l = dynamic_cast<const TPropertyLookUpField*>(&f))
      out << " value=" << l->GetValueProperty() << " def=" << l->GetDefaultValueProperty();
    if (const auto* s = dynamic_cast<const TPropertyStringField*>(&f)) out << " def=" << s->GetDefaultValueProperty();
    if (const auto* n = dynamic_cast<const TPropertyFloatField*>(&f))
      out << " value=" << n->GetValueProperty() << " def=" << n->GetDefaultValueProperty()
          << " for=" << n->GetFormulaProperty() << " pmin=" << n->GetMinValueProp() << " pmax=" << n->GetMaxValueProp()
          << " pfp=" << n->GetNumFpValue();
    if (const auto* n = dynamic_cast<const TPropertyIntegerField*>(&f))
      out << " value=" << n->GetValueProperty() << " def=" << n->GetDefaultValueProperty()
          << " for=" << n->GetFormulaProperty() << " pmin=" << n->GetMinValueProp() << " pmax=" << n->GetMaxValueProp();
    out << "\n";
  }
  return out.str();
}

TEST_F(TFieldDefsTest, DumpRecords) {
  const std::string dump = Dump(vent->R_DataVent()) + Dump(vent->R_DatGlobal()) + Dump(vent->R_VBalance()) +
                           Dump(zone->R_Data()) + Dump(zone->R_DataVent()) + Dump(group->R_Data()) +
                           Dump(group->R_DataVent()) + Dump(floor->R_Data());
  if (const char* path = std::getenv("HQZ_FIELD_DUMP")) std::ofstream(path) << dump;
  EXPECT_FALSE(dump.empty());
}

}  // namespace
}  // namespace hqz::test
