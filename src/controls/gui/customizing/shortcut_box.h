#pragma once
// The shortcut box of the customising window: keys never type into it; a
// key with the modifiers held forms a shortcut for the selected command.
#include <QLineEdit>
#include <cstdint>
#include <functional>

namespace hqz {

enum class TShortcutKeyAction { Ignore, Clear, Assign };

struct TShortcutKey {
  TShortcutKeyAction Action = TShortcutKeyAction::Ignore;
  uint16_t ShortCut = 0;
};

// What a key (its virtual key code, with the modifiers held) does in the box:
// Backspace alone clears; codes below 8 or above 255, Tab, Enter, Shift,
// Ctrl, Alt and Caps Lock are ignored; Backspace, Space, the digits, the
// letters and keypad 1 are ignored unless a modifier is held; any other key
// forms the shortcut.
TShortcutKey ShortcutBoxKey(int virtualKey, bool shift, bool ctrl, bool alt);

class TShortcutBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TShortcutBox(QWidget* parent = nullptr);
  // A key that clears or forms a shortcut.
  std::function<void(const TShortcutKey& key)> OnShortcutKey;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
};

}  // namespace hqz
