// The energy-balance results read back from what the run writes: the rows,
// loss items and totals in every results version, the season's totals, the
// row, loss and gain lists, the certificate's season lengths, the inputs of
// the run's two records, and damaged records refused.
#include "results/energy/energy_results.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/exception.h"
#include "project/buildparts/energy_objects.h"
#include "project/buildparts/energy_parts.h"
#include "results/energy/energy_modules.h"
#include "results/energy/energy_stream.h"

namespace hqz::test {
namespace {

constexpr double none = kNoValueFloat;
constexpr int kQEo = TBCQ_EResSetItem::vQEo;

class EnergyResults : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterBuildPartClasses();
    RegisterEnergyResultClasses();
  }
};

// A data object as the run leaves it: season and months, three loss lines
// and totals that differ from the season's (the reader takes the season's).
void FillRun(TCustomDatE& e) {
  TECalcResItem& season = e.Row(0);
  season.Qh = 5e9;
  season.Qhfcor = 4e9;
  season.QHGs = 2e9;
  season.QHGl = 0.5e9;
  season.QHGcw = 0.25e9;
  season.QHGc = 0.125e9;
  season.QHGos = 0.0625e9;
  season.QHGel = 0.03125e9;
  season.QHGi = 1e9;
  season.QHGsum = 3e9;
  season.Qz = 6e9;
  for (int m = 1; m <= 12; ++m) {
    e.Row(m).Qh = m * 1e8;
    e.Row(m).Qz = m * 2e8;
    e.Row(m).F = 0.5;
  }
  e.Line(3).Values[kQEo] = 7e8;
  e.Line(17).Values[kQEo] = 1e8;
  e.Line(18).Values[kQEo] = 2e8;
  e.Line(19).Values[kQEo] = 9e8;
  e.Qh_J = 1;
  e.Qhfcor_J = 2;
  e.QvMech_J = 3e8;
  e.QInf_J = 4e8;
  e.Qmechinf_J = 5e8;
  e.L = 4000;
  e.L_SToolsSet = 3900;
  e.QvMechfcor_J = 6e8;
  e.QInffcor_J = 7e8;
  e.Qmechinffcor_J = 8e8;
}

std::vector<int32_t> LossTypes(const TResEo0& e) {
  std::vector<int32_t> types;
  for (const TBCQ_EResSetItem* loss : e.Losses()) types.push_back(loss->GetTyp());
  return types;
}

std::vector<int32_t> RowMonths(const TResEo0& e) {
  std::vector<int32_t> months;
  for (const TEResItem* row : e.Rows()) months.push_back(row->MonthId);
  return months;
}

