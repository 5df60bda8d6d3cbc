// The outdoor temperatures in force, the temperature behind a building
// component, the predefined variables, the month's temperature and the
// autosave count.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "catalogs/physics/modules/bc_module.h"
#include "catalogs/physics/modules/bc_multilayer_module.h"
#include "core/checks/error_item.h"
#include "core/checks/error_writer.h"
#include "project/common/dat_common_fixture.h"
#include "records/binding/record.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "records/lookups/lookup_item.h"
#include "records/lookups/lookup_list.h"
#include "shell/system_module.h"
#include "support/polish_locale.h"

namespace hqz::test {
namespace {

using DatCommonClimateTest = TDatCommonTest;

// Walks the catalogue from the start and gives the first item whose symbol matches exactly, or
// null when there is none. The item stays the catalogue's, so the pointer must not be used after
// the catalogue is cleared or rebuilt. A null result is itself a checked outcome in the TG test
// below.
TCatVarItem* Variable(TVarCat& cat, const std::string& symbol) {
  for (int32_t i = 0; i < cat.GetCount(); ++i)
    if (cat.GetItemAt(i)->GetSymbol() == symbol) return cat.VariableAt(i);
  return nullptr;
}

TEST_F(DatCommonClimateTest, ZonesGiveTheirTemperaturesAndTheOtherZoneTheUsers) {
  struct TCase {
    int32_t Zone;
    double TeUser, TemUser, Te, Tem;
  };
  // The zone rows leave TeUser and TemUser at 0 because the loop does not put them into the
  // fields; the last row gives the same pair as input and as expected result, since there the
  // user's own temperatures are the ones in force.
  const TCase cases[] = {
      {0, 0, 0, -16, 7.7}, {1, 0, 0, -18, 7.9}, {2, 0, 0, -20, 7.6},
      {3, 0, 0, -22, 6.9}, {4, 0, 0, -24, 5.5}, {kClimatZoneOther, -25, 6.0, -25, 6.0},
  };
  // The cast is to a reference, so a module of another class throws std::bad_cast here instead of
  // giving a null pointer to the checks below.
  TDM_CatBCMultyLayer& multilayer = *dynamic_cast<TDM_CatBCMultyLayer*>(DM_CatBC()->MultilayerModule);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Zone);
    common->PF_ClimatZone->SetAsInteger(c.Zone);
    // The zone is set before the temperatures, as the user fields are expected to be read-only
    // until the other zone is chosen.
    if (c.Zone == kClimatZoneOther) {
      common->PF_TeUser->SetAsFloat(c.TeUser);
      common->PF_TemUser->SetAsFloat(c.TemUser);
    }
    EXPECT_DOUBLE_EQ(common->Te, c.Te);
    EXPECT_DOUBLE_EQ(common->Tem, c.Tem);
    EXPECT_DOUBLE_EQ(common->TeCooling, 30);
    // The same two temperatures have to arrive in three places: the module's own Te and Tem, the
    // fields of the multilayer module, and the variable TE that formulas use. A change that
    // updates one of them alone fails here.
    EXPECT_DOUBLE_EQ(multilayer.PF_Tet->GetAsFloat(), c.Te);
    EXPECT_DOUBLE_EQ(multilayer.PF_Tgr->GetAsFloat(), c.Tem);
    ASSERT_TRUE(Variable(common->VarTemp(), "TE"));
    EXPECT_DOUBLE_EQ(Variable(common->VarTemp(), "TE")->GetValue(), c.Te);
    // A zone's values are shown in the user fields, which only the other zone edits.
    EXPECT_DOUBLE_EQ(common->PF_TeUser->GetAsFloat(), c.Te);
    // The two fields are checked for different properties: TeUser for being locked under a
    // numbered zone, TemUser for being required under the other zone.
    EXPECT_EQ(common->PF_TeUser->GetReadOnly(), c.Zone != kClimatZoneOther);
    EXPECT_EQ(common->PF_TemUser->GetRequired(), c.Zone == kClimatZoneOther);
  }
}

