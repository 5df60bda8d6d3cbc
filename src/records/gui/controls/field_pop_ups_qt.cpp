/*
 * Opens the Qt pop-ups of fields and actions and passes the chosen text back. Two static objects
 * implement the interfaces the records code calls; InstallQtPopUps must run before they can be
 * reached.
 */
#include "records/gui/controls/field_pop_ups_qt.h"

#include <QWidget>
#include <algorithm>

#include "core/messages/message_box.h"
#include "records/binding/field.h"
#include "records/fields/field_boolean.h"
#include "records/fields/field_pull_down.h"
#include "records/gui/controls/popup_look_up.h"

namespace hqz {
namespace {

// A choice from a field's pop-up: into the control when it gave a callback,
// else stored through the field as the entry it is.
TSetTextEvent FieldChoice(TCustomQKField& field, const TFieldPullDownRequest& request) {
  if (request.OnSetText) return request.OnSetText;
  // The field is held by reference and must outlive the pop-up. Entries are listed again at the
  // moment of choice: a text no longer among them is ignored, and of equal texts the first wins.
  return [&field](TStreamableObject*, const std::string& text, const std::string& prefix) {
    const std::vector<std::string> entries = PullDownEntries(field);
    const auto found = std::find(entries.begin(), entries.end(), text);
    if (found != entries.end()) ChoosePullDownEntry(field, static_cast<int32_t>(found - entries.begin()), prefix);
  };
}

class TQtFieldPopUps : public IFieldPopUps {
 public:
  bool Open(TFieldPullDownKind kind, TCustomQKField& field, const TFieldPullDownRequest& request) override {
    // Null when the request has no control or one that is no widget; the lookup list then opens by
    // coordinates, the Boolean list not at all.
    QWidget* control = dynamic_cast<QWidget*>(request.Control);
    switch (kind) {
      case pdkLookUpList: {
        TCustomLookUp* lookUp = field.GetLookUp();
        if (!lookUp) return false;
        // A catalogue's lookup decides between its drop-down and its dialogs.
        if (lookUp->PullDown(control, FieldChoice(field, request))) return true;
        if (control) return PopUpUnder(*lookUp, control, field.LookUpReturnStr, FieldChoice(field, request)) != nullptr;
        // Without a widget the request names the place (the table's editor).
        return PopUpAt(*lookUp, request.X, request.Y, request.W, request.H, field.LookUpReturnStr,
                       FieldChoice(field, request)) != nullptr;
      }
      case pdkBooleanList: {
        const auto* boolean = dynamic_cast<const TCustomBooleanField*>(&field);
        if (!boolean || !control) return false;
        // The false text comes first in the list, the true text second.
        return PopUpBooleanList(control, {boolean->FalseText(), boolean->TrueText()}, FieldChoice(field, request)) !=
               nullptr;
      }
      default: return false;  // the catalogue windows, the text editor and the variables list come later
    }
  }
};

class TQtActionPopUps : public IActionPopUps {
 public:
  void PopUpAt(TCustomLookUp& lookUp, int32_t x, int32_t y, int32_t width, int32_t height, TReturnStr returnStr,
               TSetTextEvent onSetText) override {
    // The qualifier is needed because the member of the same name hides the free function.
    hqz::PopUpAt(lookUp, x, y, width, height, returnStr, std::move(onSetText));
  }
  void PopUpUnder(TCustomLookUp& lookUp, IPopUpControl& control, TReturnStr returnStr,
                  TSetTextEvent onSetText) override {
    // A control of another class opens nothing, and onSetText is then never called.
    if (auto* widget = dynamic_cast<TPopUpWidget*>(&control))
      hqz::PopUpUnder(lookUp, &widget->Widget(), returnStr, std::move(onSetText));
  }
};

TQtFieldPopUps& FieldPopUps() {
  // Lives until the program ends, so the installed pointer stays valid between installing and
  // uninstalling.
  static TQtFieldPopUps popUps;
  return popUps;
}

TQtActionPopUps& ActionPopUps() {
  static TQtActionPopUps popUps;
  return popUps;
}

}  // namespace

void PullDownActionUnder(TCustomPullDownAction& action, QWidget& control) {
  // The wrapper lets TQtActionPopUps::PopUpUnder get back to the widget; it exists only during
  // this call, so nothing may keep its address.
  TPopUpWidget popUpControl(control);
  action.PopUpUnder(popUpControl);
}

void InstallQtPopUps() {
  InstallFieldPopUps(&FieldPopUps());
  InstallActionPopUps(&ActionPopUps());
}

void UninstallQtPopUps() {
  InstallFieldPopUps(nullptr);
  InstallActionPopUps(nullptr);
}

}  // namespace hqz
