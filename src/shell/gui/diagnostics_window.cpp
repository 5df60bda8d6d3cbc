/*
 * Shows an error list in a window of its own, either inside an MDI area or on the desktop. A
 * guarded static pointer remembers the open window, so a repeated call for the same list brings it
 * forward instead of building another.
 */
#include "shell/gui/diagnostics_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "shell/err_data.h"
#include "shell/err_list_data.h"
#include "shell/gui/err_list.h"
#include "shell/shell_globals.h"

namespace hqz {

namespace {

QPointer<TF_Diagnostics>& OpenWindow() {
  static QPointer<TF_Diagnostics> window;
  return window;
}

}  // namespace

TF_Diagnostics::TF_Diagnostics(TErrListData& list, QWidget* parent) : TdxBar_Form(parent), list_(new TErrList(this)) {
  setObjectName(QStringLiteral("F_Diagnostics"));
  CloseOnEsc = true;
  StorePlacement = true;
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(list_);
  list_->SetErrListData(&list);
  // The caption is markup, so it is turned into plain text for the title; without error data the
  // title stays unset.
  if (const TErrData* data = list.GetErrData()) setWindowTitle(ToQString(MarkupToPlainText(data->GetCaption())));
  // The starting size, set before the first show loads a stored placement.
  resize(560, 360);
}

void TF_Diagnostics::changeEvent(QEvent* event) {
  TdxBar_Form::changeEvent(event);
  if (event->type() == QEvent::FontChange) list_->FontChanged();
}

void TF_Diagnostics::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
    if (const auto& show = ShellGlobals().ShowHelpContext) show(HelpContext);
    // F1 is taken even when no help handler is installed, so it does not travel on to a parent.
    event->accept();
    return;
  }
  TdxBar_Form::keyPressEvent(event);
}

TF_Diagnostics* ShowDiagnosticsWindow(TErrListData& list, QMdiArea* area) {
  QPointer<TF_Diagnostics>& window = OpenWindow();
  if (window && window->List()->ErrListData() != &list) window->CloseForm();
  if (!window) {
    window = new TF_Diagnostics(list);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (area) area->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Showing and raising must act on the MDI frame when there is one, since the window is only its
  // content.
  QWidget* frame = window->FrameWidget();
  frame->show();
  frame->raise();
  frame->activateWindow();
  window->List()->setFocus();
  return window;
}

}  // namespace hqz
