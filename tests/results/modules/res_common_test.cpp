// The common data as the calculation run writes them into the results file,
// read back by the results' common data: the values, the shown climate zone
// and the fields the after-load step shows.
#include <gtest/gtest.h>

#include <string>

#include "core/base/codepage.h"
#include "core/stream/object_stream.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_float.h"
#include "records/fields/field_integer.h"
#include "records/fields/field_lookup.h"
#include "records/fields/field_string.h"
#include "results/modules/res_common_module.h"
#include "results/modules/results_file_fixture.h"

namespace hqz::test {
namespace {

using ResCommonTest = TDatCommonTest;

// WriteResults also wants an object for the parts; the recording one serves here, and only the
// bytes of the stream are returned.
std::string WrittenResults(TDM_DatCommon& data) {
  auto stream = TObjectStream::CreateMemory();
  TRecordingParts parts;
  data.WriteResults(*stream, parts);
  return stream->MemoryData();
}

TEST_F(ResCommonTest, ReadsWhatTheRunWritesOfTheCommonData) {
  common->PF_CalcCounter->SetAsInteger(3);
  common->PF_ProjectName1->SetAsString("Dom jednorodzinny");
  common->PF_Designer->SetAsString("J. Kowalski");
  // Zone 5 lies past the numerals of 0 to 4, so its shown text has to come from the zone list,
  // "Inna".
  common->PF_ClimatZone->SetAsInteger(5);
  common->PF_TeUser->SetAsFloat(-23.5);
  common->PF_RadTs->SetAsFloat(70);
  common->PF_RaddT->SetAsFloat(15);
  common->PF_RadSelect->SetAsBoolean(true);
  // Zero here is what keeps PF_RadTVIncFProc hidden after loading.
  common->PF_RadTVIncF->SetAsInteger(0);
  // Days counted from 30 December 1899: 40000 is 6 July 2009, and the half day is 12:00, as the
  // date text below shows.
  common->PF_CalcDataTime->SetAsFloat(40000.5);
  TDM_ResCommon res;
  auto stream = TObjectStream::CreateMemory(WrittenResults(*common));
  res.ReadResults(*stream);
  // The reader must take exactly what the run wrote; a field missing on either side would leave
  // bytes over or run short.
  EXPECT_EQ(stream->GetPosition(), stream->GetSize());
  // Has to follow the reading, because which fields are shown depends on the values just read.
  res.AfterLoad();
  EXPECT_EQ(res.PF_CalcCounter->GetAsInteger(), 3);
  EXPECT_EQ(res.PF_ProjectName1->GetAsString(), "Dom jednorodzinny");
  EXPECT_EQ(res.PF_Designer->GetAsString(), "J. Kowalski");
  EXPECT_EQ(res.PF_ClimatZone->GetAsInteger(), 5);
  EXPECT_EQ(res.PFR_ClimatZone->GetDisplayText(), "Inna");
  EXPECT_DOUBLE_EQ(res.PF_TeUser->GetAsFloat(), -23.5);
  EXPECT_DOUBLE_EQ(res.PF_RadTs->GetAsFloat(), 70);
  EXPECT_DOUBLE_EQ(res.PF_RaddT->GetAsFloat(), 15);
  EXPECT_TRUE(res.PF_RadSelect->GetAsBoolean());
  EXPECT_TRUE(res.PF_RadSelect->GetVisible());
  EXPECT_EQ(res.PF_RadTVIncF->GetAsInteger(), 0);
  EXPECT_FALSE(res.PF_RadTVIncFProc->GetVisible());
  // The expected text is converted because the program's strings are in code page 1250 and the
  // day's name has a letter outside ASCII.
  EXPECT_EQ(res.CalcDateText(), ToCp1250("Poniedziałek 6 Lipca 2009 12:00"));
  EXPECT_EQ(res.PF_CalcDataTime->GetDisplayText(), res.CalcDateText());

  // Clearing restores defaults, it does not blank everything: the counter and the texts become
  // empty, but the zone returns to 2 and the temperatures to -20 and 7.6.
  res.ClearResults();
  EXPECT_TRUE(res.PF_CalcCounter->IsEmpty());
  EXPECT_EQ(res.PF_ProjectName1->GetAsString(), "");
  EXPECT_EQ(res.PF_ClimatZone->GetAsInteger(), 2);
  EXPECT_DOUBLE_EQ(res.PF_TeUser->GetAsFloat(), -20);
  EXPECT_DOUBLE_EQ(res.PF_TemUser->GetAsFloat(), 7.6);
  EXPECT_EQ(res.CalcDateText(), "");
  EXPECT_EQ(res.PF_CreationDateTime->GetDisplayText(), "");
}

// The zones 0..4 show their Roman numeral, any other the zone list's caption.
TEST_F(ResCommonTest, TheClimateZoneShowsItsNumeral) {
  const std::pair<int32_t, const char*> cases[] = {{0, "I"}, {1, "II"},   {2, "III"}, {3, "IV"},
                                                   {4, "V"}, {5, "Inna"}, {17, ""}};
  // One object serves all the cases, so the shown text must follow each new zone without a reload.
  // Zone 17 is unknown even to the zone list and shows nothing.
  TDM_ResCommon res;
  for (const auto& [zone, text] : cases) {
    SCOPED_TRACE(zone);
    res.PF_ClimatZone->SetAsInteger(zone);
    EXPECT_EQ(res.PFR_ClimatZone->GetDisplayText(), text);
  }
}

}  // namespace
}  // namespace hqz::test
