// The energy objects make their rows and lines on first use: until then they
// behave exactly as if they held them reset.
#include <memory>
#include <string>

#include "core/stream/object_stream.h"
#include "project/buildparts/build_part_fixture.h"

namespace hqz::test {
namespace {

std::string Results(const TCustomDatE& e) {
  auto s = TObjectStream::CreateMemory();
  e.StoreExt(*s);
  return s->MemoryData();
}

template <class T>
void ExpectUntouchedAsReset() {
  SCOPED_TRACE(T::StaticClass().Name());
  T untouched, reset;
  reset.Row(4).Qz = 7;
  reset.Line(3).Values[TBCQ_EResSetItem::vQEo] = 2;
  reset.ClearCalcValues();
  EXPECT_EQ(Results(untouched), Results(reset));

  // Untouched rows add nothing, and a copy of them resets a filled object.
  T filled;
  filled.Row(4).Qwu = 3;
  filled.AddFrom(untouched);
  EXPECT_EQ(filled.Row(4).Qwu, 3);
  std::unique_ptr<TStreamableObject> copy = std::make_unique<T>();
  static_cast<T&>(*copy).Row(4).Qwu = 3;
  untouched.GetCopy(copy);
  EXPECT_EQ(Results(static_cast<T&>(*copy)), Results(reset));
  EXPECT_EQ(Results(untouched), Results(reset));
}

TEST_F(TBuildPartTest, RowsMadeOnFirstUseBehaveAsResetRows) {
  ExpectUntouchedAsReset<TDatEo>();
  ExpectUntouchedAsReset<TDatEcerH>();
  ExpectUntouchedAsReset<TDatEcerC>();
}

}  // namespace
}  // namespace hqz::test
