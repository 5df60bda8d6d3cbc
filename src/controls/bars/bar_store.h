#pragma once
// The user's bars, commands, shortcuts, icons, menu contents and bar
// options in a settings store, under the manager's section, apart from the
// linked-item records the menus keep there.
#include <string>

#include "controls/bars/bar_model.h"

namespace hqz {

// The subsection of the manager's section that holds the stored model.
inline constexpr const char* kBarModelSection = "Bars";

// Writes the model (one rewrite of the store).
void SaveBarModel(const TBarManager& manager, int store);

struct TBarModelLoad {
  // Nothing was stored: the design stays.
  bool Stored = false;
  // The key (section and value) that was damaged; empty when none was. A
  // damaged model leaves the designed bars.
  std::string DamagedKey;
};
// Applies a stored model over the design (the manager's RecordDesign must
// have run).
TBarModelLoad LoadBarModel(TBarManager& manager, int store);

}  // namespace hqz
