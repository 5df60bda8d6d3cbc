#pragma once
// Which vector picture a field-bound picture window shows, and its hint. The
// vector drawing engine answers through TPictureEngine (block items and their
// pictures, the indexed catalogue of hint symbols, painting); until it is
// installed every answer is "no picture".
#include <cstdint>
#include <functional>
#include <string>

#include "core/drawing/canvas.h"

namespace hqz {

class TCatItem;
class TCustomQKField;
class TStreamableObject;

enum TPictureSymbolSource : uint8_t { pss_Text, pss_Hint, pss_Name };

struct TPictureEngine {
  // The item is a block item: its vector picture (may be null). False for any
  // other item.
  std::function<bool(TCatItem& item, const TStreamableObject*& picture)> BlockPicture;
  // The item that a hint's symbol names in the indexed catalogue; null when none.
  std::function<TCatItem*(const std::string& symbol, double factor)> FindHintItem;
  // Paints the picture scaled into the rectangle, grey when grayed.
  std::function<void(TCanvas& canvas, const TRect& rect, const TStreamableObject& picture, bool grayed)> PaintPicture;
};
// The installed engine; empty members answer "no picture" and paint nothing.
TPictureEngine& PictureEngine();

// The field's hint as the window shows it: the text after the first "¤¤"
// mark, then only the text before a carriage return.
std::string PictureWndHint(const std::string& hint);

struct TPictureChoice {
  const TStreamableObject* Picture = nullptr;  // not owned
  std::string Hint;
  // The hint became a catalogue item's description and is to be shown.
  bool ShowHint = false;
};

// The picture of the field's value (none without a field); hint is the
// window's hint before the choice, emptied when there is no picture.
TPictureChoice ChoosePicture(TCustomQKField* field, TPictureSymbolSource source, const std::string& hint);

}  // namespace hqz
