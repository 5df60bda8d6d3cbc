#pragma once
// The settings a tree list takes from the dialog or window that configures
// it: how it paints the graphics in front of its nodes, and the display
// options a catalogue dialog hands on as a set.
#include <cstdint>

namespace hqz {

// tlgp_Glyph: the line's glyph in front of the node; tlgp_Picture: the line's picture.
enum TTreeListGraphPaintStyle : uint8_t { tlgp_Glyph, tlgp_Picture };

// Column auto-width, cell auto-height, StoreColumnsVisibility, StoreColumnsWidth
// and in-place editing, in this order.
enum TTreeListDisplayOption : uint8_t {
  tlAutosize,
  tlWordWrap,
  tlStoreColumnsVisibility,
  tlStoreColumsWidth,
  tlEditing
};
// A set of the options above, bit n for option n.
using TTreeListDisplayOptions = uint8_t;
constexpr TTreeListDisplayOptions TreeListOptionBit(TTreeListDisplayOption option) {
  return static_cast<TTreeListDisplayOptions>(1u << option);
}
constexpr bool HasTreeListOption(TTreeListDisplayOptions set, TTreeListDisplayOption option) {
  return (set & TreeListOptionBit(option)) != 0;
}

}  // namespace hqz
