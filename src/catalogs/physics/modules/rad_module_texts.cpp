/*
 * Converts the rows of a radiator to editable text and back. Reading goes through SplitRadEntries,
 * which cuts the text into entries, and then through the number helpers, which turn unreadable
 * numbers into no-values without showing a message. Sizes are parsed completely into a separate
 * list before the radiator is touched, so checking and setting share one parser. Hydraulic and
 * connection texts carry one column at a time and leave the other column as it was.
 */
#include "catalogs/physics/modules/rad_module_texts.h"

#include <memory>

#include "catalogs/physics/base/physics_messages.h"
#include "catalogs/physics/radiators/rad_item.h"
#include "core/checks/check_result.h"
#include "core/input/value_entry.h"
#include "core/messages/message_box.h"
#include "core/text/value_text.h"
#include "core/values/no_value.h"

namespace hqz {
namespace {

// Holds the place of a missing value, because empty entries are dropped: "1;_;3" gives three
// entries, but "1;;3" gives two and the 3 lands on row 1.
constexpr char kNone[] = "_";
constexpr int kQcorDecimals = 4, kKvDnDecimals = 5, kConnDecimals = 3;

// Reading numbers shows nothing: a text that is no number is no value.
double NumberOf(const std::string& text) {
  const TMessageBoxesSwitch quiet(false);
  double x = kNoValueFloat;
  return StrToFloatValue(text, x) ? x : kNoValueFloat;
}

// A text that reads as the no-value number itself also fails. On failure nel is always set back to
// no value, whatever the reader left in it.
bool CountOf(const std::string& text, int32_t& nel) {
  const TMessageBoxesSwitch quiet(false);
  nel = kNoValueInt;
  if (StrToIntValue(text, nel) && nel != kNoValueInt) return true;
  nel = kNoValueInt;
  return false;
}

std::string ValueText(double x, int decimals) { return IsNoValueFloat(x) ? kNone : FloatValueToStr(0, decimals, x); }

bool IsFlagText(const std::string& text) { return text == "T" || text == "t"; }

// The size of one entry; false when the entry is a bare text that is no count.
bool ParseSize(const std::string& entry, TRadNItem& size) {
  size_t bar = entry.find('|');
  // A bare "12" is a size with 12 elements and nothing else; a bare "abc" is refused.
  if (bar == std::string::npos) return CountOf(entry, size.Nel);
  // The result is ignored on purpose of the format: once there is a "|", an empty or unreadable
  // count just means no count.
  CountOf(entry.substr(0, bar), size.Nel);
  // The fields after the count, each ending at the next "|"; the flag
  // "withdrawn" is the whole rest. A field without "|" after it ends the
  // reading: it and the later ones keep the values of a new size.
  std::string fields[5];
  // "10|A|B|2|0|T|T" fills all five fields with A, B, 2, 0 and T, and the last T is the rest.
  // "10|A" reads no field, as no "|" follows the A, so the symbol is not set.
  size_t from = bar + 1;
  int read = 0;
  for (; read < 5; ++read) {
    bar = entry.find('|', from);
    if (bar == std::string::npos) break;
    fields[read] = entry.substr(from, bar - from);
    from = bar + 1;
  }
  if (read > 0) size.SetSymbol(fields[0]);
  if (read > 1) size.SetCatSymbol(fields[1]);
  if (read > 2) {
    uint8_t valve = kNoValueByte;
    const TMessageBoxesSwitch quiet(false);
    size.DztInSeriesIndex = StrToByteValue(fields[2], valve) ? valve : kNoValueByte;
  }
  if (read > 3) size.Qcor = NumberOf(fields[3]);
  if (read > 4) {
    size.SetNeedOrder(IsFlagText(fields[4]));
    // Here from stands just past the "|" that closed the fifth field. The rest must be exactly "T"
    // or "t"; anything longer reads as not withdrawn.
    size.SetRemoved(IsFlagText(entry.substr(from)));
  }
  return true;
}

// The sizes of the text; false (the check result filled) at an entry that
// is a bare text and no count.
bool ParseSizes(const std::string& text, std::vector<std::unique_ptr<TRadNItem>>& sizes) {
  // On failure the sizes read so far remain in the list, so callers must not use it after false.
  for (const std::string& entry : SplitRadEntries(text)) {
    auto size = std::make_unique<TRadNItem>();
    if (!ParseSize(entry, *size)) {
      CheckResult().SetMessageId(vkFloat, kMsgRadSizeNotACount, {entry});
      return false;
    }
    sizes.push_back(std::move(size));
  }
  return true;
}

}  // namespace

// Inside quotes everything up to the same quote character is taken literally, including blanks,
// separators and the other kind of quote. For example, "a;b";;2 gives the entries a;b and 2.
// Trailing blanks outside quotes stay, and an unclosed quote runs to the end of the text.
std::vector<std::string> SplitRadEntries(const std::string& text) {
  std::vector<std::string> entries;
  std::string entry;
  char quote = 0;
  const auto finish = [&] {
    if (!entry.empty()) entries.push_back(entry);
    entry.clear();
  };
  for (const char c : text) {
    if (quote) {
      if (c == quote)
        quote = 0;
      else
        entry += c;
    } else if (c == ';' || c == '\r' || c == '\n') {
      finish();
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (!(entry.empty() && (c == ' ' || c == '\t'))) {
      entry += c;
    }
  }
  finish();
  return entries;
}

// Each entry has exactly six "|", even when its values are missing, because ParseSize only accepts
// a field that is closed by one. A size without any values becomes "||||||;" and is read back as
// an empty size.
std::string RadSizesText(const TCatRadItem& rad) {
  std::string text;
  for (int32_t i = 0; i < rad.SizeCount(); ++i) {
    const TRadNItem& size = rad.Size(i);
    text += IsNoValueInt(size.Nel) ? std::string() : std::to_string(size.Nel);
    text += "|" + size.GetSymbol() + "|" + size.GetCatSymbol() + "|";
    if (size.DztInSeriesIndex != kNoValueByte) text += std::to_string(size.DztInSeriesIndex);
    text += "|";
    if (!IsNoValueFloat(size.Qcor)) text += FloatValueToStr(0, kQcorDecimals, size.Qcor);
    text += size.GetNeedOrder() ? "|T" : "|";
    text += size.GetRemoved() ? "|T" : "|";
    text += ";";
  }
  return text;
}

bool CheckRadSizesText(const std::string& text) {
  std::vector<std::unique_ptr<TRadNItem>> sizes;
  if (!ParseSizes(text, sizes)) return false;
  // A passing text clears the check result, so no earlier message remains in it.
  CheckResult().Clear();
  return true;
}

bool SetRadSizesText(TCatRadItem& rad, const std::string& text) {
  std::vector<std::unique_ptr<TRadNItem>> sizes;
  if (!ParseSizes(text, sizes)) return false;
  // Deleting waits until the whole text has been parsed. A text without entries passes too and
  // leaves the radiator with no sizes.
  rad.DeleteAllSizes();
  for (auto& size : sizes) rad.InsertSize(rad.SizeCount(), std::move(size));
  rad.Pack();
  return true;
}

std::string RadKvDnText(const TCatRadItem& rad, bool b1) {
  std::string text;
  for (int32_t i = 0; i < rad.KvDnCount(); ++i) {
    const TRadKvDnItem& row = rad.KvDn(i);
    text += ValueText(b1 ? row.b1 : row.b0, kKvDnDecimals) + ";";
  }
  return text;
}

void SetRadKvDnText(TCatRadItem& rad, bool b1, const std::string& text) {
  std::vector<std::string> entries = SplitRadEntries(text);
  while (!entries.empty() && entries.back() == kNone) entries.pop_back();
  // Trailing "_" entries are gone by now, so they add no rows: "1;_;2;_" counts as 3, and a
  // radiator with 1 row gets 2 more.
  const int32_t count = static_cast<int32_t>(entries.size());
  while (rad.KvDnCount() < count) rad.InsertKvDn(rad.KvDnCount(), std::make_unique<TRadKvDnItem>());
  // The loop covers all rows, not just the entries, so that rows beyond the text lose their old
  // value.
  for (int32_t i = 0; i < rad.KvDnCount(); ++i) {
    const double value = i < count && entries[static_cast<size_t>(i)] != kNone
                             ? NumberOf(entries[static_cast<size_t>(i)])
                             : kNoValueFloat;
    (b1 ? rad.KvDn(i).b1 : rad.KvDn(i).b0) = value;
  }
  rad.Pack();
}

std::string RadConnText(const TCatRadItem& rad, bool kvCor) {
  std::string text;
  for (int32_t i = 0; i < rad.ConnCount(); ++i) {
    const TRadConnItem& row = rad.Conn(i);
    text += ValueText(kvCor ? row.KvCor : row.Beta3, kConnDecimals) + ";";
  }
  return text;
}

// The number of rows is fixed here: with 2 rows, "1;_;3" gives row 0 the 1, row 1 no value, and
// the 3 is ignored.
void SetRadConnText(TCatRadItem& rad, bool kvCor, const std::string& text) {
  const std::vector<std::string> entries = SplitRadEntries(text);
  for (int32_t i = 0; i < rad.ConnCount(); ++i) {
    const size_t k = static_cast<size_t>(i);
    const double value = k < entries.size() && entries[k] != kNone ? NumberOf(entries[k]) : kNoValueFloat;
    (kvCor ? rad.Conn(i).KvCor : rad.Conn(i).Beta3) = value;
  }
}

}  // namespace hqz
