#pragma once
// The windows that host one item form outside a catalogue window: the base
// container with its help button, and the information container with a
// close button, which the catalogue's item information runs modally.
#include <QPointer>

#include "catalog/gui/forms/cat_item_form.h"

class QPushButton;

namespace hqz {

class TQKPanel;

class TF_CustomCatItemContainer : public TCatItemForm {
  Q_OBJECT
 public:
  TF_CustomCatItemContainer(QWidget* parent, TCustomCat* cat, int32_t formId = 0);
  ~TF_CustomCatItemContainer() override;

  TQKPanel* P_Buttons;
  QPushButton* Btn_Help;

  // Hosts Form (the same form again changes nothing; another replaces and
  // frees the hosted one); the container takes its size, caption and
  // item-selection handler and its stored placement.
  void SetItemForm(TCatItemForm* form);
  TCatItemForm* ItemForm() const { return form_; }
  // The container may be resized (the hosted form follows the client area).
  bool Sizeable = false;
  // The buttons along the bottom, the hosted form above them.
  void ArrangeItemForm() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  QPointer<TCatItemForm> form_;
};

class TF_CatItemInfoContainer : public TF_CustomCatItemContainer {
  Q_OBJECT
 public:
  TF_CatItemInfoContainer(QWidget* parent, TCustomCat* cat);
  QPushButton* Btn_Close;
};

// The item information: Form in a sizeable TF_CatItemInfoContainer (form id
// 3) with the catalogue's image as icon, shown modally, freed afterwards.
// Form must be a TCatItemForm; any other form shows nothing.
void RunItemInfoContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form);

}  // namespace hqz
