/*
 * Builds the child controls of the catalogue windows and ties their buttons to QAction commands.
 * The factories hand back a plain pointer, but the widget belongs to the parent passed in, and Qt
 * deletes it with that parent. Placing is left to the caller: buttons come with a fixed size, a
 * label with the size of its caption, the memo and the edit with no size set. The binding
 * functions copy an action's state once and then follow its changed signal.
 */
#include "catalog/gui/windows/cat_window_controls.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include "catalog/gui/lists/cat_filter_combos.h"
#include "controls/gui/edits/qk_edit.h"
#include "controls/gui/edits/qk_memo.h"
#include "core/gui/qt_canvas.h"
#include "records/gui/controls/qk_controls.h"

namespace hqz {

QPushButton* NewCatButton(QWidget* parent, const char* name, const QString& caption, const QString& hint) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->resize(kCatButtonWidth, kCatButtonHeight);
  return button;
}

TQKSpeedButton* NewCatSpeedButton(QWidget* parent, const char* name, const QString& hint) {
  auto* button = new TQKSpeedButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(hint);
  button->resize(kCatSpeedSize, kCatSpeedSize);
  return button;
}

QLabel* NewCatLabel(QWidget* parent, const char* name, const QString& caption) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->adjustSize();
  return label;
}

TQKMemo* NewCatMemo(QWidget* parent, const char* name, const QString& hint) {
  auto* memo = new TQKMemo(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(true);
  memo->setToolTip(hint);
  memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return memo;
}

TQKEdit* NewCatProducerEdit(QWidget* parent, const char* name, const QString& hint) {
  auto* edit = new TQKEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setToolTip(hint);
  return edit;
}

// The caption is read once; later changes of the action pass on only the enabled state and, if
// asked for, the visibility.
void BindCatButton(QPushButton& button, QAction& action, bool followVisible) {
  button.setText(action.text());
  button.setEnabled(action.isEnabled());
  if (followVisible) button.setVisible(action.isVisible());
  QObject::connect(&button, &QPushButton::clicked, &action, &QAction::trigger);
  // The lambda keeps references to both objects. The action is the sender and the button the
  // context, so Qt drops the connection when either is destroyed.
  QObject::connect(&action, &QAction::changed, &button, [&button, &action, followVisible] {
    button.setEnabled(action.isEnabled());
    if (followVisible) button.setVisible(action.isVisible());
  });
}

void BindCatButton(TQKSpeedButton& button, QAction& action) {
  button.setIcon(action.icon());
  button.setEnabled(action.isEnabled());
  QObject::connect(&button, &QToolButton::clicked, &action, &QAction::trigger);
  QObject::connect(&action, &QAction::changed, &button, [&button, &action] { button.setEnabled(action.isEnabled()); });
}

void ShowCatFilterText(TProdComboBox& combo, const std::string& text) {
  int row = 0;
  for (int i = 0; i < combo.count(); ++i) {
    const std::string shown = FromQString(combo.itemText(i));
    // Without a tab, find gives npos and the whole row text is compared. A row "ABC", TAB, "Abc
    // Ltd" is matched by "ABC".
    if (shown.substr(0, shown.find('\t')) == text) {
      row = i;
      break;
    }
  }
  // A row that is already current returns before ApplyFilter, so repeating the same text does not
  // filter the list again.
  if (combo.count() == 0 || combo.currentIndex() == row) return;
  combo.setCurrentIndex(row);
  combo.ApplyFilter();
}

}  // namespace hqz
