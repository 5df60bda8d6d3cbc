#pragma once
// The controls the catalogue list and tree windows make alike: push
// buttons, speed buttons, read-only description and producer fields, a
// button bound to a window command, and a filter combo box put on a row by
// its text.
#include <QString>
#include <string>

class QAction;
class QLabel;
class QPushButton;
class QWidget;

namespace hqz {

class TProdComboBox;
class TQKEdit;
class TQKMemo;
class TQKSpeedButton;

inline constexpr int kCatButtonWidth = 75, kCatWideButtonWidth = 120, kCatButtonHeight = 25, kCatSpeedSize = 22,
                     kCatComboHeight = 22;

QPushButton* NewCatButton(QWidget* parent, const char* name, const QString& caption, const QString& hint = {});
TQKSpeedButton* NewCatSpeedButton(QWidget* parent, const char* name, const QString& hint);
QLabel* NewCatLabel(QWidget* parent, const char* name, const QString& caption);
TQKMemo* NewCatMemo(QWidget* parent, const char* name, const QString& hint);
TQKEdit* NewCatProducerEdit(QWidget* parent, const char* name, const QString& hint);
// The button runs the command and follows its enabled state (and its
// visibility when FollowVisible).
void BindCatButton(QPushButton& button, QAction& action, bool followVisible);
void BindCatButton(TQKSpeedButton& button, QAction& action);
// The row whose text (before a tab) is Text becomes current and the filter
// applies; row 0 when no row has it.
void ShowCatFilterText(TProdComboBox& combo, const std::string& text);

}  // namespace hqz