TEST_F(EnergyResults, ReadsBackWhatTheRunWritesForEachBalance) {
  // Gains of the seasonal balance and of both certificate balances, by
  // type, with their share of the season's 3e9 J.
  const std::vector<std::pair<int32_t, double>> seasonal = {{1, 2e9},      {3, 0.5e9},     {4, 0.25e9}, {5, 0.125e9},
                                                            {6, 0.0625e9}, {7, 0.03125e9}, {0, 3e9}};
  const std::vector<std::pair<int32_t, double>> certificate = {{1, 2e9}, {8, 1e9}, {0, 3e9}};
  const std::vector<int32_t> allMonths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0};
  struct Case {
    std::unique_ptr<TCustomDatE> Data;
    const TClassRef* ReadAs;
    std::vector<std::pair<int32_t, double>> Gains;
    // Without climate stations a cooling balance has no month of known days.
    std::vector<int32_t> Months;
    double LossSign;  // the run writes a cooling row's losses negated
  };
  std::vector<Case> cases;
  cases.push_back({std::make_unique<TDatEo>(), &TResEo::StaticClass(), seasonal, allMonths, 1});
  cases.push_back({std::make_unique<TDatEcerH>(), &TResECerH::StaticClass(), certificate, allMonths, 1});
  cases.push_back({std::make_unique<TDatEcerC>(), &TResECerC::StaticClass(), certificate, {0}, -1});
  for (Case& c : cases) {
    SCOPED_TRACE(std::string(c.ReadAs->Name()));
    FillRun(*c.Data);
    auto out = Writer(0);
    out->PutExt(*c.Data);
    auto in = ReaderOf(*out, 0);
    auto read = in->GetOwned(nullptr);
    ASSERT_TRUE(AtEnd(*in));
    ASSERT_EQ(&read->ClassType(), c.ReadAs);
    const auto& e = static_cast<TResEo0&>(*read);
    EXPECT_EQ(e.Qh_J, 5e9);
    EXPECT_EQ(e.Qhfcor_J, 4e9);
    EXPECT_EQ(e.QvMech_J, 3e8);
    EXPECT_EQ(e.QInf_J, 4e8);
    EXPECT_EQ(e.Qmechinf_J, 5e8);
    EXPECT_EQ(e.L, 4000);
    EXPECT_EQ(e.LSet, 3900);
    EXPECT_EQ(e.QvMechfcor_J, 6e8);
    EXPECT_EQ(e.QInffcor_J, 7e8);
    EXPECT_EQ(e.Qmechinffcor_J, 8e8);
    EXPECT_EQ(e.Row(7).Qh, 7e8);
    EXPECT_EQ(e.Row(7).Qz, c.LossSign * 14e8);
    EXPECT_EQ(e.Row(7).F, 0.5);
    EXPECT_EQ(e.Row(7).MonthId, 7);
    EXPECT_EQ(RowMonths(e), c.Months);
    // Types 0..16 with a value, then always 18 and 19; 17 never.
    EXPECT_EQ(LossTypes(e), (std::vector<int32_t>{3, 18, 19}));
    EXPECT_EQ(e.Losses()[0]->Values[kQEo], 7e8);
    EXPECT_EQ(e.Losses()[2]->Values[kQEo], 9e8);
    ASSERT_EQ(e.Gains().size(), c.Gains.size());
    for (size_t i = 0; i < c.Gains.size(); ++i) {
      EXPECT_EQ(e.Gains()[i]->GetTyp(), c.Gains[i].first);
      EXPECT_EQ(e.Gains()[i]->QHG, c.Gains[i].second);
      EXPECT_DOUBLE_EQ(e.Gains()[i]->QHGproc, c.Gains[i].second * 100 / 3e9);
    }
  }
}

TEST_F(EnergyResults, ReadsEveryResultsVersion) {
  struct Case {
    int Version;
    double QvMech_J, L, Qhfcor_J;
  };
  // Before 4.70 a row's corrected need is its need, and the season's
  // counts as the total.
  for (const Case& c :
       {Case{-3, none, none, 1e9}, Case{-2, -2, none, 1e9}, Case{-1, -2, none, 1e9}, Case{0, -2, 10, 2e9}}) {
    for (const TClassRef* cls : {&TResEo::StaticClass(), &TResECerH::StaticClass(), &TResECerC::StaticClass()}) {
      SCOPED_TRACE(std::to_string(c.Version) + " " + std::string(cls->Name()));
      auto in = ReaderOf(OlderRecord(c.Version, cls->GetRegistrationCode(), 1e9), c.Version);
      auto read = in->GetOwned(nullptr);
      ASSERT_TRUE(AtEnd(*in));
      const auto& e = static_cast<const TCustomResE&>(*read);
      EXPECT_EQ(e.Qh_J, 1e9);
      EXPECT_EQ(e.QvMech_J, c.QvMech_J);
      EXPECT_EQ(e.Qmechinf_J, IsNoValueFloat(c.QvMech_J) ? none : -4);
      EXPECT_EQ(e.L, c.L);
      EXPECT_EQ(e.Qhfcor_J, c.Qhfcor_J);
      EXPECT_EQ(e.Loss(4).GetTyp(), 4);
      // Row 1 starts after the 24 (+3) (+12) numbered values of row 0.
      const int rowStart = 1 + 24 + (c.Version >= -2 ? 3 : 0) + (c.Version >= 0 ? 12 : 0);
      EXPECT_EQ(e.Row(1).Qz, rowStart);
    }
  }
}

