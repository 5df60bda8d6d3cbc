#pragma once
// Program-wide state of records and fields: the counters that hold back
// refreshes and change events while many values change at once, the table
// refresh mode, the records and control groups whose member names wait to be resolved,
// and the root of the program's forms and data modules (where dotted member
// names are looked up).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/drawing/canvas.h"
#include "core/drawing/colours.h"

namespace hqz {

class TModuleRoot;
class TQKDBRecordsGroup;
class TCustomQKGroup;

// Attached tables are only repainted, resp. left alone; any other value
// updates them fully.
inline constexpr uint8_t kTabRefreshRepaint = 1;
inline constexpr uint8_t kTabRefreshNone = 2;

// The colours of the value styles, in which field controls and table cells
// alike paint calculated values, values that are not required, a shown
// default, and a field's display text in an empty cell editor. The program's
// styles set them; these are the defaults until then.
struct TValueStyleColours {
  TColor CalculatedValueText = 0x800000;
  TColor CalculatedValueBack = 0xF0F8FF;
  TColor NotRequiredValueText = 0x404040;
  TColor NotRequiredValueBack = clNone;
  TColor DefaultValueText = clGrayText;
  TColor FocusedDefaultText = clGrayText;
};

struct TRecordsGlobals {
  // While above 0 no record refreshes its views and no field its controls.
  int32_t RefreshSuspend = 0;
  // Raised while a record resets or a field loads its value: no control refreshes.
  int32_t ValueLoading = 0;
  // While not 0 no field fires OnChange (raised while a project is read).
  int32_t ChangeMute = 0;
  uint8_t TabRefreshMode = 0;
  // Groups with member names still to resolve (not owned).
  std::vector<TQKDBRecordsGroup*> PendingGroups;
  // Control groups with member names, in the order they came, until
  // ResolveAllGroups (not owned).
  std::vector<TCustomQKGroup*> GroupsToResolve;
  // The program's live forms and data modules (not owned); none until the
  // program sets it at start and after it stops.
  TModuleRoot* ModuleRoot = nullptr;
  // The colours of the table header style, set by the shell's styles; the
  // row fields of header and units rows take them.
  TColor TabHeaderBackColor = clNone;
  TColor TabHeaderFontColor = clNone;
  TValueStyleColours ValueStyles;
  // The shared state glyphs (2 checked, 4 unchecked), installed by the
  // shell's styles; none until then.
  std::function<const TBitmap*(int stateCode)> StateGlyph;
  // "TtPpFfNn" from the string table: the first letter is written for true,
  // the fifth for false; TrueLetters make a text read as true.
  std::string BoolLetters;
  std::string TrueLetters;
};

TRecordsGlobals& RecordsGlobals();
// Every value back to its start (tests).
void ResetRecordsGlobals();

void DisableRecordControls();
// Never below 0.
void EnableRecordControls();
bool RecordControlsDisabled();

// Raises a counter for its lifetime and lowers it again, also when an
// exception passes.
class TCounterRaise {
 public:
  explicit TCounterRaise(int32_t& counter) : counter_(counter) { ++counter_; }
  ~TCounterRaise() { --counter_; }
  TCounterRaise(const TCounterRaise&) = delete;
  TCounterRaise& operator=(const TCounterRaise&) = delete;

 private:
  int32_t& counter_;
};

}  // namespace hqz
