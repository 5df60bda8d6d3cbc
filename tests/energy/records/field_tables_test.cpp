/*
 * Checks that the fields of the certificate and system records name properties that the linked
 * classes really publish, and that one season option is shared by two records. The first test
 * takes the property names out of each field, looks them up in each class linked to the record,
 * and compares the set of those not found with a fixed list. The second installs the records again
 * beside the certificate options module and changes the option from both sides. Binding goes by
 * name at run time, so a misspelt property would not stop the build.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/objects/properties.h"
#include "energy/certificate/building_ecer.h"
#include "energy/certificate/part_ecers.h"
#include "energy/records/energy_records_test.h"
#include "energy/systems/e_system.h"
#include "energy/systems/h_system.h"
#include "energy/systems/l_system.h"
#include "energy/systems/v_system.h"
#include "energy/systems/w_system.h"
#include "project/energy/dm_dat_ecer.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"

namespace hqz::test {
namespace {

// One record, the name it must report and the classes whose objects it can be linked to. The name
// alone does not identify a record: the zone, room group and room records are three objects that
// all answer to "R_Data".
struct TRecordCase {
  const char* Name;
  TQKDBRecord& Record;
  std::vector<const TClassRef*> Linked;
};

// Returns the property name the field holds under the given setting, or an empty string when the
// field's class has no such setting.
std::string PropertyOf(const TCustomQKField& field, const char* which) {
  const TPropInfo* info = GetPropInfo(field.ClassType(), which);
  return info ? ReadStringProp(info, field) : std::string();
}

// What the certificate objects do not publish: the pictures (until the
// vector picture), the installation descriptions the records name for the
// hot-water, cooling and lighting systems, the needs the calculation
// record shows, and the properties the records name that no object has.
std::set<std::string> NotPublished() {
  std::set<std::string> names;
  // Each of the eight names is expected for each of the three classes, which makes 24 entries; the
  // five building names below bring the list to 29.
  for (const char* cls : {"TDatBuildingECer", "TDatBuildingZoneECer", "TDatRoomGroupECer"}) {
    const std::string c = std::string(cls) + ".";
    for (const char* property : {"ObjPicture", "ObjCinstDescription", "D_ObjCinstDescription", "ObjWinstDescription",
                                 "ObjLinstDescription", "QHNd", "QVNd", "QWnd"})
      names.insert(c + property);
  }
  for (const char* property :
       {"BuildingPicture", "DesignerStampPicture", "D_ObjForRentSale", "ObjExists", "PowersDate"})
    names.insert(std::string("TDatBuildingECer.") + property);
  return names;
}

TEST_F(EnergyRecordsTest, EveryFieldHasItsOwnIdAndBindsToPropertiesOfItsObjects) {
  const TClassRef *zone = &TDatBuildingZoneECer::StaticClass(), *group = &TDatRoomGroupECer::StaticClass(),
                  *building = &TDatBuildingECer::StaticClass();
  // A record with several classes has to suit all of them: the heating item record also serves
  // ventilation items, so its properties are looked up in both.
  const TRecordCase cases[] = {{"R_DataHSystem", Records().R_DataHSystem(), {&TDatHSystem::StaticClass()}},
                               {"R_DataHSystemItem",
                                Records().R_DataHSystemItem(),
                                {&TDatHSystemItem::StaticClass(), &TDatVSystemItem::StaticClass()}},
                               {"R_DataWSystem", Records().R_DataWSystem(), {&TDatWSystem::StaticClass()}},
                               {"R_DataWSystemItem", Records().R_DataWSystemItem(), {&TDatWSystemItem::StaticClass()}},
                               {"R_DataVSystem", Records().R_DataVSystem(), {&TDatVSystem::StaticClass()}},
                               {"R_DataESystem", Records().R_DataESystem(), {&TDatESystem::StaticClass()}},
                               {"R_DataESystemItem", Records().R_DataESystemItem(), {&TDatESystemItem::StaticClass()}},
                               {"R_DataLSystem", Records().R_DataLSystem(), {&TDatLSystem::StaticClass()}},
                               {"R_AllData", Records().R_AllData(), {building, zone, group}},
                               {"R_CalcData", Records().R_CalcData(), {building, zone, group}},
                               {"R_BuildingData", Records().R_BuildingData(), {building}},
                               {"R_Data", Records().ZoneData(), {zone}},
                               {"R_Data", Records().RoomGroupData(), {group}},
                               {"R_Data", Records().RoomData(), {&TDatRoomECer::StaticClass()}}};
  std::set<std::string> missing;
  for (const TRecordCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.Record.Name(), c.Name);
    // Started anew for each record: ids have to differ within a record, while two records may use
    // the same one.
    std::set<uint32_t> ids;
    for (int32_t i = 0; i < c.Record.GetFieldCount(); ++i) {
      const TCustomQKField& field = *c.Record.GetField(i);
      EXPECT_TRUE(ids.insert(field.GetId()).second) << field.Name();
      for (const char* which : {"ValueProperty", "DefaultValueProperty", "FormulaProperty"}) {
        const std::string property = PropertyOf(field, which);
        // A field need not name all three, for instance when it has no formula; an empty name
        // binds to nothing and is skipped.
        if (property.empty()) continue;
        // Misses are noted per class, as in "TDatRoomGroupECer.QHNd", so a property that only one
        // of the linked classes lacks still shows.
        for (const TClassRef* cls : c.Linked)
          if (!GetPropInfo(*cls, property)) missing.insert(std::string(cls->Name()) + "." + property);
      }
    }
  }
  // The comparison works both ways: a new miss fails, and so does an entry whose property has
  // since been published, which then has to leave the list.
  EXPECT_EQ(missing, NotPublished());
}

TEST_F(EnergyRecordsTest, TheHeatingRecordsSeasonChoiceIsTheCertificateOptionsOne) {
  // The fixture installed the records with no options module present. They are taken out and
  // installed again once it exists, so that the heating record can find its option.
  UninstallEnergyRecords();
  const auto options = std::make_unique<TDM_DatECer>();
  InstallEnergyRecords();
  TCustomQKField& field = *Records().R_DataHSystem().FindField("PF_TelFromL");
  EXPECT_EQ(field.GetCaption(), options->PF_TelFromLH->GetCaption());
  // The heating record does not store the choice, which it shares with the options.
  EXPECT_FALSE(field.GetStoreEnabled());
  // Each round writes through the heating field and reads the option, then writes the opposite
  // through the option and reads the field. With true and false both tried, a value that merely
  // happened to be set already cannot pass.
  for (const bool value : {true, false}) {
    field.SetAsBoolean(value);
    EXPECT_EQ(options->PF_TelFromLH->GetAsBoolean(), value);
    options->PF_TelFromLH->SetAsBoolean(!value);
    EXPECT_EQ(field.GetAsBoolean(), !value);
  }
}

}  // namespace
}  // namespace hqz::test