TEST_F(EnergyResults, SeasonTotalsAndGainShares) {
  struct Case {
    double SeasonQh, SeasonQhfcor, QHGsum;
    double Qh_J, Qhfcor_J, SunShare;
  };
  // A missing or negative season need reads 0; gains without a positive
  // sum keep a share of 0.
  for (const Case& c : {Case{none, none, 4e9, 0, 0, 25}, Case{-5, 3, 0, 0, 3, 0}, Case{7, -1, none, 7, 0, 0},
                        Case{2e9, 1e9, -1, 2e9, 1e9, 0}}) {
    SCOPED_TRACE(c.SeasonQh);
    TDatEcerH data;
    data.Row(0).Qh = c.SeasonQh;
    data.Row(0).Qhfcor = c.SeasonQhfcor;
    data.Row(0).QHGsum = c.QHGsum;
    data.Row(0).QHGs = 1e9;
    auto out = Writer(0);
    out->PutExt(data);
    auto in = ReaderOf(*out, 0);
    auto read = in->GetOwned(nullptr);
    const auto& e = static_cast<const TResECerH&>(*read);
    EXPECT_EQ(e.Qh_J, c.Qh_J);
    EXPECT_EQ(e.Qhfcor_J, c.Qhfcor_J);
    ASSERT_EQ(e.Gains().size(), 3u);
    EXPECT_EQ(e.Gains()[0]->QHGproc, c.SunShare);
    EXPECT_EQ(e.Gains()[1]->QHGproc, 0);  // QHGi has no value
  }
}

// A certificate module that read its parameters from a results section.
std::unique_ptr<TDM_ResECerH> ECerModule(bool fractions) {
  auto module = std::make_unique<TDM_ResECerH>();
  auto out = Writer(0);
  WriteBlock(*out, {{"PF_CalcQhAsfh", Flag(fractions)}, {"PF_CalcQcAsfc", Flag(fractions)}});
  auto in = ReaderOf(*out, 0);
  module->ReadResults(*in);
  return module;
}

TEST_F(EnergyResults, SeasonLengthsOfTheCertificate) {
  struct Case {
    bool Fractions;
    int32_t Month;
    bool AddToSum;
    double F;
    int32_t Ld_mcer;
    double L;
  };
  // days = calendar days when the month counts; L = days x F x 24; with the
  // option the days are scaled by F too, rounded halves to even.
  const std::vector<Case> cases = {
      {true, 4, true, 0.5, 15, 360},    {false, 4, true, 0.5, 30, 360},  {true, 4, false, 0.5, 0, 0},
      {true, 4, true, none, 30, none},  {true, 2, true, 0.375, 10, 252}, {true, 1, true, 0.5, 16, 372},
      {false, 2, true, 0.375, 28, 252},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.Month) + " " + std::to_string(c.F) + (c.Fractions ? " with f" : ""));
    auto module = ECerModule(c.Fractions);
    for (const TClassRef* cls : {&TDatEcerH::StaticClass(), &TDatEcerC::StaticClass()}) {
      auto data = cls->CreateInstance();
      auto& e = static_cast<TCustomDatE&>(*data);
      for (int m = 1; m <= 12; ++m) e.Row(m).AddToSum = false;
      e.Row(c.Month).AddToSum = c.AddToSum;
      e.Row(c.Month).F = c.F;
      auto out = Writer(0);
      out->PutExt(e);
      auto in = ReaderOf(*out, 0);
      auto read = in->GetOwned(nullptr);
      auto& r = static_cast<TCustomResE&>(*read);
      EXPECT_EQ(r.Row(c.Month).GetLd_mcer(), c.Ld_mcer);
      EXPECT_EQ(r.Row(c.Month).GetL(), c.L);
      EXPECT_EQ(r.Row(0).GetLd_mcer(), c.Ld_mcer);
      EXPECT_EQ(r.Row(0).GetL(), IsNoValueFloat(c.L) ? 0 : c.L);
    }
  }
  // The seasonal balance has no season lengths.
  auto module = ECerModule(true);
  TDatEo data;
  data.Row(4).F = 0.5;
  data.Row(4).AddToSum = true;
  auto out = Writer(0);
  out->PutExt(data);
  auto in = ReaderOf(*out, 0);
  auto read = in->GetOwned(nullptr);
  auto& r = static_cast<TCustomResE&>(*read);
  EXPECT_EQ(r.Row(4).GetLd_mcer(), kNoValueInt);
  EXPECT_EQ(r.Row(4).GetL(), none);
}

