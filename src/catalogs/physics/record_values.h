#pragma once
// The record value stream of the rows and items whose fields a record stores:
// a count, then per field the CRC-32 of the field's name, a tag byte and the
// value of the tag (1 text, 3 integer, 4 word, 5 byte, 6 Boolean, 7 float,
// 8, 9 and 11 integers, 12 three-state Boolean).
//
// This is the seam to the record framework: the catalogue items of this
// subsystem read and write their stored fields here, by field name, until
// their records (R_BCWTRequirements, R_CatItem) can load and store the
// values themselves; the bytes are the same.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hqz {

class TObjectStream;

class TRecordValues {
 public:
  using TValue = std::variant<std::string, int64_t, double, bool>;

  // Reads a whole value stream (every count bounded by the data) before
  // anything is used.
  void Read(TObjectStream& s);
  // Writes the values in the order they were set.
  void Write(TObjectStream& s) const;

  void SetFloat(std::string_view field, double value);
  void SetInteger(std::string_view field, int32_t value);
  void SetBoolean(std::string_view field, bool value);

  // The value of a field; Default when it is absent or of no numeric kind.
  // Texts are parsed as numbers (a blank text: Default).
  double Float(std::string_view field, double defaultValue) const;
  int32_t Integer(std::string_view field, int32_t defaultValue) const;
  bool Boolean(std::string_view field, bool defaultValue) const;

 private:
  struct TEntry {
    uint32_t Id;
    uint8_t Tag;
    TValue Value;
  };
  const TEntry* Find(std::string_view field) const;
  void Set(std::string_view field, uint8_t tag, TValue value);
  std::optional<double> Number(std::string_view field) const;

  std::vector<TEntry> entries_;
};

}  // namespace hqz
