/*
 * Gives a modal window its dialog frame and closing by Esc, and passes an accepted close on to the
 * FormClose hook.
 */
#include "controls/gui/icons/modal_bar_form.h"

#include <QCloseEvent>

#include "shell/shell_globals.h"

namespace hqz {

TModalBarForm::TModalBarForm(QWidget* parent) : TdxBar_Form(parent) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  CloseOnEsc = true;
}

void TModalBarForm::ShowHelp() const {
  if (ShellGlobals().ShowHelpContext) ShellGlobals().ShowHelpContext(HelpContext);
}

void TModalBarForm::closeEvent(QCloseEvent* event) {
  TdxBar_Form::closeEvent(event);
  // A close that the base refused must not reach FormClose.
  if (event->isAccepted()) FormClose();
}

}  // namespace hqz
