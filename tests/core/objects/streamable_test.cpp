/*
 * Checks the class records behind streaming: registration under unique ids, copying of objects,
 * casts along the parent chain and the texts of stream errors. A class record is built when
 * StaticClass is first called and is linked to its parent, and both the cast and the inherited ids
 * follow that link. The registry is shared by the process, so the tests compare it with its
 * earlier state or look for particular classes instead of expecting a fixed size.
 */
#include "core/objects/streamable.h"

#include <gtest/gtest.h>

#include "core/stream/stream_test_classes.h"

namespace hqz::test {
namespace {

class Registry : public ::testing::Test {
 protected:
  // Runs again before each test of this fixture, which works because registering a known class
  // adds no second record.
  void SetUp() override { RegisterTestClasses(); }
};

TEST_F(Registry, RegisteringTwiceKeepsOneRecord) {
  const size_t before = StreamRegistry().Records().size();
  RegisterStreamable(TTestPoint::StaticClass());
  EXPECT_EQ(StreamRegistry().Records().size(), before);
  EXPECT_EQ(StreamRegistry().Find(kTestPointId)->ClassRef, &TTestPoint::StaticClass());
}

TEST_F(Registry, SecondClassUnderATakenIdRaises) {
  // TTestPoint3 inherits its parent's id.
  EXPECT_EQ(TTestPoint3::StaticClass().GetRegistrationCode(), kTestPointId);
  try {
    RegisterStreamable(TTestPoint3::StaticClass());
    // Without this a registration that raised nothing would pass the test unnoticed.
    FAIL();
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.ErrorCode(), -4);
    EXPECT_EQ(e.Message(), "Attempt to register TTestPoint3 and TTestPoint under the same registration code 16821197");
  }
}

TEST_F(Registry, IdsAreOrderedAsUnsignedNumbers) {
  const auto& recs = StreamRegistry().Records();
  // Strictly rising codes also show that no two records share one.
  for (size_t i = 1; i < recs.size(); ++i) EXPECT_LT(recs[i - 1].Code, recs[i].Code);
  // Compared as signed numbers, a code with the top bit set would be negative and come first
  // instead of last.
  EXPECT_EQ(recs.back().ClassRef, &TTestPointRes::StaticClass());
}

TEST_F(Registry, SixteenBitIdsInheritOnlyWhenGiven) {
  EXPECT_EQ(TTestPoint::StaticClass().GetRegistrationCode16(), 0x1234u);
  EXPECT_EQ(TTestPoint3::StaticClass().GetRegistrationCode16(), 0x1234u);
  // Despite the method's name the result can need 32 bits: 16821197 + 2147483648 = 2164304845. It
  // must not be stored in a 16-bit variable.
  EXPECT_EQ(TTestPointRes::StaticClass().GetRegistrationCode16(), kTestPointId + 0x80000000u);
  EXPECT_EQ(StreamRegistry().Find16(357)->ClassRef, &TTestHourly::StaticClass());
  EXPECT_EQ(StreamRegistry().Find16(999), nullptr);
}

TEST(Streamable, CopyProtocol) {
  TTestPoint p;
  p.X = 7, p.Name = "n";
  auto copy = CopyObject(p);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(static_cast<TTestPoint&>(*copy).X, 7);
  EXPECT_EQ(static_cast<TTestPoint&>(*copy).Name, "n");

  std::unique_ptr<TStreamableObject> none;
  TStreamableObject base;
  // The base class cannot create an instance, so an empty destination stays empty and nothing is
  // raised.
  base.GetCopy(none);
  EXPECT_EQ(none, nullptr);

  std::unique_ptr<TStreamableObject> foreign = std::make_unique<TTestOther>();
  try {
    // A destination that already holds an object is checked against the source's class, and
    // TTestOther does not descend from TTestPoint.
    p.GetCopy(foreign);
    FAIL();
  } catch (const EObjectStream& e) {
    EXPECT_EQ(e.Message(), "Class mismatch.");
  }
  // A descendant is an acceptable destination.
  std::unique_ptr<TStreamableObject> derived = std::make_unique<TTestPoint3>();
  p.GetCopy(derived);
  EXPECT_EQ(static_cast<TTestPoint&>(*derived).X, 7);
}

TEST(Streamable, BaseProtocolDefaults) {
  TStreamableObject o;
  EXPECT_FALSE(o.IsEmpty());
  o.Pack();
  EXPECT_EQ(o.GetRegistrationCode(), 0u);
  EXPECT_EQ(o.GetClassNameStr(), "TStreamableObject");
  EXPECT_EQ(TStreamableObject::StaticClass().CreateInstance(), nullptr);
}

// Asked for during this file's static initialisation, before main and in
// whatever order the files' initialisers run: the class and its parents are
// built on this first call.
const TClassRef& kPoint3AtStart = TTestPoint3::StaticClass();

TEST(ClassTable, AClassAskedForDuringStaticInitialisationIsComplete) {
  EXPECT_EQ(&kPoint3AtStart, &TTestPoint3::StaticClass());
  EXPECT_EQ(kPoint3AtStart.Name(), "TTestPoint3");
  // Asserted, because the next lines follow the parent pointer. The chain ends with a null parent
  // above TStreamableObject.
  ASSERT_EQ(kPoint3AtStart.Parent(), &TTestPoint::StaticClass());
  EXPECT_EQ(kPoint3AtStart.Parent()->Parent(), &TStreamableObject::StaticClass());
  EXPECT_EQ(kPoint3AtStart.Parent()->Parent()->Parent(), nullptr);
  EXPECT_EQ(kPoint3AtStart.GetRegistrationCode(), kTestPointId);
}

TEST(ClassTable, ClassCastFollowsTheParentChain) {
  TStreamableObject base;
  TTestPoint point;
  TTestPoint3 point3;
  TTestOther other;
  struct TCase {
    TStreamableObject* Obj;
    bool AsPoint, AsPoint3, AsBase;
  };
  const TCase cases[] = {
      {&base, false, false, true},
      {&point, true, false, true},
      {&point3, true, true, true},
      {&other, false, false, true},
      {nullptr, false, false, false},
  };
  for (const TCase& c : cases) {
    const TStreamableObject* constObj = c.Obj;
    // A refused cast gives null, and an accepted one gives the same object. A null object stays
    // null for every class, even the base.
    EXPECT_EQ(ClassCast<TTestPoint>(c.Obj), c.AsPoint ? c.Obj : nullptr);
    EXPECT_EQ(ClassCast<TTestPoint3>(c.Obj), c.AsPoint3 ? c.Obj : nullptr);
    EXPECT_EQ(ClassCast<TStreamableObject>(c.Obj), c.AsBase ? c.Obj : nullptr);
    EXPECT_EQ(ClassCast<TTestPoint>(constObj), c.AsPoint ? constObj : nullptr);
  }
}

TEST(ObjectStreamError, TextsByCode) {
  // The code picks the sentence and the list fills its gaps in order. A code without a sentence of
  // its own, such as -13, gets the general text with the number in it.
  EXPECT_EQ(EObjectStream(-6, {559}).Message(), "Attempt to read unregistered class 559 from stream");
  EXPECT_EQ(EObjectStream(-12, {"TFileStream", "TMemoryStream"}).Message(),
            "Got TFileStream but expected TMemoryStream");
  // The literal is split before the "d" because d is a hex digit and would be read as part of the
  // escape \xB9.
  EXPECT_EQ(EObjectStream(-13, {}).Message(),
            "Nieznany b\xB3\xB9"
            "d -13 w obiekcie TObjectStream.");
  EXPECT_EQ(EObjectStream(-13, {}).ErrorCode(), -13);
}

}  // namespace
}  // namespace hqz::test
