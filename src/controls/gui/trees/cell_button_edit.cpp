/*
 * Puts a line edit and a tool button side by side as one cell editor and brings text chosen in a
 * field's pull-down or help back into the edit. A click, or the release of F1, builds a request
 * from the field, the current text and a set-text handler, and runs it inside the row scope. The
 * handler ends in SetTextFromChoice, which fills the edit and, for a lookup field with a row
 * scope, writes the field as well.
 */
#include "controls/gui/trees/cell_button_edit.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "controls/edits/set_text.h"
#include "controls/gui/fields/db_input_look.h"
#include "core/gui/qt_canvas.h"
#include "records/binding/field.h"
#include "records/fields/field_pull_down.h"

namespace hqz {

TQKDBcxButtonEdit::TQKDBcxButtonEdit(QWidget* parent, TCustomQKField& field, const TCellEditorChoice& choice,
                                     TCellRowScope rowScope)
    : QWidget(parent), field_(field), rowScope_(std::move(rowScope)) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  edit_ = new QLineEdit(this);
  edit_->setFrame(false);
  button_ = new QToolButton(this);
  // A click on the button must leave the keyboard focus in the line edit.
  button_->setFocusPolicy(Qt::NoFocus);
  layout->addWidget(edit_, 1);
  layout->addWidget(button_);
  setFocusProxy(edit_);
  edit_->installEventFilter(this);
  // Needs both children in place, since it reaches them through Edit() and Button().
  ConfigureCellButtonEdit(*this, choice);
  QObject::connect(button_, &QToolButton::clicked, this, [this] { RunPullDown(); });
}

std::string TQKDBcxButtonEdit::Text() const { return FromQString(edit_->text()); }

void TQKDBcxButtonEdit::SetText(const std::string& text) { edit_->setText(ToQString(text)); }

void TQKDBcxButtonEdit::InRowScope(const std::function<void()>& action) const {
  if (rowScope_)
    rowScope_(action);
  else
    action();
}

void TQKDBcxButtonEdit::RunPullDown() {
  // The guarded pointer turns null once the editor is destroyed, so a handler called after the
  // cell has closed does nothing instead of touching a dead widget.
  QPointer<TQKDBcxButtonEdit> self(this);
  const TSetTextEvent onSetText = [self](TStreamableObject*, const std::string& newText, const std::string& prefix) {
    if (self) self->SetTextFromChoice(newText, prefix);
  };
  TFieldPullDownRequest request = ControlPullDownRequest(field_, Text(), onSetText);
  const QPoint corner = mapToGlobal(QPoint(0, 0));
  request.X = corner.x(), request.Y = corner.y(), request.W = width(), request.H = height();
  InRowScope([&] { PullDown(field_, request); });
}

void TQKDBcxButtonEdit::RunHelp() {
  QPointer<TQKDBcxButtonEdit> self(this);
  const TSetTextEvent onSetText = [self](TStreamableObject*, const std::string& newText, const std::string& prefix) {
    if (self) self->SetTextFromChoice(newText, prefix);
  };
  const TFieldPullDownRequest request = ControlPullDownRequest(field_, Text(), onSetText);
  InRowScope([&] { ShowHelp(field_, request); });
}

void TQKDBcxButtonEdit::SetTextFromChoice(const std::string& newText, const std::string& prefix) {
  // Leaves both the edit and the field as they were.
  if (IsNothingChosen(newText)) return;
  const std::string text = ReplacedText(newText, prefix);
  SetText(text);
  // A lookup choice counts at once: the edit may be closed without posting.
  if (rowScope_ && field_.GetValueKind() == fvkLookUp) InRowScope([&] { SetCheckedText(field_, text); });
}

bool TQKDBcxButtonEdit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == edit_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
    if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
      // The press is swallowed too, so neither half of the F1 stroke reaches the line edit, while
      // the help runs once, on release.
      if (event->type() == QEvent::KeyRelease) RunHelp();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace hqz
