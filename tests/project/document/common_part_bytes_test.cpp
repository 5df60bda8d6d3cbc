// The project document over the real common data module: part 0 of an
// empty project byte for byte (the common record's values, the number of
// variables, then the four variables catalogues, each behind its directory
// entry), and the document's records group over the modules' records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "core/stream/project_file_kinds.h"
#include "project/common/dat_common_fixture.h"
#include "project/document/project_document.h"
#include "project/stages/stage_stand_ins.h"
#include "records/base/value_tags.h"
#include "records/binding/record.h"
#include "records/binding/records_group.h"
#include "records/fields/field_float.h"
#include "records/fields/field_lookup.h"
#include "shell/system_module.h"
#include "support/test_dir.h"

namespace hqz::test {
namespace {

constexpr size_t kHeaderSize = 12 + 12 + 2 + 4 + 1 + 5 * 16;

// Little-endian bytes as the object stream writes them.
class TBytes {
 public:
  TBytes& Int(int32_t v) { return Raw(v); }
  TBytes& Word(uint16_t v) { return Raw(v); }
  TBytes& Byte(uint8_t v) { return Raw(v); }
  TBytes& Double(double v) { return Raw(v); }
  TBytes& Str(const std::string& v) {
    Word(static_cast<uint16_t>(v.size()));
    bytes_ += v;
    return *this;
  }
  TBytes& Add(const std::string& v) {
    bytes_ += v;
    return *this;
  }
  const std::string& Bytes() const { return bytes_; }
  size_t Size() const { return bytes_.size(); }

 private:
  template <class T>
  TBytes& Raw(T v) {
    bytes_.append(reinterpret_cast<const char*>(&v), sizeof v);
    return *this;
  }
  std::string bytes_;
};

// One tagged value of the record stream.
std::string TaggedString(const std::string& text) { return TBytes().Byte(vtString).Str(text).Bytes(); }
std::string TaggedFloat(double v) { return TBytes().Byte(vtFloat).Double(v).Bytes(); }
std::string TaggedLookUp(int32_t v) { return TBytes().Byte(vtLookUp).Int(v).Bytes(); }
std::string TaggedBoolean(bool v) { return TBytes().Byte(vtBoolean).Byte(v ? 1 : 0).Bytes(); }

int32_t IntAt(const std::string& bytes, size_t offset) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

class TCommonPartBytes : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    InitProjectFileKinds();
    InstallStageStandIns(ProjectModules());
    doc = std::make_unique<TDM_Dat>();
    doc->DataModuleCreate();
    doc->CheckSuspendCount = 0;
  }
  void TearDown() override {
    doc.reset();
    TDatCommonTest::TearDown();
  }

  TTempDir dir{"common_part_bytes"};
  std::unique_ptr<TDM_Dat> doc;
};

