/*
 * Switches a set of actions together, holding them by guarded pointers because others own them.
 */
#include "catalog/gui/windows/cat_bar_group.h"

#include <QAction>
#include <QToolButton>
#include <algorithm>

namespace hqz {

void TCatBarGroup::Add(QAction* action) {
  // A second entry for the same action is refused. The group's present visibility is not applied
  // to the newcomer, which keeps its own until the next SetVisible.
  if (action && !Holds(action)) actions_.emplace_back(action);
}

bool TCatBarGroup::Holds(const QAction* action) const {
  return std::any_of(actions_.begin(), actions_.end(), [action](const QPointer<QAction>& a) { return a == action; });
}

void TCatBarGroup::SetVisible(bool visible) {
  visible_ = visible;
  // An action deleted elsewhere leaves a null entry behind, which is skipped.
  for (const QPointer<QAction>& action : actions_)
    if (action) action->setVisible(visible);
}

void TCatBarGroup::SetCaptionShown(bool shown) {
  const Qt::ToolButtonStyle style = shown ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly;
  for (const QPointer<QAction>& action : actions_) {
    if (!action) continue;
    for (QObject* shownBy : action->associatedObjects())
      if (auto* button = qobject_cast<QToolButton*>(shownBy)) button->setToolButtonStyle(style);
  }
}

}  // namespace hqz
