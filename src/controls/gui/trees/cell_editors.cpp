/*
 * Builds the widget that edits a cell, loads it from a field and writes its value back.
 * CreateCellEditor first copies the cell's choice into the static configuration of its kind and
 * then builds the widget from that copy, so the copy is still there when the next editor of the
 * kind is made. SetCellEditorValue and CommitCellEditor tell the kind from the widget's class by
 * casting, so the caller passes only the widget and the field.
 */
#include "controls/gui/trees/cell_editors.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <climits>

#include "controls/gui/fields/db_input_look.h"
#include "controls/gui/trees/cell_button_edit.h"
#include "core/gui/qt_canvas.h"
#include "core/text/markup_text.h"
#include "core/text/text_utils.h"
#include "core/views/line_data_source.h"
#include "records/binding/field.h"

namespace hqz {

namespace {

Qt::Alignment AlignmentOf(const TCellEditorChoice& choice) {
  const Qt::Alignment horizontal = choice.Alignment == caRight    ? Qt::AlignRight
                                   : choice.Alignment == caCenter ? Qt::AlignHCenter
                                                                  : Qt::AlignLeft;
  return horizontal | Qt::AlignVCenter;
}

void ApplyCharCase(QLineEdit& edit, TEditCharCase charCase) {
  if (charCase == ecNormal) return;
  // textEdited is sent for the user's typing but not for setText, so the setText below does not
  // call this handler again, and text set by the program keeps its case.
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit, charCase](const QString& text) {
    const QString cased = charCase == ecUpperCase ? text.toUpper() : text.toLower();
    if (cased == text) return;
    // setText moves the cursor to the end, so its place is kept. Typing b between A and C gives
    // AbC with the cursor at 2; the text becomes ABC and the cursor goes from 3 back to 2.
    const int cursor = edit.cursorPosition();
    edit.setText(cased);
    edit.setCursorPosition(cursor);
  });
}

void ConfigureLineEdit(QLineEdit& edit, const TCellEditorChoice& choice) {
  edit.setReadOnly(choice.ReadOnly);
  // Zero or less leaves the line edit's own limit in place.
  if (choice.MaxLength > 0) edit.setMaxLength(choice.MaxLength);
  edit.setAlignment(AlignmentOf(choice));
  ApplyCharCase(edit, choice.CharCase);
}

// Converting a double outside the int range is undefined in C++, so the value is limited first:
// 1e12 becomes INT_MAX.
int ClampToInt(double value) {
  return static_cast<int>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The cell value an editor starts from: the field's text without its markup, trimmed.
std::string CellValueText(const TCustomQKField& field) {
  return TrimStr(MarkupToPlainText(RemoveLinkMarkup(field.GetText())));
}

}  // namespace

void ConfigureCellButtonEdit(TQKDBcxButtonEdit& editor, const TCellEditorChoice& choice) {
  ConfigureLineEdit(editor.Edit(), choice);
  QToolButton& button = editor.Button();
  button.setVisible(choice.Button != TCellEditorButton::Hidden);
  if (choice.Button == TCellEditorButton::Ellipsis) {
    button.setArrowType(Qt::NoArrow);
    button.setText(QStringLiteral("..."));
  } else {
    // Hidden comes this way as well; the arrow is then set on a button that does not show.
    button.setArrowType(Qt::DownArrow);
    button.setText({});
  }
}

TCellEditorChoice& SharedCellEditorConfig(TCellEditorKind kind) {
  const auto make = [](TCellEditorKind k, TCellEditorButton b) {
    TCellEditorChoice c;
    c.Kind = k;
    c.Button = b;
    return c;
  };
  static TCellEditorChoice checkBox = make(TCellEditorKind::CheckBox, TCellEditorButton::Keep);
  static TCellEditorChoice spin = make(TCellEditorKind::IntSpin, TCellEditorButton::Keep);
  static TCellEditorChoice buttonEdit = make(TCellEditorKind::ButtonEdit, TCellEditorButton::DownArrow);
  switch (kind) {
    case TCellEditorKind::CheckBox: return checkBox;
    case TCellEditorKind::IntSpin:
    case TCellEditorKind::RealSpin: return spin;
    case TCellEditorKind::ButtonEdit: break;
  }
  return buttonEdit;
}