TEST_F(TCommonPartBytes, PartZeroOfAnEmptyProjectIsTheCommonValuesThenTheFourCatalogues) {
  const std::string file = dir.File("leer.hxd");
  doc->New();
  doc->UpdateTitle(file);
  doc->SaveToFile();
  ASSERT_TRUE(doc->Saved);
  EXPECT_TRUE(boxes.Calls.empty()) << boxes.LastText();
  const std::string bytes = ReadFileBytes(file);

  // Directory entries 0, 170, 180, 190, 200, then 10, which ends part 0.
  std::vector<std::pair<int32_t, int32_t>> entries;
  for (size_t i = 0; i < 6; ++i)
    entries.emplace_back(IntAt(bytes, kHeaderSize + 1 + 8 * i), IntAt(bytes, kHeaderSize + 5 + 8 * i));
  ASSERT_EQ(entries[0].first, 0);
  ASSERT_EQ(entries[5].first, 10);
  const auto start = static_cast<size_t>(entries[0].second);
  const auto end = static_cast<size_t>(entries[5].second);
  ASSERT_EQ(start, kHeaderSize + 1 + 40 * 8);
  ASSERT_LE(end, bytes.size());

  // The common record: the number of stored fields, then per field its id,
  // the tag and the value; a field at its default stores no value. The
  // object name is shown only, never stored.
  struct TFieldBytes {
    const char* Name;
    std::string Value;  // empty: not stored
  };
  const std::vector<TFieldBytes> fields = {
      {"PF_CalcCounter", TBytes().Byte(vtInteger).Int(kNoValueInt).Bytes()},
      {"PF_ProjectName1", TaggedString("")},
      {"PF_ProjectName2", TaggedString("")},
      {"PF_Place1", TaggedString("")},
      {"PF_Place2", TaggedString("")},
      {"PF_Designer", TaggedString("")},
      {"PF_CreationDateTime", TaggedFloat(common->PF_CreationDateTime->GetAsFloat())},
      {"PF_DataFileName", TaggedString(file)},
      {"PF_CalcDataTime", TaggedFloat(kNoValueFloat)},
      {"PF_ObjectName", ""},
      {"PF_ClimatZone", TaggedLookUp(2)},  // zone III
      {"PF_TeUser", TaggedString("-20")},  // the user temperatures' formulas
      {"PF_TemUser", TaggedString("7,6")},
      {"PF_RadSelect", TaggedBoolean(true)},
      {"PF_RadTs", TaggedFloat(80)},
      {"PF_RaddT", TaggedFloat(20)},
      {"PF_RadTVIncF", TaggedLookUp(1)},
      {"PF_RadTVIncFProc", TaggedString("15")},
      {"PF_UFRadTs", TaggedFloat(50)},
      {"PF_UFRaddT", TaggedFloat(10)},
      {"PF_RadSelectBox", TaggedBoolean(false)},
      {"PF_RadDisplaySymbol", TaggedString("")},
      {"PF_RadNL", TaggedString("")},  // a formula field at its default
      {"PF_RadBeta2", TaggedFloat(1)},
      {"PF_RadBeta4", TaggedFloat(1)},
      {"PF_RadLmax", TaggedFloat(kNoValueFloat)},
      {"PF_RadHmax", TaggedFloat(kNoValueFloat)},
      {"PF_RadGmax", TaggedFloat(kNoValueFloat)},
      {"PF_RadLByH", TaggedFloat(kNoValueFloat)},
      {"PF_RadBeta1Pipe", TaggedFloat(kNoValueFloat)},
      {"PF_RadConn", TaggedLookUp(0)},
      {"PF_RadHasTV", TBytes().Byte(vtBooleanExt).Byte(1).Bytes()},
      {"PF_RadState", TaggedLookUp(0)},
  };
  TQKDBRecord& record = common->R_Data();
  ASSERT_EQ(record.GetFieldCount(), static_cast<int32_t>(fields.size()));
  TBytes values;
  int32_t stored = 0;
  for (const TFieldBytes& f : fields) stored += f.Value.empty() ? 0 : 1;
  values.Int(stored);
  for (size_t i = 0; i < fields.size(); ++i) {
    TCustomQKField* field = record.GetField(static_cast<int32_t>(i));
    ASSERT_NE(field, nullptr) << i;
    ASSERT_EQ(field->Name(), fields[i].Name) << i;
    if (fields[i].Value.empty()) continue;
    values.Add(TBytes().Int(static_cast<int32_t>(field->GetId())).Bytes()).Add(fields[i].Value);
  }

  TBytes part;
  part.Add(values.Bytes());
  part.Double(1);  // the number of variables: the predefined TE
  const size_t varTemp = start + part.Size();
  // The temperatures: count 1, capacity 10, growth 10, then the item behind
  // the file position of its end, its class code, type, flags, last change,
  // symbol, description, formula, value and the flags reserved and
  // formula error.
  const std::string description = ToCp1250("Projektowa temperatura zewnętrzna.");
  const size_t itemEnd = varTemp + 12 + 4 + 4 + 2 + 4 + 8 + (2 + 2) + (2 + description.size()) + (2 + 5) + 8 + 2;
  part.Int(1).Int(10).Int(10).Int(static_cast<int32_t>(itemEnd));
  part.Int(329).Word(0).Int(9).Double(0).Str("TE").Str(description).Str("-20.0").Double(-20).Byte(0).Byte(0);
  ASSERT_EQ(start + part.Size(), itemEnd);
  // The dimensions, the global variables and the heat powers: empty.
  for (int i = 0; i < 3; ++i) part.Int(0).Int(10).Int(10);

  ASSERT_EQ(end - start, part.Size());
  EXPECT_EQ(bytes.substr(start, end - start), part.Bytes());
  // The catalogues' entries: the temperatures right after the common values.
  const int32_t temp = static_cast<int32_t>(start + values.Size() + 8);
  const std::vector<std::pair<int32_t, int32_t>> expected = {
      {0, static_cast<int32_t>(start)},          {170, temp},
      {180, static_cast<int32_t>(itemEnd)},      {190, static_cast<int32_t>(itemEnd + 12)},
      {200, static_cast<int32_t>(itemEnd + 24)}, {10, static_cast<int32_t>(end)}};
  EXPECT_EQ(entries, expected);
}

TEST_F(TCommonPartBytes, TheRecordsGroupHoldsTheCommonRecordAndFreesNoModuleRecord) {
  TQKDBRecordsGroup& group = doc->RG_Data();
  ASSERT_EQ(group.DirectMemberCount(), 2);
  EXPECT_EQ(group.MemberRecord(0), &common->R_Data());
  // Made again (another common data side): the modules' records stay whole.
  doc->SetCommonData(nullptr);
  EXPECT_EQ(doc->RG_Data().DirectMemberCount(), 1);
  EXPECT_EQ(common->R_Data().Name(), "R_Data");
  EXPECT_GT(common->R_Data().GetFieldCount(), 0);
  doc->New();
  EXPECT_EQ(common->PF_ClimatZone->GetAsInteger(), 2);
}

TEST_F(TCommonPartBytes, TheCommonDataChecksAndAutosavesThroughTheDocument) {
  CreateSystemModule();
  struct TFree {
    ~TFree() { FreeSystemModule(); }
  } freeSystem;
  DM_System()->PF_TimerDataAutoSave().SetAsBoolean(true);
  DM_System()->PF_AutoSaveTime().SetAsInteger(2);
  doc->New();
  StageLog().Start();
  common->NotifyChanged();
  EXPECT_NE(std::find(StageLog().Entries().begin(), StageLog().Entries().end(), "DM_DatGlobalHQZ.CheckData1"),
            StageLog().Entries().end());

  // Untitled: the autosave leaves it alone (a save would ask for a name).
  for (int tick = 0; tick < 4; ++tick) common->AutoSaveTimerTimer();
  EXPECT_TRUE(doc->Untitled);
  EXPECT_TRUE(FolderEntries(dir.Path()).empty());
  doc->UpdateTitle(dir.File("auto.hxd"));
  doc->Untitled = false;
  common->AutoSaveTimerTimer();
  common->AutoSaveTimerTimer();
  EXPECT_TRUE(doc->Saved);
  EXPECT_EQ(FolderEntries(dir.Path()), (std::set<std::string>{"auto.hxd"}));

  // The document goes first: the module no longer reaches it.
  doc.reset();
  EXPECT_FALSE(common->OnSave);
  EXPECT_FALSE(common->OnCheckAllData);
  EXPECT_FALSE(common->IsUntitled);
}

}  // namespace
}  // namespace hqz::test
