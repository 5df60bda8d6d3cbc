#include "controls/gui/icons/modal_bar_form.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QPointer>

#include "shell/shell_globals.h"

namespace hqz {

TModalBarForm::TModalBarForm(QWidget* parent) : TdxBar_Form(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  CloseOnEsc = true;
}

int TModalBarForm::ShowModal() {
  modalResult_ = kModalCancel;
  setWindowModality(Qt::ApplicationModal);
  QPointer<TModalBarForm> self(this);
  show();
  QEventLoop loop;
  while (self && self->isVisible()) loop.processEvents(QEventLoop::WaitForMoreEvents);
  return self ? modalResult_ : kModalCancel;
}

void TModalBarForm::CloseModal(int result) {
  modalResult_ = result;
  close();
}

void TModalBarForm::ShowHelp() const {
  if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(HelpContext);
}

void TModalBarForm::closeEvent(QCloseEvent* event) {
  TdxBar_Form::closeEvent(event);
  if (event->isAccepted()) FormClose();
}

}  // namespace hqz
