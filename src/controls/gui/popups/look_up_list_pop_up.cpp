/*
 * Builds a pull-down around a lookup tree, gives it the lookup and carries the tree's state from
 * one opening to the next. The base class creates the tree through the factory passed to it, so
 * Tree() can be used in the constructor's body. Size and tree state share the key that SizeKey
 * returns.
 */
#include "controls/gui/popups/look_up_list_pop_up.h"

#include "controls/gui/popups/dockable_tree.h"

namespace hqz {
namespace {

constexpr int kLayoutStore = 1;

}  // namespace

TF_LookUpListPopUp::TF_LookUpListPopUp(QWidget* owner, bool rememberSize, const std::string& initialText,
                                       const std::string& key, TCustomLookUp* lookUp,
                                       TDockableForm::TSetTextCallback setText, QWidget* linkedControl)
    : TPullDownDockPlaceForm(owner, rememberSize, initialText, key, std::move(setText), linkedControl,
                             [](QWidget* host, TDockableForm::TSetTextCallback callback, QWidget* linked) {
                               return new TF_DocableLookUpTree(host, std::move(callback), linked);
                             }) {
  // Must come before SetDesignedSize, which keeps a remembered size within the minimum.
  setMinimumSize(300, 200);
  SetDesignedSize(500, 298);
  Tree()->SetLookUp(lookUp);
  Tree()->LoadTreeState(key, kLayoutStore);
}

TF_LookUpListPopUp::~TF_LookUpListPopUp() {
  // Runs before the base destructor, so the tree normally still exists; the test covers a hosted
  // form that was destroyed earlier.
  if (Tree()) Tree()->SaveTreeState(SizeKey(), kLayoutStore);
}

// The cast holds because the factory above creates no other type.
TF_DocableLookUpTree* TF_LookUpListPopUp::Tree() const { return static_cast<TF_DocableLookUpTree*>(HostedForm()); }

std::string LookUpPopUpKey(const std::string& ownerName, const std::string& fieldName) {
  return ownerName.empty() ? fieldName : ownerName + "_" + fieldName;
}

TF_LookUpListPopUp* OpenLookUpListPopUp(QWidget* owner, const std::string& key, const std::string& text,
                                        TCustomLookUp& lookUp, TDockableForm::TSetTextCallback setText) {
  auto* popUp = new TF_LookUpListPopUp(owner, true, text, key, &lookUp, std::move(setText), owner);
  popUp->LocateText(text);
  popUp->SetHotTrackSelect(true);
  popUp->ShowPullDown();
  return popUp;
}

}  // namespace hqz