// Zone III: Te -20, Tem 7.6.
TEST_F(DatCommonClimateTest, TemperatureBehindAComponentByTypeAndNorm) {
  struct TCase {
    const char* Name;
    int32_t Norm;
    bool CorrectTg;
    int32_t Type;
    double Ti, Expected;
  };
  // The EN ground rows follow Tem - 0.45 * (Ti - Tem). With Ti 20 that is 7.6 - 0.45 * 12.4 =
  // 2.02, with Ti 16 it is 7.6 - 0.45 * 8.4 = 3.82. Correction holds the result between Te and
  // Tem: Ti 0 gives 11.02 and is cut to 7.6, Ti 80 gives -24.98 and is raised to -20. A missing Ti
  // has to stay a missing value with correction too, not turn into one of the limits.
  const TCase cases[] = {
      {"outdoor wall", 1, false, 15, 20, -20},
      {"roof", 1, false, 4, 20, -20},
      {"ground, EN, Ti 20", 1, false, 6, 20, 2.02},
      {"ground, EN, Ti 16", 1, false, 16, 16, 3.82},
      {"ground, EN, b above Tem, corrected", 1, true, 5, 0, 7.6},
      {"ground, EN, b above Tem, not corrected", 1, false, 5, 0, 7.6 - 0.45 * (0 - 7.6)},
      {"ground, EN, b below Te, corrected", 1, true, 13, 80, -20},
      {"ground, EN, b below Te, not corrected", 1, false, 13, 80, 7.6 - 0.45 * (80 - 7.6)},
      {"ground, PN-B, floor", 0, false, 16, 20, 8},
      {"ground, PN-B, basement floor", 0, false, 6, 20, 8},
      {"ground, PN-B, floor on the ground", 0, false, 5, 20, -20},
      {"ground, PN-B, wall at the ground", 0, false, 13, 20, -20},
      {"internal wall", 1, false, 14, 20, kNoValueFloat},
      {"unknown type", 0, false, 99, 20, kNoValueFloat},
      {"ground, EN, Ti no value, not corrected", 1, false, 6, kNoValueFloat, kNoValueFloat},
      {"ground, EN, Ti no value, corrected", 1, true, 6, kNoValueFloat, kNoValueFloat},
  };
  // The expected numbers rest on the default zone's Te and Tem, and the loop changes the norm and
  // the correction but not the zone, so one refresh before it is enough.
  common->RefreshValues();
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    DM_CatBC()->PF_QNorm->SetAsInteger(c.Norm);
    DM_CatBC()->PF_CorrectTg->SetAsBoolean(c.CorrectTg);
    // The tolerance is there because the rows hold rounded decimals such as 2.02 while the method
    // works the value out in floating point.
    EXPECT_NEAR(common->GetTeForBCType(c.Type, c.Ti), c.Expected, 1e-9);
  }
}

// The norm is a field of the building-physics module, so after each change the test calls
// UpdateDerivedValues itself before it looks at the variables and the lookup item.
TEST_F(DatCommonClimateTest, VariableTgExistsOnlyUnderPNB03406AndTheSurplusItemFollowsTheNorm) {
  common->RefreshValues();
  TCustomLookUpItem* exceptSurplus = common->LUP_RadTVIncF->ItemById(1);
  ASSERT_TRUE(exceptSurplus);
  DM_CatBC()->PF_QNorm->SetAsInteger(0);
  common->UpdateDerivedValues();
  TCatVarItem* tg = Variable(common->VarTemp(), "TG");
  ASSERT_TRUE(tg);
  EXPECT_DOUBLE_EQ(tg->GetValue(), 8);
  EXPECT_EQ(tg->GetFormula(), "8.0");
  EXPECT_TRUE(tg->GetPredefinied());
  EXPECT_EQ(tg->GetDisplaySymbol(), "TG");
  EXPECT_FALSE(exceptSurplus->GetEnabled());
  // Shown as "always" under PN-B-03406.
  common->PF_RadTVIncF->SetAsInteger(1);
  // The field still stores 1 while it shows the caption of item 2. Once the norm is switched back,
  // the same stored 1 shows its own caption again, so the replacement touches the display and not
  // the data.
  EXPECT_EQ(common->PF_RadTVIncF->GetDisplayText(), common->LUP_RadTVIncF->ItemById(2)->GetCaption());

  DM_CatBC()->PF_QNorm->SetAsInteger(1);
  common->UpdateDerivedValues();
  // The variable has to leave the catalogue, not just lose its value. The pointer tg taken above
  // must therefore not be used from here on; the count of 1 below confirms that TE alone remains.
  EXPECT_FALSE(Variable(common->VarTemp(), "TG"));
  EXPECT_TRUE(exceptSurplus->GetEnabled());
  EXPECT_EQ(common->PF_RadTVIncF->GetDisplayText(), exceptSurplus->GetCaption());
  TCatVarItem* te = Variable(common->VarTemp(), "TE");
  ASSERT_TRUE(te);
  EXPECT_EQ(te->GetFormula(), "-20.0");
  EXPECT_EQ(common->VarTemp().GetCount(), 1);
}

