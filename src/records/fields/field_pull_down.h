#pragma once
// The engine side of a field's pull-down button and help key: which list,
// catalogue or editor a field opens (in a fixed order of precedence), what a
// pull-down lists, and what choosing an entry stores. The windows themselves
// (lookup pop-ups, the Boolean pick list, catalogue dialogs and trees, the
// text editor, the variables list, help hints) come with the lookup
// controls; they are reached through IFieldPopUps.
#include <cstdint>
#include <string>
#include <vector>

#include "records/binding/field.h"

namespace hqz {

class IHelpControl;

// What a pull-down or help request opens.
enum TFieldPullDownKind : uint8_t {
  pdkNothing,             // nothing can be shown
  pdkEvent,               // the field's OnPullDown or OnHelp handler
  pdkLookUpList,          // the lookup's pop-up list
  pdkCatalogueItem,       // the catalogue shows the item named by the text (read-only)
  pdkCatalogueTree,       // the catalogue's tree pop-up (lookup fields with a tree pull-down)
  pdkCatalogueDialog,     // the catalogue's selection dialog on the text
  pdkTextEditorReadOnly,  // the text editor, read-only
  pdkHelpHint,            // the control's help hint
  pdkVariables,           // the variables catalogue's list
  pdkBooleanList,         // the pick list of the true and false texts
  pdkTextEditor,          // the text editor
  pdkHelp,                // the help of the field (ShowHelp)
};

// A request from a control: where it is, the text it holds, and the callback
// that puts a chosen text into it (empty: none).
struct TFieldPullDownRequest {
  IHelpControl* Control = nullptr;  // not owned
  std::string Text;
  int32_t X = 0, Y = 0, W = 0, H = 0;
  TQKFieldSetTextCallback OnSetText;
  TStreamableObject* Target = nullptr;  // not owned
};

// Seam of the lookup controls: opens the window of Kind for the field.
class IFieldPopUps {
 public:
  // True when something was shown.
  virtual bool Open(TFieldPullDownKind kind, TCustomQKField& field, const TFieldPullDownRequest& request) = 0;
  // After help was given: the next help key of the thread is swallowed.
  virtual void SwallowNextHelpKey() {}

 protected:
  ~IFieldPopUps() = default;
};

// Installs the pop-ups (not owned; none: nothing opens) and returns the previous ones.
IFieldPopUps* InstallFieldPopUps(IFieldPopUps* popUps);

// More than this many lookup items make pdsTreeListIfManyItems a tree.
inline constexpr int32_t kTreePullDownItems = 48;

bool UsesTreePullDown(const TCustomQKField& field);
// Whether a control shows an active pull-down button.
bool HasPullDown(const TCustomQKField& field);
// The first rule that applies to a pull-down of the field.
TFieldPullDownKind PullDownKindOf(const TCustomQKField& field, bool hasCallback);
// The first rule that applies to help on the field.
TFieldPullDownKind HelpKindOf(const TCustomQKField& field, bool hasCallback);

// The pull-down button: OnBeforePullDown, then the first rule that applies.
// Whether something was shown.
bool PullDown(TCustomQKField& field, const TFieldPullDownRequest& request);
// F1 on the field: OnBeforeHelp, then the first rule that applies; the
// help context of the control's first parent that has one is cleared, and
// the help key that follows is swallowed once help was given.
bool ShowHelp(TCustomQKField& field, const TFieldPullDownRequest& request);
// ShowHelp with the field's own text, storing a choice with SetTextFromPullDown.
bool ShowFieldHelp(TCustomQKField& field, IHelpControl* control);

// The texts a lookup or Boolean pick list offers for the field, in list order
// (the lookup's items by LookUpReturnStr; the true and the false text).
std::vector<std::string> PullDownEntries(const TCustomQKField& field);
// Stores the entry at Index of PullDownEntries as a pull-down choice; false
// for an index outside the list.
bool ChoosePullDownEntry(TCustomQKField& field, int32_t index, const std::string& extra = {});

}  // namespace hqz
