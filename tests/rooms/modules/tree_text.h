#pragma once
// The tree of a catalogue as the tests of the tree editing compare it:
// "symbol/level " of every item in order.
#include <string>

#include "catalog/cats/custom_cat.h"

namespace hqz::test {

inline std::string TreeText(const TCat& cat) {
  std::string text;
  for (int32_t i = 0; i < cat.GetCount(); ++i)
    text += cat.GetItemAt(i)->GetSymbol() + "/" + std::to_string(cat.GetItemAt(i)->GetTreeLevel()) + " ";
  return text;
}

}  // namespace hqz::test
