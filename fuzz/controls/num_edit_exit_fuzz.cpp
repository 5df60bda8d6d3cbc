// Feeds arbitrary entries to the numeric edit's exit path (text -> value ->
// format -> range) and to its value checks, with and without a small
// variables catalogue. Input: an options byte (bit 0 variables, bits 1-2 the
// value kind 7, 3, 5 or 6, bit 3 the range 0 .. 10, bits 4-7 NumLen), a
// byte of decimals, then the entry. Nothing may raise; a valid entry must
// show a text that reads back as itself. Anything else (an exception
// escaping, a crash, a sanitizer report, a hang) is a finding.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "../core/fuzz_support.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_item.h"
#include "controls/numbers/num_entry.h"
#include "core/messages/message_box.h"
#include "core/values/no_value.h"

namespace {

hqz::TVarCat& Catalogue() {
  static hqz::TVarCat* cat = [] {
    auto* c = new hqz::TVarCat();  // lives as long as the process
    const struct {
      const char* Symbol;
      double Value;
    } vars[] = {{"H1", 2.5}, {"TE", -20}, {"NV", hqz::kNoValueFloat}};
    for (const auto& v : vars) {
      auto item = std::make_unique<hqz::TCatVarItem>();
      item->SetSymbol(v.Symbol);
      item->SetValue(v.Value);
      c->InsertItem(std::move(item));
    }
    return c;
  }();
  return *cat;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace hqz;
  if (size < 2) return 0;
  fuzz::StartUtilitiesOnce();
  SetMessageBoxesEnabled(false);
  const uint8_t options = data[0];
  constexpr uint8_t kKinds[] = {7, 3, 5, 6};
  TNumFormat format;
  format.ValueKind = kKinds[(options >> 1) & 3];
  format.ValMin = 0;
  format.ValMax = (options & 8) ? 10 : -1;
  format.NumLen = options >> 4;
  format.NumFP = data[1];
  TNumHintSource source;
  source.ValueKind = format.ValueKind;
  source.ValMin = format.ValMin;
  source.ValMax = format.ValMax;
  source.VarCat = (options & 1) ? &Catalogue() : nullptr;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);

  const TNumExit exit = NumEditExit(text, format, source);
  if (exit.Valid != exit.Hint.empty()) std::abort();
  if (exit.Valid && NumEditExit(exit.Text, format, source).Text != exit.Text) std::abort();
  NumAsInteger(exit.Value);
  NumAsByte(exit.Value);
  SpinStep(exit.Value, 0.5, format.ValMin, format.ValMax, (options & 4) != 0);
  CheckRequiredNumText(text, source, false, 0);
  source.Required = true;
  source.ErrorMsg = text;
  CheckRequiredNumText(text, source, false, 0);
  NumErrorHint(text, source, text);
  return 0;
}
