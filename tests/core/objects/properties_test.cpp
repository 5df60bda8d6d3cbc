/*
 * Checks reading and writing properties by name through the tables that the classes fill in
 * Publish. A lookup ignores case, begins at the object's own class and goes on to its parents, so
 * a derived entry hides the parent's entry of the same name. Values travel as a TPropValue that
 * knows its kind, and the typed reads use the getter kept for their kind or convert. An unknown
 * name or a read-only property is answered with a none value or false, while a value of an
 * unsuitable kind throws.
 */
#include "core/objects/properties.h"

#include <gtest/gtest.h>

#include "core/base/codepage.h"
#include "core/objects/streamable.h"

namespace hqz {
namespace {

class TPropBase : public TStreamableObject {
  HQZ_CLASS(TPropBase)
 public:
  static void Publish(TPropertyTable& t) {
    t.Float("Area", &TPropBase::GetArea, &TPropBase::SetArea);
    t.String("Caption", &TPropBase::GetCaption, &TPropBase::SetCaption);
    // Given without a setter, so a write by name returns false.
    t.Boolean("Visible", &TPropBase::GetVisible);
    // An event is published as the field itself, not through accessors, and its handler is read
    // and replaced as a whole.
    t.Event("OnChange", &TPropBase::OnChange);
  }
  double GetArea() const { return area_; }
  void SetArea(double v) { area_ = v; }
  std::string GetCaption() const { return caption_; }
  void SetCaption(const std::string& s) { caption_ = s; }
  bool GetVisible() const { return true; }
  std::function<void(TPropBase&)> OnChange;

 private:
  double area_ = 0;
  std::string caption_;
};

class TPropDerived : public TPropBase {
  HQZ_CLASS(TPropDerived)
 public:
  static void Publish(TPropertyTable& t) {
    t.Integer("Count", &TPropDerived::GetCount, &TPropDerived::SetCount);
    // Hides the parent's entry together with its setter: a write to Caption on this class does not
    // fall through to SetCaption.
    t.String("Caption", &TPropDerived::GetUpper);  // republished read-only
  }
  int32_t GetCount() const { return count_; }
  void SetCount(int32_t v) { count_ = v; }
  std::string GetUpper() const { return "UPPER"; }

 private:
  int32_t count_ = 0;
};

// Publishes nothing of its own.
class TPropPlain : public TPropDerived {
  HQZ_CLASS(TPropPlain)
};

HQZ_DEFINE_CLASS(TPropBase, TStreamableObject)
HQZ_DEFINE_CLASS(TPropDerived, TPropBase)
HQZ_DEFINE_CLASS(TPropPlain, TPropDerived)

TEST(Properties, SetAndReadByNameWithoutCase) {
  TPropDerived d;
  EXPECT_TRUE(SetPropValue(d, "area", 12.5));
  EXPECT_TRUE(SetPropValue(d, "COUNT", 3));
  EXPECT_EQ(d.GetArea(), 12.5);
  EXPECT_EQ(d.GetCount(), 3);
  EXPECT_EQ(GetPropValue(d, "Area").AsFloat(), 12.5);
  EXPECT_EQ(GetPropValue(d, "count").AsInteger(), 3);
  // Integers convert to a double property and back.
  EXPECT_TRUE(SetPropValue(d, "Area", 4));
  EXPECT_EQ(d.GetArea(), 4.0);
  EXPECT_EQ(GetPropInfo(TPropDerived::StaticClass(), "AREA")->Kind, TPropKind::Float);
}

TEST(Properties, InheritedOverriddenAndMissing) {
  TPropPlain p;
  // The name TPropPlain::Publish finds the parent's function, yet the table has to be empty;
  // running that function again would repeat the parent's entries here.
  EXPECT_EQ(TPropPlain::StaticClass().Properties().Items().size(), 0u);
  EXPECT_TRUE(IsPublishedProp(TPropPlain::StaticClass(), "visible"));
  EXPECT_TRUE(GetPropValue(p, "Visible").AsBoolean());
  // The derived class's own Caption wins and is read-only.
  EXPECT_EQ(GetPropValue(p, "caption").AsString(), "UPPER");
  EXPECT_FALSE(SetPropValue(p, "Caption", "x"));
  EXPECT_FALSE(SetPropValue(p, "Visible", false));
  // The base class still sees its own.
  TPropBase b;
  EXPECT_TRUE(SetPropValue(b, "Caption", ToCp1250("Łazienka")));
  EXPECT_EQ(b.GetCaption(), ToCp1250("Łazienka"));
  EXPECT_FALSE(IsPublishedProp(TPropBase::StaticClass(), "Count"));
  // A name nobody publishes is an answer, not a crash.
  EXPECT_TRUE(GetPropValue(p, "NoSuchProperty").IsNone());
  EXPECT_FALSE(SetPropValue(p, "NoSuchProperty", 1));
  EXPECT_TRUE(GetPropValue(TStreamableObject(), "Area").IsNone());
}

TEST(Properties, WrongKindRaises) {
  TPropBase b;
  // The property exists here, so a value that cannot be converted is an error and not a false.
  // Numbers are not turned into text either, as the 5 below shows.
  EXPECT_THROW(SetPropValue(b, "Area", "text"), EConvertError);
  EXPECT_THROW(SetPropValue(b, "Caption", 5), EConvertError);
}

TEST(Properties, Events) {
  TPropBase b;
  int calls = 0;
  // Declared with the field's exact type, because the value is carried in a std::any and any_cast
  // matches exact types only. A bare lambda would have a type of its own.
  std::function<void(TPropBase&)> handler = [&](TPropBase&) { ++calls; };
  EXPECT_TRUE(SetPropValue(b, "onchange", TPropValue::Event(handler)));
  ASSERT_TRUE(b.OnChange);
  b.OnChange(b);
  EXPECT_EQ(calls, 1);
  const auto got = GetPropValue(b, "OnChange");
  EXPECT_EQ(got.Kind(), TPropKind::Event);
  std::any_cast<std::function<void(TPropBase&)>>(got.AsEvent())(b);
  EXPECT_EQ(calls, 2);
  // A none value clears the handler; it does not count as a wrong kind.
  EXPECT_TRUE(SetPropValue(b, "OnChange", TPropValue()));
  EXPECT_FALSE(b.OnChange);
}

}  // namespace
}  // namespace hqz

