#pragma once
// The fields a diagram reads on every redraw, each held to its range. A
// field in formula mode evaluates its text at every read; the value of a
// text is kept while the text, the data (DataVersion, which the variables a
// text may name follow) and the decimal separator stay those it was
// evaluated under, so that a redraw parses no unchanged text again.
#include <cstdint>
#include <string>
#include <vector>

namespace hqz {

class TQKField0;
class TDataFloatField;

class TTPFieldValues {
 public:
  // The value of the field (the current one of a container) held to its
  // range; no value for a field that is not a number field.
  double Value(const TQKField0* field);

 private:
  struct TKept {
    const TDataFloatField* Field;
    std::string Formula;
    std::string Separator;
    uint32_t Version;
    double Value;
  };
  // The field's own value as GetAsFloat gives it.
  double Read(const TDataFloatField& field);
  std::vector<TKept> kept_;
};

}  // namespace hqz