TEST_F(EnergyResults, InputsOfTheRunsRecordsByFieldName) {
  TDatEo data;
  auto out = Writer(0);
  static_cast<TCustomDatE&>(data).StoreExt(*out);
  // The data side writes the two records' display texts: "." or "," as
  // the decimal separator, a text that is no number gives no value.
  std::string bytes = out->MemoryData();
  bytes.resize(bytes.size() - 8);  // the two empty blocks
  auto texts = Writer(0);
  texts->WriteCardinal(TResEo::StaticClass().GetRegistrationCode());
  texts->Write(bytes.data(), bytes.size());
  WriteBlock(*texts, {{"PF_Nres", Text("12")},
                      {"PF_QHW50", Text("25,5")},
                      {"PF_Qel100", Text(" 95.25 ")},
                      {"PF_Nflat50_100", Text("abc")},
                      {"PF_Nflat100", Text("1e300")},
                      {"PF_Unknown", Text("1")},
                      {"PF_ResHG", {vtFloat, 65.5}}});
  WriteBlock(*texts, {{"PF_HGPeople", Text("3,2")}});
  auto in = ReaderOf(*texts, 0);
  auto read = in->GetOwned(nullptr);
  ASSERT_TRUE(AtEnd(*in));
  const auto& eo = static_cast<const TResEo&>(*read);
  EXPECT_EQ(eo.Nres, 12);
  EXPECT_EQ(eo.QHW, 25.5);
  EXPECT_EQ(eo.Qel100, 95.25);
  EXPECT_EQ(eo.Nflat50_100, kNoValueInt);
  EXPECT_EQ(eo.Nflat100, kNoValueInt);
  EXPECT_EQ(eo.ResHG, 65.5);
  EXPECT_EQ(eo.HGPeople, 3.2);
  EXPECT_EQ(eo.Qc, none);
}

TEST_F(EnergyResults, DamagedRecordsAreRefused) {
  const std::string whole = OlderRecord(0, TResEo::StaticClass().GetRegistrationCode(), 1e9);
  // Cut inside the first row, inside the losses, in the totals, in the
  // input blocks.
  for (size_t cut : {size_t{10}, size_t{4 + 13 * (41 * 8 + 1) + 50}, whole.size() - 20, whole.size() - 1}) {
    SCOPED_TRACE(cut);
    auto in = ReaderOf(std::string_view(whole).substr(0, cut), 0);
    EXPECT_THROW(in->GetOwned(nullptr), EReadError);
  }
  // An input block whose count the bytes left cannot hold.
  std::string huge = whole.substr(0, whole.size() - 8);
  auto tail = Writer(0);
  tail->WriteInteger(0x7FFFFFFF);
  huge += tail->MemoryData();
  auto in = ReaderOf(huge, 0);
  EXPECT_THROW(in->GetOwned(nullptr), EReadError);
}

}  // namespace
}  // namespace hqz::test
