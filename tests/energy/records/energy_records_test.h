#pragma once
// The program's certificate and systems records installed for each test,
// with the string table and no project-wide settings.
#include <gtest/gtest.h>

#include "core/text/string_table.h"
#include "energy/certificate/ecer_globals.h"
#include "energy/records/energy_records.h"
#include "energy/systems/system_globals.h"

namespace hqz::test {

class EnergyRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LoadDefaultStringTable();
    ECerGlobals() = TECerGlobals{};
    SystemGlobals() = TSystemGlobals{};
    InstallEnergyRecords();
  }
  void TearDown() override {
    UninstallEnergyRecords();
    ECerGlobals() = TECerGlobals{};
    SystemGlobals() = TSystemGlobals{};
  }
  TEnergyRecords& Records() const { return *EnergyRecords(); }
};

}  // namespace hqz::test