TEST_F(DatCommonClimateTest, DefaultFormulasOfTheUserTemperaturesReadInAnyLocale) {
  // The locale is set before Clear, because the default formulas are written as text during Clear
  // and have to carry the decimal comma. The value checks then show that the text with the comma
  // reads back as 7.6.
  test::TPolishLocale polish;
  HQZ_SKIP_WITHOUT_POLISH_LOCALE(polish);
  common->Clear();
  EXPECT_EQ(common->PF_TemUser->GetFormula(), "7,6");
  EXPECT_DOUBLE_EQ(common->PF_TemUser->GetAsFloat(), 7.6);
  EXPECT_DOUBLE_EQ(common->PF_TeUser->GetAsFloat(), -20);
  EXPECT_EQ(common->PF_ClimatZone->GetAsInteger(), 2);
  // Switching to the other zone makes Tem come from the user field, so 7.6 here means the default
  // formula was also understood on that path.
  common->PF_ClimatZone->SetAsInteger(kClimatZoneOther);
  EXPECT_DOUBLE_EQ(common->Tem, 7.6);
}

TEST_F(DatCommonClimateTest, ClearGivesTheDefaultsOfANewProject) {
  // Both fields are moved off their defaults first; without that, the checks on 80 and on the
  // blank name could pass even if Clear left them alone.
  common->PF_RadTs->SetAsFloat(55);
  common->PF_ProjectName1->SetAsString("X");
  common->Clear();
  EXPECT_TRUE(common->PF_RadSelect->GetAsBoolean());
  EXPECT_DOUBLE_EQ(common->PF_RadTs->GetAsFloat(), 80);
  EXPECT_DOUBLE_EQ(common->PF_RaddT->GetAsFloat(), 20);
  EXPECT_DOUBLE_EQ(common->PF_RadTVIncFProc->GetAsFloat(), 15);
  EXPECT_EQ(common->PF_RadTVIncF->GetAsInteger(), 1);
  EXPECT_DOUBLE_EQ(common->PF_RadLmax->GetAsFloat(), 0);
  EXPECT_EQ(common->PF_RadHasTV->GetAsBooleanExt(), 1);
  EXPECT_EQ(common->PF_ProjectName1->GetAsString(), "");
  // A cleared project already has a creation date, while its calculation counter holds no value
  // rather than 0.
  EXPECT_FALSE(IsNoValueFloat(common->PF_CreationDateTime->GetAsFloat()));
  EXPECT_TRUE(IsNoValueInt(common->PF_CalcCounter->GetAsInteger()));
}

TEST_F(DatCommonClimateTest, RadiatorHandlersKeepTheirCopiesAndCheckAllData) {
  int checks = 0;
  common->OnCheckAllData = [&checks] { ++checks; };
  common->PF_RadTs->SetAsFloat(75);
  common->PF_RadConn->SetAsInteger(3);
  common->PF_RadHasTV->SetAsBooleanExt(0);
  EXPECT_DOUBLE_EQ(common->RadTs, 75);
  EXPECT_EQ(common->RadConn, 3);
  EXPECT_EQ(common->RadHasTV, 0);
  // Three fields were set and three checks are counted, so each handler asks for the check of all
  // data exactly once.
  EXPECT_EQ(checks, 3);
  common->PF_RadSelect->SetAsBoolean(false);
  EXPECT_FALSE(common->PF_RadNL->GetVisible());
  EXPECT_FALSE(common->PF_RadSelectBox->GetVisible());
  common->PF_RadSelect->SetAsBoolean(true);
  EXPECT_TRUE(common->PF_RadNL->GetVisible());
  // The symbol is trimmed and kept although the catalogue has no such radiator. The item is then
  // null and the type has no value, so code that uses RadItem has to test it first.
  common->PF_RadDisplaySymbol->SetAsString("  NIEZNANY ");
  EXPECT_EQ(common->RadSymbol, "NIEZNANY");
  EXPECT_EQ(common->RadItem, nullptr);
  EXPECT_TRUE(IsNoValueInt(common->RadTyp));
  common->PF_RadTVIncF->SetAsInteger(0);
  EXPECT_FALSE(common->PF_RadTVIncFProc->GetVisible());
}

