// Feeds arbitrary bytes to a view-format tree as stored format values (a
// format style of a ".for" file or a project). A damaged store may raise
// hqz::Exception; anything else (a crash, a sanitizer report, a leak, a hang)
// is a finding. What was read must be written again.
#include <cstdint>
#include <memory>
#include <string>

#include "core/objects/component.h"
#include "core/stream/object_stream.h"
#include "records/views/view_format.h"

namespace {

using namespace hqz;

// A field that stores one value of any tag it is given.
class TFuzzField : public TComponent, public IViewFormatValueField {
 public:
  std::string Value;
  void StoreValueFor(TObjectStream& s, TStreamableObject*) override { s.WriteStr(Value); }
  void LoadValueFor(TObjectStream& s, TStreamableObject*) override { Value = s.ReadStr(); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  TComponent owner;
  TCustomObjectViewVisibilityFormat root(owner.CreateComponent<TComponent>("R"));
  TCustomObjectViewVisibilityFormat a(owner.CreateComponent<TComponent>("A"));
  TCustomObjectViewVisibilityFormat twin(a.Component);  // a duplicate path
  TLabelViewFormat label(owner.CreateComponent<TComponent>("B"));
  TCustomObjectValueViewFormat value(owner.CreateComponent<TFuzzField>("V"));
  root.AddChild(&a);
  root.AddChild(&twin);
  root.AddChild(&label);
  a.AddChild(&value);
  try {
    auto s = TObjectStream::CreateMemory(std::string(reinterpret_cast<const char*>(data), size));
    root.LoadFormatValues(*s);
  } catch (const Exception&) {
  }
  auto out = TObjectStream::CreateMemory();
  root.SaveFormatValues(*out);
  return 0;
}
