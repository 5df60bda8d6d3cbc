#pragma once
// The lookup pull-down: a dock-place pull-down hosting a lookup tree window,
// 500 x 298 by design and at least 300 x 200. The tree list's layout is
// read from and written to Key + "\TreeListState" of store 1.
#include <string>

#include "controls/gui/popups/pull_down_form.h"

namespace hqz {

class TCustomLookUp;
class TCustomQKField;
class TF_DocableLookUpTree;

class TF_LookUpListPopUp : public TPullDownDockPlaceForm {
  Q_OBJECT
 public:
  TF_LookUpListPopUp(QWidget* owner, bool rememberSize, const std::string& initialText, const std::string& key,
                     TCustomLookUp* lookUp, TDockableForm::TSetTextCallback setText, QWidget* linkedControl);
  ~TF_LookUpListPopUp() override;

  TF_DocableLookUpTree* Tree() const;
};

// The settings key of a field's lookup pull-down: the owner's name, "_" and
// the field's name; the field's name alone without an owner name.
std::string LookUpPopUpKey(const std::string& ownerName, const std::string& fieldName);

// What a field's pull-down handler does: opens the pull-down under Owner
// with its size remembered under the field's key, locates Text, switches
// hot-track selection on and shows it. Frees itself when it closes.
TF_LookUpListPopUp* OpenLookUpListPopUp(QWidget* owner, const std::string& key, const std::string& text,
                                        TCustomLookUp& lookUp, TDockableForm::TSetTextCallback setText);

}  // namespace hqz
