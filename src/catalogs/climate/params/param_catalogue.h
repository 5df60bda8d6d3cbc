#pragma once
// What most energy-parameter modules share beyond the pattern: one file
// signature and a look-up that answers the module's own item class.
#include <cstdint>

#include "catalogs/climate/params/param_module.h"
#include "core/stream/object_stream.h"

namespace hqz {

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

}  // namespace hqz
