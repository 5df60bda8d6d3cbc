// Feeds arbitrary text to the evaluator of texts with variables, with a
// small catalogue, so that the tree parser and the fallback evaluator both
// run. VarExpressionValue and the catalogue's entry points may refuse a text
// only with EFormulaException; the field seam raises nothing. Anything else
// (an exception escaping, a crash, a sanitizer report, a hang) is a finding.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "../core/fuzz_support.h"
#include "catalog/variables/var_cat.h"
#include "catalog/variables/var_express.h"
#include "catalog/variables/var_item.h"
#include "core/base/exception.h"
#include "core/messages/message_box.h"
#include "core/values/no_value.h"

namespace {

hqz::TVarCat& Catalogue() {
  static hqz::TVarCat* cat = [] {
    auto* c = new hqz::TVarCat();  // lives as long as the process
    const struct {
      const char* Symbol;
      double Value;
    } vars[] = {{"TE", -20},
                {"H1", 2.5},
                {"\xA3"
                 "A",
                 3},
                {"H", 4},
                {"LN", 1},
                {"NV", hqz::kNoValueFloat}};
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
  fuzz::StartUtilitiesOnce();
  SetMessageBoxesEnabled(false);
  const std::string text(reinterpret_cast<const char*>(data), size);
  TVarCat& cat = Catalogue();

  double value = 0;
  uint32_t msgId = 0;
  try {
    VarExpressionValue(text, &cat, value, msgId);
  } catch (const EFormulaException&) {
  }
  try {
    VarExpressionValue(text, nullptr, value, msgId);
  } catch (const EFormulaException&) {
  }
  try {
    int32_t i = 0;
    cat.GetIntValue(text, i);
    uint16_t w = 0;
    cat.GetWordValue(text, w);
    uint8_t b = 0;
    cat.GetByteValue(text, b);
  } catch (const EFormulaException&) {
  }
  IVariablesCatalogue& seam = cat;
  seam.GetFieldValue(text, value);
  seam.CheckFieldValue(text, -100, 100);
  return 0;
}
