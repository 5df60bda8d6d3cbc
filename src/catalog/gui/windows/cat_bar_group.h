#pragma once
// A group of bar commands that the catalogue windows show or hide together
// by the display mode, the arrangement and the dialog's options: every bar
// button and menu entry of a command follows its action's visibility. A
// command may join several groups; the group switched last decides.
#include <QPointer>
#include <string>
#include <vector>

class QAction;

namespace hqz {

class TCatBarGroup {
 public:
  explicit TCatBarGroup(std::string name) : name_(std::move(name)) {}

  const std::string& Name() const { return name_; }
  void Add(QAction* action);
  bool Holds(const QAction* action) const;
  const std::vector<QPointer<QAction>>& Actions() const { return actions_; }

  // Shows or hides every command of the group.
  void SetVisible(bool visible);
  // What the group was last switched to (shown until switched).
  bool Visible() const { return visible_; }
  // The bar buttons of the group show their caption beside the glyph, or
  // the glyph alone.
  void SetCaptionShown(bool shown);

 private:
  std::string name_;
  std::vector<QPointer<QAction>> actions_;
  bool visible_ = true;
};

}  // namespace hqz
