#include "core/checks/error_item.h"

#include <algorithm>

#include "core/drawing/markup.h"
#include "core/messages/message_ids.h"
#include "core/stream/object_stream.h"

namespace hqz {

HQZ_DEFINE_CLASS(TErrorItem, TStreamableObject)

namespace {

// Bytes of the smallest record of each argument list in the stream.
constexpr int64_t kMinTextBytes = 2;
constexpr int64_t kIntBytes = 4;
constexpr int64_t kDoubleBytes = 8;
constexpr int64_t kItemRefBytes = 10;

int32_t ReadCount(TObjectStream& s, int64_t minBytes) {
  const int32_t n = s.ReadInteger();
  s.CheckCount(n, minBytes);
  return n;
}

void WriteCount(TObjectStream& s, size_t n) { s.WriteInteger(static_cast<int32_t>(n)); }

}  // namespace

std::unique_ptr<TErrorItem> TErrorItem::CreateId(int32_t msgId) {
  auto item = std::make_unique<TErrorItem>();
  item->SetId(msgId);
  return item;
}

std::unique_ptr<TErrorItem> TErrorItem::CreateFull(uint16_t errorType, int32_t objectRef, int32_t subRef,
                                                   int32_t fieldId, int32_t msgId) {
  auto item = CreateId(msgId);
  item->ErrorType = errorType;
  item->ObjectRef = objectRef;
  item->SubRef = subRef;
  item->FieldId = fieldId;
  return item;
}

std::unique_ptr<TErrorItem> TErrorItem::CreateHelp(int32_t msgId, int32_t helpContext) {
  auto item = CreateId(msgId);
  item->HelpContext = helpContext;
  return item;
}

void TErrorItem::Load(TObjectStream& s) {
  TreeLevel = s.ReadWord();
  MsgId = s.ReadInteger();
  MsgId2 = s.ReadInteger();
  ObjectRef = s.ReadInteger();
  ErrorType = s.ReadWord();
  SubRef = s.ReadInteger();
  FieldId = s.ReadInteger();
  HelpContext = s.ReadInteger();
  Flags = s.ReadWord();
  OwnLevel = s.Version == 0 ? s.ReadByte() : 0;
  TParamsObject::Clear();
  for (int32_t n = ReadCount(s, kMinTextBytes); n > 0; --n) Texts.push_back(s.ReadStr());
  for (int32_t n = ReadCount(s, kIntBytes); n > 0; --n) Ints.push_back(s.ReadInteger());
  for (int32_t n = ReadCount(s, kDoubleBytes); n > 0; --n) Floats.push_back(s.ReadDouble());
  for (int32_t n = ReadCount(s, kItemRefBytes); n > 0; --n) {
    TItemRef ref;
    ref.CaptionId = s.ReadInteger();
    ref.Riser = s.ReadWord();
    ref.ItemNo = s.ReadInteger();
    ItemRefs.push_back(ref);
  }
}

void TErrorItem::Store(TObjectStream& s) const {
  s.WriteWord(TreeLevel);
  s.WriteInteger(MsgId);
  s.WriteInteger(MsgId2);
  s.WriteInteger(ObjectRef);
  s.WriteWord(ErrorType);
  s.WriteInteger(SubRef);
  s.WriteInteger(FieldId);
  s.WriteInteger(HelpContext);
  s.WriteWord(Flags);
  if (s.Version == 0) s.WriteByte(OwnLevel);
  WriteCount(s, Texts.size());
  for (const std::string& text : Texts) s.WriteStr(text);
  WriteCount(s, Ints.size());
  for (int32_t i : Ints) s.WriteInteger(i);
  WriteCount(s, Floats.size());
  for (double x : Floats) s.WriteDouble(x);
  WriteCount(s, ItemRefs.size());
  for (const TItemRef& ref : ItemRefs) {
    s.WriteInteger(ref.CaptionId);
    s.WriteWord(ref.Riser);
    s.WriteInteger(ref.ItemNo);
  }
}

uint8_t TErrorItem::GetLevel() const {
  return OwnLevel != 0 ? OwnLevel : LevelOfMessageId(static_cast<uint32_t>(MsgId));
}

TColor TErrorItem::GetColor() const {
  // The colour table of the error level starts at level 1; level 0 is white
  // like the other levels that need no attention.
  const uint8_t level = GetLevel();
  if (level == 0) return 0xFFFFFF;
  return ErrorLevelColor(std::min<int>(level, kMessageLevelFatal) - 1);
}

void TErrorItem::CopyTo(TErrorItem& dest) const {
  static_cast<TParamsObject&>(dest) = static_cast<const TParamsObject&>(*this);
  dest.ObjectRef = ObjectRef;
  dest.ErrorType = ErrorType;
  dest.SubRef = SubRef;
  dest.FieldId = FieldId;
  dest.HelpContext = HelpContext;
  dest.Flags = Flags;
  dest.TreeLevel = TreeLevel;
  dest.OwnLevel = OwnLevel;
}

void TErrorItem::CopyTo(std::unique_ptr<TParamsObject>& dest) const {
  if (!dest) dest = std::make_unique<TErrorItem>();
  if (auto* item = dynamic_cast<TErrorItem*>(dest.get()))
    CopyTo(*item);
  else
    TParamsObject::CopyTo(dest);
}

void TErrorItem::GetCopy(std::unique_ptr<TStreamableObject>& dest) const {
  if (!dest) dest = std::make_unique<TErrorItem>();
  TStreamableObject::GetCopy(dest);
  CopyTo(static_cast<TErrorItem&>(*dest));
}

}  // namespace hqz
