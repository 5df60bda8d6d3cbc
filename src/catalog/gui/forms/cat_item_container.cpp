/*
 * Runs a window that hosts one item form above a strip of buttons. SetItemForm makes the form a Qt
 * child, sizes the window around it and loads the placement stored under the form's object name;
 * closeEvent saves under that same name. Later size changes reach ArrangeItemForm through the base
 * form's resizeEvent. Sizeable has to be set before SetItemForm, which reads it for the minimum
 * size and the placement.
 */
#include "catalog/gui/forms/cat_item_container.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <memory>

#include "catalog/cats/custom_cat.h"
#include "core/gui/form_placement.h"
#include "core/gui/image_helpers.h"
#include "core/gui/qt_canvas.h"
#include "core/text/cp1250_literal.h"
#include "records/gui/controls/qk_controls.h"
#include "shell/gui/base_form.h"
#include "shell/shell_globals.h"

namespace hqz {

namespace {

constexpr int kStore = 1;
constexpr int kButtonsHeight = 36;
constexpr int kContainerHelpContext = 62140;
constexpr int32_t kInfoContainerFormId = 3;

std::string HostedName(const QWidget& form) { return FromQString(form.objectName()); }

}  // namespace

TF_CustomCatItemContainer::TF_CustomCatItemContainer(QWidget* parent, TCustomCat* cat, int32_t formId)
    : TCatItemForm(parent, cat, formId) {
  setObjectName("F_CustomCatItemContainer");
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setProperty("HelpContext", kContainerHelpContext);
  CloseOnEsc = true;
  P_Buttons = NewControl<TQKPanel>(this, "P_Buttons");
  P_Buttons->BevelOuter = bvNone;
  Btn_Help = NewControl<QPushButton>(P_Buttons, "Btn_Help");
  Btn_Help->setText(ToQString("Pomo&c"_cp));
  QObject::connect(Btn_Help, &QPushButton::clicked, this, [] {
    if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(kContainerHelpContext);
  });
  resize(320, 200);
}

TF_CustomCatItemContainer::~TF_CustomCatItemContainer() = default;

void TF_CustomCatItemContainer::SetItemForm(TCatItemForm* form) {
  if (form == form_) return;
  delete form_.data();
  form_ = form;
  if (!form) return;
  // The Widget type lets the form be embedded instead of standing as a window of its own.
  // Reparenting hides a widget in Qt, hence the show call further down.
  form->setWindowFlags(Qt::Widget);
  form->setParent(this);
  form->move(0, 0);
  const QSize formSize = form->size();
  setWindowTitle(form->windowTitle());
  OnItemSelChange = form->OnItemSelChange;
  // A form of 480 by 90 gives a container of 480 by 126. The stored placement is loaded after
  // this, so that it can replace the default size.
  resize(formSize.width(), formSize.height() + kButtonsHeight);
  if (Sizeable) setMinimumSize(size());
  LoadFormPlacementNamed(*this, HostedName(*form), Sizeable, kStore);
  form->show();
  // Without a live catalogue here the form keeps the one it already has.
  if (TCustomCat* cat = GetCat()) form->SetCat(cat);
  ArrangeItemForm();
}

// Buttons fill the strip from the right in the order they were created. At a width of 480 the
// first stands at x 392 and the next at 304, which leaves gaps of 8.
void TF_CustomCatItemContainer::ArrangeItemForm() {
  P_Buttons->setGeometry(0, height() - kButtonsHeight, width(), kButtonsHeight);
  int right = width() - 8;
  // isVisibleTo also answers true before the window itself is shown, so the first layout counts
  // the buttons; one hidden explicitly takes no room.
  for (QObject* child : P_Buttons->children())
    if (auto* button = qobject_cast<QPushButton*>(child); button && button->isVisibleTo(P_Buttons)) {
      button->setGeometry(right - 80, 6, 80, 24);
      right -= 88;
    }
  if (form_ && Sizeable) form_->setGeometry(0, 0, width(), height() - kButtonsHeight);
}

void TF_CustomCatItemContainer::showEvent(QShowEvent* event) {
  TCatItemForm::showEvent(event);
  FocusActiveControl(form_);
}

void TF_CustomCatItemContainer::closeEvent(QCloseEvent* event) {
  TCatItemForm::closeEvent(event);
  // A refused close leaves the hosted form open and the placement unsaved.
  if (!event->isAccepted() || !form_) return;
  form_->close();
  SaveFormPlacementNamed(*this, HostedName(*form_), kStore);
}

TF_CatItemInfoContainer::TF_CatItemInfoContainer(QWidget* parent, TCustomCat* cat)
    : TF_CustomCatItemContainer(parent, cat, kInfoContainerFormId) {
  setObjectName("F_CatItemInfoContainer");
  Btn_Close = NewControl<QPushButton>(P_Buttons, "Btn_Close");
  Btn_Close->setText(ToQString("&Zamknij"_cp));
  QObject::connect(Btn_Close, &QPushButton::clicked, this, [this] { CloseModal(kModalCancel); });
}

void RunItemInfoContainer(TComponent* owner, TCustomCat& cat, TCustomCatItemForm0& form) {
  TCatItemForm* itemForm = AsCatItemForm(&form);
  if (!itemForm) return;
  // The hosted form dies with this container when the function returns, so the caller must not use
  // it afterwards.
  auto container = std::make_unique<TF_CatItemInfoContainer>(ItemFormParent(owner), &cat);
  container->setWindowFlag(Qt::Dialog);
  container->Sizeable = true;
  if (const TImageList* images = cat.GetImages()) container->setWindowIcon(ImageListIcon(*images, cat.ImageIndex));
  container->SetItemForm(itemForm);
  container->ShowModal();
}

}  // namespace hqz
