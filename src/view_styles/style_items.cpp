/*
 * Keeps an item's settings in a memory stream that is replaced as a whole and is never null. Load
 * and Store must stay mirror images: base form, length, bytes.
 */
#include "view_styles/style_items.h"

#include <string>

#include "core/stream/object_stream.h"

namespace hqz {

HQZ_DEFINE_CLASS(TCustomCatStyleItem, TSDCatItem)
HQZ_DEFINE_CLASS(TCatViewFormatStyleItem, TCustomCatStyleItem, .Code = TCatViewFormatStyleItem::kClassId)

TCustomCatStyleItem::TCustomCatStyleItem() : settings_(TObjectStream::CreateMemory()) {}

TCustomCatStyleItem::~TCustomCatStyleItem() = default;

// Ends references taken from Settings() before; fetch the stream again afterwards.
void TCustomCatStyleItem::ClearSettings() { settings_ = TObjectStream::CreateMemory(); }

bool TCustomCatStyleItem::IsEmpty() const { return TSDCatItem::IsEmpty() && settings_->GetSize() == 0; }

void TCustomCatStyleItem::Load(TObjectStream& s) {
  TSDCatItem::Load(s);
  const int32_t length = s.ReadInteger();
  // The length is checked before it sizes the buffer, and settings_ changes only after the bytes
  // are read.
  if (length < 0) s.RaiseDamaged();
  s.CheckCount(length, 1);
  std::string bytes(static_cast<size_t>(length), '\0');
  s.Read(bytes.data(), bytes.size());
  settings_ = TObjectStream::CreateMemory(bytes);
}

void TCustomCatStyleItem::Store(TObjectStream& s) const {
  TSDCatItem::Store(s);
  const std::string& bytes = settings_->MemoryData();
  s.WriteInteger(static_cast<int32_t>(bytes.size()));
  s.Write(bytes.data(), bytes.size());
}

void TCustomCatStyleItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  // ClassType() makes the copy of the item's actual class; a dest passed in must already be a
  // style item. The bytes go into a new stream, so the two items share nothing.
  if (!dest) dest = ClassType().CreateInstance();
  TSDCatItem::GetCopy(dest);
  static_cast<TCustomCatStyleItem&>(*dest).settings_ = TObjectStream::CreateMemory(settings_->MemoryData());
}

}  // namespace hqz
