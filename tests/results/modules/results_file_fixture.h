#pragma once
// The fixture of the results module's tests: the common data and the
// building-physics modules as the program makes them, the results module
// with its common data, and small probe modules in the other slots that
// each read one marker (their section's number) and log what they are asked.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "core/stream/project_file_kinds.h"
#include "core/text/crc32.h"
#include "project/common/dat_common_fixture.h"
#include "records/base/value_tags.h"
#include "records/fields/field_integer.h"
#include "results/modules/res_common_module.h"
#include "results/modules/res_module.h"
#include "results/modules/result_module_owner.h"
#include "shell/shell_globals.h"
#include "support/test_dir.h"

namespace hqz::test {

class TProbeModule : public IResultModule {
 public:
  // Marker 0: the module has no section of its own.
  TProbeModule(std::string name, int32_t marker, std::vector<std::string>& log)
      : name_(std::move(name)), marker_(marker), log_(log) {}
  std::string ModuleName() const override { return name_; }
  void ReadResults(TObjectStream& stream) override {
    log_.push_back("read " + name_);
    if (OnRead) OnRead();
    if (marker_ != 0 && stream.ReadInteger() != marker_) stream.RaiseDamaged();
    Held = true;
  }
  void ClearResults() override {
    log_.push_back("clear " + name_);
    Held = false;
    if (RaiseOnClear) throw Exception("cannot clear");
  }
  void AfterLoad() override { log_.push_back("after " + name_); }

  bool Held = false;
  bool RaiseOnClear = false;
  std::function<void()> OnRead;

 private:
  std::string name_;
  int32_t marker_;
  std::vector<std::string>& log_;
};

struct TProbeSlot {
  TResultSlot Slot;
  const char* Name;
  int32_t Section;
};

// The probes' slots with their sections (0: none of their own).
inline const std::vector<TProbeSlot>& ProbeSlots() {
  static const std::vector<TProbeSlot> probeSlots = {
      {&TResultModules::Schedule, "DM_ResSchedule", 5},  {&TResultModules::Eo, "DM_ResEo", 6},
      {&TResultModules::Building, "DM_ResBuilding", 7},  {&TResultModules::GlobalECer, "DM_ResGlobalECer", 8},
      {&TResultModules::ECerH, "DM_ResECerH", 9},        {&TResultModules::ECerC, "DM_ResECerC", 10},
      {&TResultModules::Vent, "DM_ResVent", 11},         {&TResultModules::BC, "DM_ResBC", 12},
      {&TResultModules::Zones, "DM_ResBuildingZone", 0}, {&TResultModules::Floors, "DM_ResFloor", 0},
      {&TResultModules::Groups, "DM_ResRoomGroup", 0},   {&TResultModules::Rad, "DM_ResRad", 14},
      {&TResultModules::Room, "DM_ResRoom", 15},         {&TResultModules::Prod, "DM_ResProd", 16}};
  return probeSlots;
}

// The sections a results file of a version holds beyond 1-4.
inline std::vector<int32_t> SectionsOf(int version) {
  std::vector<int32_t> sections = {5, 6, 7};
  if (version == -2 || version == -1) sections.push_back(8);
  sections.push_back(9);
  if (version == 0) sections.push_back(10);
  for (int32_t s : {11, 12, 14, 15, 16}) sections.push_back(s);
  return sections;
}

inline void WriteValue(TObjectStream& stream, const char* field, const TTaggedValue& value) {
  stream.WriteCardinal(static_cast<uint32_t>(StrCrc32(field)));
  WriteTaggedValue(stream, value);
}

// What the test files hold.
struct TResultsFileContent {
  int32_t CalcCounter = 8;
  double CalcDataTime = 40000.5;  // 6 July 2009, 12:00
  int32_t QNorm = 1;
  int32_t UNorm = 2;
  std::vector<int32_t> Sections;  // the probes' markers in file order
};

class TResultsFileTest : public TDatCommonTest {
 protected:
  void SetUp() override {
    TDatCommonTest::SetUp();
    // The project's run is the one that wrote the test files.
    common->PF_CalcCounter->SetAsInteger(8);
    ResetShellGlobals();
    ResultModules() = TResultModules{};
    CreateResultsModule();
    common_ = &MakeResultModule<TDM_ResCommon>(&TResultModules::Common);
    for (const TProbeSlot& slot : ProbeSlots())
      probes.push_back(&MakeResultModule<TProbeModule>(slot.Slot, slot.Name, slot.Section, log));
  }
  void TearDown() override {
    for (const TProbeSlot& slot : ProbeSlots()) FreeResultModule(slot.Slot);
    FreeResultModule(&TResultModules::Common);
    FreeResultsModule();
    ResetShellGlobals();
    TDatCommonTest::TearDown();
  }

  TProbeModule& Probe(const char* name) {
    for (TProbeModule* probe : probes)
      if (probe->ModuleName() == name) return *probe;
    throw Exception(name);
  }

  // A results file of Version (0 .. -3) as the writer lays it out.
  std::string WriteFile(int version, const TResultsFileContent& content, const std::string& name = "p.hxr") {
    const std::string fileName = dir.File(name);
    TFileVerInfo& kinds = ProjectFileKinds().Results;
    kinds.WriteIndex = static_cast<uint8_t>(-version);
    bool compressed = false;
    auto stream = TObjectStream::CreateVersioned(1596, fileName, kinds, fmCreate, compressed);
    kinds.WriteIndex = 0;
    stream->WriteByte(40);
    for (int i = 0; i < 40 * 8; ++i) stream->WriteByte(0);
    stream->WriteDouble(3);
    stream->WriteInteger(3);
    WriteValue(*stream, "PF_CalcCounter", {vtInteger, int64_t{content.CalcCounter}});
    WriteValue(*stream, "PF_CalcDataTime", {vtFloat, content.CalcDataTime});
    WriteValue(*stream, "PF_ProjectName1", {vtString, std::string("Dom")});
    stream->WriteInteger(1);
    WriteValue(*stream, "PF_UNorm", {vtLookUp, int64_t{content.UNorm}});
    stream->WriteInteger(1);
    WriteValue(*stream, "PF_QNorm", {vtLookUp, int64_t{content.QNorm}});
    stream->WriteInteger(1);
    WriteValue(*stream, "PF_CalcE0", {vtBoolean, int64_t{1}});
    for (int32_t section : content.Sections.empty() ? SectionsOf(version) : content.Sections)
      stream->WriteInteger(section);
    stream->Close();
    return fileName;
  }

  std::vector<std::string> Reads() const {
    std::vector<std::string> reads;
    for (const std::string& entry : log)
      if (entry.starts_with("read ")) reads.push_back(entry.substr(5));
    return reads;
  }

  TTempDir dir{"hqz_results"};
  std::vector<std::string> log;
  std::vector<TProbeModule*> probes;
  TDM_ResCommon* common_ = nullptr;
};

}  // namespace hqz::test
