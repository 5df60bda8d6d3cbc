#pragma once
// The rooms module with a floor K1, the heated rooms P1 and P2 and an
// external wall of P1 (SZ1, 4 m): the base of the component-row tests.
#include <memory>

#include "project/floors/dat_floor.h"
#include "records/binding/field.h"
#include "records/binding/record.h"
#include "records/tables/db_tab_data.h"
#include "rooms/room/room_module_fixture.h"

namespace hqz::test {

class TBCRowsTest : public TRoomModuleTest {
 protected:
  void SetUp() override {
    TRoomModuleTest::SetUp();
    AddPart(std::make_unique<TDatFloor>(), "K1", 0);
    room = &AddRoom("P1", 20, 20, 1);
    other = &AddRoom("P2", 12, 20, 1);
    wall = &AddWall(*room, 4);
  }
  void TearDown() override {
    module->Records().R_BCItem().LinkObject(nullptr);
    module->Records().R_Data().LinkObject(nullptr);
    TRoomModuleTest::TearDown();
  }
  TCustomQKField& Field(const char* name) const { return *module->Records().Field(name); }
  // The visible column of a field of the table's record.
  static int32_t ColumnOf(TDBTabData& table, const char* name) {
    TCustomQKDBRecord& record = *table.GetQKDBRecord();
    for (int32_t col = 0; col < record.VisibleFieldCount(); ++col)
      if (record.VisibleField(col)->Name() == name) return col;
    return -1;
  }

  TDatRoom* room = nullptr;
  TDatRoom* other = nullptr;
  TDatBCItem_InRoom* wall = nullptr;
};

}  // namespace hqz::test