QWidget* CreateCellEditor(QWidget* parent, TCustomQKField& field, const TCellEditorChoice& choice,
                          const TCellRowScope& rowScope) {
  TCellEditorChoice& shared = SharedCellEditorConfig(choice.Kind);
  // Worked out before the shared configuration is overwritten, or the assignment below would
  // replace the remembered button with Keep. After a cell with Ellipsis, a cell with Keep shows
  // Ellipsis too.
  const TCellEditorButton button = choice.Button == TCellEditorButton::Keep ? shared.Button : choice.Button;
  shared = choice;
  shared.Button = button;
  const TCellEditorChoice& config = shared;
  switch (config.Kind) {
    case TCellEditorKind::CheckBox: {
      auto* box = new QCheckBox(parent);
      // A read-only field's box shows the value but does not toggle.
      if (config.ReadOnly) box->setAttribute(Qt::WA_TransparentForMouseEvents);
      if (config.ReadOnly) box->setFocusPolicy(Qt::NoFocus);
      return box;
    }
    case TCellEditorKind::IntSpin: {
      auto* spin = new QSpinBox(parent);
      spin->setRange(ClampToInt(config.Min), ClampToInt(config.Max));
      // The conversion cuts a step of 0.25 to 0, which would leave the arrows without effect, so 1
      // is the least.
      spin->setSingleStep(std::max(1, ClampToInt(config.Step)));
      spin->setReadOnly(config.ReadOnly);
      spin->setAlignment(AlignmentOf(config));
      return spin;
    }
    case TCellEditorKind::RealSpin: {
      auto* spin = new QDoubleSpinBox(parent);
      // Decimals come before the range, because the spin box rounds its limits to the decimals it
      // has at that moment: with the default 2, a minimum of 0.0005 would become 0.
      spin->setDecimals(std::max(0, config.Decimals));
      spin->setRange(config.Min, config.Max);
      spin->setSingleStep(config.Step);
      spin->setReadOnly(config.ReadOnly);
      spin->setAlignment(AlignmentOf(config));
      return spin;
    }
    case TCellEditorKind::ButtonEdit: break;
  }
  return new TQKDBcxButtonEdit(parent, field, config, rowScope);
}

void SetCellEditorValue(QWidget* editor, TCustomQKField& field) {
  if (auto* box = qobject_cast<QCheckBox*>(editor)) {
    box->setChecked(field.GetAsBoolean());
  } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
    // An empty field sets nothing, so the spin box keeps the value it was created with.
    if (!field.IsEmpty()) spin->setValue(field.GetAsInteger());
  } else if (auto* real = qobject_cast<QDoubleSpinBox*>(editor)) {
    if (!field.IsEmpty()) real->setValue(field.GetAsFloat());
  } else if (auto* edit = dynamic_cast<TQKDBcxButtonEdit*>(editor)) {
    // Found by dynamic_cast, since the class declares no Q_OBJECT, which qobject_cast needs.
    edit->SetText(CellValueText(field));
  }
}

bool CommitCellEditor(QWidget* editor, TCustomQKField& field) {
  if (auto* box = qobject_cast<QCheckBox*>(editor)) {
    // Nothing is written, yet the result is true, so a read-only cell does not count as refused.
    if (field.GetReadOnly()) return true;
    field.SetAsBoolean(box->isChecked());
    return true;
  }
  if (auto* spin = qobject_cast<QSpinBox*>(editor)) return SetCheckedText(field, std::to_string(spin->value()));
  // Written with as many decimals as the box has and without an exponent: 1.5 with 2 decimals goes
  // to the check as 1.50.
  if (auto* real = qobject_cast<QDoubleSpinBox*>(editor))
    return SetCheckedText(field, FromQString(QString::number(real->value(), 'f', real->decimals())));
  if (auto* edit = dynamic_cast<TQKDBcxButtonEdit*>(editor)) return SetCheckedText(field, edit->Text());
  // A null editor, or a widget of another class, ends here.
  return false;
}

}  // namespace hqz
