#pragma once
// What the radiator catalogue module reaches of the windows and of the
// drawing editor: the drop-down of a lookup under the control a value is
// typed in, and the picture libraries that hints and cells draw from. The
// program installs them; tests install their own.
#include <functional>
#include <string>

#include "records/binding/field.h"

namespace hqz {

class TCustomCat;
class TCustomLookUp;

struct TRadModuleSeams {
  // Drops LookUp down on Control (not owned); a chosen entry goes to
  // OnSetText. None: nothing drops down.
  std::function<void(void* control, TCustomLookUp& lookUp, const TQKFieldSetTextCallback& onSetText)> DropDown;
  // Makes Cat the picture library of Name ("RADPIC.AB" names its item
  // "AB"); a null Cat takes the name back. None: no library is known.
  std::function<void(const std::string& name, TCustomCat* cat)> RegisterPictureLibrary;
};

TRadModuleSeams& RadModuleSeams();
// Back to none (tests).
void ResetRadModuleSeams();

}  // namespace hqz