TEST_F(DatCommonClimateTest, ObjectNameJoinsPlaceAndAddress) {
  common->PF_Place1->SetAsString("Sopot");
  common->PF_Place2->SetAsString("ul. Morska 1 ");
  EXPECT_EQ(common->PF_ObjectName->GetDisplayText(), "Sopot ul. Morska 1");
  // With the place blank, the joined name must not begin with the separating space; the trailing
  // space of the address is dropped in both cases.
  common->PF_Place1->SetAsString("");
  EXPECT_EQ(common->PF_ObjectName->GetDisplayText(), "ul. Morska 1");
}

TEST_F(DatCommonClimateTest, RoomNumberStepSettings) {
  common->ResetSettings();
  EXPECT_TRUE(common->PF_IncRoomNo100->GetAsBoolean());
  EXPECT_FALSE(common->PF_IncRoomNo1000->GetAsBoolean());
  // The step of 1000 is mirrored in the core globals, and the two step fields exclude each other:
  // setting one below clears the other.
  EXPECT_FALSE(CoreGlobals().RoomNoStep1000);
  common->PF_IncRoomNo1000->SetAsBoolean(true);
  EXPECT_TRUE(CoreGlobals().RoomNoStep1000);
  EXPECT_FALSE(common->PF_IncRoomNo100->GetAsBoolean());
  auto s = TObjectStream::CreateMemory();
  common->WriteSettings(*s);
  // The reset between writing and reading puts the step back to 100, so the flag found at the end
  // can come only from the stream.
  common->ResetSettings();
  auto in = TObjectStream::CreateMemory(s->MemoryData());
  common->ReadSettings(*in);
  EXPECT_TRUE(CoreGlobals().RoomNoStep1000);
}

// The seasonal energy's monthly climate.
class TEnergyMonths : public IEnergyStages {
 public:
  std::string StageName() const override { return "DM_DatEo"; }
  double MonthMeanTe(int32_t month) const override { return month == 1 ? -3.5 : 4; }
  double MinMonthTe() const override { return Temin; }
  // Open to the test, which later takes the year's minimum away while the single months keep their
  // temperatures.
  double Temin = -3.5;
};

// Month 2 has no temperature and the other months give -1, so one object serves both the missing
// and the ordinary case.
class TCertMonths : public ICertOptionsStages {
 public:
  std::string StageName() const override { return "DM_DatCert"; }
  double MonthMeanTe(int32_t month) const override { return month == 2 ? kNoValueFloat : -1; }
};

TEST_F(DatCommonClimateTest, MonthTemperatureOfTheMonthlyCalculations) {
  TEnergyMonths energy;
  TCertMonths cert;
  TProjectModules& modules = ProjectModules();
  IEnergyStages* const savedEnergy = modules.Energy;
  ICertOptionsStages* const savedCert = modules.CertOptions;
  modules.Energy = &energy;
  modules.CertOptions = &cert;
  common->RefreshValues();

  common->SetMonthTeFromEnergy(1);
  EXPECT_DOUBLE_EQ(common->Te, -3.5);
  EXPECT_DOUBLE_EQ(Variable(common->VarTemp(), "TE")->GetValue(), -3.5);
  // The factor is (Tem - Temin) / (20 - Temin), here 11.1 / 23.5, about 0.472. Temin is the year's
  // lowest month from the energy module, not the month just set.
  EXPECT_DOUBLE_EQ(common->TeInterpolationFactor, (7.6 + 3.5) / (20 + 3.5));
  common->SetMonthTeFromCertificate(2);
  EXPECT_TRUE(IsNoValueFloat(common->Te));
  EXPECT_TRUE(IsNoValueFloat(common->TeInterpolationFactor));
  common->SetMonthTeFromCertificate(3);
  EXPECT_DOUBLE_EQ(common->Te, -1);
  // The month is now at -1, yet the factor is the same as for month 1, as the certificate's path
  // takes the minimum from the energy module too.
  EXPECT_DOUBLE_EQ(common->TeInterpolationFactor, (7.6 + 3.5) / (20 + 3.5));
  energy.Temin = kNoValueFloat;
  common->SetMonthTeFromEnergy(4);
  // Month 4 has a temperature of 4, but without the year's minimum the factor has no value.
  EXPECT_TRUE(IsNoValueFloat(common->TeInterpolationFactor));
  // The next application of the climate restores the design value.
  common->ApplyClimate();
  EXPECT_DOUBLE_EQ(common->Te, -20);

  modules.Energy = savedEnergy;
  modules.CertOptions = savedCert;
}

