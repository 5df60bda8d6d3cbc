#pragma once
// What most energy-parameter modules share beyond the pattern: one file
// signature, a look-up that answers the module's own item class, and the
// program's one module of a kind.
#include <cstdint>
#include <memory>

#include "catalogs/climate/params/param_module.h"
#include "core/stream/object_stream.h"

namespace hqz {

// The signature several catalogues share: the file name keeps them apart.
inline constexpr char kSharedParamSignature[] = "VTRCDEHD1.60";

template <class Item>
class TDM_CatParamsOf : public TDM_CatParams {
 public:
  TDM_CatParamsOf(const TParamCatalogueKind& kind, const char* signature)
      : TDM_CatParams(kind), signatures_{signature, "", "", "", "", true, nullptr} {}
  TFileVerInfo& GetCatFileVerInfo() override { return signatures_; }

  // The item of the symbol CRC-32; null for a miss or an item of another
  // class (a file of another kind under a shared signature).
  Item* Find(int32_t crc) { return static_cast<Item*>(FindParamItem(crc)); }

 private:
  TFileVerInfo signatures_;
};

// The program's module of a kind: made once, null before and after.
template <class Module>
class TProgramModule {
 public:
  Module* Get() const { return module_.get(); }
  Module& Create() {
    if (!module_) module_ = CreateCatModule<Module>();
    return *module_;
  }
  void Free() { module_.reset(); }

 private:
  std::unique_ptr<Module> module_;
};

}  // namespace hqz
