#pragma once
// The tagged values of the record value stream (and of every stream that
// stores a field's value the same way): a tag byte, then the value in the
// tag's layout. This is the one list of the tags and the one reader and
// writer of their layouts.
#include <cstdint>
#include <string>
#include <variant>

namespace hqz {

class TObjectStream;

// The tags and what follows each (little-endian).
enum TValueTag : uint8_t {
  vtString = 1,      // a string: 2-byte length, then the characters
  vtInteger = 3,     // 4-byte signed integer
  vtWord = 4,        // 2-byte unsigned word
  vtByte = 5,        // 1-byte unsigned byte
  vtBoolean = 6,     // 1 byte, 0 false, otherwise true
  vtFloat = 7,       // 8-byte IEEE double
  vtInteger8 = 8,    // 4-byte signed integer
  vtInteger9 = 9,    // 4-byte signed integer
  vtLookUp = 11,     // 4-byte signed integer (an item index or id)
  vtBooleanExt = 12  // 1-byte signed shortint (-1 no value)
};

// A value read with its tag: a text for vtString, a double for vtFloat,
// an integer for every other tag.
struct TTaggedValue {
  TValueTag Tag = vtString;
  std::variant<std::monostate, std::string, int64_t, double> Value;
};

// Reads the value of Tag (the tag byte already read). No writer emits a tag
// outside the list, and nothing tells how long its value is, so such a tag
// is damaged data (EReadError), as is a value cut short.
TTaggedValue ReadValueOfTag(TObjectStream& stream, uint8_t tag);
// Reads a tag and its value.
TTaggedValue ReadTaggedValue(TObjectStream& stream);
// Reads a tag and its value and drops them.
inline void SkipTaggedValue(TObjectStream& stream) { ReadTaggedValue(stream); }

// Writes the tag and the value in the tag's layout; the value must be of the
// tag's kind.
void WriteTaggedValue(TObjectStream& stream, const TTaggedValue& value);

}  // namespace hqz