class DatCommonAutoSaveTest : public TDatCommonTest {
 protected:
  // The base fixture comes first because it makes the common module whose callbacks are set here.
  // TearDown goes the opposite way and frees the system module while the common module still
  // exists.
  void SetUp() override {
    TDatCommonTest::SetUp();
    CreateSystemModule();
    common->OnSave = [this] { ++saves; };
    common->IsUntitled = [this] { return untitled; };
  }
  void TearDown() override {
    FreeSystemModule();
    TDatCommonTest::TearDown();
  }
  int saves = 0;
  bool untitled = false;
};

TEST_F(DatCommonAutoSaveTest, FifteenthTickSavesAndTheCountStartsAgain) {
  DM_System()->PF_TimerDataAutoSave().SetAsBoolean(true);
  DM_System()->PF_AutoSaveTime().SetAsInteger(15);
  // With the interval at 15, fourteen ticks only count; the next one saves and sets the count to
  // 0, so another fifteen are needed for the second save.
  for (int tick = 1; tick <= 14; ++tick) common->AutoSaveTimerTimer();
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(common->AutoSaveTicks, 14);
  common->AutoSaveTimerTimer();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(common->AutoSaveTicks, 0);
  for (int tick = 1; tick <= 15; ++tick) common->AutoSaveTimerTimer();
  EXPECT_EQ(saves, 2);
}

TEST_F(DatCommonAutoSaveTest, NothingWhileTheOptionIsOffOrTheProjectUntitled) {
  DM_System()->PF_TimerDataAutoSave().SetAsBoolean(false);
  // An interval of 1 would save on the first counted tick, so no save after one call shows that
  // the tick was not counted at all. The untitled project is tried with the option on, to keep the
  // two reasons apart.
  DM_System()->PF_AutoSaveTime().SetAsInteger(1);
  common->AutoSaveTimerTimer();
  EXPECT_EQ(common->AutoSaveTicks, 0);
  DM_System()->PF_TimerDataAutoSave().SetAsBoolean(true);
  untitled = true;
  common->AutoSaveTimerTimer();
  EXPECT_EQ(saves, 0);
  EXPECT_EQ(common->AutoSaveTicks, 0);
}

TEST_F(DatCommonClimateTest, ChecksWriteTheirErrorTypes) {
  TErrorsWriter writer;
  // The writer is a local object set as the global one, so the previous writer has to be restored
  // before this function returns.
  TCustomErrorsWriter* const before = SetErrorsWriter(&writer);
  SetCollectingErrors(true);
  auto* bad = new TCatVarItem;
  bad->SetSymbol("ZLA");
  bad->SetFormula("1/");
  // The catalogue takes ownership here; the raw pointer was needed only to fill the item in.
  common->VarDim().InsertItem(std::unique_ptr<TCatItem>(bad));
  common->PF_ClimatZone->SetAsInteger(kClimatZoneOther);
  common->PF_TeUser->SetAsString("");
  common->CheckVariables();
  EXPECT_FALSE(common->CheckData1());
  SetCollectingErrors(false);
  SetErrorsWriter(before);
  std::vector<int32_t> types;
  for (int32_t i = 0; i < writer.Count(); ++i) types.push_back(writer.Item(i)->ErrorType);
  // The checks may report other errors as well, so the test looks for the two types among them and
  // does not fix their number or order.
  EXPECT_NE(std::find(types.begin(), types.end(), 110), types.end());
  EXPECT_NE(std::find(types.begin(), types.end(), 125), types.end());
}

}  // namespace
}  // namespace hqz::test
