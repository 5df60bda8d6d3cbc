#pragma once
// The fixture of the energy-need and certificate option tests: the global
// building data over its catalogue modules, a building with a
// seasonal-demand object, and both option modules made as the program makes
// them (the energy-need module first).
#include <memory>

#include "core/checks/error_writer.h"
#include "core/stream/object_stream.h"
#include "project/building/global_build_part.h"
#include "project/buildparts/build_part_fixture.h"
#include "project/buildparts/global_data_scope.h"
#include "project/energy/dm_dat_ecer.h"
#include "project/energy/dm_dat_eo.h"
#include "records/fields/field_boolean.h"

namespace hqz::test {

class TEnergyTest : public TBuildPartTest {
 protected:
  void SetUp() override {
    TBuildPartTest::SetUp();
    global = std::make_unique<TGlobalDataScope>();
    building = std::make_unique<TDatGlobalBuildPart>();
    BuildPartGlobals().Building = building.get();
    energy = std::make_unique<TDM_DatEo>();
    cert = std::make_unique<TDM_DatECer>();
  }
  void TearDown() override {
    cert.reset();
    energy.reset();
    BuildPartGlobals().Building = nullptr;
    building.reset();
    global.reset();
    TBuildPartTest::TearDown();
  }

  // E calculated, a certificate made, the global thermal-bridge option.
  void SetCalcE(bool on) { global->Global->PF_CalcE0->SetAsBoolean(on); }
  void SetMakeECer(bool on) {
    global->Global->CertificateQuery = [on] { return on; };
  }
  void SetThermalBridges(bool on) { global->Global->PF_CalcThermalBridges->SetAsBoolean(on); }

  // The items Check posts through a writer of its own.
  template <class F>
  void RunCheck(TErrorsWriter& writer, F check) {
    writer.CheckWith(
        true, [&](TStreamableObject*, TCustomErrorsWriter&) { check(); }, nullptr);
  }

  std::unique_ptr<TGlobalDataScope> global;
  std::unique_ptr<TDatGlobalBuildPart> building;
  std::unique_ptr<TDM_DatEo> energy;
  std::unique_ptr<TDM_DatECer> cert;
};

// A stream of Bytes read as a file of Version.
inline std::unique_ptr<TObjectStream> ReadStream(const std::string& bytes, int version) {
  auto s = TObjectStream::CreateMemory(bytes);
  s->Version = version;
  return s;
}

}  // namespace hqz::test
