#include "records/binding/field_name_index.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/base/codepage.h"
#include "records/binding/field_fakes.h"

namespace hqz {
namespace {

using test::TFakeTextField;

std::unique_ptr<TFakeTextField> Named(const std::string& name) {
  auto f = std::make_unique<TFakeTextField>();
  f->SetName(name);
  return f;
}

// Enough fields that the table doubles several times; each is found under
// any letter case of its name, and only under its name.
TEST(FieldNameIndexTest, EveryFieldIsFoundWithoutCaseAfterTheTableGrows) {
  TFieldNameIndex index;
  EXPECT_EQ(index.Find("PF_0"), nullptr);
  std::vector<std::unique_ptr<TFakeTextField>> fields;
  for (int i = 0; i < 300; ++i) {
    fields.push_back(Named("PF_Field" + std::to_string(i)));
    ASSERT_TRUE(index.Insert(fields.back().get())) << i;
  }
  EXPECT_EQ(index.Count(), 300u);
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(i);
    EXPECT_EQ(index.Find("pf_field" + n), fields[static_cast<size_t>(i)].get()) << i;
    EXPECT_EQ(index.Find("PF_FIELD" + n), fields[static_cast<size_t>(i)].get()) << i;
  }
  for (const char* none : {"PF_Field300", "PF_Field", "", "PF_Field01", "F_Field1"})
    EXPECT_EQ(index.Find(none), nullptr) << none;
  index.Clear();
  EXPECT_EQ(index.Count(), 0u);
  EXPECT_EQ(index.Find("PF_Field1"), nullptr);
  EXPECT_TRUE(index.Insert(fields[1].get()));
  EXPECT_EQ(index.Find("pf_field1"), fields[1].get());
}

// A second field of a name (in any case, Polish letters folded too) is
// refused and the first stays.
TEST(FieldNameIndexTest, TheFirstFieldOfANameStays) {
  TFieldNameIndex index;
  const auto first = Named(ToCp1250("PF_Ćma"));
  const auto second = Named(ToCp1250("pf_ćMA"));
  const auto other = Named(ToCp1250("PF_Cma"));
  EXPECT_TRUE(index.Insert(first.get()));
  EXPECT_FALSE(index.Insert(second.get()));
  EXPECT_FALSE(index.Insert(first.get()));
  EXPECT_TRUE(index.Insert(other.get()));
  EXPECT_EQ(index.Count(), 2u);
  EXPECT_EQ(index.Find(ToCp1250("PF_ĆMA")), first.get());
  EXPECT_EQ(index.Find("pf_cma"), other.get());
}

}  // namespace
}  // namespace hqz
