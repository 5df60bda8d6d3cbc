/*
 * Hosts a window inside a panel of a form that can itself sit in an MDI child. Embed moves the
 * window into the panel, which from then on owns it, so closing the container deletes both. The
 * MDI frame is reached only through the parent, so showEvent hooks into it, and eventFilter then
 * passes its state changes to Resizing, which sets the bevel.
 */
#include "results/gui/mdi_container.h"

#include <QEvent>
#include <QFrame>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QVariant>

namespace hqz {

int32_t WindowTag(const QWidget& window) { return window.property("Tag").toInt(); }

void SetWindowTag(QWidget& window, int32_t tag) { window.setProperty("Tag", tag); }

TF_MDIContainer::TF_MDIContainer(QWidget* parent) : TdxBar_Form(parent), panel1_(new QFrame(this)) {
  setObjectName(QStringLiteral("F_MDIContainer"));
  setAttribute(Qt::WA_DeleteOnClose);
  panel1_->setObjectName(QStringLiteral("Panel1"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(panel1_);
  auto* inner = new QVBoxLayout(panel1_);
  inner->setContentsMargins(0, 0, 0, 0);
  Resizing(Qt::WindowNoState);
}

void TF_MDIContainer::Embed(QWidget* window) {
  if (!window) return;
  // Caption, icon and tag are copied once; later changes to the embedded window do not reach the
  // container.
  setWindowTitle(window->windowTitle());
  setWindowIcon(window->windowIcon());
  SetWindowTag(*this, WindowTag(*window));
  embedded_ = window;
  // Qt::Widget makes the former window a plain child. Reparenting hides a widget, hence the show()
  // at the end.
  window->setParent(panel1_, Qt::Widget);
  panel1_->layout()->addWidget(window);
  window->show();
}

void TF_MDIContainer::Resizing(Qt::WindowStates state) {
  panel1_->setLineWidth(0);
  const bool maximized = state.testFlag(Qt::WindowMaximized);
  panel1_->setFrameShape(maximized ? QFrame::Panel : QFrame::NoFrame);
  panel1_->setFrameShadow(maximized ? QFrame::Sunken : QFrame::Plain);
  if (maximized) panel1_->setLineWidth(1);
}

void TF_MDIContainer::HideContent() {
  TdxBar_Form::HideContent();
  // The cast gives null for a window already deleted, which the QPointer notices, and for one that
  // is no TdxBar_Form; both are skipped.
  if (auto* form = qobject_cast<TdxBar_Form*>(embedded_.data())) form->HideContent();
}

void TF_MDIContainer::ShowContent() {
  TdxBar_Form::ShowContent();
  if (auto* form = qobject_cast<TdxBar_Form*>(embedded_.data())) form->ShowContent();
}

void TF_MDIContainer::RepaintForms() {
  // findChildren searches all levels, so forms nested inside the embedded window are repainted
  // too.
  for (TdxBar_Form* form : panel1_->findChildren<TdxBar_Form*>()) form->update();
}

void TF_MDIContainer::showEvent(QShowEvent* event) {
  TdxBar_Form::showEvent(event);
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    // Installing the same filter again at a later show does not double it in Qt. The state is read
    // at once because a frame maximized before this point sends no further change event.
    frame->installEventFilter(this);
    Resizing(frame->windowState());
  }
}

bool TF_MDIContainer::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::WindowStateChange && watched == parentWidget()) Resizing(parentWidget()->windowState());
  return TdxBar_Form::eventFilter(watched, event);
}

}  // namespace hqz