namespace hqz {
namespace {

const TPropInfo* Info(const TStreamableObject& obj, std::string_view name) {
  // Goes by the object's run-time class, so the derived Caption is found although the parameter is
  // a base reference.
  return GetPropInfo(obj.ClassType(), name);
}

TEST(Properties, TypedReadsGiveWhatTheGeneralGetterGives) {
  TPropDerived d;
  d.SetArea(2.25);
  d.SetCount(-7);
  // Each typed helper stores the getter of its own kind beside the general one.
  EXPECT_TRUE(Info(d, "Area")->GetFloat);
  EXPECT_TRUE(Info(d, "Count")->GetInteger);
  EXPECT_TRUE(Info(d, "Visible")->GetBoolean);
  EXPECT_TRUE(Info(d, "Caption")->GetString);
  EXPECT_EQ(ReadFloatProp(Info(d, "Area"), d), 2.25);
  EXPECT_EQ(ReadIntegerProp(Info(d, "Count"), d), -7);
  EXPECT_TRUE(ReadBooleanProp(Info(d, "Visible"), d));
  EXPECT_EQ(ReadStringProp(Info(d, "Caption"), d), "UPPER");
  // Another kind converts as the general value does, or raises as it does.
  EXPECT_EQ(ReadFloatProp(Info(d, "Count"), d), -7.0);
  // -7 reads as true, so a negative number is not taken for false.
  EXPECT_TRUE(ReadBooleanProp(Info(d, "Count"), d));
  EXPECT_THROW(ReadStringProp(Info(d, "Area"), d), EConvertError);
  EXPECT_THROW(ReadFloatProp(Info(d, "NoSuchProperty"), d), EConvertError);
}

// Publishes its property with a typed getter alone, without the general getter and without a
// setter.
class TTypedOnly : public TStreamableObject {
  HQZ_CLASS(TTypedOnly)
 public:
  static void Publish(TPropertyTable& t) {
    t.Add({.Name = "Half", .Kind = TPropKind::Float, .GetFloat = [](const TStreamableObject& o) {
             // Dividing by 2.0 keeps the half: 9 gives 4.5, where an integer division would give
             // 4. The cast relies on the entry being used only for objects of this class or its
             // descendants.
             return static_cast<const TTypedOnly&>(o).Value / 2.0;
           }});
  }
  int Value = 9;
};
HQZ_DEFINE_CLASS(TTypedOnly, TStreamableObject)

TEST(Properties, APropertyGivenOnlyItsTypedGetterIsReadByNameToo) {
  TTypedOnly o;
  // The general read has to build its value from the typed getter, as the entry holds no other.
  EXPECT_EQ(GetPropValue(o, "half").AsFloat(), 4.5);
  EXPECT_EQ(ReadFloatProp(Info(o, "Half"), o), 4.5);
  EXPECT_FALSE(SetPropValue(o, "Half", 1.0));  // read-only
}

}  // namespace
}  // namespace hqz
