/*
 * Gives the item tests one comparison that reports each differing scalar field in a single call,
 * but stops at a list of doubles or references whose length differs.
 */
#pragma once
// Field-by-field comparison of two error items (doubles bit for bit).
#include <gtest/gtest.h>

#include <cstring>

#include "core/checks/error_item.h"

namespace hqz::test {

inline void ExpectSameItem(const TErrorItem& a, const TErrorItem& b) {
  EXPECT_EQ(a.MsgId, b.MsgId);
  EXPECT_EQ(a.MsgId2, b.MsgId2);
  EXPECT_EQ(a.ObjectRef, b.ObjectRef);
  EXPECT_EQ(a.ErrorType, b.ErrorType);
  EXPECT_EQ(a.SubRef, b.SubRef);
  EXPECT_EQ(a.FieldId, b.FieldId);
  EXPECT_EQ(a.HelpContext, b.HelpContext);
  EXPECT_EQ(a.Flags, b.Flags);
  EXPECT_EQ(a.TreeLevel, b.TreeLevel);
  EXPECT_EQ(a.OwnLevel, b.OwnLevel);
  EXPECT_EQ(a.Texts, b.Texts);
  EXPECT_EQ(a.Ints, b.Ints);
  // Lengths are settled first because the loop indexes b by the length of a.
  ASSERT_EQ(a.Floats.size(), b.Floats.size());
  // Comparing bytes keeps -0.0 apart from 0.0, which == would call equal.
  for (size_t i = 0; i < a.Floats.size(); ++i)
    EXPECT_EQ(std::memcmp(&a.Floats[i], &b.Floats[i], sizeof(double)), 0) << i;  // bit for bit
  ASSERT_EQ(a.ItemRefs.size(), b.ItemRefs.size());
  for (size_t i = 0; i < a.ItemRefs.size(); ++i) {
    EXPECT_EQ(a.ItemRefs[i].CaptionId, b.ItemRefs[i].CaptionId);
    EXPECT_EQ(a.ItemRefs[i].Riser, b.ItemRefs[i].Riser);
    EXPECT_EQ(a.ItemRefs[i].ItemNo, b.ItemRefs[i].ItemNo);
  }
}

}  // namespace hqz::test
