/*
 * Builds the final text of a message from up to two ids and four typed parameter lists. GetText
 * creates one set of read counters and passes it through FormatId to FormatTemplate for both ids,
 * so the second text goes on where the first stopped reading. Each conversion letter reads from
 * its own list, and the texts that remain are appended at the end. The counters belong to the
 * call, so the object stays unchanged and can be formatted again.
 */
#include "core/messages/params_object.h"

#include <cctype>

#include "core/base/format.h"
#include "core/text/string_table.h"
#include "core/text/value_text.h"

namespace hqz {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A width of one or two digits, optionally followed by "." and one or two
// digits of decimals. Without a width there is no width and precision part: a "." (also
// one not followed by a digit) is left to the text.
struct TSpec {
  bool Given = false;
  bool HasDecimals = false;
  int Width = 0;
  int Decimals = 0;
};

// Leaves i on the first character not taken. From "5.25F" it reads Width 5 and Decimals 25 and
// stops at F; from "123D" it takes only 12, so the caller sees 3 as the letter and "%123D" comes
// out as written.
TSpec ReadSpec(std::string_view t, size_t& i) {
  TSpec spec;
  auto digits = [&](int& value) {
    int n = 0;
    while (n < 2 && i < t.size() && IsDigit(t[i])) value = value * 10 + (t[i++] - '0'), ++n;
    return n > 0;
  };
  spec.Given = digits(spec.Width);
  if (spec.Given && i + 1 < t.size() && t[i] == '.' && IsDigit(t[i + 1])) {
    ++i;
    digits(spec.Decimals);
    spec.Given = spec.HasDecimals = true;
  }
  return spec;
}

// The slash is written even when a part has no value: without caption, riser and item the result
// is "[ /]".
std::string ItemRefText(const TItemRef& r) {
  std::string s = "[";
  s += r.CaptionId > 0 ? LoadStr(r.CaptionId) + " " : " ";
  s += r.Riser != kNoValueWord ? WordToBase36Str(r.Riser, 0) + "/" : "/";
  if (r.ItemNo != kNoValueInt) s += IntToBase36Str(r.ItemNo, 0);
  return s + "]";
}

}  // namespace

void TParamsObject::SetId(int32_t id) { MsgId = id; }

void TParamsObject::Clear() {
  Texts.clear();
  Ints.clear();
  Floats.clear();
  ItemRefs.clear();
}

std::string TParamsObject::GetTextParam(int i) const {
  return i >= 0 && static_cast<size_t>(i) < Texts.size() ? Texts[static_cast<size_t>(i)] : std::string();
}
int32_t TParamsObject::GetIntParam(int i) const {
  return i >= 0 && static_cast<size_t>(i) < Ints.size() ? Ints[static_cast<size_t>(i)] : kNoValueInt;
}
double TParamsObject::GetFloatParam(int i) const {
  return i >= 0 && static_cast<size_t>(i) < Floats.size() ? Floats[static_cast<size_t>(i)] : kNoValueFloat;
}
TItemRef TParamsObject::GetItemRef(int i) const {
  return i >= 0 && static_cast<size_t>(i) < ItemRefs.size() ? ItemRefs[static_cast<size_t>(i)] : TItemRef{};
}

void TParamsObject::CopyTo(std::unique_ptr<TParamsObject>& dest) const {
  // An existing object keeps its own type and gets only the members of this class. It must be
  // another object than this one, since its lists are emptied before the copy.
  if (dest)
    dest->TParamsObject::Clear();
  else
    dest = std::make_unique<TParamsObject>();
  dest->MsgId = MsgId;
  dest->MsgId2 = MsgId2;
  dest->Texts = Texts;
  dest->Ints = Ints;
  dest->Floats = Floats;
  dest->ItemRefs = ItemRefs;
}

std::string TParamsObject::GetText() const {
  TReadCounters read;
  std::string text = FormatId(MsgId, read);
  if (MsgId2 != 0) text += " " + FormatId(MsgId2, read);
  // read.Texts also counts requests past the end, so it may exceed the size and the loop then adds
  // nothing. With three texts and a single %S, the second and third follow here.
  for (size_t i = read.Texts; i < Texts.size(); ++i) text += " " + Texts[i];
  return text;
}

std::string TParamsObject::FormatId(int32_t id, TReadCounters& read) const {
  std::string templ;
  if (id == kTextParamId) {
    templ = GetTextParam(static_cast<int>(read.Texts++));
  } else {
    templ = LoadStr(MessageStrId(static_cast<uint32_t>(id)));
  }
  // An empty text parameter ends here too. The number is the whole id with its level code, so
  // 0x60005 shows as 393221.
  if (templ.empty()) return LoadStr(kMsgUnknownError) + std::to_string(id);
  return FormatTemplate(templ, read);
}

std::string TParamsObject::FormatTemplate(std::string_view t, TReadCounters& read) const {
  std::string out;
  for (size_t i = 0; i < t.size();) {
    if (t[i] != '%') {
      out += t[i++];
      continue;
    }
    const size_t start = i++;
    if (i < t.size() && t[i] == '%') {
      out += '%';
      ++i;
      continue;
    }
    TSpec spec = ReadSpec(t, i);
    if (i >= t.size()) {
      out.append(t.substr(start));  // a "%" (and a width) closing the text stays as written
      break;
    }
    // Letters match in either case. The cast keeps bytes above 127 from reaching toupper as
    // negative values, which it does not accept.
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(t[i++])));
    // Digits right after the letter count as a width only when none stood before it: in "%5D3" the
    // 3 stays text.
    if ((letter == 'D' || letter == 'F') && !spec.Given) spec = ReadSpec(t, i);
    switch (letter) {
      case 'D': {
        const int32_t v = GetIntParam(static_cast<int>(read.Ints++));
        // A missing value writes nothing, but its place in the list is used up, so the next %D
        // reads the next integer.
        if (IsNoValueInt(v)) break;
        out += spec.Given ? FloatValueToStr(spec.Width, spec.Decimals, static_cast<double>(v)) : std::to_string(v);
        break;
      }
      case 'F': {
        const double x = GetFloatParam(static_cast<int>(read.Floats++));
        if (IsNoValueFloat(x)) break;
        out += spec.Given ? FloatValueToStr(spec.Width, spec.Decimals, x) : FloatValueToStr(0, 0, x);
        break;
      }
      case 'G': {
        const double x = GetFloatParam(static_cast<int>(read.Floats++));
        if (IsNoValueFloat(x)) break;
        if (!spec.Given)
          out += FormatGeneral(x);
        else if (spec.HasDecimals)
          out += Format("%*.*g", {spec.Width, spec.Decimals, x});
        else
          out += Format("%*g", {spec.Width, x});
        break;
      }
      case 'S': out += GetTextParam(static_cast<int>(read.Texts++)); break;
      case 'I': {
        if (read.ItemRefs >= ItemRefs.size()) {
          out += "[/]";
          break;
        }
        out += ItemRefText(ItemRefs[read.ItemRefs++]);
        break;
      }
      default: out.append(t.substr(start, i - start));  // not a conversion: kept as written
    }
  }
  return out;
}

}  // namespace hqz
