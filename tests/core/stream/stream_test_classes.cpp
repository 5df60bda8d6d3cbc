/*
 * Defines the class records of the stream tests' small classes and registers three of them for
 * lookup by id.
 */
#include "core/stream/stream_test_classes.h"

namespace hqz::test {

HQZ_DEFINE_CLASS(TTestPoint, TStreamableObject, .Code = kTestPointId, .Code16 = 0x1234)
HQZ_DEFINE_CLASS(TTestPoint3, TTestPoint)
HQZ_DEFINE_CLASS(TTestHourly, TStreamableObject, .Code = 559, .Code16 = 357)
HQZ_DEFINE_CLASS(TTestPointRes, TStreamableObject, .Code = kTestPointId + 0x80000000u)
HQZ_DEFINE_CLASS(TTestOther, TStreamableObject, .Code = 0x0100ABCE)

void RegisterTestClasses() {
  // TTestPoint3 and TTestOther are left out, so they stay unregistered.
  RegisterStreamable(TTestPoint::StaticClass());
  RegisterStreamable(TTestHourly::StaticClass());
  RegisterStreamable(TTestPointRes::StaticClass());
}

}  // namespace hqz::test
