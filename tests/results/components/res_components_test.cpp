// A component result read from the forms of the older results files, which
// the test writes field by field: 4.70 carries the glazing and surface data,
// 4.60 on the WT2008 failures; and counts the data cannot hold refused.
#include "results/components/res_components.h"

#include <gtest/gtest.h>

#include <string>

#include "catalogs/physics/building/bc_base.h"
#include "core/base/exception.h"
#include "core/stream/object_stream.h"
#include "core/values/no_value.h"
#include "results/components/components_fixture.h"
#include "results/components/res_thermal_bridges.h"
#include "results/components/res_wt_error.h"

namespace hqz::test {
namespace {

// What the hand-written standard component holds besides its version's fields.
struct TCounts {
  int32_t Bridges = 1, Errors = 1, Rooms = 1;
  uint8_t Duplicates = 0;
};

// A standard component result under its class id in the form of a results
// file of Version (0 for 4.70, -1 4.60, -2 4.50, -3 4.00).
std::string StandardComponent(int version, TCounts counts = {}) {
  auto s = TObjectStream::CreateMemory();
  s->WriteCardinal(0x8000025B);
  s->WriteWord(15);  // the catalogue item: type, flag word, last update
  s->WriteCardinal(1);
  s->WriteDouble(0);
  for (const char* text : {"SZ1", "Sciana", "", ""}) s->WriteStr(text);  // symbol, description, producer, picture
  s->WriteStr("K-7");
  s->WriteByte(1);   // HumCond
  s->WriteByte(2);   // ConstrType
  s->WriteByte(15);  // the result set: its type and 15 values
  for (int i = 0; i < TBCQ_EResSetItem::kValueCount; ++i) s->WriteDouble(i + 1);
  s->WriteInteger(1);  // FSet
  for (double v : {0.25, 0.3, 0.4, 2.0, 3.0, 6.0, 10.0, 0.6, 0.5}) s->WriteDouble(v);
  if (version >= 0) {
    s->WriteInteger(2);  // GlTyp
    for (double v : {0.9, 0.6, 0.7}) s->WriteDouble(v);
    for (int32_t v : {1, 2, 1}) s->WriteInteger(v);
  }
  s->WriteDouble(1.5);  // RInsul, DInsul
  s->WriteDouble(0.1);
  s->WriteInteger(counts.Bridges);
  if (counts.Bridges == 1) {
    s->WriteStr("MK1");
    s->WriteDouble(kNoValueFloat);
    s->WriteInteger(4);
  }
  if (version >= -1) {
    s->WriteDouble(0.23);  // WTUmax
    s->WriteInteger(counts.Errors);
    if (counts.Errors == 1) {
      s->WriteDouble(10);
      s->WriteByte(0);
      s->WriteInteger(100);
      s->WriteBoolean(true);
      s->WriteByte(counts.Duplicates);
      s->WriteInteger(counts.Rooms);
      if (counts.Rooms == 1) s->WriteStr("P1");
      for (double v : {-20.0, 20.0, 0.23}) s->WriteDouble(v);
      s->WriteStr("16");
    }
  }
  return s->MemoryData();
}

std::unique_ptr<TCatResBCStandardItem> ReadComponent(const std::string& bytes, int version) {
  auto in = TObjectStream::CreateMemory(bytes);
  in->Version = version;
  auto item = in->Checked<TCatResBCStandardItem>(in->GetExt());
  EXPECT_EQ(in->GetPosition(), static_cast<int64_t>(bytes.size()));
  return item;
}

using TOlderFormsTest = TComponentResultsTest;

TEST_F(TOlderFormsTest, EachVersionReadsItsOwnFields) {
  const double none = kNoValueFloat;
  const struct {
    const char* file;
    int version;
    int32_t glTyp, fshglTyp, surfaceTyp, qsolTyp;
    double emis, wtUmax;
    int32_t errors;
  } cases[] = {
      {"4.70", 0, 2, 1, 2, 1, 0.9, 0.23, 1},
      // No glazing type and surface types 0.
      {"4.60", -1, kNoValueInt, kNoValueInt, 0, 0, none, 0.23, 1},
      // No failures: the component meets WT2008.
      {"4.50", -2, kNoValueInt, kNoValueInt, 0, 0, none, none, 0},
      {"4.00", -3, kNoValueInt, kNoValueInt, 0, 0, none, none, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const auto item = ReadComponent(StandardComponent(c.version), c.version);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetSymbol(), "SZ1");
    EXPECT_EQ(item->GetDescription(), "Sciana");
    EXPECT_EQ(item->GetTyp(), 15);
    EXPECT_EQ(item->GetCatSymbol(), "K-7");
    EXPECT_EQ(item->GetHumCond(), 1);
    EXPECT_EQ(item->GetConstrType(), 2);
    EXPECT_EQ(item->ResultSet().GetTyp(), 15);
    EXPECT_EQ(item->GetFt(), 1);
    EXPECT_EQ(item->GetQeoproc(), 15);
    EXPECT_TRUE(item->GetFSet());
    EXPECT_EQ(item->GetU(), 0.25);
    EXPECT_EQ(item->GetGgl(), 0.5);
    EXPECT_DOUBLE_EQ(item->GetFGlt(), 1 * 10.0 / 100);
    EXPECT_EQ(item->GetRInsul(), 1.5);
    EXPECT_EQ(item->GetDInsul(), 0.1);
    EXPECT_EQ(item->GetGlTyp(), c.glTyp);
    EXPECT_EQ(item->GetFshglTyp(), c.fshglTyp);
    EXPECT_EQ(item->GetExternalSurfaceTyp(), c.surfaceTyp);
    EXPECT_EQ(item->GetCalcNonTransparentQsolTyp(), c.qsolTyp);
    EXPECT_EQ(item->GetEmis(), c.emis);
    EXPECT_EQ(item->GetSolAbs(), c.version >= 0 ? 0.6 : none);
    EXPECT_EQ(item->GetFshgl(), c.version >= 0 ? 0.7 : none);
    EXPECT_EQ(item->GetWTUmax(), c.wtUmax);
    ASSERT_EQ(item->WTErrorCount(), c.errors);
    EXPECT_EQ(item->GetWTOK(), c.errors == 0);
    ASSERT_EQ(item->DefBridgeCount(), 1);
    EXPECT_EQ(item->DefBridge(0).GetTyp(), 4);
    EXPECT_EQ(item->DefBridge(0).Component, item.get());
    if (c.errors == 0) continue;
    const TResBCWTError& error = item->WTError(0);
    EXPECT_EQ(error.Component(), item.get());
    EXPECT_EQ(error.GetdTi(), 40);
    EXPECT_EQ(error.GetTiRangeStr(), "16");
    EXPECT_EQ(error.GetBCDescription(), "Sciana");
    EXPECT_EQ(error.GetBCU(), 0.25);
  }
}

TEST_F(TOlderFormsTest, CountsTheDataCannotHoldAreRefused) {
  const struct {
    const char* name;
    TCounts counts;
  } cases[] = {
      {"bridges", {.Bridges = 0x7FFFFFFF}},   {"negative bridges", {.Bridges = -1}},
      {"failures", {.Errors = 0x7FFFFFFF}},   {"rooms of a failure", {.Rooms = 0x7FFFFFFF}},
      {"duplicates rule", {.Duplicates = 3}},
  };
  for (const auto& c : cases) {
    auto in = TObjectStream::CreateMemory(StandardComponent(0, c.counts));
    EXPECT_THROW(in->GetExt(), EReadError) << c.name;
  }
  // A multilayer component, read whole (its numbers, texts and two empty
  // layer lists all zero), is not a standard one.
  auto tail = TObjectStream::CreateMemory();
  for (int i = 0; i < TCatResBCMultylayerItem::kCalcCount + 4; ++i) tail->WriteDouble(0);
  for (int i = 0; i < 3; ++i) tail->WriteStr("");
  for (int i = 0; i < 6; ++i) tail->WriteInteger(0);
  std::string multilayer = StandardComponent(0) + tail->MemoryData();
  multilayer[0] = 0x5A;
  auto in = TObjectStream::CreateMemory(multilayer);
  EXPECT_THROW(in->Checked<TCatResBCStandardItem>(in->GetExt()), EReadError);
}

}  // namespace
}  // namespace hqz::test
