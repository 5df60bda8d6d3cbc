/*
 * Holds the project's data windows in an inner panel and publishes itself through a guarded static
 * pointer that DataContainer() reads. Emptying the panel and closing the container both ask the
 * embedded window first and free it only after it agrees. The bevel of the panel follows the
 * maximized state of the frame at each resize.
 */
#include "shell/gui/data_container.h"

#include <QAction>
#include <QCloseEvent>
#include <QFrame>
#include <QMdiSubWindow>
#include <QVBoxLayout>

namespace hqz {
namespace {

QPointer<TF_MDIDataContainer>& TheContainer() {
  static QPointer<TF_MDIDataContainer> container;
  return container;
}

}  // namespace

TF_MDIDataContainer::TF_MDIDataContainer(QWidget* parent) : TdxBar_Form(parent), panel_(new QFrame(this)) {
  setObjectName(QStringLiteral("F_MDIDataContainer"));
  panel_->setObjectName(QStringLiteral("Panel1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel_);
  panel_->setLayout(new QVBoxLayout);
  panel_->layout()->setContentsMargins(0, 0, 0, 0);
  TheContainer() = this;
}

TF_MDIDataContainer::~TF_MDIDataContainer() {
  // Compared first because a container built later may already have taken the pointer over.
  if (TheContainer() == this) TheContainer() = nullptr;
  if (Button && Button->isCheckable()) Button->setChecked(false);
}

QWidget* TF_MDIDataContainer::Panel() const { return panel_; }

TdxBar_Form* TF_MDIDataContainer::GetContainedWindow() const {
  return panel_->findChild<TdxBar_Form*>(QString(), Qt::FindDirectChildrenOnly);
}

bool TF_MDIDataContainer::ClearContent() {
  // Asking and closing are separate passes: if the second of three windows refuses, the first is
  // still untouched.
  const QList<TdxBar_Form*> forms = panel_->findChildren<TdxBar_Form*>(Qt::FindDirectChildrenOnly);
  for (TdxBar_Form* form : forms)
    if (!form->CloseQuery()) return false;
  // The windows agreed once: they are not asked again. A modal one ends its
  // run with Cancel as it hides and goes once its caller is back.
  for (TdxBar_Form* form : forms) {
    // Hiding ends the wait loop in ShowModal. That call is still on the stack, so the window is
    // taken out of the panel, away from the deletes below, and freed later.
    form->hide();
    if (form->IsModalRunning()) {
      form->setParent(nullptr);
      form->deleteLater();
    }
  }
  for (QWidget* child : panel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) delete child;
  // The panel itself stays, as do both layouts, which are not widgets, so new windows can be built
  // into it again.
  for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (child != panel_) delete child;
  return true;
}

bool TF_MDIDataContainer::CloseQuery() {
  TdxBar_Form* held = GetContainedWindow();
  return !held || held->CloseQuery();
}

void TF_MDIDataContainer::closeEvent(QCloseEvent* event) {
  // The base asks CloseQuery and stores the placement; an event it leaves ignored means a refusal,
  // and then nothing may be freed.
  TdxBar_Form::closeEvent(event);
  if (!event->isAccepted()) return;
  delete GetContainedWindow();
  // The container goes with its frame when it has one.
  if (QMdiSubWindow* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
    frame->setAttribute(Qt::WA_DeleteOnClose);
  else
    deleteLater();
}

void TF_MDIDataContainer::resizeEvent(QResizeEvent* event) {
  TdxBar_Form::resizeEvent(event);
  UpdatePanelBevel();
}

void TF_MDIDataContainer::UpdatePanelBevel() {
  // A lowered inner bevel only while maximized.
  const bool maximized = FrameWidget()->isMaximized();
  panel_->setFrameShape(maximized ? QFrame::Panel : QFrame::NoFrame);
  panel_->setFrameShadow(QFrame::Sunken);
}

TF_MDIDataContainer* DataContainer() { return TheContainer(); }

bool FindDataContainerWindow(const QWidget* panel, TdxBar_Form*& window) {
  // Cleared first, so the caller gets a defined value on each path, including a null panel or no
  // container.
  window = nullptr;
  TF_MDIDataContainer* container = DataContainer();
  if (!container || !panel || panel != container->Panel()) return true;
  window = container->GetContainedWindow();
  return window == nullptr;
}

}  // namespace hqz
