/*
 * Turns tagged values into stream bytes and back. The two switches mirror each other: a tag must
 * be read at the width it is written, or everything after it in the stream is misread. In memory
 * the integer kinds share one int64_t, so the tag alone keeps the stored width.
 */
#include "records/base/value_tags.h"

#include "core/stream/object_stream.h"

namespace hqz {

TTaggedValue ReadValueOfTag(TObjectStream& stream, uint8_t tag) {
  TTaggedValue v;
  v.Tag = static_cast<TValueTag>(tag);
  switch (tag) {
    case vtString: v.Value = stream.ReadStr(); break;
    case vtInteger:
    case vtInteger8:
    case vtInteger9:
    case vtLookUp: v.Value = int64_t{stream.ReadInteger()}; break;
    case vtWord: v.Value = int64_t{stream.ReadWord()}; break;
    case vtByte:
    // A Boolean keeps its raw byte: a stored 2 is read as 2, not as 1.
    case vtBoolean: v.Value = int64_t{stream.ReadByte()}; break;
    case vtBooleanExt: v.Value = int64_t{stream.ReadShortInt()}; break;
    case vtFloat: v.Value = stream.ReadDouble(); break;
    default: stream.RaiseDamaged();
  }
  return v;
}

TTaggedValue ReadTaggedValue(TObjectStream& stream) { return ReadValueOfTag(stream, stream.ReadByte()); }

void WriteTaggedValue(TObjectStream& stream, const TTaggedValue& value) {
  auto integer = [&] { return std::get<int64_t>(value.Value); };
  stream.WriteByte(value.Tag);
  switch (value.Tag) {
    case vtString: stream.WriteStr(std::get<std::string>(value.Value)); break;
    case vtInteger:
    case vtInteger8:
    case vtInteger9:
    case vtLookUp: stream.WriteInteger(static_cast<int32_t>(integer())); break;
    // The casts narrow without a range check: 70000 under vtWord goes out as 4464.
    case vtWord: stream.WriteWord(static_cast<uint16_t>(integer())); break;
    case vtByte: stream.WriteByte(static_cast<uint8_t>(integer())); break;
    case vtBoolean: stream.WriteBoolean(integer() != 0); break;
    case vtBooleanExt: stream.WriteShortInt(static_cast<int8_t>(integer())); break;
    case vtFloat: stream.WriteDouble(std::get<double>(value.Value)); break;
  }
}

}  // namespace hqz
