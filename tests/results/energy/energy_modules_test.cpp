// The sections of the energy-balance modules: what each reads in which
// results version, what it answers the balance rows, and clearing.
#include "results/energy/energy_modules.h"

#include <gtest/gtest.h>

#include "core/base/exception.h"
#include "core/values/no_value.h"
#include "results/energy/energy_stream.h"

namespace hqz::test {
namespace {

TEST(EnergyModules, SeasonalParametersAndTheirStations) {
  struct Case {
    bool NewData;
    const char* Old;
  };
  // With the new climate data the old station's name is the new one's.
  for (const Case& c : {Case{false, "POZNAN"}, Case{true, "POZNAN-N"}}) {
    TDM_ResEo module;
    EXPECT_EQ(ResEoModule(), &module);
    auto out = Writer(0);
    WriteBlock(*out, {{"PF_MeteoStation", Text("POZNAN")},
                      {"PF_MeteoStationNew", Text("POZNAN-N")},
                      {"PF_Use2025NewMeteoData", Flag(c.NewData)}});
    out->WriteInteger(77);  // the next section
    auto in = ReaderOf(*out, 0);
    module.ReadResults(*in);
    EXPECT_EQ(in->ReadInteger(), 77);
    EXPECT_EQ(module.MeteoStation(), c.Old);
    EXPECT_EQ(module.MeteoStationNew(), "POZNAN-N");
    // Without the station catalogues no station is found.
    EXPECT_EQ(module.OldStation(), nullptr);
    EXPECT_EQ(module.NewStation(), nullptr);
    module.ClearResults();
    EXPECT_TRUE(module.Parameters().Empty());
    EXPECT_EQ(module.MeteoStation(), "");
  }
  EXPECT_EQ(ResEoModule(), nullptr);
}

TEST(EnergyModules, CertificateParametersByVersion) {
  struct Case {
    int Version;
    bool Read;
  };
  // An "HQZ__RES4.00" file has no certificate parameters: the defaults hold.
  for (const Case& c : {Case{-3, false}, Case{-2, true}, Case{-1, true}, Case{0, true}}) {
    SCOPED_TRACE(c.Version);
    TDM_ResECerH module;
    auto out = Writer(c.Version);
    if (c.Read) WriteBlock(*out, {{"PF_CalcQhAsfh", Flag(true)}, {"PF_MeteoStation", Text("HEL")}});
    out->WriteInteger(77);
    auto in = ReaderOf(*out, c.Version);
    module.ReadResults(*in);
    EXPECT_EQ(in->ReadInteger(), 77);
    EXPECT_EQ(module.CalcQhAsfh(), c.Read);
    EXPECT_FALSE(module.CalcQcAsfc());
    EXPECT_EQ(module.Parameters().Text("PF_MeteoStation"), c.Read ? "HEL" : "");
    EXPECT_EQ(module.ECerStation(), nullptr);
  }
  // The cooling module's section is empty.
  TDM_ResECerC cooling;
  auto out = Writer(0);
  out->WriteInteger(77);
  auto in = ReaderOf(*out, 0);
  cooling.ReadResults(*in);
  EXPECT_EQ(in->ReadInteger(), 77);
}

TEST(EnergyModules, ABlockTooLongForTheFileIsRefusedAndKeepsNothing) {
  TDM_ResEo module;
  auto good = Writer(0);
  WriteBlock(*good, {{"PF_MeteoStation", Text("POZNAN")}});
  auto in = ReaderOf(*good, 0);
  module.ReadResults(*in);
  for (int32_t count : {-1, 2, 0x7FFFFFFF}) {
    SCOPED_TRACE(count);
    auto out = Writer(0);
    out->WriteInteger(count);
    out->WriteCardinal(1);
    out->WriteByte(vtString);
    out->WriteWord(0);
    auto bad = ReaderOf(*out, 0);
    EXPECT_THROW(module.ReadResults(*bad), EReadError);
    EXPECT_TRUE(module.Parameters().Empty());
  }
}

TEST(EnergyModules, NumbersWrittenAsText) {
  struct Case {
    const char* Text;
    double Value;
  };
  for (const Case& c :
       {Case{"12.50", 12.5}, Case{"1,5", 1.5}, Case{" -3 ", -3}, Case{"", kNoValueFloat}, Case{"abc", kNoValueFloat},
        Case{"1.5x", kNoValueFloat}, Case{"inf", kNoValueFloat}, Case{"1,5,0", kNoValueFloat}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(ResultTextToNumber(c.Text), c.Value);
  }
}

}  // namespace
}  // namespace hqz::test
